/*
 * Drives a strolling figure frame by frame. onUpdate steps towards destination_ and picks the
 * running or idle animation to match; DoAction applies it and rolls whether the signature shows.
 * For a figure that is not controlled, DoSomeing also runs at intervals and uses the two timers,
 * action_ and pause_, to choose what comes next. Init must run first, as it sets the name, the
 * idle animation and the starting place.
 */
#include "common/figures/GameRoleAction.h"

#include "foundation/config/rows/ItemRows.h"
#include "foundation/util/RandomUtil.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "player/records/UserRoleVO.h"

namespace velmora {
namespace {

constexpr const char* kRun = "run7";
constexpr Vec3 kEntrance{-50, 275, 0};
constexpr float kStripLeft = 170, kStripRight = 970;
constexpr float kStride = 3;
constexpr float kFigureScale = 0.35f;
constexpr Vec3 kPlatePlace{0, 230, 0};
constexpr int kFramesPerChoice = 61;
constexpr float kFirstWalkSeconds = 6;

/// Plates are layered by how far down their figures stand.
constexpr float kFarthestY = 360;
// A figure at y 360 gets queue 3131 and one at y 0 gets 3151. At the entrance's y of 275 the sum
// is about 3135.7, cut to 3135.
constexpr int kFarthestPlateQueue = 3131, kPlateQueues = 20;

}  // namespace

void GameRoleAction::onCreate() {
    hide("widgetName/Sprite");
    label("label_sign").setText("");
    object("label_sign").setLocalPosition({0, 10, 0});
}

void GameRoleAction::Init(bool controlled, const RoleCreate::Equips* equips, std::string roleName,
                          std::string_view sign) {
    label("label_name").setText(std::move(roleName));
    if (equips) {
        const auto weapon =
            std::ranges::find(*equips, bodySlot::kWeapon, [](const auto& piece) { return piece->config()->type; });
        // A weapon whose detailType is 3 gives "Idle3"; without a weapon the default stays.
        if (weapon != equips->end()) idle_ = fmt::format("Idle{}", (*weapon)->config()->detailType);
    } else if (!skeleton().hasAnimation(kRun)) {
        return close();
    }
    if (!sign.empty()) sign_ = fmt::format("[000000]{}[-]", sign);

    SetDestination(kEntrance);
    object().setLocalPosition(destination_);
    ChangeScale();
    SetControl(controlled);
}

void GameRoleAction::SetDestination(Vec3 pos) {
    if (pos == Vec3{}) pos = {RandomUtil::range(kStripLeft, kStripRight), destination_.y};
    // Depth is set equal to x, which lets onUpdate move both by the same step.
    destination_ = {pos.x, pos.y, pos.x};
    facesLeft_ = object().localPosition().x > destination_.x;
}

void GameRoleAction::SetControl(bool controlled) {
    isControlled_ = controlled;
    if (controlled) return;
    action_ = {Time::realtime(), kFirstWalkSeconds};
    DoAction(kRun);
}

void GameRoleAction::SetRankIcon(int rank) {
    if (rank < 0) return;
    rankIcon_ = SceneObject::create("rank_icon", &object("widgetName"));
    rankIcon_->add<Sprite>().setSprite(fmt::format("rank_{}", rank));
    rankIcon_->setLocalPosition({-std::floor(label("label_name").width() / 2), 8, 0});
    object("label_name").setLocalPosition({32, 0, 0});
}

void GameRoleAction::onUpdate() {
    const Vec3 place = object().localPosition();
    // The clamp keeps the last step from overshooting: with 5 left to go, the figure moves 3, then
    // 2, then stands.
    const float step = std::clamp(destination_.x - place.x, -kStride, kStride);
    const bool isWalking = std::abs(step) > 1e-3f;
    if (isWalking) {
        object().setLocalPosition(place + Vec3{step, 0, step});
        ChangeScale();
    }
    const std::string wanted = isWalking ? kRun : idle_;
    // DoAction runs only on a change. Called every frame, it would roll the signature anew each
    // time and, for a running figure that is not controlled, pick another destination.
    if (skeleton().AnimationName() != wanted) DoAction(wanted);

    if (!isControlled_ && ++framesSinceChoice_ == kFramesPerChoice) {
        framesSinceChoice_ = 0;
        DoSomeing();
    }
}

SkeletonAnimation& GameRoleAction::skeleton() const {
    return object().require<SkeletonAnimation>();
}

void GameRoleAction::ChangeScale() {
    const float mirror = facesLeft_ ? -1 : 1;
    object().setLocalScale(Vec3{mirror, 1, 1} * kFigureScale);

    Panel& plate = panel("widgetName");
    plate.object().setLocalPosition(kPlatePlace);
    // The plate is mirrored along with the figure so that the two cancel out and its text stays
    // readable: -0.35 times -1 is 0.35.
    plate.object().setLocalScale({mirror, 1, 1});
    const float nearness = 1 - object().localPosition().y / kFarthestY;
    plate.setStartingRenderQueue(int(nearness * kPlateQueues + kFarthestPlateQueue));
}

void GameRoleAction::DoAction(const std::string& action) {
    if (action == kRun && !isControlled_) SetDestination({});
    TalkSign(RandomUtil::rand() > 0.5f);
    skeleton().setAnimationName(action);
    isPausing_ = false;
}

std::string GameRoleAction::GetAnAction() {
    action_ = {Time::realtime(), RandomUtil::range(3, 6)};
    return RandomUtil::rand() > 0.3f ? kRun : idle_;
}

// The signature takes the place of the name and the rank icon, so the two are never shown
// together. With an empty signature the name stays.
void GameRoleAction::TalkSign(bool say) {
    const bool talks = say && !sign_.empty();
    show("widgetName/Sprite", talks);
    label("label_sign").setText(talks ? sign_ : "");
    show("label_name", !talks);
    if (rankIcon_) rankIcon_->setActive(!talks);
}

void GameRoleAction::DoSomeing() {
    if (action_.isTimeout()) OnCompleteAction();
    if (pause_.isTimeout() && action_.span < pause_.span) DoAction(GetAnAction());
}

// May be called again while the same action is over; the flag lets only the first call set the
// pause, until DoAction clears it.
void GameRoleAction::OnCompleteAction() {
    if (std::exchange(isPausing_, true)) return;
    pause_ = {Time::realtime(), RandomUtil::range(5, 15)};
}

}  // namespace velmora
