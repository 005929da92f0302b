/*
 * Runs the screen after a fight: Init draws a win or a loss at once, and once the opening tween
 * ends it lets taps through. A loss leaves on the first tap; on a win each tap goes to ShowBox,
 * which moves page_ from the fighters to a closed chest, to the open chest and then out through
 * OnReturn. What is shown depends on the current fight type and on the campaign model's
 * dungeonFightData and finishData. ShowStar must run before the chest pages, because showsStars_
 * later decides whether showButtons offers a replay or the next stage. The campaign's isSubDungeon
 * flag carries that choice from one result screen to the next.
 */
#include "campaign/result/FightResultDungeon.h"

#include <algorithm>

#include "battle/scene/FightController.h"
#include "campaign/DungeonModel.h"
#include "campaign/result/FightResultController.h"
#include "campaign/result/ResultCard.h"
#include "campaign/tower/SkyTowerController.h"
#include "campaign/tower/SkyTowerModel.h"
#include "common/items/ItemRender.h"
#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "lineup/FightParterModel.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "net/UrlConfig.h"
#include "net/bridge/Attribution.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr int kWon = 1;
constexpr std::string_view kTapCatcher = "Panel/Sprite", kReturnButton = "btn_replay (2)",
                           kOnwardButton = "btn_replay (3)";

constexpr Color _yellow{1, 0.7764706f, 0}, kVictoryTop{1, 0.9647059f, 0.4745098f},
    kVictoryBottom{1, 0.49411765f, 0.03529412f}, kDefeatBottom{0.5f, 0.5f, 0.5f};
constexpr Vec3 kDefeatPosition{0, 54, 0};

constexpr int kCardsPerRow = 4, kCardWidth = 263, kCardHeight = 130;
constexpr float kHeroCardScale = 0.7f, kHeroRowY = -110;

constexpr int kAwardsPerRow = 5, kAwardWidth = 200, kAwardHeight = 150, kAwardDepth = 8;
/// The awards that the open chest shows, in the three rows above its buttons: a stage brings far fewer, and a list of a
/// hundred thousand covered the buttons, the only way out of the fight.
constexpr std::size_t kMostAwards = 3 * kAwardsPerRow;
/// How far the list is raised when it has one row, two, three or more.
constexpr std::array kAwardLifts{200.f, 150.f, 100.f, 50.f};
constexpr float kAwardFlightSeconds = 0.5f;

constexpr float kButtonX = 270, kButtonY = -185;
/// In the `str` of the main stages, which are entered from the map.
constexpr std::string_view kMainStageMark = "普通";
/// The stages before it belong to the lessons.
constexpr int kFirstStageOffered = 1020;
constexpr int kFirstMainStage = 1014;

FightType fightType() {
    return FightController::instance().currFightType;
}

bool isOnTrack() {
    return fightType() == FightType::Main || fightType() == FightType::Hard || fightType() == FightType::Hero;
}

// Hero fights are on a track but earn no stars, so their second button leads to the next stage and
// never to a replay.
bool earnsStars() {
    return fightType() == FightType::Main || fightType() == FightType::Hard;
}

// The number is the enum value plus one, so reordering FightType would change what
// StartFightDungeon and StartFightDungeonNext are given.
int trackNumber() {
    return int(fightType()) + 1;
}

int foughtStage() {
    return DungeonModel::instance().dungeonFightData["dungeonId"].toInt();
}

// Sends the event for a win at stage 1014 only while progress stands at 1015. Once the player has
// moved on to 1016, winning 1014 again sends nothing.
void trackFirstMainStage() {
    if (fightType() != FightType::Main || foughtStage() != kFirstMainStage) return;
    if (DungeonModel::instance().progress().dungeon != kFirstMainStage + 1) return;
    try {
        attribution::trackRichEvent("af_ppe", JsonData::object({{"af_uid", PlatformInterface::instance().vantrUid},
                                                                {"ppe", "1-4"},
                                                                {"server", UrlConfig::server}}));
    } catch (const std::exception&) {
        // The result is shown whether or not anybody could be told.
    }
}

// Matches ids 90 to 96, 190 to 196 and 290 to 296. For example, 193 splits into 1 and 93 and
// passes, while 393 splits into 3 and 93 and fails on the hundreds.
bool isBreakThroughStone(const ItemVO& award) {
    const int hundreds = award.id / 100, rest = award.id % 100;
    return award.type == ItemType::item && hundreds <= 2 && rest >= 90 && rest <= 96;
}

