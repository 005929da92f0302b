/*
 * Plays clips through the current output and keeps its own list of what is sounding. End times are
 * reckoned from `Time::realtime`, so `isPlaying` works without an output and does not slow down
 * with the time scale.
 */
#include "platform/engine/audio/AudioSource.h"

#include <limits>

#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"

namespace velmora {

VELMORA_COMPONENT(AudioSource);

void AudioSource::describe(Members<AudioSource>& members) {
    members.inherit<Component>();
    members.property("volume", &AudioSource::volume, &AudioSource::setVolume);
    VELMORA_FIELDS(members, loop);
    VELMORA_GETTERS(members, isPlaying);
    VELMORA_METHODS(members, play, stop, fadeTo);
}

void AudioSource::play() {
    // Comes first, so the old sounds end even if there is no clip to start.
    stop();
    start(clip, loop, 1);
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& sound, float loudness) {
    start(sound, false, loudness);
}

void AudioSource::stop() {
    if (AudioOutput* output = AudioOutput::current())
        for (const Playing& playing : playing_)
            output->stop(playing.voice);
    playing_.clear();
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(playing_, [](const Playing& playing) { return playing.endTime > Time::realtime(); });
}

void AudioSource::setVolume(float volume) {
    // Written so that a NaN also becomes 0.
    volume_ = volume > 0 ? std::min(volume, 1.f) : 0;
    if (AudioOutput* output = AudioOutput::current())
        for (const Playing& playing : playing_)
            output->setVolume(playing.voice, volume_ * playing.loudness);
}

// Starts from the present volume and replaces a fade under way.
void AudioSource::fadeTo(float volume, float duration) {
    fade_ = Fade{volume_, volume, duration, 0};
}

void AudioSource::onUpdate() {
    if (!fade_) return;
    fade_->elapsed += Time::delta();
    const bool isOver = fade_->elapsed >= fade_->duration;
    // Passing 1 at the end lands on the target and avoids dividing by a duration of 0. Until then,
    // each update overwrites a volume set by hand.
    setVolume(mix(fade_->from, fade_->to, isOver ? 1 : fade_->elapsed / fade_->duration));
    if (isOver) stopFade();
}

void AudioSource::start(const std::shared_ptr<const AudioClip>& sound, bool looping, float loudness) {
    if (!sound || !isRunning()) return;
    const double now = Time::realtime();
    // Drops finished sounds so that the list does not grow with each one-shot. Loops end at
    // infinity and stay until `stop`.
    std::erase_if(playing_, [now](const Playing& playing) { return playing.endTime <= now; });

    AudioOutput* output = AudioOutput::current();
    const AudioOutput::Voice voice = output ? output->play(sound, looping, volume_ * loudness) : 0;
    playing_.push_back({voice, loudness, looping ? std::numeric_limits<double>::infinity() : now + sound->length});
}

}  // namespace velmora
