/*
 * Adapts the line-up screen to the kind of fight it was opened for. `DiffFightType` first does the
 * steps that the fights share, then branches on the type to show a cost, a friend slot, defence
 * tabs or a bare review list. The branches read the current stage, guild, mine and friend from
 * their models, and write only to named widgets and to the shared `FightParterModel`. A type that
 * matches no branch keeps just the shared setup.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "battle/scene/flow/FightPreferences.h"
#include "campaign/DungeonModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/text/Lan.h"
#include "guild/TeamGroupModel.h"
#include "lineup/FightKinds.h"
#include "lineup/FightParterView.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/records/UserHeroVO.h"
#include "pvp/mine/MineData.h"
#include "social/friends/FriendsModel.h"

namespace velmora {
namespace {

constexpr float kBottomBarWithFriend = 707;
constexpr int kAutoSkillProgress = 1031;
constexpr int kUsualPlunderTimes = 5;

/// Without a bottom row, the list takes the height of the screen.
constexpr Vec2 kReviewListCentre{104, -31}, kReviewListSize{872, 542};
constexpr Vec2 kReviewClipCentre{105, -31}, kReviewClipSize{870, 542};

// Progress is checked before the kind of fight, so a player without a campaign record, or below
// the threshold, is offered the button in no mode at all.
bool offersAutoSkills(FightType type) {
    const auto& campaign = DungeonModel::instance().userDungeonVO;
    if (!campaign || campaign->dungeon < kAutoSkillProgress) return false;
    return isCampaignFight(type) || isTrial(type) || type == FightType::Activity || type == FightType::ChallengeHall ||
           type == FightType::GuildBoss;
}

// Works on a copy, so the friend's own record keeps its positive type. The sign is what marks a
// lent hero: 205 becomes -205, and because of the `abs` a type that is already -205 stays so. The
// main character has a type of its own instead.
Unit asLent(const UserHeroVO& unit) {
    const auto lent = std::make_shared<UserHeroVO>(unit);
    if (isMainCharacter(unit)) {
        lent->heroType = unitType::kLentMainCharacter;
    } else {
        lent->config();  // The record keeps its row, which the negative type could not find.
        lent->heroType = -std::abs(unit.heroType);
    }
    return lent;
}

std::string guildBossFightsLeft() {
    const auto& member = TeamGroupModel::instance().userGuild;
    const JsonData boss = member ? member->boss : JsonData();
    // Fights left over the total: with a `totalTime` of 5 and a `fightTime` of 2 this gives "3/5".
    return fmt::format("{}/{}", boss["totalTime"].toInt() - boss["fightTime"].toInt(), boss["totalTime"].toInt());
}

}  // namespace

void FightParterView::DiffFightType() {
    const FightType type = fightType();
    is_role_optional = true;
    // Must come before the campaign branch, which puts `role2hero()` into the line-up.
    FightParterModel::instance().refreshRole2hero();
    showAutoFight();
    if (type == FightType::Defend || type == FightType::MineDefend || type == FightType::SkyBattleDefend)
        caption("btn_fight").setText(lan("UI_jjc_save_defend"));

    if (isCampaignFight(type)) {
        showCampaignStage();
    } else if (type == FightType::Activity) {
        showEnergyCost();
        showFriendSlot();
    } else if (type == FightType::GuildBoss) {
        showCost(guildBossFightsLeft(), "");
    } else if (isMineFight(type)) {
        FightParterModel::instance().ftState = FightType::None;
        showMineAllowance();
    } else if (type == FightType::SkyBattleDefend) {
        showSkyDefenceGroups();
    } else if (type == FightType::Review) {
        showAsReview();
    }
}

void FightParterView::showCampaignStage() {
    FightParterModel& lineUp = FightParterModel::instance();
    // In a campaign fight the main character joins at once; `ParterRender` refuses to take it out
    // again there.
    lineUp.Add(lineUp.role2hero());
    showEnergyCost();
    if (!TutorialGuideController::Instance().AddFriendDungeon()) return;
    showFriendSlot();
    // The borrowed hero joins only after the tutorial check above has passed, and only when a
    // friend's hero has been picked.
    if (const Unit& borrowed = FriendsModel::instance().selectedFriends.hero) lineUp.Add(asLent(*borrowed));
}

void FightParterView::showCost(const std::string& amount, std::string_view icon) {
    show("bg_coin");
    label("label_num").setText(amount);
    sprite("sprite_coin").setSprite(icon);
}

void FightParterView::showEnergyCost() {
    // Without a current stage the cost box is left untouched. A stage that needs 6 energy shows "-
    // 6", and "[b]" is markup for bold text.
    if (const auto& stage = DungeonModel::instance().currConfigDungeon)
        showCost(fmt::format("[b]- {}", stage->needEnergy), "xindongli");
}

void FightParterView::showFriendSlot() {
    widget("sprite_bottom").setWidth(kBottomBarWithFriend);
    show("fri");
    label("label_add").setText(lan("UI_fight_parter_add_friend"));
    UpdateFriendIcon();
}

void FightParterView::showMineAllowance() {
    const auto& mines = MineData::instance().heldPitInfo();
    // Until the mine data is there, no allowance is shown.
    if (!mines) return;
    if (fightType() == FightType::MineRob) {
        // The limit for robbing comes from the configuration, with a built-in number as the
        // fallback, while the one for holding a pit comes with the mine data.
        const std::optional<std::string> most = tables().findConstant("maxPlunderNum");
        showCost(fmt::format("{}/{}", mines->remain_plunder_times, most ? parseInt(*most) : kUsualPlunderTimes),
                 "icon04");
    } else if (fightType() == FightType::MineHold) {
        showCost(fmt::format("{}/{}", mines->remain_occupy_times, mines->maxoccupynum), "icon05");
    }
}

void FightParterView::showSkyDefenceGroups() {
    hide("con_toplist");
    show("TopToggleBar");
    // Counts from 1, because the widget names and the group numbers both do: "tog_1" opens group
    // 1.
    for (int group = 1; group <= std::ssize(kSkyDefenceGroups); ++group) {
        const std::string tab = fmt::format("tog_{}", group);
        caption(tab).setText(lan("UI_jjc_btn_defend_2", group));
        toggle(tab).whenChosen(bind(this, [this, group] {
            // The group has to change first, since the list and the bottom row are then redrawn
            // from the line-up it brings.
            ChangeBattleDefendGroup(group);
            UpdateList();
            BottonSelectedHeros();
        }));
    }
}

void FightParterView::showAsReview() {
    for (const char* part : {"slt", "Sprite_add_energy", "Sprite5", "btn_fight", "sprite_bottom"})
        hide(part);
    object("Sprite_scroll_bg").setLocalPosition(kReviewListCentre);
    widget("Sprite_scroll_bg").setSize(kReviewListSize);
    // The clip area is set along with the background, or the list would still be cut to its former
    // height.
    panel("Scroll View").clipCenter = kReviewClipCentre;
    panel("Scroll View").clipSize = kReviewClipSize;
}

void FightParterView::showAutoFight() {
    // The sprite is set even while the button is hidden, so the two calls need no order between
    // them.
    show("btn_autoFight", offersAutoSkills(fightType()));
    sprite("btn_autoFight").setSprite(fightPreference::kAutoUseSkill.isOn() ? "anniu011" : "anniu022");
}

void FightParterView::OnAutoFight() {
    fightPreference::kAutoUseSkill.set(!fightPreference::kAutoUseSkill.isOn());
    // Reads the preference back after the change, so the button shows the stored state.
    showAutoFight();
}

}  // namespace velmora
