/*
 * Runs Lua source in a ScriptState of its own per test and reads the outcome back through
 * `lua.global`. Results have to be Lua globals, since a `local` ends with the script and C++
 * cannot ask for it. The scripts work on state that C++ shares: singletons, statics such as
 * `UrlConfig::serverName`, and a fighter handed over as a global. So the C++ set-up comes first,
 * the script second and the assertions last, on what the script stored and on the C++ state it
 * could have changed.
 */
#include "battle/core/model/FightRoleModel.h"
#include "mainpage/ModuleOpenController.h"
#include "net/UrlConfig.h"
#include "platform/base/Members.h"
#include "platform/script/ScriptState.h"
#include "support/InstallTable.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using ScriptReach = Journey;

TEST_F(ScriptReach, TheGamesClassesAreGlobals) {
    ScriptState lua;
    // Names that read as nil are gathered and joined into one string, so a failure lists every
    // absent class at once. `missing` has to end as text because the assertion reads it with
    // `toText`. A closing parenthesis directly followed by a double quote would end the C++ raw
    // string, so the Lua text must avoid that pair.
    lua.run(R"(
        missing = {}
        for _, name in ipairs({
            "DynamicScript", "AbsMachine", "AbsState", "AbsTranslation", "ActivityModel", "AtbView", "AtkType",
            "BufferModel", "CT", "ConfigManager", "CoordinateModel", "DelayUseSkill", "FightController",
            "FightRoleModel", "FightSceneModel", "FightSceneVL", "FightSkillModel", "FightTarget", "FightUtil",
            "GameConfig", "HttpClient", "ItemRender", "ItemVO", "JsonData", "JsonMapper", "JsonParseStatus",
            "JsonType", "Lan", "LoadingController", "LoadingVL", "LotteryController", "MPAndSkillView", "MessageBox",
            "MessageText", "ModuleOpenController", "NormalOrSkillFirstView", "PreLoaderController",
            "RT_SelectSkill_SkillAtk", "RT_SkillEnd_Wait", "RT_Skill_SkillEnd", "RT_Wait_SelectSkill", "ResUtil",
            "Response", "RoleInfo", "RoleStateMachine", "RoleState_Die", "RoleState_Looping", "RoleState_Runing",
            "RoleState_SelectSkill", "RoleState_SkillAttack", "RoleState_SkillEnd", "RoleState_Wait",
            "RoleState_Win", "RoleView", "SkillSelectBtnView", "TaskModel", "TeamModel", "TimeDelayUtil",
            "TimeFormatUtil", "Tooltips", "UrlConfig", "UserHeroVO", "UserModel", "UserVO", "VIPModel"}) do
            if _G[name] == nil then missing[#missing + 1] = name end
        end
        missing = table.concat(missing, " "))");
    EXPECT_EQ(lua.global("missing").toText(), "");
}

TEST_F(ScriptReach, ScriptsUseTheHostTheStartUpAndTheEndpoints) {
    ScriptState lua;
    lua.run(R"(
        PreLoaderController.instance:initRoles(function() rolesReady = true end, 0)
        PreLoaderController.instance:showPreloading(function() preloadingShown = true end)
        local scrambled = DynamicScript.simpleEncrypt("return 7")
        scrambledMark = scrambled:sub(1, 2)
        unscrambled = DynamicScript.simpleDecrypt(scrambled)
        UrlConfig.serverName = "Eastwatch"
        server = UrlConfig.server
        reply = Response()
        code = reply.code
        message = reply.message)");
    // The callback given to `initRoles` has run by the time the script ends, while the one given
    // to `showPreloading` has not: its global was never assigned, so it is absent rather than
    // false.
    EXPECT_TRUE(lua.global("rolesReady").toBool());
    EXPECT_TRUE(lua.global("preloadingShown").isAbsent());
    EXPECT_EQ(lua.global("scrambledMark").toText(), "zj");
    EXPECT_EQ(lua.global("unscrambled").toText(), "return 7");
    // The assignment in Lua lands in the C++ static itself, not in a copy that belongs to the
    // script.
    EXPECT_EQ(UrlConfig::serverName, "Eastwatch");
    EXPECT_EQ(lua.global("server").toText(), UrlConfig::server);
    // A reply that nothing has filled in yet reads as a failed request.
    EXPECT_EQ(lua.global("code").toInt(), -1);
    EXPECT_EQ(lua.global("message").toText(), "request error");
}

// Scripts get copies of a fighter's and of the unlocks' lookups, which they read by key and cannot write through.
TEST_F(ScriptReach, ScriptsReadTheLookupsOfAFighterAndOfTheUnlocks) {
    installTable("config_buff", R"([{"id": 71, "lastTime": 3, "computeTime": 1, "type": 1, "group": 2,
                                      "superPose": -2, "setAtt": {"speedV": 250}}])");
    installTable("config_skill", R"([{"id": 501, "type": 2, "action": "attack7", "target": 2, "targetNum": 1}])");
    // The two rows differ in type so that the level lookup can be told from the rest: `_lvData`
    // must hold "shop", of type 1, and leave out "Battle", of type 2.
    installTable("config_module", R"([{"id": 1, "type": 1, "lvOrId": 12, "name": "shop", "openDesc": "Shop"},
                                       {"id": 2, "type": 2, "lvOrId": 1035, "name": "Battle", "openDesc": "Arena"}])");
    auto fighter = std::make_shared<FightRoleModel>();
    // Key 3 goes in before key 1 on purpose: `Keys` must come out as "3,1", in order of insertion
    // and not sorted.
    fighter->AIUseTime.set(3, 2);
    fighter->AIUseTime.set(1, 5);
    fighter->buffMianYi.set("7_12", 0.25f);
    fighter->addBuffById("71");
    ModuleOpenController& unlocks = ModuleOpenController::instance();
    // The row is filed under a key that differs from its own name, so reading "Battle" back
    // through `loseModule.Mine` proves that the script looked it up by key.
    unlocks.loseModule.set("Mine", unlocks.GetConfigByName("Battle"));
    unlocks.skillOpenDict.set(501, tables().skillDic.at(501));

    ScriptState lua;
    lua.setGlobal("fighter", toValue(fighter));
    lua.run(R"(
        local uses = fighter.AIUseTime
        useKeys = table.concat(uses.Keys, ",")
        uses3, uses9, useCount = uses[3], uses[9], uses.Count
        resists = fighter.buffMianYi["7_12"]
        knowsPattern, knowsOther = fighter.buffMianYi:Contains("7_12"), fighter.buffMianYi:Contains("7")
        setSpeed, setKeys = fighter.buffSetDic.speedV, table.concat(fighter.buffSetDic.Keys, ",")
        local unlocks = ModuleOpenController.instance
        levelKeys = table.concat(unlocks._lvData.Keys, ",")
        shopLevel = unlocks._lvData.shop.lvOrId
        lost = unlocks.loseModule.Mine.name
        skillType = unlocks.skillOpenDict[501].type
        wroteEntry = pcall(function() uses[3] = 8 end)
        wroteLookup = pcall(function() fighter.AIUseTime = uses end))");
    // These lookups belong to the shared controller and would keep the entries after this test.
    // Clearing them here does not disturb the assertions, which read values the script has already
    // stored.
    unlocks.loseModule.clear();
    unlocks.skillOpenDict.clear();
    EXPECT_EQ(lua.global("useKeys").toText(), "3,1");
    EXPECT_EQ(lua.global("uses3").toInt(), 2);
    EXPECT_TRUE(lua.global("uses9").isAbsent());
    EXPECT_EQ(lua.global("useCount").toInt(), 2);
    EXPECT_FLOAT_EQ(lua.global("resists").toFloat(), 0.25f);
    // `Contains` compares whole keys: "7" is the start of "7_12" and still is not found.
    EXPECT_TRUE(lua.global("knowsPattern").toBool());
    EXPECT_FALSE(lua.global("knowsOther").toBool());
    EXPECT_DOUBLE_EQ(lua.global("setSpeed").toDouble(), 250);
    EXPECT_EQ(lua.global("setKeys").toText(), "speedV");
    EXPECT_EQ(lua.global("levelKeys").toText(), "shop");
    EXPECT_EQ(lua.global("shopLevel").toInt(), 12);
    EXPECT_EQ(lua.global("lost").toText(), "Battle");
    EXPECT_EQ(lua.global("skillType").toInt(), 2);
    // `pcall` gives false when its function raises an error, so both the write to an entry and the
    // replacement of the whole lookup were refused.
    EXPECT_FALSE(lua.global("wroteEntry").toBool());
    EXPECT_FALSE(lua.global("wroteLookup").toBool());
    EXPECT_EQ(fighter->AIUseTime.valueOr(3), 2);
}

}  // namespace
}  // namespace velmora
