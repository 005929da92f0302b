#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/Row.h"
#include "mainpage/ModuleName.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

class ScriptTable;
struct config_module;
struct config_skill;

/// Knows which features the player has unlocked, by level or by campaign progress. A name that no row carries is open.
class ModuleOpenController {
public:
    /// Takes in the unlock table whenever a fresh one has arrived.
    static ModuleOpenController& instance();

    void Parse();
    /// Null for a name that no row carries.
    Row<config_module> GetConfigByName(std::string_view moduleName) const;

    /// Unless it is `silent`, a locked feature floats what unlocks it.
    bool IsModelOpen(std::string_view mod, bool silent = false) const;
    /// What unlocks the feature; empty when it is open.
    std::string ModelOpenCondition(std::string_view mod) const;

    // The moments at which an unlock could be announced. Only scripts announce any, through `stackModule`.
    void OpenWithLevel() {}
    void OpenWithId(int /*id*/) {}
    void PlayActivityUnlock() {}
    void PlayDungeonHardUnlock() {}
    /// Drops the announcements that wait.
    void PlayModuleOpenEffect();

    /// Opens a feature for a script, locked or not. The table has the page or chapter as "a" and the stage as "b".
    void ShowModuleView(std::string_view moduleName, const std::shared_ptr<ScriptTable>& table);
    void CtrlMainScene(bool open);

    /// The features that the level-up pop-up is to announce, the last first.
    std::vector<Row<config_module>> stackModule;
    // For the scripts' own use.
    OrderedMap<std::string, Row<config_module>> loseModule;
    OrderedMap<int, Row<config_skill>> skillOpenDict;

    static void describe(Members<ModuleOpenController>& members);

private:
    struct Wording;

    /// What keeps the feature locked, in those words.
    std::optional<std::string> obstacle(std::string_view mod, const Wording& wording) const;

    OrderedMap<std::string, Row<config_module>> _lvData, _dungeonData;
};

}  // namespace velmora
