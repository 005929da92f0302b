#pragma once

#include <map>

#include "battle/scene/FightPart.h"
#include "screen/View.h"

namespace velmora {

/// The strip along the bottom of a fight: the side's MP and actions, and the skills of the fighter whose turn it is. In
/// automatic mode a row of heads takes the skills' place. All that it writes back is the fighter's `selectSkill`.
class MPAndSkillView : public View, public FightPart {
public:
    static constexpr int kButtons = 4;

    void init(FightSceneVL& fsvl);

    /// `halfLast` also shows, in grey, the action that is being taken.
    void setAction(int action, bool halfLast);
    void setMP(int mp);
    void setMPNext(int mpNext);
    void setAuto(bool isAuto);

    bool isShow() const { return object("skills_ui").isActive(); }
    void setSkills(const std::vector<SkillPtr>& fsms, RoleStateMachine& rsm);
    /// By its button, or else by the skill.
    void selectOneSkill(SceneObject* go, const SkillPtr& fsm);
    void clearSkills();
    /// 0 is the normal attack's, and the active skills follow.
    SceneObject& skillButton(int index) const;

    void showSkillDesc(const FightSkillModel& fsm);
    void hideSkillDesc() { hide("Label_skill_desc"); }

    void fightInstalled(FightSceneVL& scene) override { init(scene); }
    void skillsOffered(RoleStateMachine& fighter) override;
    void choiceClosed() override { clearSkills(); }
    void mpChanged(const TeamModel& team) override;
    void actionsChanged(const TeamModel& team, bool isActing) override;
    void autoChanged(bool isOn) override { setAuto(isOn); }

    static void describe(Members<MPAndSkillView>& members);

private:
    void setOneSkill(int index, const SkillPtr& cs);
    /// How far the strip stands to the right for the buttons that it lacks.
    float stripShift() const;
    void buildHeadRow();

    SceneObject& mpPip(int index) const;
    Routine revealMP(int mp);
    /// Marks the pips that the chosen skill would spend.
    void setMayUseMp(int mayUse, int total);
    void backAllMpColor();
    void markPip(int index, bool isSpent) const;

    Ref<FightSceneVL> _fsvl;
    Ref<RoleStateMachine> _currentRsm;
    /// By the index of the button.
    std::map<int, SkillPtr> _skillAndIds;
    RoutineHandle reveal_;
};

}  // namespace velmora
