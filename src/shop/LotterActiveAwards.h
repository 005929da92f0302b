#pragma once

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

struct config_lottery;

/// The exchange of a summon's currency for goods, which the server prices and refuses.
class LotterActiveAwards : public View {
public:
    /// `exchange` holds "moneyId", the currency, and "goods", each with the "id" of an item and its "price";
    /// `common` holds "coinTex", the currency's picture. Both are needed before `Init`.
    void setDescriptions(JsonData exchange, JsonData common);
    /// For the goods of the summon row's exchange.
    void Init(const config_lottery& cl);

    static void describe(Members<LotterActiveAwards>& members);

private:
    void buildList();

    Ref<SceneObject> _grid, _render, _scroll;
    int lotteryId_ = 0;
    JsonData _exchange, _common;
    std::string str_exchange;
};

}  // namespace velmora
