#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioOutput.h"

namespace velmora {

/// Plays clips in real time, whatever the time scale. It falls silent when it is disabled or destroyed.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    /// Plays `clip` from its start, in place of what was playing.
    void play();
    /// Plays a clip once over whatever is playing, at `loudness` times the source's volume.
    void playOneShot(const std::shared_ptr<const AudioClip>& sound, float loudness = 1);
    void stop();
    bool isPlaying() const;

    float volume() const { return volume_; }
    /// Held between 0 and 1. A running fade goes on and overrides it.
    void setVolume(float volume);
    /// From the present volume, evenly over so many scaled seconds, in place of a running fade.
    void fadeTo(float volume, float duration);
    void stopFade() { fade_.reset(); }

    static void describe(Members<AudioSource>& members);

protected:
    void onUpdate() override;
    void onDisable() override { stop(); }

private:
    struct Playing {
        AudioOutput::Voice voice;
        float loudness;
        double endTime;
    };
    struct Fade {
        float from, to, duration, elapsed;
    };

    void start(const std::shared_ptr<const AudioClip>& sound, bool looping, float loudness);

    float volume_ = 1;
    std::optional<Fade> fade_;
    std::vector<Playing> playing_;
};

}  // namespace velmora
