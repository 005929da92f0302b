/*
 * Draws the current level from the climb held by the model, and turns taps into dialogs and
 * requests to the model. `InitPass` first works out from the history where the player stands;
 * `InitData` then dresses the doors and the sign from that position, and replies that change the
 * map run both again. Confirming a door goes from `OnCell` through the dialog to `EffDisappear`,
 * which records the choice before the fight or the building's request starts. The button above the
 * top floor is driven by `sign_` together with `_gt`, whose presence means that the box can be
 * opened.
 */
#include "campaign/tower/SkyTowerView.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/scene/FightController.h"
#include "campaign/WayBack.h"
#include "campaign/tower/SkyTowerController.h"
#include "campaign/tower/SkyTowerModel.h"
#include "campaign/tower/SkyTowerSelectView.h"
#include "campaign/tower/TowerCell.h"
#include "common/items/ItemRender.h"
#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "lineup/FightParterController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/engine/Preferences.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

using namespace tower;
using Form = SkyTowerSelectView::Form;
using Status = SkyTowerVO::Status;

constexpr float kGlideSeconds = 0.7f, kFadeSeconds = 1, kShakeSeconds = 2, kTimeShownSeconds = 5;
// About 1.22 for each call of `animateSign`; elapsed time plays no part in it.
constexpr float kPortalDegreesPerFrame = 70 * 0.017453292f;
constexpr Vec3 kBoxShake{30, 20, 30};

struct SignLook {
    const char* sprite;
    Vec3 position;
};
/// In the order of `Sign`.
constexpr SignLook kSignLooks[] = {
    {"slt_baoxiang_01", {-23, 665}}, {"slt_baoxiang_02", {-23, 670}}, {"slt_cs", {-23, 681}}};

SkyTowerModel& model() {
    return SkyTowerModel::instance();
}

/// Under it the device remembers the cell that the player has settled on, which must be taken before any other.
std::string committedCellKey() {
    // The uid keeps apart the choices of accounts that share a device.
    return fmt::format("temp_skytower_index{}", UserModel::instance().profile().uid);
}

void showDescription() {
    MessageBox::showMessage(tables().constant("babelDesc"), MessageBox::kOk).label("label_message").alignment =
        Alignment::Left;
}

void openLineUp(FightType type) {
    FightController::instance().currFightType = type;
    FightParterController::instance().ShowView();
}

}  // namespace

// These handlers are bound once. The doors' own handlers are bound by `InitCell` at every rebuild,
// after `showContents` has cleared the previous ones.
void SkyTowerView::Init() {
    onClick("btn_return", &SkyTowerView::OnReturn);
    onClick("btn_reset", &SkyTowerView::OnReset);
    onClick("Sprite (2)", &SkyTowerView::OnClock);
    onClick("btn_next", &SkyTowerView::OnNext);
    onClick("btn_desc", showDescription);
    onClick("btn_parter", [] { openLineUp(FightType::Review); });
    onClick("btn_own_buffs", [] { SkyTowerSelectView::ShowView(Form::OwnCards); });
    rebuild();
}

// Only `OnReturn` sets `return_show_before`, and only when a waiting screen has come back up. In
// every other case the flag is false and the waiting screens are closed too.
void SkyTowerView::leave() {
    if (!return_show_before) wayBack::closeWaitingScreens(false);
    close();
}

// The order matters: `InitData` reads `test_level`, `test_floor` and `test_index`, which
// `InitPass` sets.
void SkyTowerView::rebuild() {
    InitPass();
    InitData();
}

