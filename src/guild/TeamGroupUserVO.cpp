/*
 * Maps the member record's JSON fields and turns its shop text into a list of offers on demand.
 */
#include "guild/TeamGroupUserVO.h"

#include "foundation/json/JsonMapper.h"

namespace velmora {

// Parsing once also keeps the same offers between calls, so a sold mark set on one lasts as long
// as this record.
const ShopList& TeamGroupUserVO::GetShopItems() {
    if (!offers_) offers_ = ShopVO::listOf(JsonMapper::ToObject(shopItems)["items"]);
    return *offers_;
}

void TeamGroupUserVO::describe(Members<TeamGroupUserVO>& members) {
    VELMORA_FIELDS(members, uid, guildId, boss_damage, boss_rank, lastJuanXian, juanxianZhi, todayJuanXian, refreshTime,
                   todayRmbRefreshTimes, shopItems);
    members.property("data", &TeamGroupUserVO::data,
                     [](TeamGroupUserVO& self, const JsonData& value) { self.data = parsedIfText(value); });
    members.property("boss", &TeamGroupUserVO::boss,
                     [](TeamGroupUserVO& self, const JsonData& value) { self.boss = parsedIfText(value); });
}

}  // namespace velmora