/// Each first-pass entry marks one award, and is used up by it.
bool takeFirstPassMark(const Goods& award, JsonData firstPass) {
    // Answers false for an award that is not an ItemVO, and for a trial, whose firstPass is a
    // blank JsonData and not a list. The test for a list has to come before asList.
    const auto entry = award.as<ItemVO>();
    if (!entry || !firstPass.IsArray()) return false;
    std::vector<JsonData>& marks = firstPass.asList();
    const auto mark = std::ranges::find_if(marks, [&](const JsonData& each) {
        return ItemType(each["type"].toInt()) == ItemType::item && each["id"].toInt() == entry->id;
    });
    if (mark == marks.end()) return false;
    marks.erase(mark);
    return true;
}

// Handed to the campaign model as the callback of a new fight, so the result and the old fight
// stay up until the model calls it.
void closeForNextFight() {
    FightResultController::instance().HideFightResultDungeon();
    FightController::instance().hideFight();
}

}  // namespace

void FightResultDungeon::Init(int result, bool isUseFriend) {
    _result = result;
    _is_use_friend = isUseFriend;
    // The tap handler is attached only when the tween has finished, so no tap can skip the opening
    // through it. Any result other than 1 counts as a loss and goes straight to OnReturn.
    component<TweenScale>("tween").onFinished.add(bind(this, [this] {
        show("go");
        onClick(kTapCatcher, _result == kWon ? &FightResultDungeon::ShowBox : &FightResultDungeon::OnReturn);
    }));
    Detail();
}

void FightResultDungeon::Detail() {
    _result == kWon ? showVictory() : showDefeat();
}

void FightResultDungeon::showDefeat() {
    object("tween").setLocalPosition(kDefeatPosition);
    show("lose");
    sprite("bg").setSprite("tiao_01");
    hide("huangse");
    showTitle("UI_fightResult_5", "result/ditu02", Color::white(), kDefeatBottom, Color::white());
}

void FightResultDungeon::showVictory() {
    trackFirstMainStage();
    show("win");
    showTitle("UI_fightResult_4", "result/ditu01", kVictoryTop, kVictoryBottom, _yellow);
    showFighters();
    ShowStar();
}

void FightResultDungeon::showTitle(std::string_view key, std::string_view crest, Color top, Color bottom, Color tint) {
    sprite("sp_title").setSprite(crest);
    Label& title = label("label_title");
    title.gradientTop = top;
    title.gradientBottom = bottom;
    title.setColor(tint);
    title.setText("[b]" + lan(key));
}

void FightResultDungeon::showFighters() {
    FightParterModel& lineUp = FightParterModel::instance();
    const std::vector<Unit> units = lineUp.selectHeros();
    // The row holds the heroes alone, so that it stands centred under the main character's card.
    const auto heroes = std::ranges::count_if(units, [](const Unit& unit) { return !isMainCharacter(*unit); });
    // Two heroes make a row of two, centred as such; five make a row of four and leave one over.
    const int perRow = std::min(int(heroes), kCardsPerRow);
    const Vec3 mainPlace = object("other").localPosition();

    // The heroes come first, because their cards are copies of the main character's blank one.
    int placed = 0;
    for (const Unit& unit : units) {
        if (isMainCharacter(*unit)) continue;
        // In the tower a hero may have a changed record, which is then the one shown; a null
        // answer falls back to the record from the line-up.
        const Unit changed = fightType() == FightType::SkyTower
                                 ? SkyTowerModel::instance().GetChangeUserHeroVO(unit->heroType)
                                 : nullptr;
        // The same number serves as row width and as item count, which centres the row, and adding
        // mainPlace.x moves that centre under the main card.
        const float x = CT::GetPosWithZero(kCardWidth, kCardHeight, perRow, perRow, placed).x + mainPlace.x;
        // Only a party without the main character has a fifth hero, who takes the free place.
        SetHeroInfo(changed ? *changed : *unit)
            .setLocalPosition(placed < kCardsPerRow ? Vec3{x, kHeroRowY, 0} : mainPlace);
        ++placed;
    }
    // The main card is filled even when the main character did not fight, and then hidden, which
    // frees its place for a fifth hero.
    SetMyRoleInfo().setActive(lineUp.Contains(*lineUp.role2hero()));
    // SetHeroInfo looks up each hero's earlier state in this list, so it may be emptied only after
    // the loop. Emptied sooner, every hero would be compared with itself and show no gain.
    lineUp.oldHeros.clear();
}

SceneObject& FightResultDungeon::SetMyRoleInfo() {
    component<ResultCard>("other").showMainCharacter();
    return object("other");
}

