/*
 * Runs the events script in the game's own script host and looks at it from both sides: Lua
 * snippets call its functions and set its globals, while the page it draws is read and tapped like
 * any other screen. StartLua has to come first in each test, since it loads the functions and
 * hands over the tables.
 */
#include <fmt/format.h>

#include "activities/ActivityController.h"
#include "activities/ActivityModel.h"
#include "foundation/config/ConfigManager.h"
#include "net/content/DynamicScript.h"
#include "platform/script/ScriptState.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

// The built-in events script, run as the game runs it: from the script host, with the tables the game hands it.
class ActivityScript : public ModelJourney {
protected:
    // This is the state the script itself runs in, so a global set through it is one the script
    // reads.
    ScriptState& lua() { return DynamicScript::lua().state(); }
};

TEST_F(ActivityScript, ItDefinesWhatTheGameCallsAndReadsItsTables) {
    ActivityController::instance().StartLua();
    for (const char* function :
         {"setConfig", "showActivity", "showGrid", "getUserSevenDayAward", "GetUserActivity", "mounthSuccess"})
        EXPECT_TRUE(DynamicScript::lua().IsFuncExists(function)) << function;

    // A page drawn from the tables it was given, on the page it was asked for; its close runs the game's handler.
    lua().run(R"(
        showActivity(TimeFormatUtil.serverTime, function() shown = true end, function() closed = true end, 2)
    )");
    untilIdle();
    // The callbacks leave their mark in Lua globals, which is how the test sees from outside that
    // they ran.
    EXPECT_TRUE(lua().global("shown").toBool());
    EXPECT_EQ(text("ActivityVL/label_page"), "Level Gifts");
    EXPECT_EQ(text("row_0/label_name"), "Reach level 10");
    EXPECT_TRUE(sees("row_9")) << "five level-up gifts and five level packs";
    tap("ActivityVL/btn_close");
    EXPECT_TRUE(lua().global("closed").toBool());
    untilGone("ActivityVL");
}

TEST_F(ActivityScript, AGiftsStateWhoseListsAreNoTextStillDrawsEveryRow) {
    ActivityController::instance().StartLua();
    // canGet is an object here and got an array, where the script expects text. That must cost
    // neither the rows nor the call that reports the page as shown. The state is set before
    // showActivity, which draws from it.
    ActivityModel::instance().luaUserLevelUpAward = R"({"canGet": {"10": 1}, "got": [20]})";
    lua().run("showActivity(TimeFormatUtil.serverTime, function() shown = true end, function() end, 2)");
    untilIdle();
    EXPECT_TRUE(lua().global("shown").toBool());
    EXPECT_EQ(text("row_0/label_name"), "Reach level 10");
    EXPECT_TRUE(sees("row_9"));
    tap("ActivityVL/btn_close");
    untilGone("ActivityVL");
}

TEST_F(ActivityScript, AClaimMomentPastWhatTheClockTellsLeavesTheMonthsPageDrawn) {
    ActivityController::instance().StartLua();
    // The first and last overflow a double to infinity, one of each sign, and the middle one is
    // 2^53 + 1, which a double cannot hold exactly.
    for (const char* moment : {"1e999", "9007199254740993", "-1e999"}) {
        // The doubled braces are fmt's escapes: the script receives {monthDays = 3,
        // lastMonthAwardTime = 1e999}.
        lua().run(fmt::format("json_userSevenData = {{monthDays = 3, lastMonthAwardTime = {}}}", moment));
        lua().run("showActivity(TimeFormatUtil.serverTime, function() end, function() end, 6)");
        untilIdle();
        EXPECT_TRUE(sees("row_0")) << moment;
        // The page has to be gone before the next round, or its row_0 would pass for that of the
        // new one.
        tap("ActivityVL/btn_close");
        untilGone("ActivityVL");
    }
}

TEST_F(ActivityScript, RunningItAgainAfterAReloadStartsAfresh) {
    ActivityController::instance().StartLua();
    lua().run("json_userSevenData = {awardDays = '3'}");
    ActivityController::instance().OnReset();
    ActivityController::instance().StartLua();
    // A table left over from before the reset would feed old claims to the next page, so the name
    // must read as absent.
    EXPECT_TRUE(lua().global("json_userSevenData").isAbsent());
}

}  // namespace
}  // namespace velmora
