#include "net/content/DynamicScript.h"

#include "net/Settings.h"
#include "net/content/DynamicLoader.h"
#include "net/http/EncryptUtils.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/script/ScriptClass.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr std::string_view kScrambledMark = "zj";
constexpr std::string_view kExtension = ".lua";

std::string modulePathOf(std::string_view name) {
    if (text::toLower(name).ends_with(kExtension)) name.remove_suffix(kExtension.size());
    return text::replaceAll(name, ".", "/");
}

}  // namespace

std::optional<std::string> DynamicScript::ReadLuaFile(const std::string& name) {
    lua().markRead(name);
    const std::string path = modulePathOf(name);
    if (!files::isSafeName(path)) return std::nullopt;
    if (const auto downloaded = files::tryRead(DynamicLoader::folder() / kFolder / (path + ".lua.txt")))
        return simpleDecrypt(*downloaded);

    // Never from a bundle, which may have come from a host that is not trusted with scripts.
    const auto builtIn = Resources::instance().readBuiltIn("Lua/" + path, std::array{kExtension});
    return builtIn ? std::optional(builtIn->bytes) : std::nullopt;
}

std::string DynamicScript::simpleDecrypt(std::string_view data) {
    return data.starts_with(kScrambledMark) ? xorWithKey(data.substr(kScrambledMark.size()), luaKey())
                                            : std::string(data);
}

std::string DynamicScript::simpleEncrypt(std::string_view data) {
    return std::string(kScrambledMark) + xorWithKey(data, luaKey());
}

SceneObject* DynamicScript::LoadAndAdd(std::string_view name, SceneObject* parent) {
    return ResUtil::LoadAndAdd(name, parent);
}

std::string& DynamicScript::luaKey() {
    static std::string key = Settings::current().luaKey;
    return key;
}

void DynamicScript::describe(Members<DynamicScript>& members) {
    members.property(
        "luaKey", [] { return luaKey(); }, [](std::string key) { luaKey() = std::move(key); });
    VELMORA_GETTERS(members, lua);
    VELMORA_METHODS(members, ReadLuaFile, LoadAndAdd, simpleDecrypt, simpleEncrypt);
}

VELMORA_SCRIPT_CLASS(DynamicScript);

}  // namespace velmora
