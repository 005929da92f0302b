#pragma once

#include <memory>
#include <vector>

namespace velmora {

class Battle;
class BattleObserver;
class BufferModel;
class FightRoleModel;
class FightSceneModel;
class FightSkillModel;
class FlyingEffect;
class RoleStateMachine;
class RuleText;
class TeamModel;
struct DelayUseSkill;

using BuffPtr = std::shared_ptr<BufferModel>;
using SkillPtr = std::shared_ptr<FightSkillModel>;
/// What brought a hit or a buff about.
using Cause = std::shared_ptr<DelayUseSkill>;

using BuffList = std::vector<BuffPtr>;
using Wave = std::vector<std::shared_ptr<FightRoleModel>>;
/// Fighters on the field. The battle owns them; keep a `Ref` to hold one across a change of wave.
using Fighters = std::vector<RoleStateMachine*>;

}  // namespace velmora
