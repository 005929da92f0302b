/*
 * Checks how an equipment record turns its stored texts, gems and level into attribute totals,
 * display lines and grades. The fixture installs small config tables, then fills one piece of kind
 * 1 that the cases read or alter. Rolled amounts, level factors, resonance and gems meet in
 * GetAttJson and GetEquipAtt, while other methods format the results. The expected figures rest on
 * those rows, so a changed row moves the sums of several cases.
 */
#include <gmock/gmock.h>

#include "platform/base/Errors.h"
#include "player/records/Records.h"
#include "player/records/UserEquipVO.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Puts name, value and any colour into one text, so that a case checks them together with the
// order of the lines.
std::vector<std::string> shown(const std::vector<NoZero>& lines) {
    std::vector<std::string> texts;
    for (const NoZero& line : lines)
        texts.push_back(line.fileName + " " + line.value() + (line.color.empty() ? "" : " " + line.color));
    return texts;
}

class EquipRecord : public testing::Test {
protected:
    EquipRecord() {
        useTestWords("zh_CN");
        installTable("config_equip",
                     R"([{"id":1,"name":"Sword","type":7,"rank":3,"lvMax":40,"gemNum":3,"attId":"1,5;2,5"},
            {"id":2,"name":"Stick","attId":"0"}])");
        installTable("config_equip_att", R"([{"id":1,"name":"atkV","mode":1,"min":80,"max":120,"value":0.5},
            {"id":2,"name":"criOddsV","mode":2,"min":0.125,"max":0.25}])");
        installTable("config_level", R"([{"id":1,"eg1":1,"eg2":1},{"id":3,"eg1":2,"eg2":1.5}])");
        // The arrays in att are read by gem level: level 2 takes 9 and 30, level 1 takes 4 and 10.
        installTable("config_gem",
                     R"([{"id":1,"name":"Ruby {0}","icon":"red","att":{"atkV":[4,9],"hpMaxV":[10,30]}}])");
        installTable("config_base", R"([{"id":"resonateMultiple","value":"0.5,1"},
            {"id":"resonateMore","value":{"r_7_3_40":[{"atkV":7,"speedV":2}]}},
            {"id":"randomAttScore","value":{"l40":[{"hpMaxV":{"S":"0_999"}},{"atkV":{"B":"1_5","A":"5_9"}},{"atkV":{"S":"0_99"}}]}}])");
        piece.baseAtt = R"([{"id":1,"v":100},{"id":2,"v":0.125}])";
        // Both rolls name attribute 1, and the sums below count 5, not 6.
        piece.randomAtt = R"([{"id":1,"v":1},{"id":1,"v":5}])";
        // Socket p5 lies past the kind's gemNum of 3, so its gem adds nothing.
        piece.setGems(R"({"p1":{"t":1,"l":2},"p2":{"t":0},"p5":{"t":1,"l":1}})");
        piece.uid = piece.equipType = piece.resonateLevel = 1;
        piece.level = 3;
    }

    UserEquipVO piece;
};

TEST_F(EquipRecord, StrengthResonanceGemsAndRollsAddUp) {
    // Attack: 100 × 2 × 1.5 + 7 + 9 + 5. Crit: 0.125 × 1.5 × 1.5.
    EXPECT_EQ(piece.GetAttJson().ToJson(), R"({"atkV":321,"criOddsV":0.28125,"speedV":2,"hpMaxV":30})");
    EXPECT_EQ(piece.getStrengthAtt(0, 0).ToJson(), R"({"atkV":100,"criOddsV":0.125})");
    // Resonance 2 takes the second entry of resonateMultiple, 1, so the amounts grow by 1 + 1.
    // There is no third entry, hence the FormatError below.
    EXPECT_EQ(piece.getStrengthAtt(1, 2).ToJson(), R"({"atkV":200,"criOddsV":0.25})");
    EXPECT_THROW(piece.getStrengthAtt(1, 3), FormatError);

    // A piece that a reply changes is summed from its new texts, though the old ones were read.
    const UserEquipVO before = piece;
    piece.baseAtt = R"([{"id":1,"v":10}])";
    piece.randomAtt = "[]";
    EXPECT_EQ(piece.GetEquipAtt()->atkV, 46);  // 10 × 2 × 1.5 + 7 + 9
    EXPECT_EQ(before.GetEquipAtt()->atkV, 321);
    piece.baseAtt = before.baseAtt;
    piece.randomAtt = before.randomAtt;
    EXPECT_EQ(piece.GetEquipAtt()->atkV, 321);

    // A reply without the sockets keeps those that were read.
    piece.setGems("");
    EXPECT_EQ(piece.GetEquipAtt()->hpMaxV, 30);
    piece.setGems("{}");
    EXPECT_EQ(piece.GetEquipAtt()->hpMaxV, 0);
}

