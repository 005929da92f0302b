/*
 * Holds the table of timbres and turns single notes into samples. Instrument::named looks a timbre
 * up, and play adds one note to a mix that other notes share. For each block of samples play asks
 * pitchAt for the pitch and levelAt for the loudness, then sums the sine partials and the filtered
 * noise. The phases and the filter's state carry over from block to block, which keeps the wave
 * continuous.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

namespace velmora::sound {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kVibratoRate = 5.2f;
constexpr float kVibratoOnset = 0.4f;
constexpr float kThumpSeconds = 0.02f;
/// Pitch and envelopes move slowly, so they are worked out once for this many samples.
constexpr int kBlock = 8;

// clang-format off
constexpr Instrument kInstruments[] = {
    {.name = "harp", .partials = {{{1, 1}, {2, .42f}, {3, .2f}, {4, .08f}, {5, .04f}}}, .decay = .7f, .release = .9f},
    {.name = "lute", .partials = {{{1, .8f}, {2, .6f}, {3, .42f}, {4, .2f}, {5, .16f}, {7, .06f}}}, .decay = .28f, .release = .2f},
    {.name = "bell", .partials = {{{1, 1}, {2, .2f}, {4, .22f}, {5.4f, .06f}}}, .decay = .55f, .release = 1},
    {.name = "wood", .partials = {{{1, 1}, {3.9f, .25f}}}, .attack = .002f, .decay = .05f},
    {.name = "metal", .partials = {{{1, .6f}, {1.48f, .5f}, {2.09f, .5f}, {2.76f, .4f}, {3.93f, .3f}}}, .attack = .001f, .decay = .14f, .release = .3f},
    {.name = "bass", .partials = {{{1, 1}, {2, .55f}, {3, .22f}, {4, .08f}}}, .attack = .01f, .decay = .8f},
    {.name = "flute", .partials = {{{1, 1}, {2, .22f}, {3, .1f}, {4, .02f}}}, .noise = .03f, .attack = .05f, .release = .14f, .vibrato = .005f},
    {.name = "horn", .partials = {{{1, .8f}, {2, .6f}, {3, .38f}, {4, .2f}, {5, .1f}, {6, .05f}}}, .attack = .04f, .release = .12f, .vibrato = .003f},
    {.name = "strings", .partials = {{{1, .6f}, {1.004f, .35f}, {1.995f, .3f}, {3.006f, .17f}, {3.99f, .09f}, {5.01f, .05f}}}, .attack = .4f, .release = .7f, .vibrato = .002f},
    {.name = "voice", .partials = {{{1, .7f}, {2, .6f}, {3, .7f}, {4, .3f}, {5, .12f}}}, .noise = .1f, .attack = .015f, .decay = .2f, .release = .05f},
    {.name = "drum", .partials = {{{1, 1}, {1.6f, .25f}}}, .noise = .2f, .attack = .001f, .decay = .13f, .release = .25f, .thump = 1.2f},
    {.name = "snap", .noise = 1, .attack = .001f, .decay = .05f},
    {.name = "crash", .noise = 1, .attack = .003f, .decay = .35f, .release = .5f},
    {.name = "wind", .noise = 1, .attack = .08f, .release = .12f},
};
// clang-format on

/// A sine of `phase` turns, close enough for the ear and much cheaper than the library's.
float sine(float phase) {
    // Expects a phase from 0 to 1. A quarter turn gives x = 0.5 and a parabola of 1, three
    // quarters give -1, and both ends give 0. The next line bends the parabola towards a true sine
    // without moving these points.
    const float x = 1 - 2 * phase;
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

/// White noise through a band-pass filter, about equally loud at every pitch.
class BandNoise {
public:
    explicit BandNoise(std::uint32_t seed) : state_(seed) {}

    void tune(float pitch) {
        // The pitch in radians per sample, capped at 1, which is reached near 5093 Hz; higher
        // notes share that band. The gain makes up for a low, narrow band letting less of the
        // noise through.
        coefficient_ = std::min(kTurn * pitch / kSampleRate, 1.f);
        gain_ = 1.5f / std::sqrt(coefficient_);
    }

    float next() {
        // Unsigned overflow is intended here: the generator works modulo 2^32. The upper 24 bits
        // are then scaled to the range from -1 to just below 1.
        state_ = state_ * 1664525u + 1013904223u;
        const float white = static_cast<float>(state_ >> 8) / (1 << 23) - 1;
        low_ += coefficient_ * band_;
        band_ += coefficient_ * (white - low_ - band_);
        return band_ * gain_;
    }

private:
    std::uint32_t state_;
    float coefficient_ = 0;
    float gain_ = 0;
    float low_ = 0;
    float band_ = 0;
};

float pitchAt(const Instrument& instrument, const Note& note, float time) {
    // The slide covers equal musical intervals in equal times: halfway from 220 to 440 Hz it is at
    // 311 Hz, not 330. The cap at 1 keeps the end pitch during the release.
    const float slide = std::pow(note.endPitch / note.pitch, std::min(time / note.length, 1.f));
    const float wobble =
        instrument.vibrato * std::min(time / kVibratoOnset, 1.f) * std::sin(kTurn * kVibratoRate * time);
    return note.pitch * slide * (1 + wobble + instrument.thump * std::exp(-time / kThumpSeconds));
}

// While the note is held, fade is clamped to 1; after that it falls to 0 over the release, and
// squaring it softens the end. With a decay of 0.5, the fundamental is at 0.37 after half a
// second, but a partial of ratio 2 is already at 0.25.
float levelAt(const Instrument& instrument, const Note& note, float time, float ratio) {
    const float rise = std::min(time / instrument.attack, 1.f);
    const float fade = std::clamp(1 - (time - note.length) / instrument.release, 0.f, 1.f);
    const float fall = instrument.decay > 0 ? std::exp(-time * (0.6f + 0.4f * ratio) / instrument.decay) : 1;
    return rise * fade * fade * fall;
}

}  // namespace

const Instrument& Instrument::named(std::string_view name) {
    // The table has static storage, so callers may keep a pointer to the result.
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    if (found == std::end(kInstruments)) {
        throw std::runtime_error("unknown instrument " + std::string(name));
    }
    return *found;
}

void Instrument::play(const Note& note, float volume, std::span<float> mix) const {
    const auto first = static_cast<std::size_t>(note.start * kSampleRate);
    const auto count = static_cast<std::size_t>((note.length + release) * kSampleRate);
    std::array<float, std::tuple_size_v<decltype(partials)>> phases{};
    // Seeding with the start sample gives notes at different times different noise, yet the same
    // score renders the same way each time.
    BandNoise hiss(static_cast<std::uint32_t>(first));

    for (std::size_t at = 0; at < count; at += kBlock) {
        const float time = static_cast<float>(at) / kSampleRate;
        const float pitch = pitchAt(*this, note, time);
        std::array<float, kBlock> block{};
        // A level of 0 ends the list, so unused entries must stay at the back.
        for (std::size_t i = 0; i < partials.size() && partials[i].level > 0; ++i) {
            const float step = pitch * partials[i].ratio / kSampleRate;
            // At half a turn per sample or more, a partial would fold back as a false lower tone.
            // Leaving the loop relies on ratios being listed in ascending order.
            if (step >= 0.5f) {
                break;
            }
            const float level = partials[i].level * levelAt(*this, note, time, partials[i].ratio);
            for (float& sample : block) {
                sample += level * sine(phases[i]);
                // Wraps the phase to stay below 1, as sine() needs: 0.9 with a step of 0.2 becomes
                // 0.1.
                phases[i] += phases[i] + step < 1 ? step : step - 1;
            }
        }
        if (noise > 0) {
            hiss.tune(pitch);
            const float level = noise * levelAt(*this, note, time, 1);
            for (float& sample : block) {
                sample += level * hiss.next();
            }
        }
        for (std::size_t i = 0; i < block.size(); ++i) {
            mix[(first + at + i) % mix.size()] += volume * block[i];
        }
    }
}

}  // namespace velmora::sound
