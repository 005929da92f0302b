/*
 * Decodes the lists packed as text in the climb's `userdata`; each getter goes through
 * `userdataJson` again, so nothing decoded is kept here.
 */
#include "campaign/tower/SkyTowerVO.h"

#include <fmt/format.h>

#include "campaign/tower/SkyTowerModel.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {

JsonData SkyTowerVO::userdataJson() const {
    return parsedIfText(userdata);
}

CarriedHp SkyTowerVO::GetDieHerosHp() const {
    return parseCarriedHp(userdataJson()["herohp"].toText());
}

CarriedHp SkyTowerVO::GetEnemyHp() const {
    const SkyTowerModel::Choice& choice = SkyTowerModel::instance().dataMisc;
    // The colon ends the key, so level 1, floor 2, box 1 gives `1_2_1:`, which cannot match an
    // entry that begins `1_2_10:`. What follows the key is the list to parse; with no match the
    // result is empty.
    const std::string key = fmt::format("{0}_{1}_{2}:", choice.level, choice.floor, choice.boxid);
    for (const std::string& entry : text::split(userdataJson()["enemyhp"].toText(), ';'))
        if (entry.starts_with(key)) return parseCarriedHp(entry.substr(key.size()));
    return {};
}

void SkyTowerVO::describe(Members<SkyTowerVO>& members) {
    VELMORA_FIELDS(members, level, gotAwards, uid, maxLevel, todayResetTime, historyPass, data, userdata, refreshnum,
                   maxfloor);
}

std::vector<int> cardsOf(const JsonData& holder) {
    std::vector<int> ids;
    for (const std::string& id : text::withoutEmpty(text::split(holder["buff"].toText(), ',')))
        ids.push_back(parseInt(id));
    return ids;
}

}  // namespace velmora
