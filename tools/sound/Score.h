#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Instrument.h"

namespace velmora::sound {

struct Part {
    const Instrument* instrument = nullptr;
    float volume = 1;
    float stepSeconds = 0;
    int steps = 0;
    std::vector<Note> notes;

    float seconds() const { return stepSeconds * static_cast<float>(steps); }
};

/// One piece of music or one effect. The notation is described in docs/art.md.
struct Score {
    std::vector<std::string> names;
    bool loops = false;
    float tempo = 60;
    float reverb = 0;
    /// The loudest sample, as a share of full scale.
    float peak = 0.6f;
    std::vector<Part> parts;
};

/// Throws with the file's name and the line's number for a mistake.
std::vector<Score> readScores(const std::filesystem::path& file);

}  // namespace velmora::sound
