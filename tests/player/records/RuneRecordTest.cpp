/*
 * Checks how worn runes become attribute sums, set effects and display texts. The fixture installs
 * rune and prefix rows and reads two runes of kind 3, one with all its parts and one nearly bare.
 * Lists of runes go through the sum and set functions, while single runes go through the text
 * functions, which also depend on the language in use.
 */
#include <gtest/gtest.h>

#include "player/records/Records.h"
#include "player/records/RuneAttributes.h"
#include "player/records/RuneTexts.h"

namespace velmora {
namespace {

class RuneRecord : public testing::Test {
protected:
    RuneRecord() {
        installTable("config_runes", R"([{"id":3,"name":"Fury","coordinatesnum":2,"buff":"30","desc":"fury"},
            {"id":5,"coordinatesnum":2,"buff":"50","desc":"calm"},{"id":6},{"id":7,"coordinatesnum":-1}])");
        installTable("config_runes_prefixAtt", R"([{"id":2,"name":"Keen"}])");
    }

    static RuneList ofKinds(std::initializer_list<int> kinds) {
        // Kind 0 stands for an empty slot and becomes a null pointer, which the set functions must
        // skip.
        RuneList runes;
        for (const int kind : kinds)
            runes.push_back(kind == 0 ? nullptr : std::make_shared<RuneVO>(RuneVO{.t = kind}));
        return runes;
    }

    std::shared_ptr<RuneVO> rich =
        record<RuneVO>(R"({"t":3,"p":4,"m":{"n":"atkV","v":120},"f":{"n":"criOddsV","v":0.125,"a":2},
        "e":[{"n":"hpMaxV","v":50,"b":30},{"n":"atkV","v":0.5}]})");
    std::shared_ptr<RuneVO> plain = record<RuneVO>(R"({"t":3,"m":{"n":"hpMaxV","v":7},"f":{"v":9}})");
};

TEST_F(RuneRecord, AttributesAddUpInSlotOrder) {
    // atkV is 120 + 0.5 and hpMaxV is 50 + 7. The second rune's f has an amount of 9 but no name,
    // so it adds nothing.
    EXPECT_EQ(RunesToAtt({rich, nullptr, plain}).ToJson(), R"({"atkV":120.5,"criOddsV":0.125,"hpMaxV":57})");
    EXPECT_TRUE(RunesToAtt({nullptr}).isAbsent());
}

TEST_F(RuneRecord, SetsFollowTheFirstAppearanceOfTheirKind) {
    // Sets are counted by whole division: five runes of kind 3 at two a set give 2 sets, and two
    // of kind 5 give 1.
    EXPECT_EQ(RunesCoordToAtt(ofKinds({5, 3, 3, 0, 3, 3, 3, 5})).ToJson(),
              R"({"att":"","buffers":"50,30,30","desc":"calm\nfury\nfury\n","coord_1":5,"coord_2":3,"coord_3":3})");
    // Kinds 6 and 7 have no positive set size and kind 3 appears once, so the result is present
    // but empty.
    EXPECT_EQ(RunesSuitToAtt(ofKinds({6, 7, 3, 0})).ToJson(), R"({"att":"","buffers":""})");
    EXPECT_TRUE(RunesCoordToAtt({}).isAbsent());
}

TEST_F(RuneRecord, EachLineHasItsIndex) {
    useTestWords("en_US");
    const std::pair<int, std::string_view> lines[] = {
        {runeLine::kMain, "Atk   +120"},
        {runeLine::kPrefix, "Crit +12,5%"},
        {runeLine::kFirstExtra, "[00ff43]HP[-]     [00ff43]+50[-]"},
        {runeLine::kFirstExtra + 2, ""},
        {runeLine::kSetRule, "Set of 2"},
        {runeLine::kSetEffect, "fury"},
    };
    for (const auto& [index, line] : lines)
        EXPECT_EQ(RunesAttToStr(rich.get(), index), line) << index;
    EXPECT_EQ(RunesAttToStr(plain.get(), runeLine::kAll), "HP     +7\n\n");
    // Of the 50, b gives the 30 shown first and the rest, 20, is shown as growth.
    EXPECT_EQ(RunesGrowthAttToStr(*rich, runeLine::kFirstExtra, true), "[18ff00]HP     +30[-][FFC125]+20[-]");
    EXPECT_EQ(RunesGrowthAttToStr(*rich, runeLine::kFirstExtra + 1, false), "[0f9c00]Atk   +0,5[-]");
}

TEST_F(RuneRecord, OnlyChineseNamesCarryThePrefix) {
    useTestWords("en_US");
    EXPECT_EQ(rich->fullName(), "Fury (4)");
    useTestWords("zh_TW");
    EXPECT_EQ(rich->fullName(), "KeenRune:Fury(4)");
    rich->f = {};
    EXPECT_EQ(rich->fullName(), "Fury");
}

}  // namespace
}  // namespace velmora
