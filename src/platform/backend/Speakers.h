/*
 * Declares an audio output that ties voice numbers to mixer channels and keeps decoded samples for
 * each clip.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "platform/engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace velmora {

/// The machine's audio device.
class Speakers final : public AudioOutput {
public:
    /// Null when there is none.
    static std::unique_ptr<Speakers> open();
    ~Speakers() override;

    Voice play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void setVolume(Voice voice, float volume) override;
    void stop(Voice voice) override;

private:
    // Also the number of channels the mixer is asked for, so its channel numbers index `channels_`
    // directly.
    static constexpr int kChannels = 32;

    struct Channel {
        Voice voice = 0;
        /// Kept alive while it may be heard.
        std::shared_ptr<const AudioClip> clip;
    };

    Speakers() = default;
    Mix_Chunk* samplesOf(const std::shared_ptr<const AudioClip>& clip);
    std::optional<int> channelOf(Voice voice) const;

    std::array<Channel, kChannels> channels_;
    // Keyed weakly, so the cache does not keep a clip alive; ordering by owner keeps a key's place
    // valid after its clip expires.
    std::map<std::weak_ptr<const AudioClip>, std::shared_ptr<Mix_Chunk>, std::owner_less<>> samples_;
    Voice lastVoice_ = 0;
};

}  // namespace velmora
