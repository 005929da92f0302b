#pragma once

#include "platform/base/Members.h"

/// In a source file, at namespace scope: gives scripts a global of this name, with the static members and the
/// constructors of the class or the enumerators of the enumeration. Objects that scripts are handed need no entry.
#define VELMORA_SCRIPT_CLASS(Type) \
    [[maybe_unused]] static const bool kScriptsKnow##Type = ::velmora::ScriptClass::add<Type>(#Type)

namespace velmora {

struct ScriptClass {
    std::string name;
    /// Null for an enumeration.
    const TypeInfo& (*type)() = nullptr;
    std::vector<std::pair<std::string, int>> enumerators;

    static std::vector<ScriptClass>& all() {
        static std::vector<ScriptClass> classes;
        return classes;
    }

    template <class T>
    static bool add(std::string name) {
        ScriptClass& added = all().emplace_back(ScriptClass{std::move(name)});
        if constexpr (std::is_enum_v<T>) {
            for (const auto& entry : enumNames(T{}))
                added.enumerators.emplace_back(entry.name, int(entry.value));
        } else {
            added.type = &typeOf<T>;
        }
        return true;
    }
};

}  // namespace velmora
