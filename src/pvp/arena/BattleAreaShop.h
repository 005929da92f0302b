#pragma once

#include <memory>
#include <string>

#include "screen/View.h"

namespace velmora {

struct ShopVO;

/// The goods that arena tokens buy, their renewal, and a paid refresh.
class BattleAreaShop : public View {
public:
    void Init();
    /// Shows the goods of the model, and restarts the countdown to their renewal.
    void UpdateShopItems();

    /// "{0}:{1:00}:{2:00}" below a day; whole hours at a day; whole days beyond.
    static std::string countdownOf(int seconds);

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    void select(std::shared_ptr<ShopVO> goods);
    void closeDetail();
    void OnBuy();
    void OnRefresh();
    void OnReturn();

    std::shared_ptr<ShopVO> curr_selected;
    std::string shop_cd;
    double _interval = -1;
    bool _start = false;
    int _cd = 0;
    /// Whether leaving showed again a screen that waited beneath.
    bool return_show_before = false;
};

}  // namespace velmora
