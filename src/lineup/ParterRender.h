#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lineup/FightParterModel.h"
#include "screen/View.h"

namespace velmora {

struct config_skill;

/// A unit's card on the line-up screen: in the list, or in the bottom row, where it can be dragged to another place.
class ParterRender : public View {
public:
    using Skills = std::vector<Row<config_skill>>;

    /// A sky arena defence group, with its stored line-up.
    struct DefendGroup {
        int number = 0;
        std::string units;
    };

    /// `onSelect` runs after a tap that was not ignored.
    void installData(Unit unit, Callback onSelect);
    void installSelectedData(Unit unit, Callback onSelect);
    const Unit& unit() const { return _data; }

    /// Marks a list card as unavailable, or else as chosen while the line-up holds its unit.
    void UpdateSelected(bool unavailable);
    /// Shows the share of its HP that the unit has left; a dead one is unavailable.
    void ExpeditionHp(float value);

    /// None unless `type` is a defence group itself.
    static std::vector<DefendGroup> GetOtherBattleDefendGroup(FightType type);
    /// The skills that a first-skill choice counts through: the main character's if there is one, else the hero's.
    static Skills GetConfigSkill(const UserRoleVO* role, const UserHeroVO* hero);
    /// Gives a card of some other screen the icon of a first-skill choice, unless it has one.
    static void AddSkillTex(SceneObject& parent, int depth, int normalFirst, const Skills& skills, Vec3 position,
                            float scale);

protected:
    void onUpdate() override;

private:
    void install(Unit unit, Callback onSelect);
    std::optional<std::string> busyReason() const;
    void UpdateSkill();

    void BtnSelect();
    bool joinOrLeave();
    void OnBtnSkill();
    void OnPressThis(bool pressed) { pressed ? DragStart() : DragEnd(); }
    void DragStart();
    void DragEnd();
    const ParterRender* cardUnderPointer() const;

    Unit _data;
    Callback _onSelect;
    Skills _skills;
    bool _drag = false;
    bool isUnavailable_ = false;
};

}  // namespace velmora
