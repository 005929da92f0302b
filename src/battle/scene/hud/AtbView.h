#pragma once

#include "battle/core/Forward.h"
#include "screen/View.h"

namespace velmora {

/// A fighter's head on the action-time bar.
class HeadIcon : public View {
public:
    static constexpr int JITUI_USE = 10;

    void installFRM(FightRoleModel& fighter);
    FightRoleModel* frm() const { return _frm.get(); }
    /// Stands at its place in a stack that begins at `min`, or at the bar's end during its turn.
    int upPos(int index, float min);
    void setDepth(int depth);
    void moveToTop(bool top);

    /// A knock-back mark, for scripts.
    int isJiTui = JITUI_USE;

    static void describe(Members<HeadIcon>& members);

private:
    Ref<FightRoleModel> _frm;
};

/// A gauge that stacks the fighters' heads in the order in which they will act. Only scripts drive it.
class AtbView : public View {
public:
    static constexpr int BAR_BEGIN = 101, BAR_END = -183;

    void init();
    void installTeam(TeamModel& teamLeft, TeamModel& teamRight);
    /// Adds a new wave's heads to those that are there.
    void installRightTeam(TeamModel& teamRight);
    void tick_Update();
    bool removeOneFrm(FightRoleModel* frm);
    /// Also fills the fighter's bar, so that it acts next.
    void selectOneFrm(FightRoleModel* frm);
    void unselecetOneFrm() { _lastSelected = nullptr; }
    void jiTuiRsm(FightRoleModel* frm);

    Ref<SceneObject> Sprite_headIcon;

    static void describe(Members<AtbView>& members);

private:
    void addHeads(const TeamModel& team, std::string_view frame, int depth);
    HeadIcon* headOf(const FightRoleModel* frm) const;

    std::vector<Ref<HeadIcon>> heads;
    Ref<HeadIcon> _lastSelected;
};

}  // namespace velmora
