#pragma once

#include <memory>

#include "battle/core/Forward.h"
#include "screen/View.h"

namespace velmora {

/// The panel above a fighter: HP with a trail of recent damage, shield, action bar, level, element and buff icons, and
/// for a monster the turns until its next great skill. It follows the fighter's model by itself.
class RoleInfo : public View {
public:
    /// A tap counts only while the panel shows buffs.
    void init(std::shared_ptr<FightRoleModel> frm, bool isleft, Callback onTap);

    void setHp(double hp, double hpMax);
    void setShield(double shield, double shieldMax);
    /// Hides the panel for good.
    void setDie() { object().setActive(false); }
    /// One icon for each kind of buff.
    void showBuffs(const BuffList& list);
    void setNextSkillTime();

    static void describe(Members<RoleInfo>& members);

    /// Whatever the fighter's bar holds; for explaining it.
    bool showsFullActionBar = false;

protected:
    void onLateUpdate() override;

private:
    struct BarLengths {
        int hp, shield, action;
        std::size_t mostIcons;
    };

    BarLengths lengths() const;
    void showElement();
    void makeTappable(Callback onTap);
    void followWithTrail();
    SceneObject& iconAt(std::size_t place);
    void fillIcon(SceneObject& icon, const BufferModel& buff, const BuffList& all) const;
    void layOutIcons(std::size_t count);

    std::shared_ptr<FightRoleModel> frm_;
    bool isLeft_ = true;
    Ref<Widget> hp_, trail_, shield_, action_;
    std::vector<Ref<SceneObject>> icons_;
};

}  // namespace velmora
