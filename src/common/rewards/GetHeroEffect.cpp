#include "common/rewards/GetHeroEffect.h"

#include <cmath>

#include "foundation/config/ConfigManager.h"
#include "foundation/time/TimeDelayUtil.h"
#include "platform/base/Text.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr float kFirstSpeed = 3200, kLastSpeed = 240, kSlowingSeconds = 1.7f;
/// Degrees a frame for each unit of speed.
constexpr float kDegreesPerSpeed = 0.017453292f;
constexpr float kFacingTolerance = 10;
constexpr Vec3 kShake{5, 20, 5};
constexpr float kShakeSeconds = 1, kLingerSeconds = 0.6f;

}  // namespace

void GetHeroEffect::Init(const UserHeroVO& uhvo, Callback onClose) {
    call_back = std::move(onClose);
    const Row<config_hero> hero = uhvo.config();
    picture("c").setImage(ResUtil::getIconTexture(fmt::format("HeroIcon/{}_c", hero->id)));
    showPortrait(hero->id);
    sprite("a/sprite_x").setSprite(fmt::format("iconx_{}", hero->rank));
    is_start = true;
    val = kFirstSpeed;
    TweenValue::begin(object(), kSlowingSeconds, kFirstSpeed, kLastSpeed, bind(this, &GetHeroEffect::OnUpdate));
}

void GetHeroEffect::showPortrait(int heroId) {
    if (!text::listHas(tables().findConstant("lihui").value_or(""), std::to_string(heroId))) return;
    const auto portrait = ResUtil::getIconTexture(fmt::format("lihui/{}_d", heroId));
    show("Sprite", portrait != nullptr);
    picture("d").setImage(portrait);
}

void GetHeroEffect::onUpdate() {
    SceneObject& card = object("GameObject");
    if (is_start) turn(card);
    const float angle = card.localRotation().y;
    show("b", angle >= 90 && angle <= 270);
}

void GetHeroEffect::turn(SceneObject& card) {
    const float step = val * kDegreesPerSpeed;
    const float angle = std::fmod(card.localRotation().y + step, 360.f);
    card.setLocalRotation({0, angle, 0});
    if (val != kLastSpeed || angle > step + kFacingTolerance) return;

    is_start = false;
    TweenPunch::begin(card, kShakeSeconds, kShake);
    TimeDelayUtil::instance().delaySeconds(kLingerSeconds, bind(this, &GetHeroEffect::OnClose));
}

void GetHeroEffect::OnClose() {
    close();
    std::exchange(call_back, {})();
}

}  // namespace velmora
