#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace velmora {

class Image;

/// Runs the sprite of its object through numbered frames, in unscaled time.
class SpriteAnimation : public Component {
public:
    const std::string& namePrefix() const { return namePrefix_; }
    /// The frames are the sprites named with this and a number: from 0 or 1 on, with or without leading zeros.
    void setNamePrefix(std::string prefix);
    int frameCount() const { return int(frames_.size()); }

    bool isPlaying() const { return isPlaying_; }
    void play() { isPlaying_ = true; }
    void pause() { isPlaying_ = false; }
    /// Plays from the first frame.
    void restart();

    float framesPerSecond = 10;
    bool loop = true;
    /// Run when the last frame of an animation that does not loop has had its time.
    CallbackList<> onFinished;

    static void describe(Members<SpriteAnimation>& members);

protected:
    void onStart() override { showFrame(); }
    void onUpdate() override;

private:
    void showFrame();

    std::string namePrefix_;
    std::vector<std::shared_ptr<Image>> frames_;
    /// Counted in frames.
    float position_ = 0;
    bool isPlaying_ = true;
};

}  // namespace velmora
