/*
 * Checks the arithmetic and the caching of skills, buffs and sides. The tests write table rows,
 * build a FightSkillModel, BufferModel or TeamModel from them, and compare its getters with sums
 * worked out by hand. Where an owner or a fighter visible to scripts is needed, start() comes
 * first and the fighter is taken from left().frm. Tables, language and script manager are reached
 * through shared accessors, so rows have to be installed before a model reads them. Several
 * getters keep their first result, which makes the order of reads and changes part of what is
 * tested.
 */
#include "battle/core/Field.h"
#include "foundation/text/Lan.h"
#include "platform/base/ValueTraits.h"
#include "platform/script/ScriptManager.h"
#include "platform/script/ScriptState.h"
#include "player/records/PlainRecords.h"
#include "player/records/TeamGroupVO.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class FightModels : public Field {
protected:
    /// A skill of the given row at a learnt level, owned by the fighter if there is one.
    static SkillPtr learnt(int row, int level, FightRoleModel* owner = nullptr) {
        auto skill = std::make_shared<FightSkillModel>();
        skill->initHeroSkill({tables().skillDic.at(row), level});
        // With the default null owner the skill has no side or buffs to consult, and canUse() is
        // then true.
        skill->frm = owner;
        return skill;
    }
};

TEST_F(FightModels, ASkillsLevelSumsTheStepsThatItHasReached) {
    // Two steps only; a level past them keeps what they give.
    const int row = skill(R"("type":2,"mpMax":3,"cd":3.9,
        "levelMore":[{"damage":0.1,"mp":1,"cd":1,"buff":2},{"damage":0.2,"mp":1,"buff":1}])");
    struct Case {
        int level;
        float skillR;
        int mpMax, cd;
        float buffJilv;
    };
    // Level 1 has reached no step, level 2 the first, level 5 both. The steps' mp and cd are taken
    // off the row's values while damage and buff add up: at level 5 mpMax is 3 - 1 - 1 = 1 and cd
    // is 3.9 - 1, read as the whole number 2. The second step names no cd, so it changes none.
    // skillR is compared exactly, hence the sum in single precision.
    for (const Case& test : {Case{1, 0, 3, 3, 0}, Case{2, 0.1f, 2, 2, 2}, Case{5, 0.1f + 0.2f, 1, 2, 3}}) {
        const SkillPtr skill = learnt(row, test.level);
        EXPECT_EQ(skill->skillR(), test.skillR) << test.level;
        EXPECT_EQ(skill->mpMax(), test.mpMax) << test.level;
        EXPECT_EQ(skill->cd(), test.cd) << test.level;
        EXPECT_EQ(skill->buffJilv(), test.buffJilv) << test.level;
    }

    UserSkillVO record;
    record.skillType = row;
    record.level = 0;
    FightSkillModel own;
    own.initUserSkill(record);
    EXPECT_EQ(own.level(), 1) << "never below 1";
}

TEST_F(FightModels, AMonstersSkillsGrowOneLevelInFiveFromLevelTen) {
    const auto kind = monster()->cm();
    // The pairs sit on the edges of the steps: 19 still gives 1, while 20 and 24 both give 2. One
    // level in five counted from 10 would make 11 at level 69 and 12 at level 70, yet 9 is
    // expected at both, so the growth has ended by then.
    for (const auto& [monsterLevel, skillLevel] :
         {std::pair{1, 1}, {9, 1}, {19, 1}, {20, 2}, {24, 2}, {69, 9}, {70, 9}}) {
        FightRoleModel fighter;
        fighter.initMonster(kind, monsterLevel);
        EXPECT_EQ(fighter.getSkills().front()->level(), skillLevel) << monsterLevel;
    }
}

TEST_F(FightModels, BuffsChangeTheCostOfActiveSkillsAndTheCooldownOnlyAtFirstReading) {
    const int active = skill(R"("type":2,"mpMax":2,"cd":2)"), passive = skill(R"("type":3,"mpMax":2,"cd":2)");
    start();
    FightRoleModel& owner = *left().frm;
    const SkillPtr spell = learnt(active, 1, &owner), trait = learnt(passive, 1, &owner);
    // This read fixes the cooldown of spell before any buff arrives. trait's cooldown is
    // deliberately left unread until the end; reading it here would make the last check pass for
    // the wrong reason.
    EXPECT_EQ(spell->cd(), 2);

    give(left(), "50_-3");
    give(left(), "81_1");
    // 2 - 3 would be -1. Unlike the cooldown, the cost follows buffs that come later.
    EXPECT_EQ(spell->mpMax(), 0) << "never below nothing";
    EXPECT_EQ(trait->mpMax(), 2);
    EXPECT_EQ(spell->cd(), 2) << "read before the buff came";
    EXPECT_EQ(learnt(active, 1, &owner)->cd(), 1);
    EXPECT_EQ(trait->cd(), 2);
}

