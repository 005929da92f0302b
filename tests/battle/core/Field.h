#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/core/AnimationLengths.h"
#include "battle/core/Battle.h"
#include "battle/core/FightListener.h"
#include "battle/core/hits/Hit.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/rules/Effects.h"
#include "player/records/AttributeSet.h"
#include "support/InstallTable.h"

namespace velmora {

/// A fight between plain fighters, with rows that each test makes up as it goes. Rows are given as the members of a
/// JSON object. A fighter has 1000 HP, 100 attack and speed 100, never misses, and its attack lasts 0.8 s.
class Field : public testing::Test, public FightListener {
protected:
    using Fighter = RoleStateMachine;

    static constexpr int kPlainHero = 1, kFireHero = 2, kIceHero = 3;

    Field() {
        installTable("config_base", R"([{"id":"kezhi","value":"2_3_0.25,3_2_-0.25"},
            {"id":"monsterLevelGrowth","value":"1,2,3"},{"id":"fightInitMp","value":"2"}])");
        installTable("config_level", R"([{"id":1,"hg":1}])");
        installTable("config_att", R"([{"id":1,"hpMaxV":1000,"atkV":100,"speedV":100,"hitV":1}])");
        installTable("config_hero", R"([
            {"id":1,"model":"doll/doll","modelScale":1,"hpHeight":100,"attrType":1,"sex":1},
            {"id":2,"model":"doll/doll","modelScale":1,"hpHeight":100,"attrType":2,"sex":2},
            {"id":3,"model":"doll/doll","modelScale":1,"hpHeight":100,"attrType":3,"sex":2}])");
        animationLengths::install(JsonParse::decode(R"({"doll":{"attack7":0.8,"run7":0.5}})"));
        attack = skill();
    }

    /// Installs a row and gives its id. Later members hold over the defaults.
    int row(std::string_view table, std::string_view defaults, std::string_view members) {
        JsonData json = JsonParse::decode(fmt::format("{{{}}}", defaults));
        for (const auto& [column, value] : JsonParse::decode(fmt::format("{{{}}}", members)).members())
            json.set(column, value);
        json.set("id", ++lastId_);
        installTable(table, JsonData::array({json}).ToJson());
        return lastId_;
    }
    int buff(std::string_view members = "") {
        return row("config_buff", R"("lastTime":3,"computeTime":1,"type":1,"group":2,"superPose":-2)", members);
    }
    int damage(std::string_view members = "") { return row("config_damage", R"("skillAtkR":1)", members); }
    /// A normal attack on one enemy whose blow falls at 0.4 s.
    int skill(std::string_view members = "", std::string_view display = "") {
        const int blow = row("config_skill_display", fmt::format(R"("damageId":{})", damage()), display);
        return row("config_skill",
                   fmt::format(R"("type":1,"action":"attack7","target":2,"targetNum":1,"displayId":"0.4_{}")", blow),
                   members);
    }

    static void boost(FightRoleModel& fighter, std::string_view attributes) {
        fighter.addAtt(toAttributeBlock(JsonParse::decode(fmt::format("{{{}}}", attributes))).get(), AttSource::Base);
    }

    std::shared_ptr<FightRoleModel> hero(std::vector<int> skills = {}, int type = kPlainHero) {
        auto record = std::make_shared<UserHeroVO>();
        record->heroType = type;
        record->breakThrough = 1;
        for (const int id : skills.empty() ? std::vector{attack} : skills)
            record->skills.set(std::to_string(id), 1);
        auto fighter = std::make_shared<FightRoleModel>();
        fighter->initHero(record);
        fighter->addAtt(tables().attDic.at(1).get(), AttSource::Base);
        return fighter;
    }
    Wave heroes(int count) {
        Wave wave;
        std::generate_n(std::back_inserter(wave), count, [&] { return hero(); });
        return wave;
    }
    /// `aiRows` are the members of its AI rows, which use the plain attack unless they say otherwise.
    std::shared_ptr<FightRoleModel> monster(std::string_view members = "", std::vector<std::string> aiRows = {""}) {
        std::vector<int> aiIds;
        for (const std::string& ai : aiRows)
            aiIds.push_back(row("config_monsterAI",
                                fmt::format(R"("condition":"0","maxNumber":99,"weight":1,"skillId":{})", attack), ai));
        const int id = row("config_monster",
                           fmt::format(R"("model":"doll/doll","modelScale":1,"attId":1,"size":80,"AIIds":"{}")",
                                       fmt::join(aiIds, ",")),
                           members);
        auto fighter = std::make_shared<FightRoleModel>();
        fighter->initMonster(tables().monsterDic.at(id), 1);
        return fighter;
    }

    /// Opens a fight. Fighters are numbered from 10 on the left and from 20 on the right.
    void start(Wave leftWave, Wave rightWave, BattleSetup setup = {}, std::vector<Wave> laterWaves = {}) {
        setup.teamLeft = std::make_shared<TeamModel>();
        setup.teamRight = std::make_shared<TeamModel>();
        setup.teamLeft->fightRoles = std::move(leftWave);
        setup.teamRight->fightRoles = std::move(rightWave);
        setup.teamRight->others = std::move(laterWaves);
        int number = 10;
        setup.teamLeft->forEachFighter([&](FightRoleModel& fighter) { fighter.fightIndexId = number++; });
        number = 20;
        setup.teamRight->forEachFighter([&](FightRoleModel& fighter) { fighter.fightIndexId = number++; });
        setup.recorder = this;
        battle = std::make_unique<Battle>(std::move(setup));
        while (battle->phase() != Battle::Phase::Fighting)
            battle->advance();
        heard.clear();
    }
    void start(int leftCount = 1, int rightCount = 1) { start(heroes(leftCount), heroes(rightCount)); }

    Fighter& left(int index = 0) const { return *battle->leftRoles().at(index); }
    Fighter& right(int index = 0) const { return *battle->rightRoles().at(index); }
    static std::vector<double> hpOf(const Fighters& side) {
        std::vector<double> hp;
        for (const Fighter* fighter : side)
            hp.push_back(std::round(fighter->frm->currentHp * 100) / 100);
        return hp;
    }
    std::vector<double> leftHp() const { return hpOf(battle->leftRoles()); }
    std::vector<double> rightHp() const { return hpOf(battle->rightRoles()); }

    /// Puts a new buff with that special action on the fighter, and gives its id.
    int give(Fighter& carrier, std::string_view action, Fighter* source = nullptr) {
        const int id = buff(fmt::format(R"("specialAction":"{}")", action));
        putBuff(carrier, id, causedBy(source ? source : &carrier, &carrier));
        return id;
    }
    /// One blow of the attacker's first skill, by a new damage row.
    void strike(Fighter& attacker, Fighter& target, std::string_view members = "") {
        attacker.frm->selectSkill = attacker.frm->getSkills().front();
        doWithDamage(target, causedBy(&attacker, &target, attacker.frm->selectSkill), damage(members));
    }

    /// Steps until it holds, and gives the number of steps.
    int stepUntil(const std::function<bool()>& holds) {
        int steps = 0;
        for (; !holds(); ++steps) {
            if (steps > 5000) throw StateError("It never comes to pass");
            battle->step();
        }
        return steps;
    }
    void beginTurn(Fighter& fighter) {
        fighter.ActionAgain();
        stepUntil([&] { return battle->model.waitingfor() == &fighter; });
    }
    /// Gives the fighter a turn out of order and plays it automatically.
    void playTurn(Fighter& fighter) {
        fighter.frm->_autoUseSkill = true;
        beginTurn(fighter);
        stepUntil([&] { return battle->model.waitingfor() != &fighter; });
    }

    /// How many numbers the work draws.
    int drawsOf(const std::function<void()>& work) {
        battle->random.reseed(1);
        work();
        const float next = battle->random.unit();
        FightRandom fresh(1);
        int draws = 0;
        while (fresh.unit() != next)
            ++draws;
        return draws;
    }

    void logStateChange(Fighter& fighter, RoleStateNames state) override {
        heard.push_back(fmt::format("{} {}", fighter.frm->fightIndexId, nameOf(state)));
    }
    void logSelectOneSkillAndTarget(const Fighter& fighter) override {
        heard.push_back(
            fmt::format("{} picks {}", fighter.frm->fightIndexId, fighter.frm->selectTarget->frm->fightIndexId));
    }
    void logLeftChangeAuto(bool isOn) override { heard.push_back(isOn ? "auto on" : "auto off"); }

    int attack = 0;
    std::unique_ptr<Battle> battle;
    /// What a record would hold.
    std::vector<std::string> heard;

private:
    int lastId_ = 100;
};

}  // namespace velmora
