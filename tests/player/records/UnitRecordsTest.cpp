/*
 * Checks the records of characters, heroes and guilds: attribute growth, skills, equipment slots,
 * runes, icons, scripts and JSON. The fixture gives the role and hero tables the same growth row,
 * so both kinds of unit can be held to the same sums. It also points the LocalPlayer hooks at its
 * own player and role, through which slot and rune lookups learn whose units these are and what is
 * unlocked. Cases then change fields directly or through setters such as cloneAtt and
 * setSuperStar, and ask again. The guild case stands apart from the fixture and installs its own
 * table.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/script/ScriptState.h"
#include "player/records/LocalPlayer.h"
#include "player/records/Records.h"
#include "player/records/TeamGroupVO.h"
#include "player/records/UserHeroVO.h"
#include "player/records/UserRoleVO.h"
#include "player/records/UserVO.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The amounts of 100 in the second advanced row and the 999 under s1.2 are there to be left out:
// counting a place that is not lit, or a star step too many, would show at once in the atkV sum.
constexpr std::string_view kGrowth = R"([{"id":1,"attrType":3,
    "attid":{"baseAtt":{"hpMaxV":100,"atkV":10,"speedV":90},"grow":["hpMaxV","atkV","defenceV"]},
    "breakThrough":[{"att":{"hpMaxV":5}},{"att":{"hpMaxV":8,"defenceV":0.5}}],
    "advanced":[
        {"lv":1,"att":{"speedV":2},"rune":[{"att":{"atkV":1}},{"att":{"atkV":2}},{"att":{"atkV":3}},{"att":{"hpMaxV":20}},{"att":{"hpMaxV":30}}]},
        {"lv":2,"att":{"speedV":4},"rune":[{"att":{"atkV":7}},{"att":{"atkV":100}},{"att":{"atkV":100}},{"att":{"defenceV":3}},{"att":{"atkV":100}}]}],
    "sublimationAtt":{"hpMaxV":10,"criOddsV":0.125},
    "growth":{"s0":{"num":5,"hpMaxV":40},"s0.9":{"star_hpMaxV":0.25},
        "s1":{"num":8,"star_hpMaxV":0.25,"star_speedV":1},"s1.1":{"atkV":2,"star_atkV":1},"s1.2":{"atkV":999}}}])";

class UnitRecords : public testing::Test {
protected:
    UnitRecords() {
        installTable("config_role", kGrowth);
        installTable("config_hero", kGrowth);
        // hg is picked by breakThrough + 1: no break-through takes 1, the first takes 1.5 and the
        // second takes 2.
        installTable("config_level", R"([{"id":1,"hg":1},{"id":2,"hg":1.5},{"id":3,"hg":2}])");
        installTable("config_base", R"([{"id":"ring1Level","value":"10"},{"id":"ring2Level","value":"20"}])");
        installTable("config_equip",
                     R"([{"id":70,"type":7,"detailType":2},{"id":71,"type":7,"detailType":3},{"id":80,"type":8}])");
        installTable("config_skill", R"([{"id":1,"group":2},{"id":2,"group":3},{"id":3,"group":2},{"id":4,"group":2},
            {"id":8,"type":4},{"id":9,"type":4}])");
        // The hooks read the members when they are called, so a case that changes player->level or
        // role afterwards is seen without setting them again.
        LocalPlayer::profile = [this] { return player; };
        LocalPlayer::roles = [this] { return std::vector{role}; };
        // Pieces 1 and 2 are of type 7 with different detailType, which decides the class and
        // skills; piece 3 is the one that fits a ring slot.
        role->setEquips({record<UserEquipVO>(R"({"id":1,"equipType":70})"),
                         record<UserEquipVO>(R"({"id":2,"equipType":71})"),
                         record<UserEquipVO>(R"({"id":3,"equipType":80})")});
    }

    // Members are built before the constructor's body runs, so these two are read before the
    // fixture installs its tables; the pieces, which refer to config_equip rows, are added in the
    // body.
    std::shared_ptr<UserVO> player = record<UserVO>(R"({"uid":5,"level":10})");
    std::shared_ptr<UserRoleVO> role = record<UserRoleVO>(R"({"id":1,"uid":5,"level":10,"equipWeapon":1})");
};

TEST_F(UnitRecords, EveryKindOfGrowthAddsUp) {
    // The character takes superStar as a text that holds JSON, while the hero below takes it as a
    // nested object; both must give the same sums. The lit places are named fuwen here and funwen
    // there.
    role->cloneAtt(JsonMapper::ToObject(R"({"level":10,"breakThrough":1,"evolveLv":1,"fuwen":"1,4","star":1.2,
        "superStar":"{\"pro\":{\"hpMaxV\":2,\"criOddsV\":3}}"})"));
    const auto hero =
        record<UserHeroVO>(R"({"heroType":1,"lv":10,"breakThrough":1,"evolveLv":1,"funwen":"1,4","star":1.2,
        "superStar":{"pro":{"hpMaxV":2,"criOddsV":3}}})");
    // Grade 1 counts the whole first advanced row, then places 1 and 4 of the second. Star 1.2
    // counts the steps s0, s0.9, s1 and s1.1 but not s1.2. The star_ shares add up before they
    // multiply: 1 + 0.25 + 0.25 = 1.5 for hpMaxV.
    for (const auto& sum : {role->getRoleAtt(), hero->GetHeroAtt()}) {
        EXPECT_EQ(sum->hpMaxV, 510);  // (100 × 1.5 + 8 × 10 + 20 + 30 + 2 × 10 + 40) × 1.5
        EXPECT_EQ(sum->atkV, 60);     // (10 × 1.5 + 1 + 2 + 3 + 7 + 2) × 2
        EXPECT_EQ(sum->defenceV, 8);  // 0.5 × 10 + 3
        EXPECT_EQ(sum->speedV, 93);   // 90 + 2 + 1
        EXPECT_EQ(sum->criOddsV, 0.375);
    }
    // A reply without the record keeps the one that was read.
    role->setSuperStar("");
    EXPECT_EQ(role->getRoleAtt()->criOddsV, 0.375);
    // A record with an empty pro replaces the old one, unlike an empty text, so the 3 × 0.125 of
    // criOddsV goes.
    role->setSuperStar(R"({"pro":{}})");
    EXPECT_EQ(role->getRoleAtt()->criOddsV, 0);
}

TEST_F(UnitRecords, GrowthHasItsEnds) {
    EXPECT_EQ(role->getRoleAtt()->hpMaxV, 237.5);  // (100 + 5 × 10 + 40) × 1.25
    role->star = 0;
    role->breakThrough = 2;
    // Star 0 counts no growth step, and the table has no third breakThrough entry to multiply by
    // level, so just 100 × 2 is left.
    EXPECT_EQ(role->getRoleAtt()->hpMaxV, 200);
    // Places run from 1 to 5; a number outside them or a part that is no number throws.
    for (const char* places : {"6", "0", "-1", "1,x"}) {
        role->fuwen = places;
        EXPECT_THROW(role->advanceUsed(), FormatError) << places;
    }
    role->evolveLv = 2;
    // Past the last advanced row there are no places to light, so fuwen is not read: it still
    // holds "1,x" from the loop and does not throw.
    EXPECT_THAT(role->advanceUsed(), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(UnitRecords, StarsAndGradesPastTheTableAddNothingAndCostNothing) {
    role->star = 1.2;
    role->evolveLv = 2;
    const double top = role->getRoleAtt()->hpMaxV;
    // The sums must stop at the table's last row, since stepping through 200000 stars or the
    // largest int of grades would take far too long. The comparison uses hpMaxV, which s1.2 does
    // not touch.
    role->star = 2e5;
    role->evolveLv = std::numeric_limits<int>::max();
    EXPECT_EQ(role->getRoleAtt()->hpMaxV, top);
}

TEST_F(UnitRecords, TheWeaponAndBreakThroughChooseTheCharactersSkills) {
    SkillList skills;
    for (int id = 1; id <= 4; ++id)
        skills.push_back(record<UserSkillVO>(fmt::format(R"({{"id":{0},"skillType":{0}}})", id)));
    role->setSkills(skills);
    // Weapon 1 has detailType 2, so skills of group 2 fit: 1, 3 and 4. Without a break-through two
    // of them are used, and the first break-through admits a third.
    EXPECT_THAT(role->useSkills(), ElementsAre(skills[0], skills[2]));
    role->cloneAtt(JsonMapper::ToObject(R"({"equipWeapon":1,"breakThrough":1})"));
    EXPECT_THAT(role->useSkills(), ElementsAre(skills[0], skills[2], skills[3]));

    role->equipWeapon = 2;
    // The chosen skills are kept between calls. cloneAtt renews them, but a field set directly
    // does not, so they must be forgotten here or the old weapon's skills would come back.
    role->forgetUseSkills();
    EXPECT_THAT(role->useSkills(), ElementsAre(skills[1]));
    EXPECT_EQ(role->getRoleClass(), 3);
    role->equipWeapon = 99;
    EXPECT_EQ(role->getRoleClass(), 0);
}

TEST_F(UnitRecords, ASlotIsEmptyWhenItIsUnlockedAndAFreePieceFits) {
    EXPECT_TRUE(role->isEmptySlot(bodySlot::kRing1));
    for (const int slot : {bodySlot::kBigSkill, 3, bodySlot::kTop, bodySlot::kWeapon, bodySlot::kRing2})
        EXPECT_FALSE(role->isEmptySlot(slot)) << slot;
    // ring2Level is 20, so the second ring slot opens just now, with piece 3 still free to fill
    // it.
    player->level = 20;
    EXPECT_TRUE(role->isEmptySlot(bodySlot::kRing2));
    role->equipRing1 = 3;
    // The one ring is now worn in the first slot, so the second is unlocked but has nothing to
    // offer.
    EXPECT_FALSE(role->isEmptySlot(bodySlot::kRing2));
    EXPECT_EQ(role->GetSlotBody(*role->getEquip(3)), bodySlot::kNone);
}

TEST_F(UnitRecords, OnlyThePlayersOwnUnitsWearThePlayersRunes) {
    const auto own = record<RuneVO>(R"({"i":7})");
    const auto delivered = record<RuneVO>(R"({"i":8})");
    LocalPlayer::runes = [own] { return RuneList{own}; };
    role->runes = R"(["0","7",8])";
    EXPECT_THAT(role->GetRunes(), ElementsAre(nullptr, own, nullptr));
    // Once the character carries delivered runes, these are searched instead of the player's own:
    // 7 is no longer found and 8 is.
    role->myRune = {delivered};
    EXPECT_THAT(role->GetRunes(), ElementsAre(nullptr, nullptr, delivered));
    EXPECT_EQ(record<UserHeroVO>(R"({"uid":5,"runes":["7"]})")->GetRuneByPos(0), own);
    // The unit's uid differs from the player's 5, so the player's rune 7 is not lent to it.
    EXPECT_EQ(record<UserHeroVO>(R"({"uid":6,"runes":["7"]})")->GetRuneByPos(0), nullptr);
}

TEST_F(UnitRecords, TheCharactersSlotsFollowTheirTextFromOneAskToTheNext) {
    const auto seven = record<RuneVO>(R"({"i":7})");
    const auto eight = record<RuneVO>(R"({"i":8})");
    role->myRune = {seven, eight};
    // The same character is asked each time, so a result kept from an earlier text would show. The
    // third text is broken JSON and gives no slots, and the texts after it must still be read.
    const std::pair<const char*, std::vector<std::shared_ptr<RuneVO>>> asks[] = {
        {R"(["7","8"])", {seven, eight}}, {R"(["8","7"])", {eight, seven}}, {R"(["8","7")", {}}, {R"(["8"])", {eight}},
        {R"(["7","8"])", {seven, eight}},
    };
    for (const auto& [text, worn] : asks) {
        role->runes = text;
        EXPECT_EQ(role->GetRunes(), worn) << text;
    }
}

TEST_F(UnitRecords, ASlotNamesOnlyTheRuneWhoseNumberIsWrittenAsItsText) {
    const auto seven = record<RuneVO>(R"({"i":7})");
    const auto lost = record<RuneVO>(R"({"i":-3})");
    // The null entry checks that the search passes over empty places in the list.
    role->myRune = {nullptr, seven, lost};
    role->runes = R"(["07","+7"," 7","7.0","7x","",-3,"-3",7,"99999999999"])";
    // Numbers match as written: -3 and "-3" both find the rune, but "07" and "7.0" do not equal
    // "7", and a number too large for an int finds nothing.
    EXPECT_THAT(role->GetRunes(),
                ElementsAre(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, lost, lost, seven, nullptr));
}

TEST_F(UnitRecords, ASlotThatTheRunesListDoesNotReachIsEmpty) {
    const auto own = record<RuneVO>(R"({"i":7})");
    LocalPlayer::runes = [own] { return RuneList{own}; };
    const auto hero = record<UserHeroVO>(R"({"uid":5,"runes":["7"]})");
    role->runes = R"(["7"])";
    // Slots past the end and a negative slot must give null instead of reading outside the list.
    for (const int slot : {1, 5, -1}) {
        EXPECT_EQ(hero->GetRuneByPos(slot), nullptr) << slot;
        EXPECT_EQ(role->GetRuneByPos(slot), nullptr) << slot;
    }
    EXPECT_EQ(record<UserHeroVO>(R"({"uid":5,"runes":[]})")->GetRuneByPos(0), nullptr);
    EXPECT_EQ(role->GetRuneByPos(0), own);
}

TEST_F(UnitRecords, AHeadIconCannotNameAnotherResource) {
    // The third argument picks the folder: 2 gives F and 1 gives Y.
    EXPECT_EQ(UserRoleVO::GetHeadIconStr("5", 2, 2), "PlayerHeadIconF/zhujuetouxiang105");
    EXPECT_EQ(UserRoleVO::GetHeadIconStr("105", 1, 1), "PlayerHeadIconY/zhujuetouxiang105");
    EXPECT_EQ(UserRoleVO::GetHead("105", 2), 105);
    // The text becomes part of a resource path, so what is not a plain number in range is replaced
    // by a fixed icon and never copied into the path.
    for (const char* bad : {"", "../", "-5", "99999999999"}) {
        EXPECT_EQ(UserRoleVO::GetHeadIconStr(bad, 1, 2), "PlayerHeadIconF/zhujuetouxiang001");
        EXPECT_EQ(UserRoleVO::GetHead(bad, 2), 101);
    }
}

TEST_F(UnitRecords, AHerosLeaderSkillComesLastAndBesideTheLimit) {
    const auto hero = record<UserHeroVO>(R"({"skills":{"8":1,"1":2,"9":6,"2":1,"3":1,"4":1}})");
    const auto skillIds = [&] {
        std::vector<int> ids;
        for (const UserHeroSkillVo& skill : hero->GetSkills())
            ids.push_back(skill.skillc->id);
        return ids;
    };
    // Skills 8 and 9 are both of type 4, yet just 9 is listed, after the two ordinary skills that
    // the limit admits. Unlike a character's, a hero's skills are not chosen by group: 2 is of
    // group 3.
    EXPECT_THAT(skillIds(), ElementsAre(1, 2, 9));
    hero->breakThrough = 1;
    EXPECT_THAT(skillIds(), ElementsAre(1, 2, 3, 9));
    EXPECT_EQ(hero->GetSkills().back().level, 6);
}

TEST_F(UnitRecords, AHeroIsWrittenForTheFightRecord) {
    // The whole text is compared, so the order of the fields and the defaults, such as lv 1 and
    // star 1, are fixed here too.
    EXPECT_EQ(record<UserHeroVO>(R"({"heroType":1,"equips":[0,4]})")->getHeroJsonStr(),
              R"({"heroType":1,"lv":1,"exp":0,"evolveLv":0,"funwen":"","skills":null,"star":1,"superStar":null,)"
              R"("uid":0,"equips":[0,4],"breakThrough":0,"runes":null,"score":0})");
}

TEST_F(UnitRecords, AHerosLooksFollowItsRow) {
    const auto hero = record<UserHeroVO>(R"({"heroType":1})");
    EXPECT_EQ(UserHeroVO::GetAttackIconName(hero->GetRoleAttackType()), "sh_bingleng");
    EXPECT_EQ(UserHeroVO::GetAttackType(config_hero()), RoleAttackType::Physical);
    // The count for star 1 is the num of step s1.
    EXPECT_EQ(UserHeroVO::GetStarNeedCount(hero->config()->growth_Json(), 1), 8);
    // Grades 3 and 5 share rank 2, and a grade outside the ranges, above or below, gets rank 4.
    for (const auto& [grade, rank] : {std::pair{0, 0}, {2, 1}, {3, 2}, {5, 2}, {10, 3}, {11, 4}, {-1, 4}})
        EXPECT_EQ(UserHeroVO::GetRankByAdvance(grade), rank) << grade;

    // The capture must exist before the call below, which logs the missing row and then throws.
    const LogCapture log;
    EXPECT_THROW(record<UserHeroVO>(R"({"heroType":2})")->GetHeroAtt(), KeyError);
    EXPECT_THAT(log.messages(), testing::Contains("佣兵配置不存在：ID 2"));
}

TEST_F(UnitRecords, ScriptsReachAHerosGradeAndItsCopy) {
    ScriptState scripts;
    const auto hero = record<UserHeroVO>(R"({"heroType":1,"evolveLv":6,"skills":{"1":2}})");
    scripts.setGlobal("hero", toValue(hero));
    // The copy's field is set to 2 while the hero keeps 40, which shows that the script got a
    // separate object. Grade 6 gives rank 3.
    const Value answer = scripts.run(R"(
        local copy = hero:copy()
        copy.temp_normalFisrt = 2
        return table.concat({UserHeroVO.GetRankByAdvance(copy.evolveLv), UserHeroVO.GetRankSpriteName(6, 1, "a"),
            UserHeroVO.GetAttackIconName(copy:GetRoleAttackType()), copy.temp_normalFisrt, hero.temp_normalFisrt}, " ")
    )");
    EXPECT_EQ(answer.toText(), "3 yxka_6_1 sh_bingleng 2 40");
}

TEST(GuildRecord, TakesItsMembersNestedOrAsTextAndGivesScience) {
    installTable("config_guild",
                 R"([{"id":1,"science":{"exp":[10],"atkV":{"a":100,"b":20},"atkR":{"a":0.5,"b":0.25}}}])");
    const auto guild = record<TeamGroupVO>(R"({"members":"{\"owner\":1,\"infos\":[{}]}",
        "science":"{\"atkV\":{\"lv\":5},\"other\":{\"lv\":1},\"atkR\":{\"lv\":3}}"})");
    // Each amount is a + b × lv: 100 + 20 × 5 = 200 and 0.5 + 0.25 × 3 = 1.25. The entry named
    // other has no row in the table and adds nothing.
    EXPECT_EQ(scienceAttributes(guild->science).ToJson(), R"({"atkV":200,"atkR":1.25})");

    guild->setMembers(R"({"owner":1,"manager":["2"]})");
    // The new members carry no infos, so the list read before is kept.
    EXPECT_EQ(guild->members["infos"].Count(), 1);
    EXPECT_TRUE(guild->IsOwnAuthority(2));
    EXPECT_FALSE(guild->IsOwnAuthority(1));

    // Every page of the guild reads its members' fields: a member that is no record is left out as it comes.
    LogCapture warnings{log::Level::Warning};
    guild->setMembers(R"({"owner":1,"infos":[null,{"uid":1,"name":"A"},7]})");
    ASSERT_EQ(guild->members["infos"].Count(), 1);
    EXPECT_EQ(guild->members["infos"][0]["name"].toText(), "A");
    // The null and the 7 are dropped with one warning each.
    EXPECT_EQ(warnings.countSaying("left out"), 2);
}

}  // namespace
}  // namespace velmora