SceneObject& FightResultDungeon::SetHeroInfo(const UserHeroVO& uhvo) {
    const std::vector<Unit>& oldHeros = FightParterModel::instance().oldHeros;
    // A hero without an earlier record is compared with itself, which gives a gain of 0 and a bar
    // that stays where it is.
    const auto before = std::ranges::find(oldHeros, uhvo.heroType, &UserHeroVO::heroType);

    SceneObject& card = addCopyOf("other");
    card.setName("hero_card");
    card.setLocalScale(Vec3::all(kHeroCardScale));
    card.require<ResultCard>().showHero(uhvo, before == oldHeros.end() ? uhvo : **before);
    return card;
}

void FightResultDungeon::ShowStar() {
    DungeonModel& campaign = DungeonModel::instance();
    // The exchange stands first so that the flag is cleared whatever the fight type. Behind
    // earnsStars() it would be skipped after a Hero win, stay set, and hide the stars of a later
    // fight.
    showsStars_ = !std::exchange(campaign.isSubDungeon, false) && earnsStars();
    if (!showsStars_) return;

    // A win with a friend's help is shown with one star, whatever the model has recorded for the
    // stage.
    const int stars = _is_use_friend ? 1 : campaign.GetFightStar(foughtStage())["star"].toInt();
    show("star_bg");
    // With 2 stars the children at index 0 and 1 are shown and the rest hidden.
    for (SceneObject* star : object("star_bg").children())
        star->setActive(star->siblingIndex() < stars);
}

// Serves both the tap catcher and the return button. page_ still names the page being left, so
// each case opens the one after it.
void FightResultDungeon::ShowBox() {
    for (const char* part : {"go", "bg", "label_title", "sp_title"})
        hide(part);
    show("sp_box");

    switch (page_) {
        case Page::Fighters: return showClosedChest();
        case Page::ClosedChest: return showOpenChest();
        // The member is emptied before the callback runs, so it cannot run a second time, and it
        // runs before this screen is hidden.
        case Page::OpenChest: std::exchange(_open_luck_shop, {})(); return OnReturn();
    }
}

void FightResultDungeon::showClosedChest() {
    page_ = Page::ClosedChest;
    if (fightType() == FightType::SkyTower) SkyTowerController::instance().offerCards();
    hide("huangse");
    sprite("sp_box").setSprite("baoxiang01");
    // Taken over before the reward views below are opened, so that they start without it. It then
    // waits in the member until ShowBox leaves the last page or OnFightAgain is pressed.
    _open_luck_shop = std::exchange(GetSomethingView::onHideView, {});

    const UserModel& store = UserModel::instance();
    // oldInfo holds the profile from before the fight: going from level 12 to 13 opens the level
    // view, staying at 12 does not.
    if (store.oldInfo->level < store.profile().level) GetSomethingView::ShowView(Reward::PlayerLevel);
    ShowStarAwards();
}

void FightResultDungeon::ShowStarAwards() {
    if (!earnsStars()) return;
    JsonData& finishData = DungeonModel::instance().finishData;
    // The list is built before its entry is removed from finishData; the removal keeps the same
    // star awards from being announced again.
    const GoodsList awards = awardEntries(finishData["starawards"]);
    if (awards.empty()) return;
    finishData.Remove("starawards");
    UserModel::instance().getUserItems();
    GetSomethingView::showAwards(awards);
}

// Tower and expedition fights get no buttons here, so the tap catcher stays active and the next
// tap leaves the screen.
void FightResultDungeon::showOpenChest() {
    page_ = Page::OpenChest;
    object("huangse").setLocalPosition({});
    show("huangse");
    sprite("sp_box").setSprite("baoxiang02");
    // The way on comes first: an award that does not show must not take it away.
    if (isOnTrack() || fightType() == FightType::Activity) showButtons();
    ShowAwards();
}

void FightResultDungeon::ShowAwards() {
    const DungeonModel& campaign = DungeonModel::instance();
    const bool isTrial = fightType() == FightType::SkyTower || fightType() == FightType::Expedition;
    // Tower and expedition awards both come from the tower model. For other fights the stage's
    // common awards and the awards of the finish reply are merged into one list.
    GoodsList awards = isTrial ? SkyTowerModel::instance().takeAwards()
                               : mergeAwards(campaign.dungeonFightData["commonAward"], campaign.finishData["awards"]);
    // Cut after merging, and only for display: of 18 awards the first 15 are drawn, and the length
    // passed to ShowItem is then 15 too.
    if (awards.size() > kMostAwards) awards.resize(kMostAwards);
    const JsonData firstPass = isTrial ? JsonData() : campaign.dungeonFightData["firstPass"];

    // Only activity fights show a total, and only on the first breakthrough stone: ShowItem
    // answers true for it, which turns the flag off for the remaining awards.
    bool showTotal = fightType() == FightType::Activity;
    int index = 0;
    for (const Goods& award : awards)
        if (ShowItem(index++, award, int(awards.size()), showTotal, takeFirstPassMark(award, firstPass)))
            showTotal = false;
}

