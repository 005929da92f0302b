/*
 * Fills a panel with one cell for each good on offer, showing the currency held against the price.
 * setDescriptions has to run before Init, because Init ends in buildList, which reads both
 * records. A successful exchange runs buildList again, so the held amount on the cells follows the
 * spending.
 */
#include "shop/LotterActiveAwards.h"

#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageText.h"
#include "shop/LotteryModel.h"

namespace velmora {
namespace {

constexpr int kIconDepth = 10;
constexpr float kIconScale = 0.8f;
constexpr Vec3 kIconPlace{-149, 125, 0};

}  // namespace

VELMORA_COMPONENT(LotterActiveAwards);

void LotterActiveAwards::setDescriptions(JsonData exchange, JsonData common) {
    _exchange = std::move(exchange);
    _common = std::move(common);
}

void LotterActiveAwards::Init(const config_lottery& cl) {
    lotteryId_ = cl.id;
    str_exchange = lan("UI_exchange");
    _scroll = object("Scroll View");
    _render = object("render");
    _grid = object("Grid");
    label("label_title").setText(str_exchange);
    Button& close = button("btn_close1");
    // Clearing first leaves one handler on the button, however often Init runs on this panel.
    close.onClick.clear();
    close.onClick.add(bind(this, [this] { object().setActive(false); }));
    buildList();
}

void LotterActiveAwards::buildList() {
    SceneObject& cells = *_grid;
    cells.destroyChildren();
    // Read once for the whole list: with 30 held and a price of 50 the cell says "30/50".
    const int held = UserModel::instance().GetItemsCount(_exchange["moneyId"].toInt());
    const auto coin = ResUtil::getOtherTexture(_common["coinTex"].toText());
    for (const JsonData& good : _exchange["goods"].elements()) {
        SceneObject& cell = _render->clone(&cells);
        // Each clone is switched on explicitly, so the template itself may stay hidden.
        cell.setActive(true);
        findNamed(cell, "label_good").require<Label>().setText(tables().itemDic.at(good["id"].toInt())->name());
        findNamed(cell, "tex_coin").require<Picture>().setImage(coin);
        findNamed(cell, "label_num").require<Label>().setText(fmt::format("{0}/{1}", held, good["price"].toInt()));
        findNamed(cell, "Label").require<Label>().setText(str_exchange);
        ItemRender& icon = ItemRender::CreateWithTypeID(cell, good["id"].toInt(), kIconDepth, ItemType::item);
        icon.object().setLocalPosition(kIconPlace);
        icon.object().setLocalScale(Vec3::all(kIconScale));
        icon.AddEquipTips();
        Button& get = findNamed(cell, "btn_get_one").require<Button>();
        get.onClick.clear();
        // The id is captured by value, since `good` is a loop reference that has ended by the time
        // of a click.
        get.onClick.add(bind(this, [this, id = good["id"].toInt()] {
            LotteryModel::instance().ExchangeItem(lotteryId_, id, bind(this, [this] {
                                                      buildList();
                                                      MessageText::AddMessageText(lan("UI_buy_sucess"));
                                                  }));
        }));
    }
    // The grid is arranged after the loop, once the cells exist; then the scroll returns to its
    // start, which also happens after an exchange.
    cells.require<Grid>().reposition();
    _scroll->require<ScrollView>().resetPosition();
}

void LotterActiveAwards::describe(Members<LotterActiveAwards>& members) {
    members.inherit<Component>();
}

}  // namespace velmora
