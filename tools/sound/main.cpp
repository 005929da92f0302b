// Renders text scores to WAV files. Usage: render_sounds OUTPUT_FOLDER SCORE_FILE...

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Score.h"

namespace velmora::sound {
namespace {

using Samples = std::vector<float>;

/// Room left after an effect's last step for releases and echoes. The silent rest is cut off again.
constexpr float kTailSeconds = 2.5f;
constexpr float kSilence = 0.003f;

// Also guards the later steps: a part with notes has at least one step of positive length, so
// repeatsOf can divide by its duration.
float lengthOf(const Score& score) {
    float longest = 0;
    for (const Part& part : score.parts) {
        if (part.notes.empty()) {
            throw std::runtime_error("a part has no notes");
        }
        longest = std::max(longest, part.seconds());
    }
    if (longest == 0) {
        throw std::runtime_error("there are no parts");
    }
    return longest;
}

/// How often a part fits into a loop. A remainder means that one of its bars is miscounted.
long repeatsOf(const Part& part, float loopSeconds) {
    // In a loop of 8 s, a part of 2 s fits 4 times. One of 3 s rounds to 3 repeats, or 9 s, and is
    // refused. The tolerance only covers float rounding.
    const long repeats = std::lround(loopSeconds / part.seconds());
    if (std::abs(static_cast<float>(repeats) * part.seconds() - loopSeconds) > 0.01f) {
        throw std::runtime_error("the " + std::string(part.instrument->name) + " part does not divide the loop");
    }
    return repeats;
}

Samples mixParts(const Score& score) {
    const float length = lengthOf(score);
    // A loop gets exactly its own length, so that play() wraps late releases into its start. An
    // effect's tail is longer than any release in the instrument table, so its notes do not wrap.
    Samples mix(static_cast<std::size_t>((score.loops ? length : length + kTailSeconds) * kSampleRate));
    for (const Part& part : score.parts) {
        const long repeats = score.loops ? repeatsOf(part, length) : 1;
        for (long repeat = 0; repeat < repeats; ++repeat) {
            // The note is copied, because its start is moved for each repeat while the part stays
            // unchanged.
            for (Note note : part.notes) {
                note.start += static_cast<float>(repeat) * part.seconds();
                part.instrument->play(note, part.volume, mix);
            }
        }
    }
    return mix;
}

/// A hall made of damped echoes. A loop runs through it twice, so that its end rings on into its start.
void addReverb(Samples& mix, float amount, bool loops) {
    // Six echo lines run side by side, from about 35 to 72 ms long. The delays share no common
    // factor, so their echoes seldom fall together.
    constexpr std::array<std::size_t, 6> kDelays{1123, 1361, 1559, 1801, 2053, 2311};
    constexpr float kFeedback = 0.76f;
    constexpr float kBrightness = 0.45f;

    // The copy keeps the echoes of one line from feeding the next, since mix is changed along the
    // way.
    const Samples dry = mix;
    const std::size_t warmUp = loops ? dry.size() : 0;
    for (const std::size_t delay : kDelays) {
        Samples line(delay);
        float damped = 0;
        for (std::size_t i = 0; i < warmUp + dry.size(); ++i) {
            float& echo = line[i % delay];
            // The slot still holds what was stored one delay ago, so it must be read before the
            // line below overwrites it. Smoothing dulls each round of the echo, and a feedback
            // below 1 makes it die away.
            damped += kBrightness * (echo - damped);
            echo = dry[i % dry.size()] + kFeedback * damped;
            if (i >= warmUp) {
                mix[i - warmUp] += amount * damped / 3;
            }
        }
    }
}

Samples render(const Score& score) {
    Samples mix = mixParts(score);
    if (score.reverb > 0) {
        addReverb(mix, score.reverb, score.loops);
    }
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // Scales the loudest sample to the peak, so part volumes matter only relative to each other.
    // The cap at 1 keeps samples within what encode() can store in 16 bits.
    const float gain = std::min(score.peak, 1.f) / std::max(-lowest, highest);
    for (float& sample : mix) {
        sample *= gain;
    }
    // Done after the scaling, so that the threshold refers to the final loudness. Loops keep their
    // full length, as cutting them would break the rhythm at the seam.
    while (!score.loops && mix.size() > 1 && std::abs(mix.back()) < kSilence) {
        mix.pop_back();
    }
    return mix;
}

/// A 16-bit mono WAV file.
std::string encode(const Samples& samples) {
    std::string bytes;
    // Appends the lowest byte first, as WAV requires.
    const auto put = [&bytes](std::size_t value, int width) {
        for (int i = 0; i < width; ++i) {
            bytes += static_cast<char>(value >> (8 * i));
        }
    };
    constexpr int kSampleBytes = 2;
    const std::size_t dataBytes = samples.size() * kSampleBytes;
    bytes += "RIFF";
    // The size that follows "RIFF" leaves out the first 8 of the 44 header bytes.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // the size of this block
    put(1, 2);   // uncompressed
    put(1, 2);   // channels
    put(kSampleRate, 4);
    put(kSampleRate * kSampleBytes, 4);
    put(kSampleBytes, 2);
    put(8 * kSampleBytes, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (const float sample : samples) {
        // The cast keeps the two's complement bits of negative samples: -0.5 becomes -16384,
        // stored as the bytes 00 C0.
        put(static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
    }
    return bytes;
}

void write(const Score& score, const std::filesystem::path& folder) {
    try {
        // Rendered once; every name of the score gets a file with the same bytes.
        const std::string bytes = encode(render(score));
        for (const std::string& name : score.names) {
            const auto path = folder / (name + ".wav");
            // A name may contain slashes, so its folders are created first.
            std::filesystem::create_directories(path.parent_path());
            // The flush brings write errors to light before the stream is tested; the destructor
            // would not report them.
            if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
                throw std::runtime_error("cannot write " + path.string());
            }
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(score.names.at(0) + ": " + error.what());
    }
}

}  // namespace
}  // namespace velmora::sound

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: render_sounds OUTPUT_FOLDER SCORE_FILE...\n";
        return 2;
    }
    try {
        for (int i = 2; i < argc; ++i) {
            // A score file is parsed completely before its first sound is written, so a mistake in
            // it leaves none of its sounds half done. Output from earlier files stays.
            for (const auto& score : velmora::sound::readScores(argv[i])) {
                velmora::sound::write(score, argv[1]);
            }
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
