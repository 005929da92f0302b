#include "net/UrlConfig.h"
#include "platform/script/ScriptState.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using ScriptReach = Journey;

TEST_F(ScriptReach, TheGamesClassesAreGlobals) {
    ScriptState lua;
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
    EXPECT_TRUE(lua.global("rolesReady").toBool());
    EXPECT_TRUE(lua.global("preloadingShown").isAbsent());
    EXPECT_EQ(lua.global("scrambledMark").toText(), "zj");
    EXPECT_EQ(lua.global("unscrambled").toText(), "return 7");
    EXPECT_EQ(UrlConfig::serverName, "Eastwatch");
    EXPECT_EQ(lua.global("server").toText(), UrlConfig::server);
    EXPECT_EQ(lua.global("code").toInt(), -1);
    EXPECT_EQ(lua.global("message").toText(), "request error");
}

}  // namespace
}  // namespace velmora
