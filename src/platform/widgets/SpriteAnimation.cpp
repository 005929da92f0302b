/*
 * Steps a picture through numbered frames. `setNamePrefix` collects the images, `onUpdate` moves a
 * fractional position through them, and `showFrame` puts the current one into the object's
 * `Picture`. Without `loop` it stops on the last frame and then runs `onFinished`.
 */
#include "platform/widgets/SpriteAnimation.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Image.h"
#include "platform/widgets/Sprite.h"

namespace velmora {
namespace {

std::shared_ptr<Image> findFrame(std::string_view prefix, int number) {
    // Frame 7 is looked for as 7, 07 and 007, and the first one found wins.
    for (const int digits : {1, 2, 3})
        if (auto frame = Image::find(Sprite::resourceName(fmt::format("{}{:0{}}", prefix, number, digits))))
            return frame;
    return nullptr;
}

}  // namespace

VELMORA_COMPONENT(SpriteAnimation);

void SpriteAnimation::setNamePrefix(std::string prefix) {
    if (prefix == namePrefix_) return;
    namePrefix_ = std::move(prefix);
    position_ = 0;
    frames_.clear();
    // Stops at the first gap: with frames 1, 2 and 4, only two are used.
    for (int number = findFrame(namePrefix_, 0) ? 0 : 1; auto frame = findFrame(namePrefix_, number); ++number)
        frames_.push_back(std::move(frame));
    if (frames_.empty()) log::missing("sprite frames", namePrefix_);
}

void SpriteAnimation::restart() {
    position_ = 0;
    isPlaying_ = true;
    showFrame();
}

void SpriteAnimation::onUpdate() {
    if (!isPlaying_ || frames_.empty()) return;
    position_ += Time::unscaledDelta() * std::max(0.f, framesPerSecond);
    // Keeps the position below the frame count, so a looping animation never reaches the end
    // below.
    if (loop) position_ = std::fmod(position_, float(frameCount()));
    showFrame();
    if (position_ < float(frameCount())) return;
    // Cleared before the callback, so that a handler can call `restart` and keep it playing.
    isPlaying_ = false;
    onFinished();
}

void SpriteAnimation::showFrame() {
    if (frames_.empty()) return;
    object().require<Picture>().setImage(frames_[std::min(std::size_t(position_), frames_.size() - 1)]);
}

void SpriteAnimation::describe(Members<SpriteAnimation>& members) {
    members.inherit<Component>();
    members.setting("namePrefix", &SpriteAnimation::namePrefix, &SpriteAnimation::setNamePrefix);
    VELMORA_SETTINGS(members, framesPerSecond, loop);
}

}  // namespace velmora
