/*
 * Shows one row for each star condition of a stage, with its award, what it demands and whether
 * the award is open, waiting or collected. Init builds the rows from the campaign model's
 * configuration and showRow reads the player's progress for each. Claiming an award runs Init
 * again, which redraws all rows from the updated progress.
 */
#include "campaign/stage/DungeonPopStarAwardView.h"

#include <fmt/format.h>

#include "campaign/DungeonMainController.h"
#include "campaign/DungeonModel.h"
#include "common/items/ItemRender.h"
#include "common/rewards/AwardList.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"

namespace velmora {

void DungeonPopStarAwardView::Init(Row<config_dungeon> dungeon) {
    _dungeon = std::move(dungeon);
    onClick("btn_close", &DungeonPopStarAwardView::OnClose);

    // The third star asks for the second's condition too.
    std::string demands;
    // The text grows from row to row: row 0 lists its own demand, row 1 lists that one and its own
    // on a second line.
    int index = 0;
    for (const JsonData& condition : DungeonModel::instance().GetFightStar(_dungeon->id)["config"].elements()) {
        if (index > 0) demands += '\n';
        demands += lan("UI_star_condition_desc_" + condition["type"].toText(), condition["value"].toText());
        showRow(index++, condition, demands);
    }
}

void DungeonPopStarAwardView::showRow(int index, const JsonData& condition, const std::string& demands) {
    const std::string row = fmt::format("row_{}", index);
    const int type = condition["type"].toInt();
    show(row);
    if (const GoodsList awards = awardEntries(condition["awards"]); !awards.empty())
        component<ItemRender>(row + "/award").showAward(awards.front());
    label(row + "/label_t1")
        .setText(lan(fmt::format("UI_star_condition_title_{}", type)) +
                 lan(index == 0 ? "UI_star_condition_desc_7" : "UI_star_condition_desc_8"));
    label(row + "/label_t2").setText(demands);

    const UserDungeonVO::StarCells cells = DungeonModel::instance().progress().GetStar(_dungeon->id);
    // Cell `type` tells that the award was collected, and cell `type + kConditionTypes` that it is
    // waiting. A type outside the range must not be used as an index, so its row shows neither
    // mark nor button.
    const bool isKnown = type >= 1 && type <= UserDungeonVO::kConditionTypes;
    const bool isCollected = isKnown && cells[type] > 0;
    show(row + "/label_t3", isCollected);
    show(row + "/btn_ok", isKnown && !isCollected && cells[type + UserDungeonVO::kConditionTypes] > 0);
    onClick(row + "/btn_ok", [this, type] {
        DungeonModel::instance().GetDungeonStarAward(_dungeon->id, type, bind(this, [this] { Init(_dungeon); }));
    });
}

void DungeonPopStarAwardView::OnClose() {
    DungeonMainController::instance().HideDungeonPopStarAward();
}

}  // namespace velmora
