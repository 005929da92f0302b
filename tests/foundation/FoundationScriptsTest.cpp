/*
 * Runs one Lua script that calls the text, clock, layout, JSON and delay helpers and checks their
 * results with its own asserts. A failed assert surfaces as an exception from run(), so
 * EXPECT_NO_THROW is the real check. The language, its texts and the item row must be in place
 * before the script starts.
 */
#include <gtest/gtest.h>

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/script/ScriptState.h"
#include "support/InstallTable.h"

namespace velmora {
namespace {

// Downloaded scripts use the foundation's helpers under the game's own names.
TEST(FoundationScripts, TextsClockHelpersAndJson) {
    Lan::instance().setLan("en_US");
    // The arguments replace {0} and {1}. The stored "1.50" comes back as "1,50", but unchanged
    // behind its key while giveKey is on.
    Lan::instance().setLanData(R"({"UI_x":"{0} of {1}","UI_y":"1.50"})");
    // Gives the script a row whose id fills the "{id}" in its text, so "{id}!" becomes "42!".
    installTable("config_item", R"([{"id":42}])");
    ScriptState scripts;
    // Hours do not wrap at a day: 93909 seconds are 26 hours, 5 minutes and 9 seconds. A zone of
    // 3600 seconds moves stamp 0 to one o'clock. ToJson writes a flat object, so a nested array
    // becomes the words "json array" and a null an empty string. The script switches giveKey and
    // the language back, since Lan is shared.
    EXPECT_NO_THROW(scripts.run(R"(
        local texts = Lan.instance
        assert(texts.nowLan == "en_US" and texts:getLannguage() == "en_US" and texts:autoLan() ~= nil)
        assert(texts:getLan("UI_x", 2, "three") == "2 of three" and texts:getLan("UI_y") == "1,50")
        assert(texts:haveLan("UI_y") and not texts:haveLan("UI_z"))
        assert(texts:sensitiveFilter("abc") == "abc" and texts:checkHaveSensitiveWord("abc") == nil)
        Lan.giveKey = true
        assert(texts:getLan("UI_y") == "UI_y:1.50")
        Lan.giveKey = false
        local told = 0
        texts.OnLanChange:Add(function() told = told + 1 end)
        texts:setLan("zh_TW", false)
        texts:resetSensitiveWord()
        assert(told == 1 and texts.nowLan == "zh_TW" and texts:getLan("UI_unit_wan") == "萬")
        texts:setLanData('{"UI_d":"{id}!"}')
        assert(texts:getLanWithDic("UI_d", ConfigManager.instance.itemDic[42]) == "42!")
        texts:setLan("en_US", false)

        TimeFormatUtil.timeZone = "3600"
        TimeFormatUtil.serverTime = 86400
        assert(TimeFormatUtil.serverTime == 86400 and TimeFormatUtil.FormatTimeToHMS(93909) == "26:05:09")
        assert(TimeFormatUtil.StampToDateTime("0").Hour == 1 and TimeFormatUtil.StampToDateTime(0).Hour == 1 and TimeFormatUtil.GetDaysOfMonth(2024, 2) == 29)

        assert(CT.FormatMoney(1500) == "1,5K" and CT.FrTxtReplace("2.00") == "2")
        assert(CT.GetPosWithZero(100, 100, 3, 4, 3).y == -50)

        local json = JsonMapper.ToObject('{"a":[1,2.5,"x"],"b":null}')
        assert(json["a"].Count == 3 and json["a"][1]:GetJsonType() == JsonType.Double and json["b"] == nil)
        assert(json:Contains("b") and json:GetJsonTypeString() == "json type=object" and JsonParseStatus.ArrayStart == 2)
        assert(CT.JsonSum(json["a"][1], json["a"][0]) == 3.5)
        assert(JsonMapper.ToJson({k = "v", a = 1}) == '{"a":"1","k":"v"}' and JsonMapper.ToJson(json) == '{"a":"json array","b":""}')

        TimeDelayUtil.instance:delaySeconds(1, function() end)
        TimeDelayUtil.instance:stopAll())",
                                "test"));
}

}  // namespace
}  // namespace velmora
