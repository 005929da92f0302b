/*
 * Runs the announcement as one routine: it lays out portraits and separators, waits for the flight
 * to end, then starts the flashes and the name together and holds the picture for a while. The
 * parts are copies of templates within the view, placed by a fixed step from left to right.
 */
#include "battle/scene/field/HeroRelationShipShowView.h"

#include "foundation/config/rows/FighterRows.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr int kStep = 92;
constexpr float kFirstSeparatorX = -42;
constexpr Vec3 kApproach{-39, 74, 0};
constexpr float kFlightSeconds = 0.3f, kFlashSeconds = 0.3f, kNameSeconds = 0.4f, kHoldSeconds = 1.2f;
constexpr float kNameStartX = -1000;

// Lays a copy of the picture one depth above the portrait, which grows to three times its size
// while it fades from 0.8 to nothing.
void flash(SceneObject& portrait) {
    SceneObject& echo = SceneObject::create("flash", &portrait);
    const auto& original = portrait.require<Picture>();
    auto& picture = echo.add<Picture>();
    picture.setImage(original.image());
    picture.setSize(original.size());
    picture.uvRect = original.uvRect;
    picture.setDepth(original.depth() + 1);
    picture.setAlpha(0.8f);
    TweenScale::begin(echo, kFlashSeconds, {3, 3, 1});
    TweenAlpha::begin(echo, kFlashSeconds, 0);
}

}  // namespace

Routine HeroRelationShipShowView::installRelations(Row<config_hero_relationship> ch) {
    addSeparator(kFirstSeparatorX);
    std::vector<Ref<SceneObject>> portraits;
    for (const std::string& heroId : text::split(ch->heroIds, ',')) {
        portraits.emplace_back(flyIn(heroId, int(portraits.size())));
        // Three heroes stand at 0, 92 and 184, with separators at -42, 50, 142 and 234.
        addSeparator(kFirstSeparatorX + float(kStep * portraits.size()));
    }
    // All flights start together and last equally long, so the first portrait can speak for the
    // rest. There must be at least one.
    co_await until([&] { return !portraits.front()->require<TweenPosition>().isEnabled(); });

    for (const auto& portrait : portraits)
        flash(*portrait);
    showName(ch->name(), int(portraits.size()));
    co_await seconds(kHoldSeconds);
}

void HeroRelationShipShowView::addSeparator(float x) {
    addCopyOf("Sprite_splitBar").setLocalPosition({x, 0});
}

SceneObject& HeroRelationShipShowView::flyIn(const std::string& heroId, int index) {
    SceneObject& portrait = addCopyOf("Texture");
    const Vec3 place{float(kStep * index), 0};
    // Neighbours come from opposite sides: the portrait at 0 starts at (-39, 74), and the one at
    // 92 starts at (131, -74).
    portrait.setLocalPosition(index % 2 == 0 ? place + kApproach : place - kApproach);
    TweenPosition::begin(portrait, kFlightSeconds, place).ease = Ease::In;

    auto& picture = portrait.require<Picture>();
    picture.setImage(ResUtil::getIconTexture("HeroIcon/s_" + heroId));
    picture.setAlpha(0.1f);
    TweenAlpha::begin(portrait, kFlightSeconds, 1).ease = Ease::Out;
    return portrait;
}

void HeroRelationShipShowView::showName(std::string name, int heroCount) {
    Label& title = label("Label_heroRelationShip_name");
    SceneObject& holder = title.object();
    title.setText(std::move(name));
    // In a mirrored view the name is mirrored once more, so that it stays readable.
    if (object().localScale().x < 0) holder.setLocalScale({-1, 1, 1});
    holder.setActive(true);

    const float y = holder.localPosition().y;
    // For three heroes this gives (276 + 36) / 2 - 46 = 110.
    const int x = (kStep * heroCount + 36) / 2 - kStep / 2;
    holder.setLocalPosition({kNameStartX, y});
    TweenPosition::begin(holder, kNameSeconds, {float(x), y}).ease = Ease::BounceIn;
}

}  // namespace velmora