// Each history entry reads level_floor_box, and the last one for this level is where the player
// stands. For example, `1_2_1` is floor 2, box 1, which `cellAt` turns into 1 + 1 + (1 + 2) = cell
// 5. With no matching entry the defaults set here remain, and `kNoCell` means that no door has
// been taken.
void SkyTowerView::InitPass() {
    _pass_layer.clear();
    test_level = 1;
    test_floor = 0;
    test_index = kNoCell;
    const std::string level = model().climb().levelDigit();
    for (const std::string& entry : text::split(model().climb().userdataJson()["historyline"].toText(), ',')) {
        // Every text starts with an empty string, so without the first test a climb that has no
        // position would take in the entries of all levels. The second test also drops empty
        // entries before `parts.at` could throw on them.
        if (level.empty() || !entry.starts_with(level)) continue;
        const auto parts = text::split(entry, '_');
        test_level = parseInt(parts.at(0));
        test_floor = parseInt(parts.at(1));
        test_index = _pass_layer.emplace_back(cellAt({test_floor, parseInt(parts.at(2))}));
    }
    // On the first showing, or after a reset of the value, the flag counts as already seen here,
    // so `EffMoveFlag` has no way to travel. This also guarantees the value which that method
    // dereferences.
    if (!_last_flag_index) _last_flag_index = test_index;

    MakeLayerCenter();
    InitRightTop();
    picture("bg_tex").setImage(ResUtil::getUITexture(fmt::format("Textures/UI/slt_bg_0{}", test_level)));
}

void SkyTowerView::MakeLayerCenter() {
    constexpr int kFirstScrolled = 3, kLastScrolled = 9;
    constexpr float kAtFirstScrolled = 0.89f, kPerFloor = 0.12f;
    const float fromTop = test_floor < kFirstScrolled ? 1
                          : test_floor > kLastScrolled
                              ? 0
                              : kAtFirstScrolled - kPerFloor * float(test_floor - kFirstScrolled);
    scrollView("Scroll View").setDragAmount({0, fromTop});
    lastScroll_ = object("Scroll View").localPosition().y;
}

void SkyTowerView::InitRightTop() {
    const SkyTowerVO& climb = model().climb();
    // Floors are counted through all levels and from 1: level 2, floor 3 gives 11 * 1 + 3 + 1 =
    // 15.
    const int floor = kFloors * (test_level - 1) + test_floor + 1;
    label("Label_1").setText(lan("UI_dungeon_btn_tower") + " : " + lan("UI_layout_num", floor));
    label("Label_1 (1)").setText(fmt::format("{} : {}", lan("UI_sky_tower_record"), climb.maxfloor));
    label("Label_1 (2)").setText(fmt::format("{} : {}", lan("UI_sky_tower_count"), climb.historyPass));
    showResetsLeft();
}

void SkyTowerView::showResetsLeft() {
    label("Label_1 (4)").setText(std::to_string(model().climb().refreshnum));
}

void SkyTowerView::InitData() {
    const JsonData all_layer = JsonMapper::ToObject(model().climb().data.toText());
    const bool isCardPending = model().climb().status() == Status::ChoosingCard;
    InitSign();
    for (int number = kStartCell; number <= kTopCell; ++number) {
        const Place place = placeOf(number);
        InitCell(number, all_layer[place.floor][place.boxid], isCardPending);
    }
    // Must follow the loop, because `showContents` switches every door back on and would undo the
    // hiding and marking done here.
    UpdatePassPath();
}

// While a card is pending, only the fight door where the player stands is open. Otherwise the open
// doors are those that the player's cell leads to: from cell 5 (floor 2, box 1) the floor above
// narrows to two, so boxes 0 and 1, cells 7 and 8, both open.
void SkyTowerView::InitCell(int number, const JsonData& contents, bool isCardPending) {
    TowerCell& door = cell(number);
    door.showContents(contents);
    // The start takes no taps. `UpdatePassPath` later hides its flag unless the player still
    // stands there.
    if (number == kStartCell) return door.showFlag();

    const bool isPlayerHere = number == test_index;
    const bool isOpen = isCardPending ? isPlayerHere && CellType(contents["type"].toInt()) == CellType::Fight
                                      : leadsTo(test_index, number) && !hasPassed(number);
    door.showOpen(isOpen);
    if (isCardPending && isOpen) door.showPrize();
    if (!isCardPending && isPlayerHere) {
        door.showFlag();
        EffMoveFlag(door.icon());
    }
    // A door that is not open can still be tapped, but only for a review. `contents` is captured
    // by value because the parsed map is local to `InitData` and is gone when the tap comes.
    door.onClick("bg", bind(this, [=, this] { OnCell(number, contents, !isOpen); }));
}

