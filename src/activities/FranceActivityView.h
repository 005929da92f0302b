#pragma once

#include <string>

#include "foundation/json/JsonData.h"
#include "player/UserModel.h"
#include "screen/View.h"

namespace velmora {

/// The card flip: the board with its normal and special draws, the areas with their awards, the shop and the rules.
/// A draw plays its effect in steps: a line fills, the large card turns to the card drawn, then the board's card.
class FranceActivityView : public View {
public:
    void Init();
    void UpdateMain();
    void UpdateArea();
    void UpdateShop();
    /// 0 normal, 1 charge, 2 unlock.
    void UpdateCardsStatus(int kind);
    void OnUpdate(float value);
    void ShowCard();
    void OnReturn();
    void userChange(UserChangeType type);

    /// The armed special draw: 0 none, 1 charge, 2 unlock.
    int getCardType = 0;
    /// The line sprite that the running effect fills.
    std::string type;

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    SceneObject& card(int position) const;
    std::string faceOf(int position) const;
    void setDrawButtons(bool enabled);
    void armBoard(int kind);
    void showCount();
    void showCharges();
    void onNormalDraw();
    void onChargeDraw();
    void onUnlockDraw();
    void onPickCard(int position);
    void afterDraw(int kind);
    void turnOver();
    void plainStep();
    void lineStep();
    void drawShopCell(int index);
    void buyShopItem(int index);

    JsonData jd;
    /// The result that the running effect shows: a copy, so that nothing that clears the model's takes it away.
    JsonData drawn_;
};

}  // namespace velmora
