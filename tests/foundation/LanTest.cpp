/*
 * Exercises the text tables of a language and the number formats that depend on it. Lan is a
 * single shared instance, so each test sets the language it needs before it reads anything, and a
 * new test must do the same.
 */
#include <gmock/gmock.h>

#include "foundation/records/TeamInfo.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "platform/base/Members.h"
#include "support/LogCapture.h"

namespace velmora {

namespace {

TEST(Lan, LooksUpAndFillsTexts) {
    Lan& texts = Lan::instance();
    texts.setLan("en_US");
    texts.setLanData(R"({"a":{"b":"{0} of 2.50"},"team":"{headIcon}: {zhandouli} 1.0","none":null})");
    // In this language the decimal point of 2.50 becomes a comma on lookup, whereas the text
    // filled by getLanWithDic below keeps its 1.0.
    EXPECT_EQ(lan("a.b"), "{0} of 2,50");
    EXPECT_EQ(lan("a.b", 5), "5 of 2,50");
    EXPECT_EQ(lan("a"), "json object");
    EXPECT_EQ(texts.getLanWithDic("team", toValue(team_info{.headIcon = "x", .zhandouli = 9})), "x: 9 1.0");

    const LogCapture log;
    EXPECT_FALSE(texts.haveLan("none"));
    EXPECT_EQ(lan("config_item__name__1"), "config_item__name__1");
    EXPECT_EQ(lan("a.b.c"), "a.b.c");
    // Three lookups above find nothing, yet a single log entry is expected.
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST(Lan, SwitchesOnlyToLanguagesThatExist) {
    Lan& texts = Lan::instance();
    int told = 0;
    // A handler that throws must not keep the next one from being told, and it is dropped: one of
    // the two remains at the end.
    texts.OnLanChange.add([] { throw StateError("gone"); });
    texts.OnLanChange.add([&] { ++told; });
    for (const char* language : {"zh_TW", "zh_TW", "fr_FR", "../Lan/en_US", "SensitiveWords", ""})
        texts.setLan(language);
    EXPECT_EQ(texts.getLannguage(), "zh_TW");
    EXPECT_EQ(lan("UI_unit_wan"), "萬");
    texts.autoUseLan(true);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(texts.OnLanChange.handlers().size(), 1u);
}

TEST(Lan, ForbidsWordsInSimplifiedChineseOnly) {
    Lan& texts = Lan::instance();
    texts.setLan("zh_CN");
    // Each forbidden character becomes one star: three for the first word and two for the second.
    EXPECT_EQ(texts.sensitiveFilter("我是管理员外挂"), "我是*****");
    EXPECT_EQ(texts.checkHaveSensitiveWord("勇者"), std::nullopt);
    EXPECT_EQ(texts.checkHaveSensitiveWord("卖外挂"), "外挂");
    texts.setLan("zh_TW");
    EXPECT_EQ(texts.sensitiveFilter("外挂"), "外挂");
}

TEST(Lan, NumbersFollowTheLanguage) {
    const std::tuple<int, const char*, const char*> money[] = {{999, "999", "999"},
                                                               {1500, "1,5K", "1500"},
                                                               {14500, "15K", "15K"},
                                                               {150000, "150K", "15.0万"},
                                                               {1500000, "1,5M", "150.0万"}};
    for (const auto& [amount, english, chinese] : money) {
        Lan::instance().setLan("zh_CN");
        EXPECT_EQ(CT::FormatMoney(amount), chinese);
        Lan::instance().setLan("en_US");
        EXPECT_EQ(CT::FormatMoney(amount), english);
    }
    // The loop ends on en_US. Zero decimals vanish, so 12.00 gives 12, and 1.2.3 has just its
    // first point replaced; a point without digits on both sides stays.
    EXPECT_EQ(CT::FrTxtReplace("12.00, 12.50% 1.2.3 1.0.5 .5 7. 3.0"), "12, 12,50% 1,2.3 1.5 .5 7. 3");
}

}  // namespace

}  // namespace velmora
