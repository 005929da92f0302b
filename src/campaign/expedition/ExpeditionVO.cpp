/*
 * Reads the expedition's levels and the run's state out of the JSON texts in the record. Each text
 * is parsed on first use and the result kept, so whoever replaces a text must also drop its parsed
 * form.
 */
#include "campaign/expedition/ExpeditionVO.h"

#include "campaign/MonsterSlots.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Members.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr int kFirstEnemyIndex = 20;

}  // namespace

std::vector<ExpeditionLevel::Monster> ExpeditionLevel::monsters() const {
    const JsonData udata = entry_["udata"];
    std::vector<Monster> monsters;
    // Indices follow the order of the monsters found, not their slots: two monsters in slots 0 and
    // 2 get 20 and 21. Recorded wounds are looked up by these numbers, so the order must not
    // change.
    for (const MonsterSlot& slot : monsterSlots(udata["monsterId"].toText(), udata["level"].toText()))
        monsters.push_back({slot.id, slot.level, slot.slot, kFirstEnemyIndex + int(monsters.size())});
    return monsters;
}

int ExpeditionLevel::slotCount() const {
    return int(text::split(entry_["udata"]["monsterId"].toText(), ',').size());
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
    // Without this, `jsonTmpData` would go on returning the earlier wounds and mp. `data` is not
    // replaced, so its parsed form stays.
    _tmpData = {};
}

void ExpeditionVO::describe(Members<ExpeditionVO>& members) {
    VELMORA_FIELDS(members, uid, times, historyPass, data, tmpData, del);
}

}  // namespace velmora
