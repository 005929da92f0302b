/*
 * Draws one tutorial step or hint over the game and passes the player's tap or drag on to the
 * object beneath. Showing a step stores it with its callback and restarts the entrance routine,
 * which reveals the click area last. The tap and drag handlers then read the stored step, forward
 * the input and run the callback, by which the controller brings up the next step.
 */
#include "mainpage/tutorial/TutorialGuideView.h"

#include "mainpage/CampaignAccess.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/input/Pointer.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/ResUtil.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

// SpecialStep clicks only objects with this tag, so a button that a step points at must carry it.
constexpr std::string_view kTargetTag = "Tutorial";
/// The side of the dark layer's window before it is scaled.
constexpr float kWindowSize = 20;
/// How far the ring round a lit window stands out from it.
constexpr float kRingMargin = 16;
constexpr float kPauseBeforeStep = 0.2f, kFlightSeconds = 0.4f, kDragHintSeconds = 1, kDropSeconds = 0.2f;
constexpr float kRightTipX = 327, kLeftTipX = 35;

}  // namespace

VELMORA_COMPONENT(TutorialGuideView);

// One click area serves both kinds of step: onTap ignores drags, and the press and release
// handlers ignore everything else.
void TutorialGuideView::onCreate() {
    onClick("maskClick", &TutorialGuideView::onTap);
    button("maskClick").onPress = bind(this, &TutorialGuideView::OnDragStart);
    button("maskClick").onRelease = bind(this, &TutorialGuideView::onDragStop);
}

// Plays the entrance from its start when the overlay is switched back on. Before the first step
// there is no callback and so nothing to play.
void TutorialGuideView::onEnable() {
    if (_cb) entrance_ = startRoutine(FingerTween());
}

// The flag is set before SetInfo, since the routine started there reads it.
void TutorialGuideView::showStep(const TutorialVO& vo, Callback cb) {
    isHint_ = false;
    SetInfo(vo, std::move(cb));
}

void TutorialGuideView::showHint(const TutorialVO& hint, Callback cb) {
    isHint_ = true;
    SetInfo(hint, std::move(cb));
}

void TutorialGuideView::SetInfo(const TutorialVO& vo, Callback cb) {
    _vo = vo;
    _cb = std::move(cb);
    // Taps are counted per step, so a tap on the last step cannot make the first one here end the
    // lesson.
    click_count = 0;
    label("label_desc").setText(vo.desc);
    picture("Texture_icon").setImage(ResUtil::getUITexture(vo.iconPath));
    SetIconPos();
    placeClickArea();
    entrance_.stop();
    entrance_ = startRoutine(FingerTween());
}

void TutorialGuideView::SetIconPos() {
    // Indexed by the value of tutorIconPos, so the order must match that enum and a new place
    // needs an entry here.
    constexpr std::string_view kPlaces[] = {"places/left", "places/right", "places/chart"};
    const SceneObject& place = object(kPlaces[int(_vo.tutorIconPos)]);
    const SceneObject& speaker = findNamed(place, "speaker");
    object("Texture_icon").setLocalPosition(speaker.localPosition());
    object("Texture_icon").setLocalScale(speaker.localScale());
    object("bg_label").setLocalPosition(findNamed(place, "words").localPosition());
}

void TutorialGuideView::placeClickArea() {
    object("maskClick").setLocalPosition(_vo.pos);
    // The frame is drawn in whole units; the collider keeps the exact size.
    widget("maskClick").setSize({std::trunc(_vo.size.x), std::trunc(_vo.size.y)});
    BoxCollider& area = component<BoxCollider>("maskClick");
    area.size = _vo.size;
    // Centred on the finger for every kind of step, a drag's too, so a later tap lands where it points.
    area.center = {};
    show("frame", _vo.showsFinger);
}

// An empty window means no dark layer. A window of 200 by 100 scales the 20-unit opening by 10 and
// 5, and its ring, if shown, measures 216 by 116.
void TutorialGuideView::showDarkLayer() {
    const Rect window = _vo.alpha0_size;
    show("Texture_black", window != Rect());
    object("Texture_black").setLocalPosition(window.center());
    object("Texture_black").setLocalScale({window.width() / kWindowSize, window.height() / kWindowSize, 1});

    // A page without words would leave the player before a dimmed screen with nothing to say what to look at.
    const bool ringsWindow = window != Rect() && _vo.id == StepKind::Page && _vo.desc.empty();
    show("window", ringsWindow);
    if (!ringsWindow) return;
    object("window").setLocalPosition(window.center());
    sprite("window_frame").setSize({window.width() + kRingMargin, window.height() + kRingMargin});
    object("window_go_on").setLocalPosition({window.width() / 2 - kRingMargin, -window.height() / 2 - kRingMargin});
}

Routine TutorialGuideView::FingerTween() {
    for (const std::string_view part : {"maskClick", "clickEffect", "speech", "Texture_black", "window", "go_on"})
        hide(part);
    // A hint dims the screen at once, while a step does so only after the pause and any loading.
    if (isHint_) showDarkLayer();
    co_await unscaledSeconds(kPauseBeforeStep);
    co_await until([] { return !LoadingController::instance().isLoading(); });

    show("speech", !_vo.desc.empty());
    showDarkLayer();
    if (_vo.id == StepKind::RightTip || _vo.id == StepKind::LeftTip) co_await followEquipmentTip();
    if (_vo.showsFinger) co_await flyIn();
    show("maskClick");
    // Where no finger points, the words wait for a tap anywhere, and say so as a story's do.
    show("go_on", _vo.id == StepKind::Page && !_vo.showsFinger);
}

