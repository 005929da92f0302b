/*
 * Plays clips through SDL_mixer on a fixed set of channels. `play` numbers each request with a
 * fresh voice and notes it against the channel it took; `setVolume` and `stop` look the channel up
 * by that voice. Decoded samples are cached per clip and dropped once the clip has expired.
 */
#include "platform/backend/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/audio/AudioClip.h"

namespace velmora {
namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024;
constexpr int kAnyChannel = -1, kForever = -1;

// Scales 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64 and 1.5 is capped at 128. Negative input
// becomes 0, since `Mix_Volume` takes a negative value as a query.
int mixerVolume(float volume) {
    return volume > 0 ? int(std::min(volume, 1.f) * MIX_MAX_VOLUME) : 0;
}

}  // namespace

std::unique_ptr<Speakers> Speakers::open() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        log::info("no audio device, so the game is silent: {}", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Speakers>(new Speakers);
}

Speakers::~Speakers() {
    // The samples must be freed while the mixer is still open; left to the member's own
    // destruction, they would go after it had closed.
    samples_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice Speakers::play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    const Voice voice = ++lastVoice_;
    Mix_Chunk* samples = samplesOf(clip);
    const int channel = Mix_GroupAvailable(kAnyChannel);
    // With all channels busy or a clip that cannot be decoded, the voice is still returned but no
    // channel holds it, so later calls with it do nothing.
    if (!samples || channel < 0) return voice;

    // Overwrites the finished voice's entry, so its old number no longer reaches this channel.
    channels_.at(std::size_t(channel)) = {voice, clip};
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? kForever : 0);
    return voice;
}

void Speakers::setVolume(Voice voice, float volume) {
    if (const auto channel = channelOf(voice)) Mix_Volume(*channel, mixerVolume(volume));
}

void Speakers::stop(Voice voice) {
    if (const auto channel = channelOf(voice)) Mix_HaltChannel(*channel);
}

Mix_Chunk* Speakers::samplesOf(const std::shared_ptr<const AudioClip>& clip) {
    // A clip recorded in `channels_` cannot expire, so samples are not freed under a sound still
    // playing.
    std::erase_if(samples_, [](const auto& entry) { return entry.first.expired(); });
    const auto [entry, isNew] = samples_.try_emplace(clip);
    // A failed decode stays in the map as null, so it is logged once and not tried again while the
    // clip lives.
    if (isNew) {
        SDL_RWops* stream = SDL_RWFromConstMem(clip->bytes.data(), int(clip->bytes.size()));
        entry->second.reset(Mix_LoadWAV_RW(stream, true), Mix_FreeChunk);
        if (!entry->second) log::error("cannot play the sound \"{}\": {}", clip->name, SDL_GetError());
    }
    return entry->second.get();
}

std::optional<int> Speakers::channelOf(Voice voice) const {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return found == channels_.end() ? std::nullopt : std::optional(int(found - channels_.begin()));
}

}  // namespace velmora
