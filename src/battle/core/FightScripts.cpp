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

const std::string& moduleOf(ScriptHook::Module module) {
    static const std::string kDamages = "damages.damages", kBuffs = "damages.buff";
    return module == ScriptHook::Module::Damages ? kDamages : kBuffs;
}

}  // namespace

ScriptHook::ScriptHook(std::string_view name, Module module) {
    ScriptManager& scripts = ScriptManager::instance();
    if (!scripts.reader) return;
    try {
        scripts.DoFile(moduleOf(module));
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

FightScripts::Family& FightScripts::family(std::string_view prefix, ScriptHook::Module module) {
    Family*& recent = recent_[(std::uintptr_t(prefix.data()) >> 3) % recent_.size()];
    // Another text may lie there by now, so the text itself decides.
    if (recent && recent->askedFrom == prefix.data() && recent->module == module && recent->prefix == prefix)
        return *recent;
    const auto known = std::ranges::find_if(
        families_, [&](const Family& family) { return family.module == module && family.prefix == prefix; });
    Family& found =
        known != families_.end() ? *known : families_.emplace_back(Family{std::string(prefix), nullptr, module});
    found.askedFrom = prefix.data();
    recent = &found;
    return found;
}

ScriptHook FightScripts::lookUp(std::string_view name, ScriptHook::Module module) {
    ScriptManager& scripts = ScriptManager::instance();
    if (!scripts.reader) return ScriptHook();
    // The hook's own look-up reads its module first, and so must this.
    if (std::optional<std::uint64_t>& read = modulesRead_[std::size_t(module)]; read != scripts.revision()) {
        try {
            scripts.DoFile(moduleOf(module));
        } catch (const ScriptError& error) {
            log::error("{}", error.what());
            return ScriptHook();
        }
        read = scripts.revision();
    }
    if (globalsRead_ != scripts.revision()) {
        globals_.clear();
        try {
            globalsArePlain_ =
                scripts.state().forEachGlobalFunction([&](std::string_view global) { globals_.emplace(global); });
        } catch (const ScriptError&) {
            globalsArePlain_ = false;
        }
        globalsRead_ = scripts.revision();
    }
    if (globalsArePlain_ && name.find('.') == std::string_view::npos && !globals_.contains(name)) return ScriptHook();
    return ScriptHook(name, module);
}

const ScriptHook& FightScripts::hook(std::string_view name, ScriptHook::Module module) {
    Family& named = family(name, module);
    if (!named.whole) named.whole = lookUp(name, module);
    return *named.whole;
}

const ScriptHook& FightScripts::hook(std::string_view prefix, int id, ScriptHook::Module module) {
    Family& numbered = family(prefix, module);
    if (const auto known = numbered.byId.find(id); known != numbered.byId.end()) return known->second;
    KeyBuffer name;
    return numbered.byId.emplace(id, lookUp(name.add(prefix).add(id).text(), module)).first->second;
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
