/*
 * Keeps the player's climb, sends the tower's requests and works out what a hero gains from its
 * buildings. FinishBabelFloor and ChoseBuff are filled from dataMisc, so a choice must be stored
 * there before the call. Replies update userBabel, and the award lists where there are awards,
 * before the callback runs, so a callback may read the new state. A request that brings the full
 * record, such as GetUserBabelData, has to succeed before climb() can be used.
 */
#include "campaign/tower/SkyTowerModel.h"

#include <fmt/format.h>

#include "battle/scene/FightController.h"
#include "campaign/result/FightResultController.h"
#include "common/rewards/AwardList.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "lineup/FightParterModel.h"
#include "net/Post.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

using tower::Building;

constexpr int kTrainedLevel = 40, kTrainedBreakThrough = 5, kTrainedEvolveGrade = 6;
constexpr int kTopRuneLevel = 15;

// Empty rune places are passed over, so the result can be shorter than the hero's own list.
RuneList perfectedRunes(const UserHeroVO& hero) {
    RuneList runes;
    for (const auto& worn : hero.GetRunes()) {
        if (!worn) continue;
        const auto& rune = runes.emplace_back(worn->copy());
        rune->l = kTopRuneLevel;
        // The trip through text gives the copy JSON of its own, so that setting "v" below cannot
        // reach the rune the hero wears.
        rune->m = JsonMapper::ToObject(worn->m.ToJson());
        // The row's key joins the two fields: an s of 2 and an a of 5 take the greatest value from
        // row "2_5".
        rune->m.set("v", tables().runesMainAtt.at(fmt::format("{0}_{1}", rune->s, rune->m["a"].toText()))->maxVal);
    }
    return runes;
}

// Builds a new object rather than changing the hero's. A mastered skill takes the level of its row
// in skillDic, whatever level the hero had reached.
JsonData skillsOf(const UserHeroVO& hero, bool mastered) {
    JsonData skills = JsonData::object();
    for (const auto& [id, level] : hero.skills.members())
        skills.set(id, mastered ? JsonData(tables().skillDic.at(parseInt(id))->level) : level);
    return skills;
}

}  // namespace

SkyTowerModel& SkyTowerModel::instance() {
    return perPlayer<SkyTowerModel>();
}

SkyTowerVO& SkyTowerModel::climb() const {
    if (!userBabel) throw NullError("The tower's record is not loaded");
    return *userBabel;
}

// Puts another record in place, so a reference taken from climb() earlier should not be used after
// a reply.
void SkyTowerModel::takeRecord(const JsonData& data) {
    userBabel = recordIn<SkyTowerVO>(data);
}

// Works on the record already loaded: historyPass and maxfloor keep their values when the reply
// leaves them out, whereas userdata is replaced each time.
void SkyTowerModel::takeProgress(const JsonData& data) {
    climb().userdata = data["userdata"];
    if (data.Contains("historyPass")) climb().historyPass = data["historyPass"].toInt();
    if (data.Contains("maxfloor")) climb().maxfloor = data["maxfloor"].toInt();
}

// Overwrites both lists, so awards that have not been taken by then can no longer be read from
// here.
void SkyTowerModel::collectAwards(const JsonData& data) {
    UserModel::instance().doWithAward(data);
    runeAwards = data["awards"];
    delAwards = data["del"];
}

void SkyTowerModel::GetUserBabelData(Callback cb) {
    post(ActionConfig::USERBABEL_GETUSERBABELDATA, {}, [this, cb](const Response& reply) {
        takeRecord(reply.data);
        cb();
    });
}

