#pragma once

#include <string>

#include "platform/base/Ref.h"

namespace velmora {

class View;
struct UserHeroSkillVo;
struct UserSkillVO;
struct config_achievement;
struct config_skill;

/// Short celebrations: a ribbon that bursts open over the screen with a line of text.
class AchievementController {
public:
    static AchievementController& instance();

    /// Ignored while another achievement is showing.
    void ShowAchievement(const config_achievement& ca);
    void ShowStr(std::string str, float x = 0, float y = 0);
    void showStrWithDelay(std::string str, float delay, float x, float y);
    /// A skill that has just risen. Its banner stays until it is tapped.
    void ShowSkill(const UserSkillVO& skillVO);
    void ShowSkill(const UserHeroSkillVo& skillVO);

private:
    void showSkill(const config_skill& skill, int level);

    Ref<View> _tran;
};

}  // namespace velmora