TEST_F(FightModels, ASkillIsUsableWithTheMpForItWhenItHasCooledDownAndIsNotForbidden) {
    const int active = skill(R"("type":2,"mpMax":2,"cd":1)");
    start();
    FightRoleModel& owner = *left().frm;
    const SkillPtr spell = learnt(active, 1, &owner), blow = learnt(attack, 1, &owner);
    EXPECT_TRUE(learnt(active, 1)->canUse()) << "a skill on a screen";
    EXPECT_TRUE(spell->canUse());

    spell->useSkill();
    // A cooldown of 1 blocks the skill until two ticks have passed. The third tick, after it is
    // usable again, must leave codeTime at 0 and not push it below. useSkill() itself takes no MP
    // here, or the last reading would be false for want of it.
    for (const bool usable : {false, false, true}) {
        EXPECT_EQ(spell->canUse(), usable) << spell->codeTime;
        spell->tickRound();
    }
    EXPECT_EQ(spell->codeTime, 0);

    putBuff(left(), buff(R"("changeState":102)"), nullptr);
    EXPECT_FALSE(spell->canUse());
    EXPECT_TRUE(blow->canUse());
    // The forbidding buff has to go first, so that the next refusal can come from nothing but the
    // MP: 1 left against a cost of 2.
    owner.clearAllBuffs(false);
    owner.ownTeam->delMp(1);
    EXPECT_FALSE(spell->canUse());
}

TEST_F(FightModels, ASkillsTextNamesItsCooldownInTurns) {
    Lan::instance().setLan(Lan::kEnglish);
    const auto textOf = [&](int cd) {
        return learnt(skill(fmt::format(R"("cd":{},"str":{{"skill_desc":"Strikes twice"}})", cd)), 1)->getStr();
    };
    EXPECT_EQ(textOf(0), "Strikes twice");
    // The text counts one turn more than cd, so 2 reads as 3 turns, and a cd of 0 adds no line at
    // all.
    EXPECT_EQ(textOf(2), "Strikes twice\nCooldown: 3 turns");
}

TEST_F(FightModels, ABuffsAttributesGrowWithTheSkillOrTheRefinementThatGaveIt) {
    const int id = buff(R"("attId":{"atkR":"0.1","atkR_lvm":"0.02","atkV":"7.9"})");
    const SkillPtr skill = learnt(attack, 5);
    struct Case {
        SkillPtr fsmm;
        int cuilian;
        double atkR;
    };
    // The _lvm amount is multiplied by the skill's level if there is a skill, otherwise by
    // cuilian: 0.1 + 0.02 * 5 = 0.2 with the skill, even though cuilian is 3, and 0.16 without it.
    // Amounts are read as floats and summed as doubles, which is why the expected values widen
    // float literals.
    const Case cases[] = {{skill, 3, double{0.1f} + double{0.02f} * 5},
                          {nullptr, 3, double{0.1f} + double{0.02f} * 3},
                          {nullptr, 0, double{0.1f}}};
    for (const Case& test : cases) {
        BufferModel rage(id, nullptr, 0);
        rage.fsmm = test.fsmm;
        rage.cuilian = test.cuilian;
        EXPECT_DOUBLE_EQ(rage.getAtt()->atkR, test.atkR) << test.cuilian;
        EXPECT_EQ(rage.getAtt()->atkV, 7.9f);
        rage.cuilian = 10;
        EXPECT_DOUBLE_EQ(rage.getAtt()->atkR, test.atkR) << "kept from the first reading";
    }
    EXPECT_EQ(BufferModel(buff(), nullptr, 0).getAtt(), nullptr);

    // A formula is worked out with each buff's own values, so buffs of its row do not share what it gave.
    const int timed = buff(R"("attId":{"hpMaxR":"{lastTime}/4"})");
    // 4 / 4 = 1 and 8 / 4 = 2. lastTime is set before the first getAtt(), because the result is
    // kept from then on.
    BufferModel first(timed, nullptr, 0), second(timed, nullptr, 0);
    first.lastTime = 4;
    second.lastTime = 8;
    EXPECT_DOUBLE_EQ(first.getAtt()->hpMaxR, 1);
    EXPECT_DOUBLE_EQ(second.getAtt()->hpMaxR, 2);

    // An amount that is no number fails each buff that reads it, not only the first.
    const int faulty = buff(R"("attId":{"atkV":"7.9.1"})");
    for (int reading = 0; reading < 2; ++reading)
        EXPECT_THROW(BufferModel(faulty, nullptr, 0).getAtt(), FormatError) << reading;
}

