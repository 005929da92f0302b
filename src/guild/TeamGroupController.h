#pragma once

#include <string>

#include "platform/base/Ref.h"

namespace velmora {

class SceneObject;
class TeamGroupAwardsView;
class TeamGroupFightView;
class TeamGroupView;

/// The way into the guild: its screen, its flags, the boss ranking's awards and the boss fight.
class TeamGroupController {
public:
    static constexpr int kHomePage = 2, kBossPage = 5;

    static TeamGroupController& instance() {
        static TeamGroupController controller;
        return controller;
    }

    /// Fetches the player's guild records and opens the screen: `page` 2 on the player's own guild, 5 on the boss.
    /// When a fetch is refused the town comes back.
    void ShowView(int page = kHomePage);
    void HideView();

    /// Draws flag 11 to 99 on a sprite: its tens digit is the cloth, its units digit the emblem on the child
    /// "sprite_flag". Others are brought into that range.
    static void SetGroupFlag(SceneObject& flag, int value);

    void ShowShop() {}
    void HideShop() {}
    void ShowAward();
    void HideAward();

    /// Fights the guild's boss with the line-up's heroes, reports it and shows the result over the fight.
    void fightGuildBoss();
    void ShowFightResult(int win, const std::string& damage);

    Ref<TeamGroupView> _view;
    Ref<TeamGroupAwardsView> _award;
    Ref<TeamGroupFightView> tgfv;
};

}  // namespace velmora
