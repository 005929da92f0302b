/*
 * Turns the entries of a shop's list into offers, and an offer into the goods that its icon draws.
 * The type of the offer decides which kind of goods is built.
 */
#include "shop/ShopVO.h"

#include "foundation/json/JsonMapper.h"
#include "player/records/RuneVO.h"
#include "player/records/UserEquipVO.h"

namespace velmora {

ShopList ShopVO::listOf(const JsonData& entries) {
    return recordsOf<ShopVO>(entries);
}

Goods ShopVO::ConvertItemVO(const ShopVO& shopVO) {
    if (shopVO.type == ItemType::equip) {
        // A piece carries its base attributes besides its level, which a plain `ItemVO` is not
        // given here.
        auto piece = std::make_shared<UserEquipVO>();
        piece->equipType = shopVO.changeID;
        piece->level = shopVO.level;
        piece->baseAtt = shopVO.baseAtt;
        return piece;
    }
    if (shopVO.type == ItemType::rune) {
        // The offer's one-letter fields go over under the same names, and `changeID` becomes `t`.
        return std::make_shared<RuneVO>(RuneVO{.t = shopVO.changeID,
                                               .l = shopVO.l,
                                               .p = shopVO.p,
                                               .s = shopVO.s,
                                               .m = shopVO.m,
                                               .f = shopVO.f,
                                               .e = shopVO.e});
    }
    // Any other type needs no more than its type, row and level.
    return ItemVO{.type = shopVO.type, .id = shopVO.changeID, .level = shopVO.level};
}

void ShopVO::describe(Members<ShopVO>& members) {
    VELMORA_FIELDS(members, id, type, changeID, count, level, have, price, saleOff, consume, baseAtt);
    VELMORA_FIELDS(members, s, p, l, m, f, e, str, attIds, index, maxLevel);
}

}  // namespace velmora
