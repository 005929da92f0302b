/*
 * Shows one good of the first hunt's shop and sells it after a confirmation. installData keeps the
 * good in jd, and showBought takes its count from the model's gotDict. After a purchase the model
 * has new counts, so the cell refreshes itself and asks the controller to redraw the points.
 */
#include "activities/hunt/TreasureHuntRender.h"

#include "activities/draws/DrawAwards.h"
#include "activities/hunt/TreasureHuntController.h"
#include "activities/hunt/TreasureHuntModel.h"
#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "foundation/text/Lan.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {

VELMORA_COMPONENT(TreasureHuntRender);

void TreasureHuntRender::init() {
    // The handler is added once in init and reads jd at the touch, so a cell given another good
    // sells that one.
    object().getOrAdd<Button>().onClick.add(bind(this, &TreasureHuntRender::OnBuy));
}

void TreasureHuntRender::installData(const JsonData& good, bool) {
    jd = good;
    ItemRender& icon = component<ItemRender>("ir");
    icon.initWithVO(drawAwards::goodsOf(good));
    icon.SetLabel(good["count"].toText());
    // A rune of the shop is rolled when it is bought, so its tip tells only its name.
    if (ItemType(good["type"].toInt()) == ItemType::rune) {
        drawAwards::showNameTip(icon);
    } else {
        icon.AddEquipTips();
    }
    label("Label_limit").setText("");
    label("Label_cost").setText(fmt::format("{} : {}", lan("UI_label_honor"), good["cost"].toInt()));
    // This reads jd, so it must follow the assignment above.
    showBought();
}

void TreasureHuntRender::showBought() {
    const auto& bought = TreasureHuntModel::instance().gotDict;
    const auto found = bought.find(jd["idx"].toInt());
    // A good with no entry in gotDict has not been bought yet. With a "buy" of 5, the button stays
    // active up to count 4 and is disabled at 5.
    count = found == bought.end() ? 0 : found->second;
    object().require<Button>().setInteractable(count < jd["buy"].toInt());
}

void TreasureHuntRender::OnBuy() {
    const std::string name = component<ItemRender>("ir").itemName;
    const Callback buy = bind(this, [this] {
        TreasureHuntModel::instance().doActivityShopAward(jd["idx"].toInt(), TreasureHuntModel::kHunt,
                                                          bind(this, [this] {
                                                              // The points to spend stand outside this cell, so
                                                              // the open screen is told to redraw them.
                                                              TreasureHuntController::instance().UpdateEnableScore();
                                                              showBought();
                                                          }));
    });
    // The message states how many may still be bought: a "buy" of 5 with 2 bought leaves 3.
    MessageBox::showMessage(lan("UI_buyPointShopItem", jd["cost"].toInt(), name, jd["buy"].toInt() - count),
                            MessageBox::kOk, buy);
}

}  // namespace velmora
