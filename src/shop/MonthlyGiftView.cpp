#include "shop/MonthlyGiftView.h"

#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "foundation/util/SelfAnalyze.h"
#include "mainpage/MainPageController.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/list/UIList.h"
#include "shop/LotteryModel.h"
#include "shop/PayUtil.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "MonthlyGift/MonthlyGift";
constexpr int kMonthly = 1, kWeekly = 2, kDaily = 3;

/// The tall chests, which carry the pack's name on them.
bool isNamedChest(std::string_view icon) {
    return icon == "diamond/libao_03" || icon == "diamond/libao_04" || icon == "diamond/libao_05" ||
           icon == "diamond/libao_06";
}

std::string priceText(const config_rechargeGift& pack) {
    return "[b]" + CT::FrTxtReplace(lan("UI_format_money", numberText(pack.money)));
}

std::string_view limitKey(int limitType) {
    switch (limitType) {
        case kDaily: return "UI_dailyTimes";
        case kWeekly: return "UI_weeklyTimes";
        case kMonthly: return "UI_monthlyTimes";
        default: return "UI_allTimes";
    }
}

JsonData awardsOf(const config_rechargeGift& pack) {
    return pack.awards.empty() ? JsonData::array() : JsonMapper::ToObject(pack.awards);
}

}  // namespace

int packsLeft(const config_rechargeGift& pack) {
    const JsonData& counts = LotteryModel::instance().jdGift;
    const std::string id = std::to_string(pack.id);
    if (!counts.IsObject() || !counts.Contains(id)) return pack.limit;
    return pack.limit - counts[id]["got"].toInt();
}

bool isOrderOfPack(std::string_view orderId, int packId) {
    const auto parts = text::split(orderId, '_');
    return parts.size() == 5 && parts.front() == PayConst::MONTHLY_LIBAO && tryParseInt(parts.back()) == packId;
}

VELMORA_COMPONENT(MonthlyGiftRender);
VELMORA_COMPONENT(MonthlyGiftView);

// The controller.

MonthlyGiftController& MonthlyGiftController::instance() {
    static MonthlyGiftController controller;
    return controller;
}

void MonthlyGiftController::Show() {
    if (isOpen(_view)) return;
    MainPageController::instance().hideMainPage();
    _view = openScreen<MonthlyGiftView>(kTemplate);
    _view->Init();
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void MonthlyGiftController::Hide() {
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kTemplate);
    MainPageController::instance().showMainPage(true);
}

bool MonthlyGiftController::isShowing() const {
    return isOpen(_view);
}

// A pack's cell.

void MonthlyGiftRender::init() {
    initSelectCallBack();
    label("Sprite_sellOut/Label").setText(lan("UI_mystery_shop_sellout"));
}

void MonthlyGiftRender::installData(const int& packId, bool) {
    cfg = tables().rechargeGift.at(packId);
    Picture& icon = picture("baoxiang");
    icon.setImage(ResUtil::getIconTexture(cfg->icon));
    const bool named = isNamedChest(cfg->icon);
    show("baoxiang/label_name", named);
    if (named) label("baoxiang/label_name").setText(lan(fmt::format("UI_monthlyGift_name_{}", cfg->id)));
    label("label_buy").setText(priceText(*cfg));
    label("label_desc").setText(cfg->name());
    label("label_limit").setText(lan(limitKey(cfg->limitType), cfg->limit));
    label("label_times").setText(fmt::format("{}/{}", packsLeft(*cfg), cfg->limit));
    show("Sprite_sellOut", packsLeft(*cfg) < 1);
}

// The screen.

void MonthlyGiftView::Init() {
    if (has("btn_return/label_btn")) label("btn_return/label_btn").setText(lan("UI_common_btn_0"));
    onClick("btn_return", [] { MonthlyGiftController::instance().Hide(); });
    label("label_title").setText(lan("UI_limitGift"));
    hide("PopUp_info");
    onClick("PopUp_info/btn_close", [this] { hide("PopUp_info"); });
    installData();
    LotteryModel::instance().OnRechargeSuccess.add(bind(this, &MonthlyGiftView::OnBuySucess));
}

