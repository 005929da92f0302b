#include "battle/core/FightScripts.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "platform/base/Log.h"
#include "platform/base/Members.h"
#include "platform/script/ScriptManager.h"

namespace velmora {

ScriptHook::ScriptHook(std::string_view name, Module module) {
    static const std::string kDamages = "damages.damages", kBuffs = "damages.buff";
    ScriptManager& scripts = ScriptManager::instance();
    if (!scripts.reader) return;
    try {
        scripts.DoFile(module == Module::Damages ? kDamages : kBuffs);
        function_ = scripts.GetLuaFunction(name);
    } catch (const ScriptError& error) {
        log::error("{}", error.what());
    }
}

ScriptHook::ScriptHook(std::string_view prefix, int id, Module module)
    : ScriptHook(std::string(prefix) + std::to_string(id), module) {}

std::optional<Value> ScriptHook::operator()(std::initializer_list<Value> arguments) const {
    try {
        return (*function_)({arguments.begin(), arguments.size()});
    } catch (const ScriptError& error) {
        log::error("{}", error.what());
        return std::nullopt;
    }
}

template <class T>
Value forScript(const T* object) {
    return toValue(object);
}

template Value forScript(const FightRoleModel*);
template Value forScript(const RoleStateMachine*);
template Value forScript(const BufferModel*);
template Value forScript(const FightSkillModel*);
template Value forScript(const DelayUseSkill*);

}  // namespace velmora
