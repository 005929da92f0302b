/*
 * Decides whether a feature is unlocked. Parse sorts the rows of the unlock table by kind, and
 * obstacle looks a name up, compares the row with the player's level or campaign progress and
 * words what is lacking. The two public questions differ only in the wording they hand to it and
 * in what they do with the answer. Where no requirement can be worked out, the feature counts as
 * open.
 */
#include "mainpage/ModuleOpenController.h"

#include "activities/ActivityController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptTable.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageText.h"
#include "shop/LotteryController.h"

namespace velmora {
namespace {

// The values are those of a row's `type`. A row with another number matches no case in obstacle,
// and its feature is open.
enum class UnlockBy { Level = 1, NormalStage = 2, HardStage = 3 };

/// Both count from 1.
struct StagePlace {
    int chapter, position;
};

// Only chapters with tag 0 are counted, so the others leave no gap in the numbering. If the second
// of them lists "1011,1012,1013", stage 1012 gives chapter 2, position 2. The ids are compared as
// text.
std::optional<StagePlace> placeOf(int stage, bool isHard) {
    int number = 0;
    for (const auto& chapter : tables().chapterDic.rows()) {
        if (chapter->tag != 0) continue;
        ++number;
        const auto stages = text::split(isHard ? chapter->dungeonHard : chapter->dungeon, ',');
        const auto found = std::ranges::find(stages, std::to_string(stage));
        if (found != stages.end()) return StagePlace{number, int(found - stages.begin()) + 1};
    }
    return std::nullopt;
}

// Relies on ids that rise in the order of play: with 1013 next, 1012 is passed, but 1013 itself is
// not. Without a next stage the value is 0, which passes nothing.
bool hasPassed(int stage, bool isHard) {
    return campaignAccess::nextStage(isHard).value_or(0) > stage;
}

}  // namespace

// Keys of the language table, one for each kind of requirement.
struct ModuleOpenController::Wording {
    std::string_view level, stage, hardStage;
};

ModuleOpenController& ModuleOpenController::instance() {
    static ModuleOpenController controller;
    // Runs at every access, so a new table takes effect without a separate call. References into
    // the lookups should not be kept across calls.
    controller.Parse();
    return controller;
}

void ModuleOpenController::Parse() {
    const JsonData rows = tables().getModuleConfigFromCache();
    // With nothing to read, the lookups built earlier stay in use.
    if (rows.isAbsent()) return;
    _lvData.clear();
    _dungeonData.clear();
    for (const auto& [id, json] : rows.members()) {
        const auto row = entryRecord<config_module>(json);
        // Both kinds of stage share the second lookup, and obstacle tells them apart by the row's
        // type. Of two rows with one name in the same lookup, the later wins.
        if (!row) continue;
        (UnlockBy(row->type) == UnlockBy::Level ? _lvData : _dungeonData)[row->name] = row;
    }
}

// A name found in both lookups is judged by its level row.
Row<config_module> ModuleOpenController::GetConfigByName(std::string_view moduleName) const {
    return _lvData.valueOr(moduleName, _dungeonData.valueOr(moduleName));
}

std::optional<std::string> ModuleOpenController::obstacle(std::string_view mod, const Wording& wording) const {
    const auto row = GetConfigByName(mod);
    if (!row) return std::nullopt;
    const auto by = UnlockBy(row->type);
    // The level itself is enough: a row asking for 10 is open at 10.
    if (by == UnlockBy::Level && UserModel::instance().profile().level < row->lvOrId)
        return lan(wording.level, row->lvOrId);
    const bool isHard = by == UnlockBy::HardStage;
    // A level row whose level is reached also comes through here, and leaves as open because it is
    // neither kind of stage.
    if ((!isHard && by != UnlockBy::NormalStage) || hasPassed(row->lvOrId, isHard)) return std::nullopt;
    const auto place = placeOf(row->lvOrId, isHard);
    // A stage that no counted chapter lists cannot be named to the player, so it does not lock the
    // feature.
    if (!place) return std::nullopt;
    return lan(isHard ? wording.hardStage : wording.stage, place->chapter, place->position);
}

bool ModuleOpenController::IsModelOpen(std::string_view mod, bool silent) const {
    const auto why = obstacle(mod, {"UI_open_module_level", "UI_open_module_dungeon", "UI_open_module_dungeon_hard"});
    if (why && !silent) MessageText::AddMessageText(*why);
    return !why;
}

std::string ModuleOpenController::ModelOpenCondition(std::string_view mod) const {
    return obstacle(mod, {"UI_need_role_level", "UI_need_dungeon_level", "UI_need_dungeon_hard_level"}).value_or("");
}

void ModuleOpenController::PlayModuleOpenEffect() {
    skillOpenDict.clear();
    stackModule.clear();
}

void ModuleOpenController::ShowModuleView(std::string_view moduleName, const std::shared_ptr<ScriptTable>& table) {
    // Without a table the number is parsed from empty text, so a script may leave the table out.
    const auto number = [&](const char* key) { return parseInt(table ? table->get(key).toText() : ""); };
    if (moduleName == ModuleName::Activity) campaignAccess::showMap(FightType::Activity, number("a"), number("b"));
    if (moduleName == ModuleName::Active) ActivityController::instance().showActivity(number("a"));
    if (moduleName == ModuleName::Shop) LotteryController::instance().showLottery(number("a"), false);
}

void ModuleOpenController::CtrlMainScene(bool open) {
    MainPageController& mainPage = MainPageController::instance();
    open ? mainPage.showMainPage(true) : mainPage.hideMainPage();
}

void ModuleOpenController::describe(Members<ModuleOpenController>& members) {
    VELMORA_GETTERS(members, instance);
    VELMORA_FIELDS(members, stackModule);
    // Scripts get copies of the lookups, to read.
    members.property("_lvData", [](const ModuleOpenController& self) { return self._lvData; });
    members.property("loseModule", [](const ModuleOpenController& self) { return self.loseModule; });
    members.property("skillOpenDict", [](const ModuleOpenController& self) { return self.skillOpenDict; });
    VELMORA_METHODS(members, Parse, GetConfigByName, IsModelOpen, ModelOpenCondition, OpenWithLevel, OpenWithId,
                    PlayActivityUnlock, PlayDungeonHardUnlock, PlayModuleOpenEffect, ShowModuleView, CtrlMainScene);
}

VELMORA_SCRIPT_CLASS(ModuleOpenController);

}  // namespace velmora
