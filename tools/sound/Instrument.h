#pragma once

#include <array>
#include <span>
#include <string_view>

namespace velmora::sound {

constexpr int kSampleRate = 32000;

struct Partial {
    float ratio = 0;
    float level = 0;
};

/// One note of a part. It slides from `pitch` to `endPitch` (in hertz) while it is held; times are in seconds.
struct Note {
    float start = 0;
    float length = 0;
    float pitch = 0;
    float endPitch = 0;
};

/// A timbre: a few sine partials, and noise filtered around the note's pitch, under one envelope.
struct Instrument {
    std::string_view name;
    std::array<Partial, 6> partials{};
    float noise = 0;
    float attack = 0.004f;
    /// Seconds in which a held note falls to about a third; 0 sustains it. Upper partials fall faster.
    float decay = 0;
    float release = 0.1f;
    /// Depth, as a share of the pitch.
    float vibrato = 0;
    /// The note starts this many times its pitch too high and drops at once, as a struck drum skin does.
    float thump = 0;

    /// Throws for an unknown name.
    static const Instrument& named(std::string_view name);

    /// Adds the note to `mix`. What runs past the end comes in at the start, so that loops have no seam.
    void play(const Note& note, float volume, std::span<float> mix) const;
};

}  // namespace velmora::sound
