/*
 * Shows a pit fight from its opening to its outcome and awards. The controller opens the dialog,
 * whose Init fills both sides and lets their bars sink together. The fight's result comes later
 * through the overload that takes `win`: CallBackResult starts a short closing tween, and OnEnd
 * reveals the result once that tween is nearly done. A tap then goes through ShowBox if there are
 * awards, or straight to OnReturn, which closes the dialog and goes back to the mine. The steps
 * share _result, isShow and click_count, so their order matters.
 */
#include "pvp/mine/DialogMineFightResult.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/scene/FightController.h"
#include "campaign/DungeonModel.h"
#include "campaign/result/FightResultController.h"
#include "campaign/tower/SkyTowerModel.h"
#include "common/HeadPortrait.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "lineup/FightParterModel.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "pvp/mine/DialogPitController.h"
#include "pvp/mine/MineController.h"
#include "pvp/mine/MineData.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "Mine/DialogMineFightResult";
constexpr std::size_t kMostIcons = 5;
constexpr int kSquarePortrait = 2;
constexpr int kIconCell = 70, kIconsPerRow = 5;
constexpr float kPitY = -124;
// The bars sink from 1 to kSunk in 5 seconds, then from kSunk to 0 in half a second once the
// result is in. The result appears when the closing value reaches kShownAt.
constexpr float kSinkSeconds = 5, kEndSeconds = 0.5f, kSunk = 0.5f, kShownAt = 0.1f, kWinnerLead = 0.3f;
constexpr int kAwardWidth = 200, kAwardHeight = 150, kAwardStartDepth = 8;
/// Four rows of five: as many as the dialog lays out on the screen. More went off its edges and covered all of it, so
/// that a tap to go on met an award's tip instead.
constexpr std::size_t kMostAwardsShown = 20;
constexpr float kAwardFlight = 0.5f;
// Starts at 1, and UpdateTitle subtracts 1 to index its titles; keep the order in step with those
// arrays.
enum TitleState { kUnderWay = 1, kWon = 2, kLost = 3 };

const pit_config& currentPit() {
    return MineData::instance().Cur_Pit_Config();
}

int playerUid() {
    return UserModel::instance().profile().uid;
}

/// The award grid is raised by less, the more rows it has.
float awardLift(int count) {
    // The steps follow rows of five: 5 awards are one row and rise by 200, 6 make two rows and
    // rise by 150, 11 make three and rise by 100, 16 or more rise by 50.
    if (count > 15) return 50;
    if (count > 10) return 100;
    if (count > 5) return 150;
    return 200;
}

// Only looks at the awards. They are taken from the model later, in showAwards, so the answer must
// be had before that.
bool hasAwards() {
    const FightType type = FightController::instance().currFightType;
    const bool keepsAwards = type == FightType::SkyTower || type == FightType::Expedition ||
                             type == FightType::ChallengeHall || type == FightType::MineRob ||
                             type == FightType::MineHold;
    return keepsAwards && !SkyTowerModel::instance().GetMergeAwards().empty();
}

}  // namespace

// The controller.

DialogMineFightResultController& DialogMineFightResultController::instance() {
    static DialogMineFightResultController controller;
    return controller;
}

// Null once the dialog is closed, so a result that comes too late is dropped without effect.
DialogMineFightResult* DialogMineFightResultController::view() const {
    return isOpen(_view) ? _view.get() : nullptr;
}

void DialogMineFightResultController::ShowFightResultDungeon() {
    LoadingController::instance().hideLoading();
    // Closes a dialog left from an earlier fight, since _view can hold just one.
    HideFightResultDungeon();
    DialogMineFightResult& dialog = openScreen<DialogMineFightResult>(kTemplate);
    _view = dialog;
    dialog.object().setActive(true);
    dialog.Init();
}

// Only 1 counts as a win; any other value is shown as a loss.
void DialogMineFightResultController::ShowFightResultDungeon(int win) {
    if (DialogMineFightResult* dialog = view()) dialog->CallBackResult(win);
}

void DialogMineFightResultController::HideFightResultDungeon() {
    if (DialogMineFightResult* dialog = view()) dialog->close();
    _view = {};
}

void DialogMineFightResultController::FightOverGotoNext() {
    FightResultController::instance().HideFightResultVL();
    FightController::instance().hideFight();
    MineController::instance().showMinePanel(true);
    MineData::instance().GetPitInfoById(currentPit().id);
}

// The dialog.

void DialogMineFightResult::Init() {
    onClick("btn_replay", &DialogMineFightResult::OnReplay);
    show("tween/go");
    UpdateTitle(kUnderWay);
    hide("Icon_MyResult");
    hide("Icon_TargetResult");
    hide("btn_replay");
    // Stops at half, so the bars stay level and give nothing away until the result arrives.
    TweenValue::begin(object("tween"), kSinkSeconds, 1, kSunk, bind(this, &DialogMineFightResult::OnUpdate));
    fillLeft();
    fillRight();
    label("label_btn").setText(lan("UI_mine_replay"));
    label("label_close").setText(lan("UI_message_box_0"));
}

