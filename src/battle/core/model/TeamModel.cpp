/*
 * Collects a side's bonuses before a fight, hands them to its fighters, and keeps the shared MP
 * while the fight runs. The install calls turn talents, forged pieces and guild science into
 * attribute blocks in moreAtt, and init passes those blocks to the fighters of each wave, so they
 * must be installed before it. During the fight addAction counts actions and feeds addMp, which
 * keeps the MP within its bar.
 */
#include "battle/core/model/TeamModel.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/HeroRelationship.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "player/records/AttributeSet.h"
#include "player/records/TeamGroupVO.h"

namespace velmora {
namespace {

// An amount of 5 with a factor of 3 adds 15 to whatever earlier rows left under the same name.
void addScaled(JsonData& sums, const std::string& attributesJson, int factor) {
    for (const auto& [name, amount] : JsonMapper::ToObject(attributesJson).members())
        sums.set(name, attributeValue(sums[name]) + amount.toDouble() * factor);
}

void grantBonds(const Wave& wave) {
    for (const HeroRelationship& bond : HeroRelationship::within(wave))
        for (const auto& [heroType, buffIds] : bond.heroBuffIds)
            for (const int buffId : buffIds)
                for (const auto& fighter : wave)
                    if (fighter->isHero(heroType))
                        fighter->addBuffer(newBuff(buffId, nullptr, 0), nullptr);
}

/// Each fighter's time alive, times its own damage and that of itself and all who outlast it.
double waveScore(Wave wave, bool weakestFirst) {
    constexpr int kGuessedLiveTime = 12;
    // The wave is a copy, so sorting leaves the team's own order alone. The loop below starts from
    // the back. With lives of 2 and 5 and damages of 10 and 20, weakestFirst gives 5 * (20 + 20) +
    // 2 * (10 + 30) = 280, and the other order gives 2 * (10 + 10) + 5 * (20 + 30) = 290.
    std::ranges::stable_sort(wave, {}, [&](const auto& fighter) {
        return fighter->getLiveTime(kGuessedLiveTime) * (weakestFirst ? 1 : -1);
    });
    double score = 0, dpsFromHere = 0;
    for (auto fighter = wave.rbegin(); fighter != wave.rend(); ++fighter) {
        dpsFromHere += (*fighter)->getdps();
        score += (*fighter)->getLiveTime(kGuessedLiveTime) * ((*fighter)->getdps() + dpsFromHere);
    }
    return score;
}

}  // namespace

JsonData TeamModel::installStar(const JsonData& star) {
    if (star.Count() < 1) return {};
    teamStar = star.ToJson();
    JsonData sums = JsonData::object();
    for (const auto& [id, level] : star.members())
        addScaled(sums, tables().starDic.at(parseInt(id))->moreAtt, level.toInt());
    AddTowerAtt(sums);
    return sums;
}

JsonData TeamModel::installForgeMore(const std::string& equips) {
    forgeAttEquips = equips;
    if (equips.empty()) return JsonData(JsonType::Null);
    JsonData sums = JsonData::object();
    for (const JsonData& piece : JsonMapper::ToObject(equips).elements()) {
        if (const std::string kind = piece["i"].toText(); !kind.empty())
            addScaled(sums, tables().equipDic.at(parseInt(kind))->forgeAtt, 1);
    }
    // Pieces without a kind were passed over, so a list of nothing else installs no block.
    if (sums.Count() == 0) return {};
    AddTowerAtt(sums);
    return sums;
}

void TeamModel::installGuildIconAndScience(const TeamGroupVO& guild) {
    const std::string science = guild.science.isPresent() ? guild.science.ToJson() : "";
    installGuildIconAndScience(JsonData::object({{"icon", guild.icon}, {"science", science}}));
}

void TeamModel::installGuildIconAndScience(const JsonData& guild) {
    guildIcon = guild["icon"].toInt();
    const JsonData kept =
        guild.Count() > 2 ? JsonData::object({{"icon", guild["icon"]}, {"science", guild["science"]}}) : guild;
    guildScience = kept.ToJson();
    guildSc = scienceAttributes(parsedIfText(guild["science"]));
    AddTowerAtt(guildSc);
}

// Blocks pile up here, so installing the same bonus twice counts it twice. Attributes that yield
// no block add nothing.
void TeamModel::AddTowerAtt(const JsonData& attributes) {
    if (auto block = toAttributeBlock(attributes)) moreAtt.push_back(std::move(block));
}

void TeamModel::init() {
    initWave(fightRoles);
    for (const Wave& wave : others)
        initWave(wave);
    totalOthers = int(others.size());
    // An initMp of 0 is a real choice and starts the side empty, while 12 would be cut to 8.
    if (const auto usual = tables().findConstant("fightInitMp"))
        _currentMp = std::clamp(initMp >= 0 ? initMp : parseInt(*usual), 0, MAX_MP_BAR);
}

void TeamModel::initWave(const Wave& wave) {
    for (const auto& fighter : wave) {
        fighter->ownTeam = this;
        for (const int id : addBuffs)
            addBuffMianYi(*fighter, tables().addBuffDic.at(id)->my_buff_mianyi);
        for (const auto& block : moreAtt)
            fighter->addAtt(block.get(), AttSource::Base);
        // This comes after the blocks above, so the share is of the raised maximum: 0.5 of 2000
        // gives 1000. An initHp of 0 leaves the HP alone.
        if (fighter->initHp > 0) fighter->currentHp = fighter->hpMax() * fighter->initHp;
    }
    grantBonds(wave);
}

void TeamModel::addBuffMianYi(FightRoleModel& frm, std::string_view mianyi) {
    // An entry without exactly two fields is skipped, and amounts for the same key add up.
    for (const RuleText& entry : RuleText::of(mianyi).split(','))
        if (entry.fieldCount() == 2) frm.buffMianYi[entry[0].text()] += entry[1].toFloat();
}

void TeamModel::forEachFighter(const std::function<void(FightRoleModel&)>& visit) const {
    for (const auto& fighter : fightRoles)
        visit(*fighter);
    for (const Wave& wave : others)
        for (const auto& fighter : wave)
            visit(*fighter);
}

int TeamModel::getNextGetMp() const {
    return ADD_MP_NUM[std::clamp(addMpNum, 0, int(ADD_MP_NUM.size()) - 1)];
}

bool TeamModel::addAction() {
    if (++currentAction < MAX_ACTION_BAR) return false;
    // The gain is read before addMpNum goes up; the other way round, the first gain would be 4
    // instead of 3.
    addMp(getNextGetMp());
    currentAction = 0;
    ++addMpNum;
    return true;
}

void TeamModel::addMp(int mp) {
    // Limiting the change first keeps the sum from overflowing: at 6 MP, a gain of two billion
    // becomes 8, the sum 14 and the result 8.
    _currentMp = std::clamp(_currentMp + std::clamp(mp, -MAX_MP_BAR, MAX_MP_BAR), 0, MAX_MP_BAR);
}

void TeamModel::refreshMP() const {
    if (fightRoles.empty()) return;
    // The first fighter speaks for the whole side, and until it has a state machine nothing is
    // shown.
    if (const FightRoleModel& first = *fightRoles.front(); first.isLeft && first.rsm)
        first.rsm->observer().mpChanged(*this);
}

double TeamModel::getTeamRealFightScore(bool min) const {
    double score = waveScore(fightRoles, min);
    for (const Wave& wave : others) {
        const double part = waveScore(wave, min);
        log::debug("other:{:.0f}", part);
        score += part;
    }
    return score;
}

}  // namespace velmora
