/*
 * Drives the panel that rewards a player for following the social page. Init wires the buttons and
 * fills the slots under ItemParent from the likeFBPageAward constant, a JSON array. OnConcern
 * unlocks the claim by setting isConcerned_, and OnGetAwards passes the claim to FacebookModel
 * only after that. The flag lives in the view, so a new view starts with the claim locked.
 */
#include "social/page/FacebookView.h"

#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageText.h"
#include "social/page/FacebookController.h"
#include "social/page/FacebookModel.h"

namespace velmora {
namespace {

constexpr int kIconDepth = 3;

void showAward(SceneObject& slot, const JsonData& award) {
    const int id = award["id"].toInt();
    ItemRender::CreateWithTypeID(slot, id, kIconDepth, ItemType::item).SetLabel(award["count"].toText());
    // The icon and count are drawn by now, so an id that itemDic lacks only goes without its
    // tooltip.
    const auto item = tables().itemDic.find(id);
    if (!item) return;
    auto& button = slot.require<Button>();
    button.onPress = [&slot, item] { Tooltips::ShowTips(slot, item->str(), TipsDirection::Above); };
    button.onRelease = &Tooltips::HideTips;
}

}  // namespace

void FacebookView::Init() {
    onClick("btn_close", [] { FacebookController::instance().HideShare(); });
    onClick("btn_concern", &FacebookView::OnConcern);
    onClick("btn_get", &FacebookView::OnGetAwards);
    showAwards();
}

// Checked at each update, so the claim button is disabled once facebookLike turns nonzero, without
// a callback from the claim.
void FacebookView::onUpdate() {
    if (UserModel::instance().facebookLike != 0) button("btn_get").setInteractable(false);
}

void FacebookView::showAwards() {
    const JsonData awards = JsonMapper::ToObject(tables().constant("likeFBPageAward"));
    // The template's slots set the limit: with two awards, slots 0 and 1 are filled and the rest
    // hidden, while awards beyond the last slot are not shown.
    for (SceneObject* slot : object("ItemParent").children()) {
        const int index = slot->siblingIndex();
        slot->setActive(index < awards.Count());
        if (slot->isActiveSelf()) showAward(*slot, awards[index]);
    }
    grid("ItemParent").reposition();
}

void FacebookView::OnConcern() {
    PlatformInterface::instance().facebookLikePage();
    isConcerned_ = true;
    button("btn_concern").setEnabled(false);
    sprite("btn_concern").setSprite("an01");
    sprite("btn_get").setSprite("an02");
}

void FacebookView::OnGetAwards() {
    if (!isConcerned_) return MessageText::AddMessageText(lan("UI_facebook_msg"));
    FacebookModel::instance().GetLikeFBPageAward();
}

}  // namespace velmora
