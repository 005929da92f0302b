#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/items/Goods.h"
#include "foundation/json/JsonData.h"

namespace velmora {

struct ShopVO;
using ShopList = std::vector<std::shared_ptr<ShopVO>>;

/// One offer of any shop. It is bought by its position in its list.
struct ShopVO {
    int id = 0;
    ItemType type = ItemType::item;
    int changeID = 0;  ///< The row in the table of that type.
    int count = 0;
    int level = 0;
    int have = 0;       ///< 1 while on sale; in the arena shop, the purchases left.
    std::string price;  ///< The currency (1 is diamonds), "_", the amount, and perhaps "_" and another icon.
    int saleOff = 0;    ///< Unless 0, the tenths of the amount that it costs.
    int consume = 0;    ///< The arena shop's price.
    std::string baseAtt;
    // As in `RuneVO`.
    int s = 0, p = 0, l = 0;
    JsonData m, f, e;
    // Sent, but of no use here.
    std::string str, attIds;
    int index = 0, maxLevel = 0;

    static ShopList listOf(const JsonData& entries);
    /// What its icon shows, without the count.
    static Goods ConvertItemVO(const ShopVO& shopVO);

    static void describe(Members<ShopVO>& members);
};

}  // namespace velmora