void DialogMineFightResult::fillLeft() {
    const UserModel& store = UserModel::instance();
    label("Txt_MyName").setText(store.profile().name);
    const std::vector<Unit> units = FightParterModel::instance().selectHeros();
    int power = 0;
    // The main character's power is read from the player's own role, the other units' from the
    // units themselves.
    for (const Unit& unit : units)
        power += isMainCharacter(*unit) ? store.mainRole().score : unit->score;
    UpdateRender(units, GetHeadIcon(store.profile().headIcon, store.mainRole().sex, kSquarePortrait),
                 store.profile().name, "List_Render_L");
    label("Txt_BattlePower_My").setText(std::to_string(power));
}

void DialogMineFightResult::fillRight() {
    DialogPitController& flow = DialogPitController::instance();
    const auto& holder = flow.player_Pit_Info();
    // Without a holder, with the player as holder, or with a free pit, the opponents are the pit's
    // own monsters.
    if (!holder || holder->uid == playerUid() || flow.DialogPitType() == DialogPitController::kFree)
        return showMonsters();

    p_pit_info = holder;
    cur_p_info = holder->GetPitInfoById(currentPit().id);
    // The holder's name shows whether or not the main character guards the pit.
    label("Txt_TargetName").setText(holder->name());
    std::vector<std::shared_ptr<UserHeroVO>> units;
    std::shared_ptr<Image> face;
    const std::vector<std::string> ids = cur_p_info ? text::split(cur_p_info->heros, ',') : std::vector<std::string>();
    const auto guards = holder->GetAllHerosList();
    // Ids past the fifth are neither drawn nor added to the power below.
    for (std::size_t place = 0; place < ids.size() && place < kMostIcons; ++place) {
        const int id = tryParseInt(ids[place]).value_or(0);
        const auto hero = std::ranges::find(guards, id, &UserHeroVO::heroType);
        if (hero != guards.end()) {
            // An id that is not among the holder's heroes is taken for their main character,
            // provided they have a role; otherwise the place is dropped.
            units.push_back(*hero);
        } else if (!holder->GetUserRoles().empty()) {
            const auto& role = holder->GetUserRoles().front();
            // The main character has no hero record, so one is made here. Its type tells
            // UpdateRender to use `face` and the holder's name, and its score goes into the sum.
            auto leader = std::make_shared<UserHeroVO>();
            leader->heroType = unitType::kMainCharacter;
            leader->score = role->score;
            face = GetHeadIcon(holder->headIcon(), role->sex, kSquarePortrait);
            units.push_back(std::move(leader));
        }
    }
    int power = 0;
    for (const auto& unit : units)
        power += unit->score;
    UpdateRender(units, face, holder->name(), "List_Render_R");
    label("Txt_BattlePower_Target").setText(std::to_string(power));
}

void DialogMineFightResult::showMonsters() {
    std::vector<Row<config_monster>> monsters;
    const std::string groups = std::to_string(currentPit().monster);
    // A group of 0 stands for no monsters, which leaves the row of icons empty.
    if (!groups.empty() && groups != "0") {
        for (const std::string& groupId : text::split(groups, ',')) {
            const auto group = tables().monsterGroupDic.find(tryParseInt(groupId).value_or(0));
            if (!group) continue;
            for (const std::string& entry : text::split(group->monsterId, ',')) {
                const int id = tryParseInt(entry).value_or(0);
                if (id <= 0) continue;
                const auto monster = tables().monsterDic.at(id);
                // A monster that is listed more than once gets a single icon.
                if (std::ranges::count(monsters, monster) == 0) monsters.push_back(monster);
            }
        }
    }
    // Sorts by the frame's name as text; monsters with the same frame keep the order they were
    // found in.
    std::ranges::stable_sort(monsters, {}, [](const auto& monster) { return monster->frame; });
    hide("monster_render");
    const int count = int(monsters.size());
    for (int place = 0; place < count && place < int(kMostIcons); ++place) {
        // Reads from the end, so the last frames in the order come first: of 7 monsters, places 0
        // to 4 show entries 6 to 2.
        const auto& monster = monsters[std::size_t(count - 1 - place)];
        SceneObject& icon = addCopyOf("monster_render");
        icon.setParent(&object("List_Render_R"));
        const bool hasFrame = !monster->frame.empty() && monster->frame != "0";
        findNamed(icon, "Sprite").setActive(hasFrame);
        if (hasFrame) findNamed(icon, "Sprite").require<Sprite>().setSprite(monster->frame);
        findNamed(icon, "icon").require<Picture>().setImage(ResUtil::getIconTexture(monster->icon));
        icon.setLocalPosition(CT::GetPosWithZero(kIconCell, kIconCell, kIconsPerRow, count, place));
        icon.require<Button>().onClick.add(bind(this, [&icon, name = monster->name()] {
            Tooltips::ShowTips(icon, name, TipsDirection::Above, 25, 2, true, false);
        }));
    }
    label("Txt_TargetName").setText(currentPit().name);
    // Name and power come from the pit's configuration; the power is not summed from the monsters
    // shown.
    label("Txt_BattlePower_Target").setText(std::to_string(currentPit().zhandouli));
}

