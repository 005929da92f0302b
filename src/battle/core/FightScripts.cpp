#include "battle/core/FightScripts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "platform/base/Log.h"
#include "platform/base/Members.h"
#include "platform/script/ScriptManager.h"

namespace velmora {
namespace {

/// Puts a hook's name together without taking memory, since most names are looked for many times in a fight.
class KeyBuffer {
public:
    KeyBuffer& add(char character) { return add(std::string_view(&character, 1)); }
    KeyBuffer& add(std::string_view piece) {
        if (piece.size() > kLongest - size_) throw ArgumentError(fmt::format("A hook's name is too long: {}", piece));
        size_ = std::size_t(std::ranges::copy(piece, text_.begin() + std::ptrdiff_t(size_)).out - text_.begin());
        return *this;
    }
    KeyBuffer& add(int number) {
        std::array<char, kDigits> digits{};
        const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
        return add(std::string_view(digits.begin(), end));
    }
    std::string_view text() const { return {text_.data(), size_}; }

private:
    static constexpr std::size_t kLongest = 64, kDigits = 12;
    std::array<char, kLongest> text_{};
    std::size_t size_ = 0;
};

}  // namespace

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

const ScriptHook& FightScripts::hook(std::string_view name, ScriptHook::Module module) {
    KeyBuffer key;
    const std::string_view found = key.add(char('0' + int(module))).add(name).text();
    if (const auto known = hooks_.find(found); known != hooks_.end()) return known->second;
    return hooks_.emplace(std::string(found), ScriptHook(name, module)).first->second;
}

const ScriptHook& FightScripts::hook(std::string_view prefix, int id, ScriptHook::Module module) {
    KeyBuffer name;
    return hook(name.add(prefix).add(id).text(), module);
}

ScriptHook hookFor(const RoleStateMachine* fighter, std::string_view prefix, int id, ScriptHook::Module module) {
    return fighter ? fighter->battle.scripts.hook(prefix, id, module) : ScriptHook(prefix, id, module);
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
