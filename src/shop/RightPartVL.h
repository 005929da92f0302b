#pragma once

#include <array>
#include <string>

#include "common/items/ItemVO.h"
#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

struct config_equip;
struct config_lottery;

/// The draw panel: one kind of summon with its poster, a draw of one and of ten, the draw's animation, the reveal of
/// the best quality drawn and the tiles of what came; and the card of a piece of equipment. Its host drives it.
class RightPartVL : public View {
public:
    RightPartVL();

    /// Finds the parts and binds the buttons. Once.
    void init();
    void installData(const config_lottery& cl);
    void installHaibao(const config_lottery& cl);
    void installEquip(const config_equip& ce);
    /// 1 draws once, and 2 ten times.
    void buy(int type);
    void PlayEffect(int type);
    void PlayEffectBomb(int quality);

    void installGuanggao(const config_lottery&) {}
    void LabelDesc() {}
    void changeEquip() {}
    void ReviewOtherAward() {}
    void ShowReview(int) {}
    void destory() {}

    /// What the summon screen does with it: sets it up for the row of the summon table, with the screen's common
    /// settings, the prices and the finest piece that the row can forge on its card.
    void host(int lotteryId);

    Row<config_lottery> _cl;
    JsonData _common;
    JsonData awards;
    /// False from the start of a draw's animation until its last tile is placed.
    bool isCanClick = true;
    /// The host's, after each draw that the server has granted.
    Callback onDrawn;

    static void describe(Members<RightPartVL>& members);

private:
    Routine ShowItem();
    void dismiss();
    SceneObject& part(std::string_view name) const;

    /// The reveals by quality, from 1.
    std::array<std::string, 3> effects_;
    bool isInitialised_ = false;
};

}  // namespace velmora