void SkyTowerModel::FinishBabelFloor(int win, const std::string& mp, const std::string& enemyhp,
                                     const std::string& herohp, Callback cb) {
    const WebForm fields{{"win", win},
                         {"level", dataMisc.level},
                         {"floor", dataMisc.floor},
                         {"boxid", dataMisc.boxid},
                         {"buildtype", dataMisc.buildtype},
                         {"mp", mp},
                         {"enemyhp", enemyhp},
                         {"herohp", herohp},
                         {"heroid", dataMisc.heroid},
                         {"fightlog", FightController::instance().takeFightLog()}};
    post(ActionConfig::USERBABEL_FINISHBABELFLOOR, fields, fightReportOptions(), [this, cb](const Response& reply) {
        collectAwards(reply.data);
        // A reply with userdata at its top level carries progress only; without it the whole
        // record is expected.
        if (reply.data.Contains("userdata"))
            takeProgress(reply.data);
        else
            takeRecord(reply.data);
        cb();
    });
}

void SkyTowerModel::RefreshBabel(Callback cb) {
    post(ActionConfig::USERBABEL_REFRESHBABEL, {}, [this, cb](const Response& reply) {
        takeRecord(reply.data);
        FightController::instance().currFightType = FightType::SkyTower;
        FightParterModel& lineUp = FightParterModel::instance();
        for (const Unit& unit : lineUp.selectHeros())
            lineUp.Remove(*unit);
        cb();
    });
}

void SkyTowerModel::ChangeBabelLevel(Callback cb) {
    post(ActionConfig::USERBABEL_CHANGEBABELLEVEL, {}, [this, cb](const Response& reply) {
        takeRecord(reply.data);
        cb();
    });
}

void SkyTowerModel::ChoseBuff(Callback cb) {
    post(ActionConfig::USERBABEL_CHOSEBUFF, {{"buffid", dataMisc.buffid}}, [this, cb](const Response& reply) {
        takeProgress(reply.data);
        cb();
    });
}

void SkyTowerModel::GetLevelAward(Callback cb) {
    post(ActionConfig::USERBABEL_GETLEVELAWARD, {}, [this, cb](const Response& reply) {
        collectAwards(reply.data);
        if (reply.data.Contains("userdata"))
            climb().userdata = reply.data["userdata"];
        else
            takeRecord(reply.data);
        cb();
    });
}

GoodsList SkyTowerModel::GetMergeAwards() const {
    return mergeAwards(delAwards, runeAwards);
}

GoodsList SkyTowerModel::takeAwards() {
    return mergeAwards(std::exchange(delAwards, {}), std::exchange(runeAwards, {}));
}

// The main character comes straight from the line-up, without the buildings' improvements. Others
// are copied first, and their skills and runes are worked out from the owned hero, so that the
// changes land on the copy and not in the roster.
std::shared_ptr<UserHeroVO> SkyTowerModel::GetChangeUserHeroVO(int heroId) const {
    if (heroId == unitType::kMainCharacter) return FightParterModel::instance().role2hero();
    const auto owned = RoleMercenaryModel::instance().hero(heroId);
    if (!owned) return nullptr;

    const auto hero = owned->copy();
    hero->skills = skillsOf(*owned, IsAddedBuff(heroId, Building::Skill));
    if (IsAddedBuff(heroId, Building::Runes)) hero->myRune = perfectedRunes(*owned);
    // These replace the hero's own values outright, whatever they were.
    if (IsAddedBuff(heroId, Building::Level)) {
        hero->lv = kTrainedLevel;
        hero->breakThrough = kTrainedBreakThrough;
        hero->evolveLv = kTrainedEvolveGrade;
    }
    return hero;
}

bool SkyTowerModel::IsAddedBuff(int heroId, Building buildid) const {
    // Checked first because climb() would throw; without a record no hero counts as improved.
    if (!userBabel) return false;
    const auto names = [&](std::string_view kind) {
        return text::contains(climb().userdataJson()["stunt"][kind].toText(), std::to_string(heroId));
    };
    switch (buildid) {
        case Building::Runes: return names("runes");
        case Building::Level: return names("level");
        case Building::Skill: return names("skill");
        default: return false;
    }
}

}  // namespace velmora
