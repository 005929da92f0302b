#pragma once

#include <memory>

namespace velmora {

struct AudioClip;

/// What makes sounds heard. While there is none the game is silent, and sources keep their time all the same.
class AudioOutput {
public:
    /// Names one playing of a clip. One that has ended is ignored.
    using Voice = int;

    static AudioOutput* current() { return current_; }

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Volumes run from 0 to 1.
    virtual Voice play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void stop(Voice voice) = 0;

protected:
    /// It is the current output for as long as it lives.
    AudioOutput() { current_ = this; }
    virtual ~AudioOutput() { current_ = nullptr; }

private:
    static inline AudioOutput* current_ = nullptr;
};

}  // namespace velmora
