/*
 * Plays the opening slideshow. For the first seconds a copy of picture 1 zooms out over the strip;
 * then the strip drifts, the voice clips play in turn and the legend scrolls. The strip's end and
 * the skip button both lead to Skip2, which fades in the title and asks the controller to close
 * the show. The controller then calls destory, which restores the music volume that init lowered.
 */
#include "login/creation/PianTouVL.h"

#include "foundation/text/Lan.h"
#include "login/creation/Milestones.h"
#include "login/creation/PianTouController.h"
#include "platform/base/Members.h"
#include "platform/engine/Placement.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/graphics/Display.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/SoundManager.h"

namespace velmora {
namespace {

// In seconds.
constexpr float startMoveBgTime = 3;
constexpr float total_time = 101.145996f;
constexpr float zhuZhiMoveTime = 3;
constexpr float zhuZhiDelay = 3;
constexpr float kZoomTime = 2;
constexpr float kStripFadeTime = 1.5f, kLogoFadeTime = 1.7f, kGlintFadeTime = 1.9f;
/// Degrees a second.
constexpr float circleTime = 30;

constexpr float kSlideWidth = Display::kDesignSize.x;
/// The strip stops on the last picture that has a voice clip; the title picture follows it.
constexpr int kToldSlides = 8;
constexpr int kTitleSlide = 9, kLogoSlide = 10, kGlintSlide = 11;
constexpr float kOpeningZoom = 1.5f;
constexpr float kSweepReach = 775;
constexpr float kMusicUnderVoice = 0.1f;

std::string slideName(int number) {
    return fmt::format("PianTou/{:02}", number);
}

}  // namespace

void PianTouVO::describe(Members<PianTouVO>& members) {
    VELMORA_FIELDS(members, img, txt, time);
}

void PianTouVL::init(Slides slides) {
    slides_ = std::move(slides);
    SoundManager::Instance().setMusicVolume(kMusicUnderVoice);
    init2();
}

void PianTouVL::destory() {
    slides_.clear();
    SoundManager::Instance().setMusicVolume(1);
    // Stopping the clip alone would leave PlaySound waiting to start the next one.
    voice_.stop();
    if (sound) sound->stop();
}

void PianTouVL::init2() {
    onClick("btn_skip", [this] {
        reportMilestone(PlatformInterface::SKIP_CURTAIN);
        Skip2();
    });
    chooseCaptions();
    // InitBg has to get as far as its first wait before the next call, because StartScale uses the
    // Texture_switch made there.
    startRoutine(InitBg());
    StartScale();
    sweep_ = startRoutine(StartZhuZhi());
    label("Label_txt").setKey("UI_legend_start");
    after(startMoveBgTime, [this] {
        MoveBackGround();
        voice_ = startRoutine(PlaySound());
        MoveTxt();
    });
}

void PianTouVL::chooseCaptions() {
    const std::string& language = Lan::instance().nowLan;
    const bool isChinese = language == Lan::kSimplifiedChinese || language == Lan::kTraditionalChinese;
    // Other languages leave g1 and g2 unset, and onUpdate then skips the blinking.
    if (!isChinese && language != Lan::kEnglish) return;
    g1 = object("btn_skip").childAt(isChinese ? 2 : 0);
    g2 = object("btn_skip").childAt(isChinese ? 3 : 1);
}

Picture& PianTouVL::addSlide(int number, SceneObject& parent) const {
    Picture& slide = Texture_switch->object().clone(&parent).require<Picture>();
    // The copied picture may be in the middle of its opening zoom, so its tweens are removed and
    // its scale is reset.
    for (Tween* tween : slide.object().getAll<Tween>())
        tween->remove();
    slide.object().setLocalScale(Vec3::all(1));
    slide.setPicture(slideName(number));
    return slide;
}

Routine PianTouVL::InitBg() {
    SceneObject& strip = object("Texture_back");
    strip.require<Picture>().setPicture(slideName(1));
    // The copy is taken before any slide is added to the strip, so it carries none of them along.
    Texture_switch = strip.clone(&object()).require<Picture>();
    // Each picture is made shortly before it drifts into view.
    for (int number = 2; number <= kTitleSlide; ++number) {
        Picture& slide = addSlide(number, strip);
        slide.object().setLocalPosition({kSlideWidth * float(number - 1), 0});
        // Texture_switch turns transparent after the zoom, and copies made later would be
        // invisible without this.
        slide.setAlpha(1);
        slide.setDepth(0);
        // Picture 3 is made after 3 seconds and each later one about 12.6 seconds after the last.
        // The strip needs about 14.4 seconds on average per picture, so the making stays ahead.
        co_await seconds(number == 2 ? startMoveBgTime : total_time / kToldSlides);
    }
}

void PianTouVL::StartScale() {
    Texture_switch->setDepth(1);
    Texture_switch->object().setLocalScale(Vec3::all(kOpeningZoom));
    TweenScale::begin(Texture_switch->object(), kZoomTime, Vec3::all(1)).onFinished = bind(this, [this] {
        // Hiding the copy uncovers the strip. Once the show is closing, the copy carries the title
        // picture and must stay visible.
        if (!_closing) Texture_switch->setAlpha(0);
    });
}

Routine PianTouVL::StartZhuZhi() {
    while (true) {
        // The pause equals the length of the sweep, so one sweep ends as the next begins.
        co_await seconds(zhuZhiDelay);
        object("zhuZhi").setLocalPosition({kSweepReach, 0});
        TweenPosition::begin(object("zhuZhi"), zhuZhiMoveTime, {-kSweepReach, 0});
    }
}

void PianTouVL::onUpdate() {
    SceneObject& circle = object("circle");
    const Placement turn{{}, {0, 0, -circleTime * Time::delta()}, Vec3::all(1)};
    // The position turns about the world origin at 30 degrees a second, a full round in 12
    // seconds.
    circle.setWorldPosition(turn.toParent().point(circle.worldPosition()));
    object("Texture").setLocalPosition(circle.localPosition());

    if (!g1 || !_gtime.isTimePast()) return;
    // g2 takes over g1's state before g1 flips, so exactly one of them is active afterwards.
    g2->setActive(g1->isActiveSelf());
    g1->setActive(!g1->isActiveSelf());
}

void PianTouVL::MoveBackGround() {
    // Seven widths to the left bring picture 8 into view.
    TweenPosition::begin(object("Texture_back"), total_time, {-kSlideWidth * (kToldSlides - 1), 0}).onFinished =
        bind(this, &PianTouVL::Skip2);
}

Routine PianTouVL::PlaySound() {
    for (int number = 1; number <= kToldSlides; ++number) {
        sound = SoundManager::Instance().playEffect(fmt::format("sound/piantou/{}", number), 1);
        // A missing clip ends the voice, while the pictures drift on.
        if (!sound) co_return;
        co_await seconds(sound->clip->length);
    }
}

void PianTouVL::MoveTxt() {
    constexpr Vec2 kRestOfLeftEdge{-300, -20};
    const float lag = Lan::instance().getLannguage().starts_with("zh") ? 10 : 4;
    Label& legend = label("Label_txt");
    // A wider legend goes further in the same time: one 2000 wide ends at x -2300.
    TweenPosition::begin(legend.object(), total_time + lag, kRestOfLeftEdge - Vec2{legend.width(), 0});
}

void PianTouVL::Skip2() {
    // The button and the strip's end can both arrive here; only the first counts.
    if (std::exchange(_closing, true)) return;
    sweep_.stop();
    for (const char* name : {"zhuZhi", "Texture", "btn_skip"})
        hide(name);
    Texture_switch->setPicture(slideName(kTitleSlide));

    const auto fadeIn = [this](int number, int depth, float duration) -> Tween& {
        Picture& slide = addSlide(number, object());
        slide.setDepth(depth);
        slide.setAlpha(0);
        return TweenAlpha::begin(slide.object(), duration, 1);
    };
    fadeIn(kLogoSlide, 2, kLogoFadeTime);
    // This is the longest fade, 1.9 seconds against 1.7 and 1.5, so the others are done when the
    // show closes.
    fadeIn(kGlintSlide, 3, kGlintFadeTime).onFinished = [] { PianTouController::instance().closePianTou(); };
    TweenAlpha::begin(object("Texture_back"), kStripFadeTime, 0);
    TweenAlpha::begin(Texture_switch->object(), kStripFadeTime, 1);
}

}  // namespace velmora