TEST_F(FightModels, ABuffsClocks) {
    // The buff dates from round 4 and has an interval of 2, so it ticks at 6 and 8, which lie a
    // multiple of 2 after round 4.
    BufferModel poison(buff(R"("computeTime":2,"lastTime":1)"), nullptr, 4);
    std::vector<bool> ticks;
    for (const int round : {5, 6, 7, 8})
        ticks.push_back(poison.tickDamage(round));
    EXPECT_THAT(ticks, ElementsAre(false, true, false, true));

    EXPECT_TRUE(poison.tickLifeCycle(1));
    EXPECT_EQ(poison.lastTime, 0);
    // The extension raises the maximum as well, from 1 to 3. That is why the refresh after another
    // tick brings lastTime back to 3 and not to the row's 1.
    poison.addLastRound(2);
    poison.tickLifeCycle(1);
    poison.reFreshTime();
    EXPECT_EQ(poison.lastTime, 3);
    EXPECT_EQ(poison.maxLastTime, 3);
    EXPECT_EQ(poison.addRound, 4) << "nobody carries it";
}

TEST_F(FightModels, AHeldBackBuffNamesItsSkillsOrTheirKind) {
    const int active = skill(R"("type":2)");
    const auto settings = [&](std::string_view setAtt) { return BufferModel(buff(setAtt), nullptr, 0); };
    const BufferModel listed = settings(fmt::format(R"("setAtt":{{"useInSkills":[{}],"useInSkillType":1}})", active));
    EXPECT_TRUE(listed.isTmp());
    EXPECT_TRUE(listed.isUse(active));
    EXPECT_FALSE(listed.isUse(attack)) << "the list holds over the kind";

    const BufferModel byKind = settings(R"("setAtt":{"useInSkillType":1})");
    EXPECT_TRUE(byKind.isUse(attack));
    EXPECT_FALSE(byKind.isUse(active));
    EXPECT_FALSE(settings(R"("setAtt":{"speedV":1})").isTmp());

    start({hero({}, kFireHero)}, {hero()});
    // The condition is worked out against the fighter who would receive the buff. With no fighter
    // to ask, the answer is yes.
    const BufferModel forFire = settings(R"("setAtt":{"addTo":"this.frm.getAtkType()=AtkType.FIRE"})");
    EXPECT_TRUE(forFire.canAddToFrm(left().frm.get()));
    EXPECT_FALSE(forFire.canAddToFrm(right().frm.get()));
    EXPECT_TRUE(forFire.canAddToFrm(nullptr));
}

TEST_F(FightModels, AScriptsEmptySpecialTextIsAskedForAgain) {
    // The function counts its own calls in a global, so the returned text shows how often it was
    // asked: empty the first time, "45_2" the second.
    ScriptManager::instance().reader = [](const std::string& module) {
        return module == "damages.buff" ? R"(asked = 0
            function buff_special_900(buff)
                asked = asked + 1
                if asked == 1 then return '' end
                return '45_' .. asked
            end)"
                                        : "";
    };
    ScriptManager::instance().restart();
    installTable("config_buff", R"([{"id":900,"lastTime":2,"specialAction":"45_9"}])");
    const BufferModel buff(900, nullptr, 0);
    // The script's empty answer wins over the row's "45_9" and is not kept. Once a text with
    // content arrives it is kept: the third read gives "45_2" again, not "45_3".
    EXPECT_EQ(buff.specialAction(), "");
    EXPECT_EQ(buff.specialAction(), "45_2");
    EXPECT_EQ(buff.specialAction(), "45_2");
}