// `picture` and `name` are used for the main character alone. Other units take their icon from
// their type and their name from the hero table, or an empty tip if the table lacks them.
void DialogMineFightResult::UpdateRender(const std::vector<std::shared_ptr<UserHeroVO>>& units,
                                         const std::shared_ptr<Image>& picture, const std::string& name,
                                         std::string_view parent) {
    hide("monster_render");
    const int count = int(units.size());
    for (int index = 0; index < count && index < int(kMostIcons); ++index) {
        // The units are read without a null check, so the lists passed in must hold none.
        const UserHeroVO& unit = *units[std::size_t(index)];
        SceneObject& icon = addCopyOf("monster_render");
        icon.setParent(&object(parent));
        findNamed(icon, "Sprite")
            .require<Sprite>()
            .setSprite(UserHeroVO::GetRankSpriteName(unit.evolveLv, unit.breakThrough, "s"));
        icon.setLocalPosition(CT::GetPosWithZero(kIconCell, kIconCell, kIconsPerRow, count, index));
        const bool isLeader = unit.heroType == unitType::kMainCharacter;
        const auto hero = isLeader ? nullptr : tables().heroDic.find(unit.heroType);
        findNamed(icon, "icon")
            .require<Picture>()
            .setImage(isLeader ? picture : ResUtil::getIconTexture(fmt::format("HeroIcon/{}_a", unit.heroType)));
        const std::string tip = isLeader ? name : hero ? hero->name() : "";
        icon.require<Button>().onClick.add(
            bind(this, [&icon, tip] { Tooltips::ShowTips(icon, tip, TipsDirection::Above, 25, 2, true, false); }));
    }
}

void DialogMineFightResult::UpdateTitle(int state) {
    const bool isHold = FightController::instance().currFightType == FightType::MineHold;
    constexpr std::array kHold{"UI_mine_fight_1", "UI_mine_fight_3", "UI_mine_fight_4"};
    constexpr std::array kOther{"UI_mine_fight_2", "UI_mine_fight_5", "UI_mine_fight_6"};
    // `state` must be 1 to 3. For example kWon, 2, picks entry 1: "UI_mine_fight_3" when holding a
    // pit and "UI_mine_fight_5" otherwise.
    label("label_title").setText(lan((isHold ? kHold : kOther)[std::size_t(state - 1)]));
    sprite("Icon_Flag").setSprite(isHold ? "fight08" : "fight09");
}

// Shakes the pit until the result is shown. Not to be confused with OnUpdate, which the opening
// tween calls with its value.
void DialogMineFightResult::onUpdate() {
    SceneObject& pit = object("Icon_Pit");
    if (isShow) return pit.setLocalPosition({0, kPitY, 0});
    const float range = float(shakeRange);
    // Half is taken off so that the shift goes both ways: with a range of 10, a value of 0.9 moves
    // the pit by 4 and 0.1 by -4. The position is set from the fixed centre each time, so the
    // shifts don't add up.
    const float across = (displayRandom::value() - 0.5f) * range;
    const float up = (displayRandom::value() - 0.5f) * range;
    pit.setLocalPosition({across, up + kPitY, 0});
}

void DialogMineFightResult::OnUpdate(float value) {
    slider("Slider_My").setValue(value);
    slider("Slider_Target").setValue(value);
}

void DialogMineFightResult::CallBackResult(int result) {
    // Stored before the tween begins, because OnEnd reads it to decide whose bar leads.
    _result = result;
    TweenValue::begin(object("tween/go"), kEndSeconds, kSunk, 0, bind(this, &DialogMineFightResult::OnEnd));
}

void DialogMineFightResult::OnEnd(float value) {
    const bool hasWon = _result == 1;
    // The winner's bar stays 0.3 ahead: at 0.5 the bars stand at 0.8 and 0.5, at 0.1 at 0.4 and
    // 0.1.
    slider("Slider_My").setValue(hasWon ? value + kWinnerLead : value);
    slider("Slider_Target").setValue(hasWon ? value : value + kWinnerLead);
    // The tween goes on below 0.1 and calls this again; isShow lets the result through once only.
    if (value <= kShownAt && !isShow) showResult();
}

