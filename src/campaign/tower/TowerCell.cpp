/*
 * Dresses one door of the map, which is reused for whatever its cell holds after each rebuild.
 * `showContents` has to come first, as it clears what earlier calls and animations left behind;
 * the other methods then change single features on top of it.
 */
#include "campaign/tower/TowerCell.h"

#include "campaign/tower/SkyTowerVO.h"
#include "campaign/tower/TowerMap.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tween/Tweens.h"

namespace velmora {
namespace {

using namespace tower;

constexpr std::array kCardSlots{"buff_1", "buff_2", "buff_3"};
/// By rarity, and by kind of building.
constexpr std::array kCardSprites{"kalan", "kazi", "kacheng"};
constexpr std::array kBuildingSprites{"slt_huixue", "slt_fuwen", "slt_yingxiong", "slt_jineng"};
constexpr Vec3 kIconPosition{0, -15}, kBuildingPosition{0, -13}, kFadePunch{10, 40, 10};
constexpr float kPrizeScale = 0.75f;

}  // namespace

VELMORA_COMPONENT(TowerCell);

void TowerCell::showContents(const JsonData& contents) {
    const auto type = CellType(contents["type"].toInt());
    const bool isFight = type == CellType::Fight, isBuilding = type == CellType::Building;
    object().setActive(true);
    // The fade is stopped before the alpha is restored, or it could go on changing it. The glide
    // of the icon is stopped below for the same reason, before its position is set.
    if (auto* fade = object().get<TweenAlpha>()) fade->setEnabled(false);
    object().require<Widget>().setAlpha(1);
    // Drops the handler that belongs to the previous contents; `InitCell` adds the new one.
    button("bg").onClick.clear();

    show("power", isFight);
    label("label_lv").setText(isFight ? contents["udata"]["zhanli"].toText() : "");
    const std::vector<int> cards = isFight ? cardsOf(contents) : std::vector<int>();
    for (std::size_t slot = 0; slot < kCardSlots.size(); ++slot) {
        show(kCardSlots[slot], slot < cards.size());
        // Card 17500 is purple, index 1, and so gets `kazi`. Cards beyond the three slots are not
        // drawn.
        if (slot < cards.size()) sprite(kCardSlots[slot]).setSprite(kCardSprites[int(rarityOf(cards[slot]))]);
    }

    if (auto* glide = icon().get<TweenPosition>()) glide->setEnabled(false);
    icon().setActive(isFight || isBuilding);
    icon().setLocalScale(Vec3::all(1));
    icon().setLocalRotation({});
    icon().setLocalPosition(isBuilding ? kBuildingPosition : kIconPosition);
    // Building ids count from 1, so id 3 takes the entry at index 2. An id outside 1 to 4 makes
    // `at` throw.
    sprite("icon").setSprite(isBuilding ? kBuildingSprites.at(std::size_t(contents["buildid"].toInt() - 1))
                                        : "slt_zhanqi_01");
}

void TowerCell::showOpen(bool isOpen) {
    sprite("bg").setSprite(isOpen ? "slt_men_02" : "slt_men_03");
    // `showContents` leaves the tint alone, so a reused door keeps its old one until this method
    // or `showPassed` sets it.
    sprite("icon").setColor(isOpen ? Color::white() : Button::kDisabledColor);
    show("tw", isOpen);
}

void TowerCell::showFlag() {
    sprite("icon").setSprite("slt_zhanqi_02");
}

void TowerCell::showPrize() {
    sprite("icon").setSprite("baoxiang");
    icon().setLocalScale(Vec3::all(kPrizeScale));
}

// Turns a dressed door into one already taken. The icon's sprite is kept, so the player's door
// still shows the flag or the pending prize that `InitCell` chose.
void TowerCell::showPassed(bool isPlayerHere) {
    sprite("bg").setSprite("slt_men_01");
    icon().setActive(isPlayerHere);
    sprite("icon").setColor(Color::white());
    label("label_lv").setText("");
    hide("power");
    for (const char* slot : kCardSlots)
        hide(slot);
}

void TowerCell::fadeOut(float seconds) {
    TweenAlpha::begin(object(), seconds, 0);
    TweenPunch::begin(icon(), seconds, kFadePunch);
}

}  // namespace velmora
