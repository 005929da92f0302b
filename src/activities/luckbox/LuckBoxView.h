#pragma once

#include <optional>

#include "foundation/json/JsonData.h"
#include "player/UserModel.h"
#include "screen/View.h"

namespace velmora {

struct LuckVO;

/// What the chest's prices come to.
namespace luckBoxPrice {
/// The next single opening: 0 while free ones are left, and none once the price list has run out.
std::optional<int> one(const LuckVO& luck, const JsonData& settings);
/// All the closed boxes at once: the next prices for those that are not free, as far as the list goes, discounted and
/// rounded down as the server does.
int all(const LuckVO& luck, const JsonData& settings);
/// The boxes that are still closed.
int closedBoxes(const LuckVO& luck);
}  // namespace luckBoxPrice

/// The lucky chest: sixteen prizes over sixteen boxes, the chest's level, and the ways to open and reset it.
class LuckBoxView : public View {
public:
    void Init();

    /// The chest's general settings: the discount, the prices and the price of a reset.
    JsonData cfg_luck;
    /// Closing brought back the screen that was open before.
    bool return_show_before = false;

protected:
    void onDestroy() override;

private:
    void showLevelAndPrices();
    void showPrizes();
    void showBoxes();
    void showWonMarks();
    void showEverything();
    void showDiamonds();

    void openBox(int number);
    void OnOpenAll();
    void OnReset();
    void OnBack();
    void userChange(UserChangeType type);
};

}  // namespace velmora