void MonthlyGiftView::installData() {
    auto& list = component<UIList>("Scroll View");
    list.onSelect(this, &MonthlyGiftView::OnRenderSelected);
    LotteryModel::instance().getUserGiftData(bind(this, [this] {
        std::vector<int> packs;
        for (const auto& pack : tables().rechargeGift.rows())
            packs.push_back(pack->id);
        component<UIList>("Scroll View").show(std::move(packs));
    }));
}

void MonthlyGiftView::OnRenderSelected(MonthlyGiftRender& cell) {
    cfg = cell.cfg;
    jdAwards = awardsOf(*cfg);
    button("PopUp_info/btn_buy").setInteractable(packsLeft(*cfg) > 0);
    show("PopUp_info");

    const bool named = isNamedChest(cfg->icon);
    show("PopUp_info/bg2", named);
    show("PopUp_info/bg1", !named);
    const std::string layout = named ? "PopUp_info/bg2/" : "PopUp_info/bg1/";
    label(layout + (named ? "Label_desc2" : "Label_desc")).setText(cfg->desc());
    picture(layout + (named ? "Texture_icon2" : "Texture_icon")).setImage(ResUtil::getIconTexture(cfg->icon));
    label(layout + "Label_t").setText(lan("UI_buyGift"));
    label(layout + (named ? "Label_name2" : "Label_name")).setText(cfg->name());
    if (named) label(layout + "Label_name3").setText(lan(fmt::format("UI_monthlyGift_name_{}", cfg->id)));

    label("PopUp_info/btn_buy/Label").setText(priceText(*cfg) + "  " + lan("UI_BuyGift"));
    onClick("PopUp_info/btn_buy", &MonthlyGiftView::Buy);
    UpdateAwards();
}

void MonthlyGiftView::UpdateAwards() {
    SceneObject& grid = object("PopUp_info/AwardsRoot/Grid");
    for (SceneObject* icon : grid.children()) {
        icon->setActive(false);
        icon->setParent(nullptr);
        icon->destroy();
    }
    for (const auto& award : recordsOf<ItemVO>(jdAwards)) {
        const ItemVO& entry = *award;
        ItemRender& icon = ItemRender::CreateWithDepth(grid, 0, entry);
        const auto item = tables().itemDic.find(entry.id);
        icon.SetLabel((item ? item->name() : std::string{}) + " x" + std::to_string(entry.count));
        icon.AddEquipTips();
    }
    component<ScrollView>("PopUp_info/AwardsRoot/Scroll View").resetPosition();
    grid.require<Grid>().reposition();
}

void MonthlyGiftView::Buy() {
    if (!cfg) return;
    const int packId = cfg->id;
    PlatformInterface::instance().pay(
        float(cfg->money), PayConst::MONTHLY_LIBAO,
        [packId](const std::string& payForm) {
            SelfAnalyze::trackEvent("flow", "rechargeSuccess");
            SelfAnalyze::trackEvent("flow", fmt::format("rechargeSuccess{}_{}", PayConst::MONTHLY_LIBAO, packId));
            LotteryModel::instance().commitUserPay(payForm, 0);
        },
        packId);
}

void MonthlyGiftView::OnBuySucess() {
    installData();
    // Only the pack whose purchase was credited shows its awards; a purchase from elsewhere shows none here.
    const auto credited = cfg;
    if (!credited || !isOrderOfPack(LotteryModel::instance().creditedOrderId, credited->id)) return;
    LotteryModel::instance().getUserGiftData(bind(this, [this, credited] {
        const JsonData awards = awardsOf(*credited);
        GetSomethingView::showAwards([&] {
            GoodsList goods;
            for (const auto& award : recordsOf<ItemVO>(awards))
                goods.emplace_back(*award);
            return goods;
        }());
        if (cfg == credited && packsLeft(*credited) < 1) button("PopUp_info/btn_buy").setInteractable(false);
    }));
}

void MonthlyGiftView::onDestroy() {
    LotteryModel::instance().OnRechargeSuccess.remove(bind(this, &MonthlyGiftView::OnBuySucess));
}

}  // namespace velmora
