#pragma once

#include "platform/script/ScriptManager.h"

namespace velmora {

class SceneObject;

/// Finds the scripts' modules: a downloaded file when there is one, else the built-in one.
struct DynamicScript {
    /// The folder of the downloaded content that holds them.
    static constexpr std::string_view kFolder = "scripts";

    static ScriptManager& lua() { return ScriptManager::instance(); }

    /// The source of a module such as "damages.buff".
    static std::optional<std::string> ReadLuaFile(const std::string& name);
    /// What lacks the mark of a scrambled file comes back as it is.
    static std::string simpleDecrypt(std::string_view data);
    static std::string simpleEncrypt(std::string_view data);
    static SceneObject* LoadAndAdd(std::string_view name, SceneObject* parent);

    /// It begins as the setting of that name.
    static std::string& luaKey();

    static void describe(Members<DynamicScript>& members);
};

}  // namespace velmora