// Up to the player's floor, only the doors taken stay visible; the floors above keep what
// `InitCell` drew.
void SkyTowerView::UpdatePassPath() {
    for (int number = kStartCell; number <= kTopCell && placeOf(number).floor <= test_floor; ++number) {
        if (hasPassed(number))
            cell(number).showPassed(number == test_index);
        else
            cell(number).object().setActive(false);
    }
    // A saved cell beyond the player's is a choice made but not yet completed, so its neighbours
    // stay hidden: at cell 5 with 8 saved, cell 7 goes. A lower or equal value is already history.
    // A saved top cell hides nothing, since its floor has no other door.
    const int committed = Preferences::instance().getInt(committedCellKey(), test_index);
    if (committed <= test_index) return;
    for (TowerCell* other : othersOnFloorOf(committed))
        other->object().setActive(false);
}

// Makes the flag glide from the cell where it was last seen. The icon's resting place is converted
// from the old door's space to world space, and the tween then brings it home in its own door.
// Nothing moves when there was no earlier cell, or when the flag stayed or went back. As the
// remembered cell is static, the glide also works on a newly opened map.
void SkyTowerView::EffMoveFlag(SceneObject& flag) {
    const int from = *std::exchange(_last_flag_index, test_index);
    if (from < kStartCell || from >= test_index) return;
    const Vec3 home = flag.localPosition();
    flag.setWorldPosition(cell(from).object().localToWorld(home));
    TweenPosition::begin(flag, kGlideSeconds, home).ease = Ease::Out;
}

// Relies on the children of `layer_root` standing in cell order, with cell 1 as child 0. The
// number must lie between `kStartCell` and `kTopCell`.
TowerCell& SkyTowerView::cell(int number) const {
    return object("layer_root").childAt(number - kStartCell).require<TowerCell>();
}

std::vector<TowerCell*> SkyTowerView::othersOnFloorOf(int number) const {
    const int floor = placeOf(number).floor;
    std::vector<TowerCell*> others;
    // The first cell of the next floor is the exclusive end. This holds for the top floor too:
    // `cellAt` stops adding after the last floor and gives 25, so only cell 24 is visited.
    for (int other = cellAt({floor, 0}); other < cellAt({floor + 1, 0}); ++other)
        if (other != number && cell(other).object().isActiveSelf()) others.push_back(&cell(other));
    return others;
}

bool SkyTowerView::hasPassed(int number) const {
    return std::ranges::count(_pass_layer, number) > 0;
}

// Handles both a real choice and a review. The contents go into `fightData` in either case, while
// a pending card takes precedence over the door's own dialog.
void SkyTowerView::OnCell(int number, const JsonData& contents, bool isReview) {
    const Callback refresh = bind(this, &SkyTowerView::rebuild);
    model().fightData = contents;
    if (!isReview && model().climb().status() == Status::ChoosingCard)
        return SkyTowerSelectView::ShowView(Form::CardChoice, [refresh] { model().ChoseBuff(refresh); });

    const SkyTowerModel::Choice before = model().dataMisc;
    // A review must not move the choice, because `GetEnemyHp` builds its key from it. The place is
    // therefore written back as it was, while members not named in the new value return to their
    // defaults.
    const Place place = isReview ? Place{before.floor, before.boxid} : placeOf(number);
    model().dataMisc = {.level = isReview ? before.level : test_level, .floor = place.floor, .boxid = place.boxid};

    // The dialog gets the whole sequence as its callback, so nothing is recorded or faded until
    // the player confirms.
    const auto offer = [&](Form form, Callback enter) {
        SkyTowerSelectView::ShowView(form, bind(this, [=, this] { EffDisappear(number, enter); }), isReview);
    };
    switch (CellType(contents["type"].toInt())) {
        case CellType::Fight: return offer(Form::Stage, bind(this, &SkyTowerView::startFight));
        case CellType::Building:
            // Healing has its own form, and every other kind of building asks for a hero. No fight
            // follows, so the floor is finished as soon as the fade is over.
            return offer(Building(contents["buildid"].toInt()) == Building::Heal ? Form::Healing : Form::HeroChoice,
                         [refresh] { model().FinishBabelFloor(1, "", "", "", refresh); });
    }
}

