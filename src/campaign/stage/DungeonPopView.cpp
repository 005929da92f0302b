/*
 * Shows a passed stage with its stars, drops and monsters, and starts a sweep, a new fight or the
 * purchase of more tries. Init draws everything once, while RefreshState redraws only what a sweep
 * can change. Hard stages have limited tries and normal ones do not; is_normal, set in Init,
 * steers this throughout. Each action checks its conditions first and answers with a message or an
 * offer if one is not met.
 */
#include "campaign/stage/DungeonPopView.h"

#include <fmt/format.h>

#include <limits>

#include "campaign/DungeonMainController.h"
#include "campaign/DungeonMainModel.h"
#include "campaign/DungeonModel.h"
#include "campaign/MonsterSlots.h"
#include "campaign/map/ChapterStages.h"
#include "campaign/stage/StageDrop.h"
#include "campaign/stage/StageSummary.h"
#include "common/AddEnergy.h"
#include "common/DailyPurchase.h"
#include "common/drops/ItemDropsView.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageText.h"
#include "shop/VIPModel.h"

namespace velmora {
namespace {

constexpr int kStarsToSweep = 3, kSweepsAtOnce = 5;
constexpr int kMostIcons = 5;
constexpr float kLeaderScale = 1.1f;

// Icons stand 92 apart, so the fifth, index 4, is at -328 + 368 = 40.
Vec3 dropPlace(int index) {
    return {float(-328 + 92 * index), -135, 0};
}

// The first monster is drawn larger and gets more room: index 0 is at -336, index 1 at -214, and
// from there on the step is 102.
Vec3 monsterPlace(int index) {
    return {float(index == 0 ? -336 : -316 + 102 * index), 58, 0};
}

int ticketsHeld() {
    return UserModel::instance().GetItemsCount(DungeonMainModel::CLEAN_ITEM_ID);
}

}  // namespace

void DungeonPopView::Init(Row<config_dungeon> dungeon, Row<config_chapter> chapter, Callback fightCb) {
    _dungeon = std::move(dungeon);
    _fightCb = std::move(fightCb);
    // The first digit of the id tells the kind of stage: 1014 is normal. This has to be set before
    // the calls below, several of which read it.
    is_normal = std::to_string(_dungeon->id).starts_with('1');
    bindButtons();
    showTitle(*chapter);
    showDrops();
    showMonsters();
    RefreshState();
}

// Monsters are left out on purpose of correctness: their cells are new copies, so drawing them
// again would pile them on top of the old ones.
void DungeonPopView::RefreshState() {
    showStars();
    showTries();
    showWantedItem();
    const std::string ticket = tables().itemDic.at(DungeonMainModel::CLEAN_ITEM_ID)->name();
    label("label_count").setText(fmt::format("{} : {}", ticket, ticketsHeld()));
}

void DungeonPopView::bindButtons() {
    onClick("btn_close", &DungeonPopView::OnClose);
    onClick("btn_clean", [this] { Clean(1); });
    // Only normal stages offer the sweep of five, which is why Clean need not compare the tries
    // left with `times`.
    show("btn_clean_x", is_normal);
    caption("btn_clean_x").setText(lan("UI_clean_count", kSweepsAtOnce));
    onClick("btn_clean_x", [this] {
        if (VIPModel::instance().IsCanFastClean()) Clean(kSweepsAtOnce);
    });
    label("label_energy_cost").setText(fmt::format("[b]-{}", _dungeon->needEnergy));
    onClick("btn_fight", &DungeonPopView::OnFight);
    onClick("btn_add_more", &DungeonPopView::NeedMoreChallageTimes);
    onClick("btn_award", [this] { DungeonMainController::instance().ShowDungeonPopStarAward(_dungeon); });
}

void DungeonPopView::showTitle(const config_chapter& chapter) {
    const std::vector<int> stages = ChapterStages::idsOf(is_normal ? chapter.dungeon : chapter.dungeonHard);
    const auto found = std::ranges::find(stages, _dungeon->id);
    // Counted from 1, so the third stage of the chapter gives 3; a stage missing from the
    // chapter's list gives 0.
    const int position = found == stages.end() ? 0 : int(found - stages.begin()) + 1;
    label("label_title").setText(lan("UI_dungeon_clean_8", chapter.name(), position));
    label("label_stage").setText(_dungeon->name());
    sprite("sprite_type").setSprite(is_normal ? "map/biaoti04" : "map/biaoti05");
}

void DungeonPopView::showStars() {
    for (SceneObject* star : object("stars").children())
        star->setActive(star->siblingIndex() < stars());
    show("btn_award/notice_icon", DungeonModel::instance().progress().hasWaitingStarAward(_dungeon->id));
}

void DungeonPopView::showTries() {
    if (is_normal) return;
    label("label_time").setText(lan("UI_dungeon_clean_3", triesLeft(), _dungeon->clean_up_score));
    // The button to buy tries appears only once the number left differs from the full allowance:
    // with 3 allowed and 1 used, the label gets 2 and 3 and the button shows.
    show("btn_add_more", triesLeft() != _dungeon->clean_up_score);
}

void DungeonPopView::showWantedItem() {
    const std::optional<ItemVO>& wanted = ItemDropsView::needItemVO;
    const auto isWanted = [&](const StageDrop& drop) { return drop.goods.rowId() == wanted->id; };
    // The test for an empty `wanted` must come first, because isWanted dereferences it. The label
    // is filled only if this stage drops the item that the player is looking for.
    if (!wanted || std::ranges::none_of(StageDrop::listOf(*_dungeon), isWanted)) return;
    label("label_item")
        .setText(fmt::format("{} [ffffff]{}/{}[-]", tables().itemDic.at(wanted->id)->name(),
                             UserModel::instance().GetItemsCount(wanted->id), wanted->count));
}

void DungeonPopView::showDrops() {
    const std::vector<StageDrop> drops = StageDrop::listOf(*_dungeon);
    for (int index = 0; index < std::min<int>(std::ssize(drops), kMostIcons); ++index)
        drops[index].addIcon(object("root")).object().setLocalPosition(dropPlace(index));
}

void DungeonPopView::showMonsters() {
    const std::vector<StageMonster> monsters = monstersOf(*_dungeon);
    for (int index = 0; index < std::min<int>(std::ssize(monsters), kMostIcons); ++index)
        addMonster(monsters[index], index);
}

void DungeonPopView::addMonster(const StageMonster& monster, int index) {
    SceneObject& cell = addCopyOf("monster_render");
    cell.setLocalPosition(monsterPlace(index));
    if (index == 0) cell.setLocalScale(Vec3::all(kLeaderScale));
    cell.require<Picture>().setImage(ResUtil::getIconTexture(monster.row->icon));
    findNamed(cell, "damage_type").require<Sprite>().setSprite(elementIconOf(monster.row->atkType));
    findNamed(cell, "label_mlv").require<Label>().setText(lan("UI_role_level", monster.level));
    // The name is copied because `monster` refers to a list that ends with showMonsters, while the
    // handler runs later. The cell can be held by reference, since the button belongs to it.
    cell.require<Button>().onClick = [&cell, name = monster.row->name()] {
        Tooltips::ShowTips(cell, name, TipsDirection::Above);
    };
}

int DungeonPopView::stars() const {
    // Cell 0 holds the number of stars; the cells after it belong to the single conditions.
    return DungeonModel::instance().progress().GetStar(_dungeon->id)[0];
}

int DungeonPopView::triesLeft() const {
    // The largest int lets every "fewer than 1" test pass without a special case for normal
    // stages.
    if (is_normal) return std::numeric_limits<int>::max();
    return _dungeon->clean_up_score - DungeonModel::instance().progress().hardCounter(_dungeon->id)["f"].toInt();
}

// The checks run in a fixed order, stars, tries, tickets, energy, and the first that fails gives
// the only answer. Energy is needed for all rounds together: five sweeps at 6 each need 30.
void DungeonPopView::Clean(int times) {
    const UserVO& player = UserModel::instance().profile();
    if (stars() < kStarsToSweep) return MessageText::AddMessageText(lan("UI_dungeon_clean_5", kStarsToSweep));
    if (triesLeft() < 1) {
        if (is_normal) return MessageText::AddMessageText(lan("UI_dungeon_clean_4"));
        return NeedMoreChallageTimes();
    }
    if (ticketsHeld() < times) return MessageText::AddMessageText(lan("UI_dungeon_clean_1"));
    if (player.energy < times * _dungeon->needEnergy) return NeedMoreEnergy();

    // The level is copied before the request, because `player` refers to the live profile, which
    // may have risen by the time the answer arrives. The pop-up is refreshed before the reward
    // views open over it.
    const auto showYield = [this, levelBefore = player.level](const JsonData& rounds) {
        RefreshState();
        GetSomethingView::showAwards(gatherSweepAwards(rounds));
        if (UserModel::instance().profile().level > levelBefore) GetSomethingView::ShowView(Reward::PlayerLevel);
    };
    DungeonMainModel::instance().DungeonClean(_dungeon->id, times, bind(this, showYield));
}

void DungeonPopView::OnFight() {
    if (triesLeft() < 1) return NeedMoreChallageTimes();
    OnClose();
    _fightCb();
}

void DungeonPopView::OnClose() {
    DungeonMainController::instance().HideDungeonPop();
}

void DungeonPopView::NeedMoreEnergy() {
    AddEnergy::offerPurchase();
}

void DungeonPopView::NeedMoreChallageTimes() {
    // The number of tries already bought selects the price and limit of the next purchase. A
    // negative level from the VIP model means that there is none to name, and is passed on as an
    // empty optional.
    const int bought = DungeonModel::instance().progress().hardCounter(_dungeon->id)["b"].toInt();
    const auto [level, price, timesPerDay] = VIPModel::instance().HardDungeonCount(bought);
    offerDailyPurchase({level >= 0 ? std::optional(level) : std::nullopt, price, timesPerDay}, bought,
                       lan("UI_label_vip_buy_name_8"), bind(this, &DungeonPopView::AddMoreTimes));
}

void DungeonPopView::AddMoreTimes() {
    // Only the tries are redrawn afterwards, since stars and tickets do not depend on this
    // purchase.
    DungeonModel::instance().BuyOneHardDungeon(_dungeon->id, bind(this, &DungeonPopView::showTries));
}

}  // namespace velmora
