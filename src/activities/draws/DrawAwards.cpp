/*
 * Turns award entries into icons with tips, and reads and words the rank bands and the player's
 * own place. show builds the goods through goodsOf, then picks the full tip or the name tip.
 * bandText relies on bandOf, so the text and the rank check read a band alike.
 */
#include "activities/draws/DrawAwards.h"

#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/records/RuneVO.h"

namespace velmora::drawAwards {
namespace {

constexpr int kTipFontSize = 25, kTipSpacing = 2;
constexpr float kTouchSize = 88;

}  // namespace

Goods goodsOf(const JsonData& award) {
    if (ItemType(award["type"].toInt()) != ItemType::rune) return recordIn<ItemVO>(award);
    auto rune = std::make_shared<RuneVO>();
    // The rune is built from the award's own id and level, with its attributes as text; a missing
    // "attIds" leads show to the name tip.
    rune->t = award["id"].toInt(), rune->l = award["level"].toInt(), rune->i = 1;
    rune->a = award["attIds"].toText();
    return rune;
}

void show(ItemRender& icon, const JsonData& award) {
    icon.initWithVO(goodsOf(award));
    const bool isRune = ItemType(award["type"].toInt()) == ItemType::rune;
    icon.SetLabel(isRune ? "" : "X" + CT::FormatMoney(award["count"].toInt()));
    if (!isRune || !award["attIds"].toText().empty()) return icon.AddEquipTips();
    showNameTip(icon);
}

void showNameTip(ItemRender& icon) {
    SceneObject& object = icon.object();
    // An icon that already has a button keeps its touch area; otherwise a square collider is sized
    // for it.
    if (!object.get<Button>()) object.getOrAdd<BoxCollider>().size = {kTouchSize, kTouchSize, 0};
    Button& button = object.getOrAdd<Button>();
    button.setInteractable(true);
    button.onClick.clear();
    // The handler holds a Ref and tests it, since a touch may come after the icon is gone. Reading
    // itemName at the touch gives the name of the goods shown then.
    button.onClick.add([ref = Ref<ItemRender>(&icon)] {
        if (!ref) return;
        Tooltips::ShowTips(ref->object(), ref->itemName + "\n ??? ", TipsDirection::AboveWide, kTipFontSize,
                           kTipSpacing, true, true);
    });
}

// "4-10" gives 4 to 10, and "7" gives 7 to 7. A second part that is no number gives hi 0, which
// holds reads as open.
Band bandOf(const std::string& rankneed) {
    const auto parts = text::split(rankneed, '-');
    Band band;
    band.lo = parts.empty() ? 0 : tryParseInt(parts[0]).value_or(0);
    band.hi = parts.size() < 2 ? band.lo : tryParseInt(parts[1]).value_or(0);
    return band;
}

std::string bandText(const std::string& rankneed) {
    const auto parts = text::split(rankneed, '-');
    // "1-1" is shortened to "1" before the open band is tested.
    if (parts.size() >= 2 && parts[0] == parts[1]) return parts[0];
    if (bandOf(rankneed).hi != 0) return rankneed;
    return lan("UI_rankTen");
}

void showOwnRank(Label& label, int rank) {
    // A rank of 0 is worded as unranked, unlike -1, which writes nothing.
    if (rank == -1) return;
    label.setText(rank == 0 ? lan("UI_unBeRank") : lan("UI_luckyTurn_myRank", rank));
}

}  // namespace velmora::drawAwards
