// What the activity badge reads of the activity script: the two tables that it publishes and the three award states
// that it keeps as text, beside the local server's activity rows. The input holds five parts, split by lines "%%": the
// two tables as script expressions, then the three texts.
#include "FuzzPlayer.h"
#include "FuzzSupport.h"
#include "activities/ActivityController.h"
#include "activities/ActivityModel.h"
#include "platform/base/Text.h"
#include "platform/base/Value.h"
#include "platform/script/ScriptManager.h"
#include "platform/script/ScriptState.h"

using namespace velmora;

namespace {

constexpr std::string_view kSeparator = "\n%%\n";

/// The script fetches its state and publishes it.
constexpr std::string_view kStandIns = R"(
function getUserSevenDayAward(done) done() end
function GetUserActivity(done) done() end
)";

/// The script's tables come from the input as expressions, evaluated with nothing in reach. Loops, returns (so tail
/// calls) and strings' methods are refused, so that each ends soon and small.
bool isBounded(const std::string& source) {
    for (const char* word : {"while", "repeat", "for", "goto", "return", ":", "rep"})
        if (source.find(word) != std::string::npos) return false;
    return true;
}

void publish(const std::string& global, const std::string& source) {
    Value value;
    if (isBounded(source)) {
        try {
            value = ScriptManager::instance().state().run("local _ENV = {} return " + source, "input");
        } catch (const Error& error) {
            fuzz::note("No table", error.what());
        }
    }
    ScriptManager::instance().state().setGlobal(global, value);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::installFightRules(false);
    fuzz::logInAPlayer();
    // The script runs once; what it defines is then replaced by the stand-ins.
    ActivityController::instance().StartLua();
    ScriptManager::instance().state().run(kStandIns, "stand-ins");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts;
    for (std::string_view part : text::split(fuzz::textOf(data, size), kSeparator))
        parts.emplace_back(part);
    parts.resize(5);
    publish("json_userSevenData", parts[0]);
    publish("activityData", parts[1]);
    ActivityModel& states = ActivityModel::instance();
    states.luaUserLevelUpAward = parts[2];
    states.luaUserBattleAwards = parts[3];
    states.luaUserJiJinAwards = parts[4];

    ActivityController& hub = ActivityController::instance();
    // What the town asks on every tick must always have an answer.
    try {
        hub.CheckNewAward();
        hub.activeRedState();
        hub.UpdateLevelChangedData();
    } catch (const std::exception& error) {
        fuzz::note("Broken", error.what());
        fuzz::require(false, "the badge is worked out whatever the tables hold");
    }
    return 0;
}
