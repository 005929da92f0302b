/*
 * Plays the spinning card of a new hero and calls back when it has gone. `Init` sets the pictures
 * and starts a tween that does nothing but lower the speed in `val`; the turning itself happens
 * frame by frame in `onUpdate`. Once the lowest speed is reached and the card comes round to the
 * front, it stops, shakes, lingers and closes. `readAhead` works without a card and names the same
 * pictures through the same helpers, so the two must be changed together.
 */
#include "common/rewards/GetHeroEffect.h"

#include <cmath>

#include "foundation/config/ConfigManager.h"
#include "foundation/time/TimeDelayUtil.h"
#include "platform/base/Text.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Image.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

// The card starts at about 56 degrees a frame and ends at about 4.
constexpr float kFirstSpeed = 3200, kLastSpeed = 240, kSlowingSeconds = 1.7f;
/// Degrees a frame for each unit of speed.
constexpr float kDegreesPerSpeed = 0.017453292f;
constexpr float kFacingTolerance = 10;
constexpr Vec3 kShake{5, 20, 5};
constexpr float kShakeSeconds = 1, kLingerSeconds = 0.6f;
/// The card's scale in its template, at which its frame and rank are drawn: neither is stretched.
constexpr float kCardScale = 1.3f;
constexpr std::string_view kFrame = "frame_gold";

std::string faceOf(int heroId) {
    return fmt::format("HeroIcon/{}_c", heroId);
}

std::string rankOf(const config_hero& hero) {
    return fmt::format("iconx_{}", hero.rank);
}

bool hasPortrait(int heroId) {
    // Without the constant the list is empty and no hero has a portrait.
    return text::listHas(tables().findConstant("lihui").value_or(""), std::to_string(heroId));
}

std::string portraitOf(int heroId) {
    return fmt::format("lihui/{}_d", heroId);
}

/// Read without a word when it is missing: the card says so when it opens.
std::shared_ptr<const Image> iconAhead(std::string_view icon) {
    return Image::find(fmt::format("Icons/{}", icon));
}

/// The sprite, painted at the size that the card shows it.
std::shared_ptr<const Image> paintedAhead(std::string_view sprite) {
    auto image = Image::find(Sprite::resourceName(sprite));
    if (image) image->paintAhead(kCardScale * magnification(interfaceRoot().toWorld()));
    return image;
}

}  // namespace

bool GetHeroEffect::readAhead(const UserHeroVO& hero, std::size_t turn,
                              std::vector<std::shared_ptr<const void>>& held) {
    const Row<config_hero> config = hero.config();
    if (!config) return false;
    // The pictures that the card's frame would read, paint or upload, the slowest last.
    switch (turn) {
        case 0: held.push_back(iconAhead(faceOf(config->id))); return true;
        case 1:
            if (hasPortrait(config->id)) held.push_back(iconAhead(portraitOf(config->id)));
            // A hero without a portrait still uses up this turn, because false would end the
            // reading before the remaining pictures.
            return true;
        case 2: held.push_back(paintedAhead(rankOf(*config))); return true;
        case 3: held.push_back(paintedAhead(kFrame)); return true;
        default: return false;
    }
}

void GetHeroEffect::Init(const UserHeroVO& uhvo, Callback onClose) {
    call_back = std::move(onClose);
    // The hero must have a row in the table, as it is used unchecked; `GetSomethingView::ShowHero`
    // tests that before opening the card.
    const Row<config_hero> hero = uhvo.config();
    picture("c").setImage(ResUtil::getIconTexture(faceOf(hero->id)));
    showPortrait(hero->id);
    sprite("a/sprite_x").setSprite(rankOf(*hero));
    is_start = true;
    val = kFirstSpeed;
    TweenValue::begin(object(), kSlowingSeconds, kFirstSpeed, kLastSpeed, bind(this, &GetHeroEffect::OnUpdate));
}

void GetHeroEffect::showPortrait(int heroId) {
    // Leaves the portrait's objects as the template has them.
    if (!hasPortrait(heroId)) return;
    const auto portrait = ResUtil::getIconTexture(portraitOf(heroId));
    show("Sprite", portrait != nullptr);
    picture("d").setImage(portrait);
}

void GetHeroEffect::onUpdate() {
    SceneObject& card = object("GameObject");
    if (is_start) turn(card);
    const float angle = card.localRotation().y;
    // Shown while the card is turned away from the player, using the angle after this frame's
    // turn.
    show("b", angle >= 90 && angle <= 270);
}

void GetHeroEffect::turn(SceneObject& card) {
    const float step = val * kDegreesPerSpeed;
    const float angle = std::fmod(card.localRotation().y + step, 360.f);
    card.setLocalRotation({0, angle, 0});
    // The exact comparison relies on the tween delivering its end value itself. The stop needs an
    // angle within one step plus 10 degrees past the front, about 14 at the last speed; as that is
    // wider than a step, the card cannot jump over it.
    if (val != kLastSpeed || angle > step + kFacingTolerance) return;

    // Ends the turning, so that the shake and the delayed close are started once.
    is_start = false;
    TweenPunch::begin(card, kShakeSeconds, kShake);
    TimeDelayUtil::instance().delaySeconds(kLingerSeconds, bind(this, &GetHeroEffect::OnClose));
}

void GetHeroEffect::OnClose() {
    close();
    // The callback is taken out of the member before it runs, so the card no longer holds it.
    std::exchange(call_back, {})();
}

}  // namespace velmora
