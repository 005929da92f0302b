/*
 * Fills the result screen of the boss fight from the outcome, the damage and the held membership,
 * and leads back to the boss page on a click.
 */
#include "guild/TeamGroupFightView.h"

#include "battle/scene/FightController.h"
#include "foundation/text/Lan.h"
#include "guild/TeamGroupController.h"
#include "guild/TeamGroupModel.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace velmora {

void TeamGroupFightView::Show(int win, const std::string& damage) {
    const bool won = win == 1;
    sprite("sp_title").setSprite(won ? "result/ditu01" : "result/ditu02");
    label("label_title").setText(lan(won ? "UI_fightResult_4" : "UI_fightResult_5"));
    label("Label_damage").setText(lan("UI_guild_damageToBoss", damage));
    const auto& member = TeamGroupModel::instance().userGuild;
    // boss_rank counts from 0, so a stored 4 is shown as 5; without a member record the place
    // reads 1.
    label("Label_jifen")
        .setText(lan("UI_label_curr_rank") + " : " + std::to_string((member ? member->boss_rank : 0) + 1));
    onClick("Sprite", [this] {
        FightController::instance().hideFight();
        close();
        TeamGroupController::instance().ShowView(TeamGroupController::kBossPage);
    });
}

}  // namespace velmora