// Reads the height through a reference, because a copy would stay 0 and the wait would never end.
// The position goes into the stored step, so the finger and SpecialStep use it too: a right tip at
// height 140 gives (327, 140).
Routine TutorialGuideView::followEquipmentTip() {
    const int& height = TutorialGuideController::Instance().getEquipBtnPosY;
    co_await until([&] { return height != 0; });
    _vo.pos = {_vo.id == StepKind::RightTip ? kRightTipX : kLeftTipX, float(height)};
    placeClickArea();
}

// The finger shrinks from three times its size while it flies in from the local origin. For a drag
// it shrinks in place at the card, and only then starts its looping move towards ani_end.
Routine TutorialGuideView::flyIn() {
    SceneObject& finger = object("clickEffect");
    const bool isDrag = _vo.id == StepKind::Drag;
    finger.setActive(true);
    finger.setLocalScale(Vec3::all(3));
    finger.setLocalPosition(isDrag ? _vo.pos : Vec2());
    TweenScale::begin(finger, kFlightSeconds, Vec3::all(1));
    TweenPosition::begin(finger, kFlightSeconds, _vo.pos);
    co_await unscaledSeconds(kFlightSeconds);
    if (isDrag) TweenPosition::begin(finger, kDragHintSeconds, _vo.ani_end).repeat = TweenStyle::Loop;
}

void TutorialGuideView::onTap() {
    if (_vo.id == StepKind::Drag) return;
    if (_vo.id == StepKind::Page) return _cb();
    if (_vo.id == StepKind::AnyObject) return NormalStep();
    if (isHint_) {
        if (!SpecialStep()) NormalStep();
        return;
    }
    // A second tap on the same step means that the first did not lead on, so it ends the lesson
    // without a click. A closing step ends the lesson before its click, as HideView would
    // otherwise clear any steps that the click has queued.
    const bool isSecondTap = click_count++ > 0;
    if (isSecondTap || _vo.id == StepKind::Closing) TutorialGuideController::Instance().HideView();
    if (!isSecondTap) SpecialStep();
}

// Finds what the pointer would hit without the overlay, whose own colliders are off just for this
// test. The result is null when nothing lies there.
SceneObject* TutorialGuideView::beneath(Vec2 worldPoint) const {
    const auto colliders = object().getAllInChildren<BoxCollider>();
    for (BoxCollider* collider : colliders)
        collider->setEnabled(false);
    SceneObject* hit = Pointer::instance().hitTest(worldPoint);
    for (BoxCollider* collider : colliders)
        collider->setEnabled(true);
    return hit;
}

bool TutorialGuideView::SpecialStep() {
    const Vec3 world = object().localToWorld(_vo.pos);
    const Vec2 point{world.x, world.y};
    const SceneObject* topmost = beneath(point);
    // Pairs compare the topmost flag first and the depth second: the topmost object at depth 1
    // beats another at depth 5. Depth decides only when no tagged object is topmost.
    const auto rank = [&](const BoxCollider* hit) { return std::pair(&hit->object() == topmost, hit->size.z); };

    std::vector<BoxCollider*> hits = BoxCollider::hitsAt(point);
    std::erase_if(hits, [](const BoxCollider* hit) { return hit->object().tag() != kTargetTag; });
    if (hits.empty()) return false;
    // The click may start another lesson, whose first step this tap must not pass.
    const Callback passed = _cb;
    Pointer::sendClick((*std::ranges::max_element(hits, {}, rank))->object());
    // The click may have closed this overlay, and then its callback must not run.
    if (!object().isDoomed()) passed();
    return true;
}

// Clicks where the pointer is, not where the step points, and goes on even if nothing lies there.
// The callback is copied first because the click can replace it.
void TutorialGuideView::NormalStep() {
    const Callback passed = _cb;
    if (const Ref<SceneObject> target = beneath(Pointer::instance().position())) {
        Pointer::sendClick(*target);
        Pointer::sendPress(*target, true);
        Pointer::sendPress(*target, false);
    }
    passed();
}

void TutorialGuideView::OnDragStart() {
    if (_vo.id != StepKind::Drag) return;
    // The press goes to the card at the step's position, wherever in the click area the player's
    // finger came down.
    const Vec3 card = object().localToWorld(_vo.pos);
    drag = beneath({card.x, card.y});
    if (drag) Pointer::sendPress(*drag, true);
}

void TutorialGuideView::onDragStop() {
    if (_vo.id != StepKind::Drag) return;
    // Emptying the field as it is read releases a pressed card just once.
    if (const auto card = std::exchange(drag, {})) Pointer::sendPress(*card, false);
    // The line-up is read a moment after the drop. If the wanted hero is not in front, the step
    // stays and the player can drag again.
    after(kDropSeconds, [this] {
        const std::vector<int> lineUp = campaignAccess::heroesInLineUp();
        if (!lineUp.empty() && lineUp.front() == _vo.leadingHero) _cb();
    });
}

}  // namespace velmora