void DialogMineFightResult::showResult() {
    // Set first: it ends the shaking in onUpdate and keeps OnEnd from coming here again.
    isShow = true;
    SceneObject& pit = object("Icon_Pit");
    pit.setLocalRotation({});
    pit.setLocalScale(Vec3::all(1));
    hide("Slider_My");
    hide("Slider_Target");
    // Chosen once, while the awards are still in the model. With awards, every tap goes through
    // ShowBox, which counts them; without, the first tap leaves.
    const Callback leave = bind(this, hasAwards() ? &DialogMineFightResult::ShowBox : &DialogMineFightResult::OnReturn);
    // Assigned, not added, so a tap runs this one handler and nothing that was set before.
    button("Panel/Sprite").onClick = leave;
    button("btn_close").onClick = leave;
    const bool hasWon = _result == 1;
    UpdateTitle(hasWon ? kWon : kLost);
    sprite("Icon_MyResult").setSprite(hasWon ? "huifang_10" : "huifang_14");
    sprite("Icon_TargetResult").setSprite(hasWon ? "huifang_14" : "huifang_10");
    // The replay button has been hidden since Init, so a replay can be asked for only after the
    // result is known.
    show("btn_replay");
    show("Icon_MyResult");
    show("Icon_TargetResult");
}

// Moves one step per tap: the first shows the closed box, the second opens it and hands out the
// awards, the third leaves. click_count holds the step.
void DialogMineFightResult::ShowBox() {
    hide("tween");
    show("sp_box");
    if (click_count == 0) {
        sprite("sp_box").setSprite("baoxiang01");
        // Takes the waiting callback out before the level view can appear, so that closing that
        // view doesn't set it off. It is kept for the last tap.
        _open_luck_shop = std::exchange(GetSomethingView::onHideView, {});
        const UserModel& store = UserModel::instance();
        // The level view appears only if the level stored in oldInfo is below the present one.
        if (store.oldInfo && store.oldInfo->level < store.profile().level)
            GetSomethingView::ShowView(Reward::PlayerLevel);
    } else if (click_count == 1) {
        sprite("sp_box").setSprite("baoxiang02");
        showAwards();
    } else {
        // Emptied as it is called, so the callback can't run a second time.
        std::exchange(_open_luck_shop, {})();
        return OnReturn();
    }
    ++click_count;
}

void DialogMineFightResult::showAwards() {
    const GoodsList awards = SkyTowerModel::instance().takeAwards();
    // Those past the most that are shown still reach the store.
    const int count = int(std::min(awards.size(), kMostAwardsShown));
    for (int index = 0; index < count; ++index) {
        ItemRender& icon = ItemRender::CreateWithDepth(object(), kAwardStartDepth, awards[std::size_t(index)]);
        // Only awards that are an ItemVO carry a count; the others get no number.
        if (const auto entry = awards[std::size_t(index)].as<ItemVO>()) icon.SetLabel(std::to_string(entry->count));
        icon.AddEquipTips();
        // Each icon starts at the dialog's origin and flies from there to its place in the grid.
        icon.object().setLocalPosition({});
        Vec3 place = CT::GetPosWithZero(kAwardWidth, kAwardHeight, kIconsPerRow, count, index);
        place.y += awardLift(count);
        TweenPosition::begin(icon.object(), kAwardFlight, place);
    }
}

void DialogMineFightResult::OnReturn() {
    DungeonModel& campaign = DungeonModel::instance();
    if (_result == 1 && campaign.isNewRandomDungeon) {
        // Cleared before the message is shown, so the news of a new dungeon comes up once.
        campaign.isNewRandomDungeon = false;
        MessageBox::showMessage(
            lan("UI_dungeon_message"), MessageBox::kOk,
            [] {
                // Goes through the controller and captures nothing, so it doesn't depend on this
                // dialog still being there when the message is answered.
                DialogMineFightResultController::instance().HideFightResultDungeon();
                DialogMineFightResultController::instance().FightOverGotoNext();
            },
            MessageBox::kCancel);
        // Leaves the dialog open behind the message; closing and moving on is up to the message's
        // callback.
        return;
    }
    // This closes the very dialog the method runs on, so what follows uses the controller and no
    // member.
    DialogMineFightResultController::instance().HideFightResultDungeon();
    DialogMineFightResultController::instance().FightOverGotoNext();
}

void DialogMineFightResult::OnReplay() {
    FightController::instance().hideFight();
    DialogPitController::instance().OnFightReview();
    SkyTowerModel::instance().delAwards = {};
}

VELMORA_COMPONENT(DialogMineFightResult);

}  // namespace velmora