bool FightResultDungeon::ShowItem(int index, const Goods& award, int len, bool showTotal, bool showFirst) {
    ItemRender& icon = ItemRender::CreateWithDepth(object("awards"), kAwardDepth, award);
    icon.showAward(award);
    SceneObject& cell = icon.object();

    const auto entry = award.as<ItemVO>();
    // The total takes precedence over the first-pass note, so a cell never carries both. The
    // first-pass mark has been used up by then in either case.
    const bool hasTotal = showTotal && entry && isBreakThroughStone(*entry);
    if (hasTotal) {
        addNote(cell, lan("UI_Dungeon_Activity_Total_Tuposhi", UserModel::instance().GetItemsCount(entry->id)));
    } else if (showFirst) {
        object("patterns/sprite_effect (1)").clone(&cell);
        addNote(cell, lan("UI_Dungeon_Fight_Result_First_Pass"));
    }

    Vec3 place = CT::GetPosWithZero(kAwardWidth, kAwardHeight, kAwardsPerRow, len, index);
    // The lift goes by the number of rows: 5 awards give 4 / 5 = 0 and 200, 6 give 1 and 150, 15
    // give 2 and 100. The min keeps the index inside the table.
    place.y += kAwardLifts[std::min(std::size_t((len - 1) / kAwardsPerRow), kAwardLifts.size() - 1)];
    TweenPosition::begin(cell, kAwardFlightSeconds, place);
    return hasTotal;
}

void FightResultDungeon::addNote(SceneObject& cell, std::string text) {
    object("patterns/label_note").clone(&cell).require<Label>().setText(std::move(text));
}

void FightResultDungeon::showButtons() {
    // With the catcher hidden a stray tap no longer leaves the page. The return button calls the
    // same ShowBox, which is on its last page by now.
    hide(kTapCatcher);
    hide("label_continue");
    show(kReturnButton);
    onClick(kReturnButton, &FightResultDungeon::ShowBox);
    // Hero fights come this way, and so do Main and Hard fights for which ShowStar found
    // isSubDungeon set. An activity always offers a replay.
    if (!showsStars_ && fightType() != FightType::Activity) return offerNextStage();

    show(kOnwardButton);
    caption(kOnwardButton).setText(lan("UI_fight_again"));
    onClick(kOnwardButton, &FightResultDungeon::OnFightAgain);
    TutorialGuideController::Instance().TriggerDungeonReturn();
}

void FightResultDungeon::offerNextStage() {
    DungeonModel& campaign = DungeonModel::instance();
    // The next stage is simply the next id. Nothing is offered if it has no row, bears the
    // main-stage mark or lies below 1020: after 1018 the return button stands alone in the centre,
    // while after 1019 stage 1020 passes the id test.
    const auto next = tables().dungeonDic.find(foughtStage() + 1);
    if (!next || text::contains(next->str, kMainStageMark) || next->id < kFirstStageOffered)
        return object(kReturnButton).setLocalPosition({0, kButtonY, 0});

    object(kReturnButton).setLocalPosition({-kButtonX, kButtonY, 0});
    object(kOnwardButton).setLocalPosition({kButtonX, kButtonY, 0});
    show(kOnwardButton);
    caption(kOnwardButton).setText(lan("UI_next_dungeon"));
    onClick(kOnwardButton, &FightResultDungeon::OnFightNext);
    // ShowStar reads this after the next win: it shows no stars then, and that screen again offers
    // the stage that follows.
    campaign.isSubDungeon = true;
}

void FightResultDungeon::OnReturn() {
    FightResultController::instance().HideFightResultDungeon();
    FightResultController::instance().FightOverGotoNext();
}

void FightResultDungeon::OnFightAgain() {
    // A waiting luck shop takes the first press and this screen stays. The member is empty
    // afterwards, so the next press starts the fight.
    if (_open_luck_shop) return std::exchange(_open_luck_shop, {})();
    if (isOnTrack()) DungeonModel::instance().StartFightDungeon(0, trackNumber(), closeForNextFight);
    if (fightType() == FightType::Activity) DungeonModel::instance().StartFightActivity(0, closeForNextFight);
}

// Only offerNextStage binds this, and it is reached by the on-track types alone; an activity has
// no next stage.
void FightResultDungeon::OnFightNext() {
    if (isOnTrack()) DungeonModel::instance().StartFightDungeonNext(0, trackNumber(), closeForNextFight);
}

}  // namespace velmora
