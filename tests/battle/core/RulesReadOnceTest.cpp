/*
 * Checks that rule texts and the element table, though kept after parsing, never answer for
 * content that has since changed. Each test swaps the source under the reader and asks again.
 */
#include <gtest/gtest.h>

#include "battle/core/model/Codes.h"
#include "battle/core/rules/RuleText.h"
#include "battle/core/rules/Targets.h"
#include "support/InstallTable.h"

namespace velmora {
namespace {

TEST(RulesReadOnce, ARuleTextReadAgainFromThePlaceOfAnotherIsItsOwn) {
    std::string row = "12_1";
    EXPECT_EQ(RuleText::of(row).code(), 12);
    // Overwrites the same string, so the new text can sit at the old address with the old length.
    // A lookup by address alone would still answer 12; the shorter view below starts there too.
    row = "34_2";
    EXPECT_EQ(RuleText::of(row).code(), 34);
    EXPECT_EQ(RuleText::of(std::string_view(row).substr(0, 2)).toInt(), 34);
    // A shared copy comes from the same texts read last.
    row = "56_3";
    EXPECT_EQ(RuleText::shared(row)->code(), 56);
    EXPECT_EQ(RuleText::shared(row).get(), &RuleText::of(row));
}

TEST(RulesReadOnce, TheElementTableFollowsItsRow) {
    struct Case {
        const char* row;
        AtkType attacker, target;
        double edge;
    };
    // An entry is attacker, target, edge. The first of two entries for one pair wins, and a pair
    // not listed has an edge of 0.
    const Case cases[] = {
        {"2_3_0.25,3_2_-0.25", AtkType::FIRE, AtkType::ICE, 0.25},
        {"2_3_0.25,3_2_-0.25", AtkType::ICE, AtkType::FIRE, -0.25},
        {"2_3_0.25,3_2_-0.25", AtkType::FIRE, AtkType::HOLY, 0},
        {"2_3_0.5,2_3_0.75", AtkType::FIRE, AtkType::ICE, 0.5},
        {"9_2_0.5,6_2_0.125", AtkType::HOLY, AtkType::FIRE, 0.125},
        {"", AtkType::HOLY, AtkType::FIRE, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row);
        installTable("config_base", fmt::format(R"([{{"id":"kezhi","value":"{}"}}])", test.row));
        EXPECT_DOUBLE_EQ(keZhi(test.attacker, test.target), test.edge);
    }
    EXPECT_DOUBLE_EQ(keZhi(AtkType(9), AtkType::FIRE), 0);
    installTable("config_base", R"([{"id":"kezhi","value":"9_2_0.5"}])");
    EXPECT_DOUBLE_EQ(keZhi(AtkType(9), AtkType::FIRE), 0.5);
    tables().clearDic();
    EXPECT_DOUBLE_EQ(keZhi(AtkType(9), AtkType::FIRE), 0);
}

}  // namespace
}  // namespace velmora
