#include "campaign/expedition/ExpeditionVO.h"

#include "foundation/json/JsonMapper.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr int kFirstEnemyIndex = 20;

std::vector<std::string> column(const JsonData& level, std::string_view name) {
    return text::split(level["udata"][name].toText(), ',');
}

}  // namespace

std::vector<ExpeditionLevel::Monster> ExpeditionLevel::monsters() const {
    const auto ids = column(entry_, "monsterId"), levels = column(entry_, "level");
    std::vector<Monster> monsters;
    for (std::size_t slot = 0; slot < ids.size(); ++slot)
        if (const int id = tryParseInt(ids[slot]).value_or(0); id > 0)
            monsters.push_back({id, parseInt(levels.at(slot)), int(slot), kFirstEnemyIndex + int(monsters.size())});
    return monsters;
}

int ExpeditionLevel::slotCount() const {
    return int(column(entry_, "monsterId").size());
}

double ExpeditionLevel::score() const {
    const JsonData score = entry_["score"];
    return score.isPresent() ? score.toDouble() : 0;
}

const JsonData& ExpeditionVO::jsonData() const {
    if (_data.isAbsent()) _data = JsonMapper::ToObject(data);
    return _data;
}

const JsonData& ExpeditionVO::jsonTmpData() const {
    if (_tmpData.isAbsent()) _tmpData = JsonMapper::ToObject(tmpData);
    return _tmpData;
}

CarriedHp ExpeditionVO::GetDieHerosHp() const {
    return parseCarriedHp(jsonTmpData()["dieHeros"].toText());
}

CarriedHp ExpeditionVO::GetEnemyHp() const {
    return parseCarriedHp(jsonTmpData()["enemyHeros"].toText());
}

void ExpeditionVO::advanceTo(const ExpeditionVO& later) {
    historyPass = later.historyPass;
    times = later.times;
    tmpData = later.tmpData;
    _tmpData = {};
}

void ExpeditionVO::describe(Members<ExpeditionVO>& members) {
    VELMORA_FIELDS(members, uid, times, historyPass, data, tmpData, del);
}

}  // namespace velmora
