/*
 * Sets up the process-wide state that the fuzz targets share, and clears the screens between
 * inputs. The set-up functions are called once, from a target's initializer, while closeScreens
 * belongs at the end of each input. It finds the root by the name that makeInterfaceRoot gave it;
 * without an active root it destroys nothing and only runs a frame.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/config/ConfigManager.h"
#include "foundation/config/GameConfig.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Encodings.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/script/ScriptManager.h"
#include "support/SampleTables.h"

namespace velmora::fuzz {

void note(std::string_view what, std::string_view why) {
    // Read at the first note only, so setting the variable later in the run changes nothing.
    static const bool isVerbose = std::getenv("VELMORA_FUZZ_VERBOSE") != nullptr;
    if (isVerbose) std::fprintf(stderr, "%.*s: %.*s\n", int(what.size()), what.data(), int(why.size()), why.data());
}

void onlyErrorsInTheLog() {
    // Static, so the hook outlives this call, and calling again adds no second one.
    static const log::Hook hook([](const log::Entry& entry) {
        if (entry.level != log::Level::Exception || entry.message.starts_with("velmora::")) return;
        // Printed first, because the failed requirement on the next line ends the process.
        std::fprintf(stderr, "Logged: %s\n%s", entry.message.c_str(), entry.stack.c_str());
        require(false, "only errors are logged as exceptions");
    });
}

void installFightRules(bool isFrozen) {
    if (isFrozen) {
        const auto frozen = folders::project() / "tests/fixtures/records/tables.json.gz";
        for (const auto& [table, rows] : JsonMapper::ToObject(gunzip(files::read(frozen))).members())
            tables().install(table, rows);
    } else {
        installSampleTables();
    }
    ScriptManager::instance().reader = [](const std::string& module) -> std::optional<std::string> {
        // Dots in a module's name become folders: "a.b" is looked up as "Lua/a/b".
        const auto source = Resources::instance().find<TextAsset>("Lua/" + text::replaceAll(module, ".", "/"));
        return source ? std::optional(source->text) : std::nullopt;
    };
}

void makeDataFolder(std::string_view target) {
    // The process id keeps fuzzers that run side by side out of each other's files.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("velmora-fuzz-{}-{}", target, getpid());
    std::filesystem::create_directories(folder);
    folders::setData(folder);
}

void makeInterfaceRoot() {
    SceneObject::create(std::string(GameConfig::AnchorMain));
}

void closeScreens(const SceneObject* kept) {
    if (SceneObject* root = SceneObject::findActive(GameConfig::AnchorMain))
        for (SceneObject* screen : root->children())
            if (screen != kept) screen->destroy();
    Scene::instance().step();
}

}  // namespace velmora::fuzz