// The choice is saved before anything else, so a map rebuilt before the floor is completed still
// offers only this door. With no other door left on the floor, the callback runs at once instead
// of waiting for a fade.
void SkyTowerView::EffDisappear(int committed, Callback cb) {
    Preferences::instance().setInt(committedCellKey(), committed);
    const std::vector<TowerCell*> others = othersOnFloorOf(committed);
    if (others.empty()) return cb();

    show("dont_click");
    for (TowerCell* other : others)
        other->fadeOut(kFadeSeconds);
    after(kFadeSeconds, [this, others, cb] {
        // Switched off, or a refusal would leave doors that are invisible and still take taps.
        for (TowerCell* other : others)
            other->object().setActive(false);
        hide("dont_click");
        cb();
    });
}

// By now `OnCell` has put the door's contents in `fightData` and its place in `dataMisc`.
void SkyTowerView::startFight() {
    PlatformInterface::instance().trackUserDefineEvent(fmt::format("palace_{0}", model().climb().level));
    SkyTowerController::instance().HideTowerView();
    openLineUp(FightType::SkyTower);
}

// A finished climb shows the open box even if this level's reward is also listed as taken.
// Otherwise a level found in `getreward` has its portal, and any other level its closed box.
void SkyTowerView::InitSign() {
    const JsonData userdata = model().climb().userdataJson();
    const Status status = model().climb().status();
    const bool isEmptied = text::contains(userdata["getreward"].toText(), std::to_string(test_level));
    showSign(status == Status::Finished ? Sign::OpenBox : isEmptied ? Sign::Portal : Sign::ClosedBox);
    // Must come after `showSign`, which clears the timer. The box can be opened only when the
    // status says so and the player stands on the top cell.
    if (sign_ == Sign::ClosedBox && status == Status::AtTheBox && test_index == kTopCell) _gt.emplace(1.f);

    const GoodsList awards = awardEntries(userdata["levelaward"]);
    show("item_top", sign_ != Sign::Portal && !awards.empty());
    if (!awards.empty()) component<ItemRender>("item_top").showAward(awards.front());
}

// One button serves as all three signs, so the shake and the rotation left by the previous one are
// removed first. Clearing `_gt` also makes a box closed to taps until `InitSign` starts the timer
// again.
void SkyTowerView::showSign(Sign sign) {
    sign_ = sign;
    _gt.reset();
    SceneObject& top = object("btn_next");
    if (auto* shake = top.get<TweenPunch>()) shake->setEnabled(false);
    top.setLocalRotation({});
    top.setLocalPosition(kSignLooks[int(sign)].position);
    sprite("btn_next").setSprite(kSignLooks[int(sign)].sprite);
    if (sign == Sign::Portal) hide("item_top");
}

