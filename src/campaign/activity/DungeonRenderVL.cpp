/*
 * Shows one stage as a row and leads from it into the line-up or the fight records. `init` wires
 * the buttons and `install` fills the row, keeping both config rows because the buttons read them
 * later. `start` passes the choice on through `DungeonModel`, which holds the current chapter and
 * stage.
 */
#include "campaign/activity/DungeonRenderVL.h"

#include "campaign/DungeonMainController.h"
#include "campaign/DungeonModel.h"
#include "campaign/stage/StageDrop.h"
#include "common/AddEnergy.h"
#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "lineup/FightParterController.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "pvp/arena/BattleAreaControl.h"

namespace velmora {
namespace {

constexpr int kHolyChapter = 14, kElementChapter = 15;

struct StageElement {
    int firstStageId;
    std::string_view sprite;
};
/// In those two chapters every third stage of a hundred has the same element.
constexpr std::array<StageElement, 6> kElements{{{20403, "sh_wuli"},
                                                 {20301, "sh_huoyan"},
                                                 {20302, "sh_bingleng"},
                                                 {20303, "sh_shandian"},
                                                 {20402, "sh_hundun"},
                                                 {20401, "sh_shensheng"}}};

}  // namespace

VELMORA_COMPONENT(DungeonRenderVL);

void DungeonRenderVL::init() {
    onClick("btn_playBack", &DungeonRenderVL::playback);
    onClick("btn_start", &DungeonRenderVL::start);
}

void DungeonRenderVL::install(Row<config_dungeon> stage, Row<config_chapter> chapter) {
    cd = std::move(stage);
    cp = std::move(chapter);
    label("Label_time").setText(std::to_string(cd->needEnergy));
    label("Label_name").setText(cd->name());
    label("label_power").setText(std::to_string(cd->needScore));
    showDrops();
    Tooltips::HideTips();
    if (cp->id == kHolyChapter || cp->id == kElementChapter) showElement();
}

// The reason goes on a line of its own above the general hint. An empty reason adds no line break,
// so the hint does not slip down by a blank line.
void DungeonRenderVL::LockBlack(const std::string& lockStr) {
    show("lock_cover");
    label("Label_black").setText((lockStr.empty() ? "" : lockStr + "\n") + lan("UI_need_pre_pass"));
}

void DungeonRenderVL::showDrops() {
    // Old icons go first, so that a second `install` does not add its drops to those of the first.
    object("itemList").destroyChildren();
    for (const StageDrop& drop : StageDrop::listOf(*cd)) {
        ItemRender& icon = drop.addIcon(object("itemList"));
        // A plain count reads as money here, and a rune tells its quality by its look.
        if (drop.goods.type() == ItemType::rune) {
            icon.SetLabel("");
        } else if (const auto count = tryParseInt(drop.amount)) {
            // An amount that is not a plain number skips both branches and keeps the label it came
            // with.
            icon.SetLabel(CT::FormatMoney(*count));
        }
    }
    grid("itemList").reposition();
}

void DungeonRenderVL::showElement() {
    // Stage 20306 lies in hundred 203 and is 3 past 20303, so it takes that entry's sprite. Both
    // tests are needed: 20301 and 20403 are 102 apart, a multiple of 3, and only the hundreds keep
    // them from matching. A stage without a match leaves the sprite as it is.
    const auto element = std::ranges::find_if(kElements, [id = cd->id](const auto& candidate) {
        return (id - candidate.firstStageId) % 3 == 0 && id / 100 == candidate.firstStageId / 100;
    });
    if (element != kElements.end()) sprite("damage_type").setSprite(element->sprite);
}

void DungeonRenderVL::start() {
    DungeonModel::instance().currConfigChapter = cp;
    DungeonModel::instance().currConfigDungeon = cd;
    // The purchase gets `start` itself as its callback, so the energy is checked afresh when that
    // runs. Having exactly the energy needed is enough. Nothing is deducted here.
    if (UserModel::instance().profile().energy < cd->needEnergy)
        return AddEnergy::offerPurchase(bind(this, &DungeonRenderVL::start));
    DungeonMainController::instance().HideDungeonMainVL();
    FightParterController::instance().ShowView();
}

void DungeonRenderVL::playback() {
    BattleAreaControl::instance().ShowRecords(cd->id);
}

}  // namespace velmora