TEST_F(FightModels, ABuffsSpecialTextReadsTheBuffOnlyWhereItHasAFormula) {
    // Just the braces and the arithmetic after them are replaced: a lastTime of 3 makes 45_6, and
    // the second action, 7_1, passes through unchanged.
    const BufferModel worked(buff(R"("specialAction":"45_{lastTime}*2;7_1")"), nullptr, 0);
    EXPECT_EQ(worked.specialAction(), "45_6;7_1");
    const BufferModel plain(buff(R"("specialAction":"45_9")"), nullptr, 0);
    EXPECT_EQ(plain.specialAction(), "45_9");
}

TEST_F(FightModels, ASideGathersItsBonusesAsAttributes) {
    installTable("config_star", R"([{"id":1,"moreAtt":{"atkV":10}},{"id":2,"moreAtt":{"atkV":1,"hpMaxV":5}}])");
    installTable("config_equip", R"([{"id":7,"forgeAtt":{"defenceV":4}},{"id":8,"forgeAtt":""}])");
    installTable("config_guild", R"([{"id":1,"science":{"atkR":{"a":0.1,"b":0.01}}}])");
    TeamModel team;

    EXPECT_TRUE(team.installStar(JsonData()).isAbsent());
    EXPECT_TRUE(team.installStar(JsonData::object()).isAbsent());
    // Keys are star ids and values their levels, by which the row's amounts are multiplied: atkV
    // is 10 * 2 + 1 * 3 = 23 and hpMaxV is 5 * 3 = 15.
    EXPECT_EQ(team.installStar(JsonParse::decode(R"({"1":2,"2":3})")).ToJson(), R"({"atkV":23,"hpMaxV":15})");
    EXPECT_EQ(team.teamStar, R"({"1":2,"2":3})");

    // An empty text gives a present JSON null, while a list that yields no bonus gives an absent
    // value. Callers can tell the two apart.
    const JsonData none = team.installForgeMore("");
    EXPECT_TRUE(none.isPresent() && none.GetJsonType() == JsonType::Null);
    EXPECT_TRUE(team.installForgeMore(R"([{"i":"8"},{"i":""}])").isAbsent());
    // The same equipment counts as often as it is listed: 4 + 4 = 8. Id 8, whose forgeAtt is
    // empty, adds nothing.
    EXPECT_EQ(team.installForgeMore(R"([{"i":"7"},{"i":"8"},{"i":"7"}])").ToJson(), R"({"defenceV":8})");
    EXPECT_EQ(team.forgeAttEquips, R"([{"i":"7"},{"i":"8"},{"i":"7"}])");

    // science is JSON held inside a string and is decoded a second time. A bonus is a + b * lv,
    // here 0.1 + 0.01 * 3 = 0.13. speedV has no entry in the guild row and is dropped, as is the
    // name from the text that is kept.
    team.installGuildIconAndScience(
        JsonParse::decode(R"({"icon":5,"name":"Owls","science":"{\"atkR\":{\"lv\":3},\"speedV\":{\"lv\":2}}"})"));
    EXPECT_EQ(team.guildIcon, 5);
    EXPECT_EQ(team.guildSc.ToJson(), R"({"atkR":0.13})");
    EXPECT_EQ(team.guildScience, R"({"icon":5,"science":"{\"atkR\":{\"lv\":3},\"speedV\":{\"lv\":2}}"})");

    std::vector<double> attack, health;
    for (const auto& block : team.moreAtt) {
        attack.push_back(block->atkV + block->atkR + block->defenceV);
        health.push_back(block->hpMaxV);
    }
    // One block for each install that produced something, in the order of the calls; the empty
    // installs left no block behind.
    EXPECT_THAT(attack, ElementsAre(23, 8, 0.13));
    EXPECT_THAT(health, ElementsAre(15, 0, 0));
}

TEST_F(FightModels, ASideHandsItsBonusesToTheFightersOfEveryWave) {
    installTable("config_star", R"([{"id":1,"moreAtt":{"hpMaxV":100}}])");
    // Both patterns match 305, so their chances add up to 0.75. The entry without a chance and the
    // malformed one must not stop the others from being read.
    installTable("config_add_buff", R"([{"id":1,"my_buff_mianyi":"30[0-9]_0.25,30[0-9]_0.5,301,bad_0_1"}])");
    TeamModel team;
    team.fightRoles = {hero(), hero()};
    team.others = {{hero()}};
    team.fightRoles[1]->initHp = 0.5f;
    team.addBuffs = {1};
    team.installStar(JsonParse::decode(R"({"1":2})"));
    // Bonuses and starting HP are handed out here, so everything above has to be set first. The
    // star gives 100 * 2 on top of 1000 HP, and initHp is a share of that raised maximum: 0.5 *
    // 1200 = 600.
    team.init();

    EXPECT_EQ(team.totalOthers, 1);
    std::vector<double> hp;
    team.forEachFighter([&](FightRoleModel& fighter) {
        EXPECT_EQ(fighter.ownTeam.get(), &team);
        EXPECT_EQ(fighter.hpMax(), 1200);
        EXPECT_EQ(fighter.getBuffMianYiGaiLv(305), 0.75f);
        hp.push_back(fighter.currentHp);
    });
    EXPECT_THAT(hp, ElementsAre(1200, 600, 1200));
}

TEST_F(FightModels, ASidesMpStartsAsTheModeOrTheGameSaysAndStaysWithinTheBar) {
    struct Case {
        const char* constant;
        int initMp, mp;
    };
    // An initMp of -1 takes the constant, while 0 is a real choice and not a missing one. Without
    // the constant's row the side starts with 2, whatever initMp says.
    for (const Case& test : {Case{nullptr, 5, 2}, Case{"3", -1, 3}, Case{"3", 0, 0}, Case{"3", 6, 6}}) {
        tables().clearDic();
        if (test.constant)
            installTable("config_base", fmt::format(R"([{{"id":"fightInitMp","value":"{}"}}])", test.constant));
        TeamModel team;
        team.initMp = test.initMp;
        team.init();
        EXPECT_EQ(team.currentMp(), test.mp) << test.initMp;
    }

    TeamModel team;
    team.addMp(-5);
    EXPECT_EQ(team.currentMp(), 0);
    // Taking a negative amount adds MP, so the upper bound has to hold in delMp() too.
    team.delMp(-20);
    EXPECT_EQ(team.currentMp(), TeamModel::MAX_MP_BAR);
    // A count past the end of the gains 3, 4, 5 keeps giving the last of them.
    team.addMpNum = 6;
    EXPECT_EQ(team.getNextGetMp(), 5);
}

TEST_F(FightModels, ScriptsReachASidesAndASkillsWholeInterface) {
    start();
    ScriptState lua;
    installTable("config_guild", R"([{"id":1,"science":{"atkR":{"a":0.1,"b":0.01}}}])");
    TeamGroupVO guild;
    guild.icon = 12;
    guild.science = JsonParse::decode(R"({"atkR":{"lv":2}})");
    lua.setGlobal("fighter", forScript(left().frm.get()));
    lua.setGlobal("guild", toValue(&guild));
    // The guild arrives once as a record with science as an object and once as JSON with science
    // as text; both forms must work. Level 2 gives 0.12 and level 1 gives 0.11, and the later call
    // decides the icon.
    lua.run(R"(
        local team, skill = fighter.ownTeam, fighter:getSkills()[1]
        team:tick()
        team:installGuildIconAndScience(guild)
        team:installGuildIconAndScience(JsonMapper.ToObject('{"icon":13,"science":"{\\"atkR\\":{\\"lv\\":1}}"}'))
        skill:init()
        gains = table.concat(TeamModel.ADD_MP_NUM, ",")
        team:addMp(TeamModel.MAX_MP_BAR)
        team:delMp(team:getNextGetMp())
        mp = team.currentMp
        level = skill.level)");
    EXPECT_EQ(lua.global("gains").toText(), "3,4,5");
    EXPECT_EQ(lua.global("mp").toInt(), 5);
    EXPECT_EQ(lua.global("level").toInt(), 1);
    const TeamModel& team = *left().frm->ownTeam;
    EXPECT_EQ(team.guildIcon, 13);
    // Stops the test before the two reads from the end of the list, which would be out of range on
    // a shorter one.
    ASSERT_GE(team.moreAtt.size(), 2);
    EXPECT_DOUBLE_EQ(team.moreAtt.rbegin()[1]->atkR, 0.12);
    EXPECT_DOUBLE_EQ(team.moreAtt.back()->atkR, 0.11);
}

}  // namespace
}  // namespace velmora