// An open box, or a closed one without a running timer, ignores the tap.
void SkyTowerView::OnNext() {
    if (sign_ == Sign::Portal) {
        model().ChangeBabelLevel(bind(this, [this] {
            // Cell numbers start again on each level, so the old one is dropped and `InitPass`
            // takes the new position as last seen.
            _last_flag_index.reset();
            rebuild();
        }));
    } else if (_gt) {
        model().GetLevelAward(bind(this, [this] {
            if (const GoodsList awards = model().GetMergeAwards(); !awards.empty())
                GetSomethingView::showAwards(awards);
            showSign(model().climb().status() == Status::Finished ? Sign::OpenBox : Sign::Portal);
        }));
    }
}

void SkyTowerView::onUpdate() {
    animateSign();
    driftBackground();
}

void SkyTowerView::animateSign() {
    constexpr int kShortestPause = 3, kLongestPause = 5;
    if (sign_ == Sign::Portal) {
        SceneObject& portal = object("btn_next");
        portal.setLocalRotation(portal.localRotation() - Vec3{0, 0, kPortalDegreesPerFrame});
    } else if (_gt && _gt->isTimePast() && --secondsToShake_ < 0) {
        secondsToShake_ = displayRandom::range(kShortestPause, kLongestPause + 1);
        object("btn_next").setLocalRotation({});
        TweenPunch::begin(object("btn_next"), kShakeSeconds, kBoxShake);
    }
}

// Starts a new glide only when the scroll position has changed since the last call. The position
// maps to a share from 0 to 1 and then to a height from -32 to 32: at 362.5 the share is 0.5 and
// the height 0. The sideways target is random within the sway.
void SkyTowerView::driftBackground() {
    constexpr float kScrollAtTop = -111, kScrollRange = 947, kSway = 12, kRise = 64;
    const float scroll = object("Scroll View").localPosition().y;
    if (std::exchange(lastScroll_, scroll) == scroll) return;
    const float share = std::clamp((scroll - kScrollAtTop) / kScrollRange, 0.f, 1.f);
    TweenPosition::begin(object("bg_tex"), kGlideSeconds,
                         {displayRandom::range(-kSway, kSway), (share - 0.5f) * kRise});
}

// The same dialog offers the reset or says that none is left; in the second case confirming does
// nothing.
void SkyTowerView::OnReset() {
    const bool canReset = model().climb().refreshnum > 0;
    const Callback startOver = bind(this, [this] {
        _last_flag_index.reset();
        InitPass();
        // Has to stand between the two steps: `InitPass` supplies the new position, and `InitData`
        // would otherwise hide doors for a choice made in the abandoned climb.
        Preferences::instance().setInt(committedCellKey(), test_index);
        InitData();
    });
    MessageBox::showMessage(
        canReset ? lan("UI_label_vip_buy_name_9") + " " + lan("UI_free") : lan("UI_SkyTower_not_have_enough_time"),
        MessageBox::kOk,
        [canReset, startOver] {
            if (canReset) model().RefreshBabel(startOver);
        },
        MessageBox::kCancel);
}

// Before the refresh time, the remaining time is shown for five seconds. Once it has passed, the
// climb is requested again and only the count of resets is redrawn, not the map.
void SkyTowerView::OnClock() {
    const int seconds = model().climb().userdataJson()["nextfreshtime"].toInt() - TimeFormatUtil::serverTime();
    show("Label_1 (3)", seconds > 0);
    if (seconds <= 0) return model().GetUserBabelData(bind(this, &SkyTowerView::showResetsLeft));
    label("Label_1 (3)").setText(TimeFormatUtil::FormatTimeToRemain(seconds));
    after(kTimeShownSeconds, [this] { hide("Label_1 (3)"); });
}

void SkyTowerView::OnReturn() {
    // Set before the view is hidden, because `leave` reads it. During a tutorial the first test
    // fails, so no waiting screen is brought back and the main page opens instead.
    return_show_before = !TutorialGuideController::Instance().IsTutoring() && wayBack::showWaitingScreen();
    SkyTowerController::instance().HideTowerView();
    if (!return_show_before) MainPageController::instance().showMainPage(true);
}

}  // namespace velmora
