#pragma once

#include "player/UserModel.h"
#include "screen/View.h"
#include "shop/ShopVO.h"
#include "shop/VIPModel.h"

namespace velmora {

class Toggle;

/// Four shops on four tabs: the lucky shop that the server opens now and then, the diamond shop's fixed goods, and the
/// mystery and equipment shops, which the server restocks at set times and, for diamonds, on demand.
class MysteryShopView : public View {
public:
    static constexpr int kLucky = 0, kMystery = 1, kEquipment = 2, kDiamond = 3;
    /// What the mine panel asks for: the equipment shop, with the way back to the mine.
    static constexpr int kFromMine = 3;

    /// Binds the widgets and chooses the first tab. In lucky mode only the lucky shop shows while it is open, and the
    /// way back leaves the player where they were. Called again when a shop restocks itself, which keeps the way back
    /// that the first call set.
    void Init(int toggleIndex, bool isLucky);
    void InitList(int type);

    void OnRefresh();
    void OnRefreshEquipShop();
    void OnAddRmb();
    void OnAddCoin();
    void OnClickReturn();
    void userChange(UserChangeType type);

    int toggleIndex = kMystery;
    bool isLucky = false;
    /// Opened from the mine panel.
    bool isMine = false;
    /// The last allowances read for the paid refreshes.
    Allowance result, resultEquip;

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    enum class WayBack { MainPage, Mine, Beneath };

    Toggle& tab(int type) const;
    void chooseTab(int type);
    void showTab(int type);
    void showShopkeeper(int type);
    void showCurrencies();
    void showRefreshCost(const Allowance& allowance);

    void showCell(SceneObject& cell, const ShopVO& goods, int type, int index);
    void showSoldOut(SceneObject& cell);
    void drawDiamondShop();
    void buy(int type, int index, const std::string& name);
    void bought(int type, int index, const JsonData& data);
    void offerRefresh(bool isEquipment);
    void countDown();

    /// The model's list drawn last, or null on the diamond tab.
    const ShopList* items = nullptr;
    ShopList itemsd;
    /// A restocking fetch is under way.
    bool _lock = false;
    bool isInitialised_ = false;
    WayBack wayBack_ = WayBack::MainPage;
};

}  // namespace velmora
