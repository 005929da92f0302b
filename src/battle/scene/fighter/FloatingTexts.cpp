/*
 * Floats short texts over the fighters: each pops up, rises, then rises on while it fades. A
 * launch takes an idle label or a new copy of the pattern, gives it its look, finds a free spot
 * and starts a routine, which hands the label back when it is done. Claims on the spots lapse by
 * real time, so nothing has to release them.
 */
#include "battle/scene/fighter/FloatingTexts.h"

#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/tween/Tweens.h"

namespace velmora {
namespace {

struct Motion {
    /// From the top of the fighter. Texts start on its body: above its head they would seem to belong to the row
    /// behind.
    float lift;
    // Stretches the second rise, during which the text fades: a critical hit takes 0.3 + 0.2 = 0.5
    // seconds over it.
    float hold;
    float scale;
};

constexpr Motion motionOf(FloatingLabel::Kind kind) {
    switch (kind) {
        case FloatingLabel::Kind::Number: return {-85, 0, 1};
        case FloatingLabel::Kind::Critical: return {-80, 0.3f, 1.33f};
        default: return {-140, 0.5f, 1};
    }
}

constexpr std::string_view kPattern = "hpChangeText";
constexpr Vec3 kRise{0, 30};
constexpr float kRiseSeconds = 0.15f, kPopSeconds = 0.23f, kAppearSeconds = 0.05f, kFadeSeconds = 0.2f;
constexpr int kRiseFrameRate = 30;
constexpr float kFieldEdge = 560, kLowestStart = 10;
constexpr int kMostStacked = 4;

}  // namespace

void FloatingTexts::launch(const FloatingLabel& text, Vec2 feet, float height) {
    const Label& pattern = label(kPattern);
    const Motion motion = motionOf(text.kind);
    Label& shown = getLabel();
    shown.fontSize = text.fontSize > 0 ? text.fontSize : pattern.fontSize;
    shown.setDepth(pattern.depth() + text.layer);
    // Starts invisible, and the routine fades it in.
    shown.setColor(text.color.withAlpha(0));
    shown.outlineColor = text.hasLightOutline ? Color::white() : pattern.outlineColor;
    shown.setText(text.text);

    // The spot is free again 0.1 seconds before the text is gone, so a plain number holds it for
    // 0.25 seconds of its 0.35.
    const float heldFor = kRiseSeconds + motion.hold + kFadeSeconds / 2;
    const Vec2 start =
        findRoom(feet + Vec2{0, std::max(kLowestStart, height + motion.lift)}, shown.size() * motion.scale, heldFor);
    startRoutine(play(shown, start, motion.scale, motion.hold));
}

Label& FloatingTexts::getLabel() {
    if (idle_.empty()) return addCopyOf(kPattern).require<Label>();
    // Still has the look of its last text, which is why launch sets size, depth, colours and words
    // each time.
    Label& reused = *idle_.back();
    idle_.pop_back();
    reused.object().setActive(true);
    return reused;
}

/// Keeps a text on the screen, and stacks it above those that it would cover.
Vec2 FloatingTexts::findRoom(Vec2 wanted, Vec2 size, float heldFor) {
    const double now = Time::unscaledNow();
    std::erase_if(claims_, [now](const Claim& claim) { return claim.until < now; });

    // Never below zero, since the clamp needs its lower bound not to exceed the upper one, even
    // for a text wider than the field.
    const float reach = std::max(0.0f, kFieldEdge / object("fightObjects").localScale().x - size.x / 2);
    Vec2 place{std::clamp(wanted.x, -reach, reach), wanted.y};
    // Only the middle 80% counts, so the rims of two texts may touch.
    const Vec2 core = size * 0.8f;
    // After four moves the text stays where it is, even if it covers another.
    for (int stacked = 0; stacked < kMostStacked; ++stacked) {
        const auto covered = std::ranges::find_if(
            claims_, [&](const Claim& claim) { return claim.area.overlaps(Rect::around(place, core)); });
        if (covered == claims_.end()) break;
        // Places are centres: over a claim whose top is at 150, a core 24 high goes to 150 + 12 +
        // 1 = 163.
        place.y = covered->area.max.y + core.y / 2 + 1;
    }
    claims_.push_back({Rect::around(place, core), now + heldFor});
    return place;
}

Routine FloatingTexts::play(Ref<Label> shown, Vec2 start, float scale, float hold) {
    SceneObject& holder = shown->object();
    holder.setLocalPosition(start);
    holder.setLocalScale(Vec3::all(2 * scale));
    TweenScale::begin(holder, kPopSeconds, Vec3::all(scale)).curve = {{0, 0}, {0.65f, 1.2f}, {1, 1}};
    TweenAlpha::begin(holder, kAppearSeconds, 1).ease = Ease::In;
    Tween& move = TweenPosition::begin(holder, kRiseSeconds, Vec3(start) + kRise);
    move.ease = Ease::In;
    move.frameRate = kRiseFrameRate;
    co_await until([&] { return !move.isEnabled(); });

    TweenPosition::begin(holder, hold + kFadeSeconds, holder.localPosition() + kRise);
    TweenAlpha::begin(holder, hold + kFadeSeconds, 0);
    // Relies on the second rise running in the same tween that `move` refers to.
    co_await until([&] { return !move.isEnabled(); });
    holder.setActive(false);
    // Only now may the label be handed out again, or two texts would share it.
    idle_.push_back(shown);
}

}  // namespace velmora