TEST_F(EquipRecord, ListsAmountsWholeRatiosInPerCentAndDrawbacksLast) {
    const config_att block{.hpMaxV = -3, .hpMaxR = 0.05, .criOddsV = 0.0005, .getDamageRev = 12.7, .atkV = 120.9};
    EXPECT_THAT(shown(piece.getNoZeroAtts(&block)),
                ElementsAre("atkV 120", "getDamageRev 12", "hpMaxR 5.0%", "hpMaxV -3 ff0000", "criOddsV 0.1% ff0000"));
    EXPECT_THAT(shown(piece.getRandomAtts()), ElementsAre("atkV 5"));
}

TEST_F(EquipRecord, ASampleShowsWhatItsKindCanRoll) {
    // With no rolled baseAtt, the sum takes the row's min, 80, and the lines show min to max.
    const auto sample = record<UserEquipVO>(R"({"equipType":1})");
    EXPECT_EQ(sample->GetEquipAtt()->atkV, 80);
    EXPECT_THAT(shown(sample->getNoZeroAtts()), ElementsAre("criOddsV 12.5% ~ 25.0%", "atkV 80 ~ 120"));
    EXPECT_THAT(sample->getBaseAtts(), testing::IsEmpty());
    EXPECT_THAT(record<UserEquipVO>(R"({"equipType":2})")->getNoZeroAtts(), testing::IsEmpty());
}

TEST_F(EquipRecord, GradesARollByTheFirstRangeThatHoldsIt) {
    NoZero line = piece.getRandomAtts().front();
    // A roll of 5 fits both B and A, and B is written first. The 10 below fits neither, and the
    // later atkV entry with 0_99 is not tried.
    EXPECT_EQ(UserEquipVO::GetRandomScore(line, piece), "[pic=lv_b]");
    line.num_value = 10;
    EXPECT_EQ(UserEquipVO::GetRandomScore(line, piece), "");
}

TEST_F(EquipRecord, GrowsEntriesByLevel) {
    const JsonData all = piece.GetAtt(piece.baseAtt, JsonData::object({{"atkV", 1}}), false);
    EXPECT_EQ(all["atkV"].toDouble(), 201);  // 1 + 100 × (0.5 × 2 + 1)
    EXPECT_EQ(all["criOddsV"].toDouble(), 0.125);
    // With true, atkV has two keys; criOddsV, whose row has no value to grow by, has just the one
    // with the underscore.
    EXPECT_THAT(piece.GetAtt(piece.baseAtt, {}, true).Keys(), ElementsAre("atkV_", "atkV", "criOddsV_"));
}

TEST_F(EquipRecord, DescribesItselfAndItsGems) {
    EXPECT_EQ(piece.name(), "[1E90FF]Sword[-]");
    EXPECT_EQ(piece.getGemAttStr(),
              "\n[pic=red_2]Ruby 2 Atk+9\n[pic=red_2]Ruby 2 HP+30\n[pic=chongzhi]empty\n[pic=chongzhi]empty");
    EXPECT_EQ((UserGemVO{.t = 1, .l = 1}.getAllInfostring()), "Ruby 1\nAtk +4\nHP +10");
}

}  // namespace
}  // namespace velmora
