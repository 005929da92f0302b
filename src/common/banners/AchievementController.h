#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/base/Ref.h"

namespace velmora {

class View;
struct UserHeroSkillVo;
struct UserSkillVO;
struct config_achievement;
struct config_skill;

/// Short celebrations: a ribbon that bursts open over the screen with a line of text. Achievements and texts come one
/// after another, and never over a reward pop-up: they wait while one shows, and one in the air when a reward comes
/// makes way for it and comes again afterwards.
class AchievementController {
public:
    static AchievementController& instance();

    /// Ignored while another achievement is showing or waiting.
    void ShowAchievement(const config_achievement& ca);
    void ShowStr(std::string str, float x = 0, float y = 0);
    void showStrWithDelay(std::string str, float delay, float x, float y);
    /// A skill that has just risen. Its banner stays until it is tapped.
    void ShowSkill(const UserSkillVO& skillVO);
    void ShowSkill(const UserHeroSkillVo& skillVO);

    /// Opens the banner that has waited longest, once the reward pop-ups have all closed and the one before it has
    /// gone.
    void next();

private:
    using Opener = std::function<View&()>;

    AchievementController();

    void whenFree(Opener open);
    /// Takes the banner in the air down, to come again once the rewards have been seen.
    void makeWay();
    void showSkill(const config_skill& skill, int level);

    Ref<View> _tran;
    bool achievementWaits_ = false;
    std::deque<Opener> waiting_;
    /// The last that had waited, and how it was made.
    Ref<View> released_;
    Opener releasedBy_;
};

}  // namespace velmora
