/*
 * Parses the text notation into scores, one line at a time. readScores passes each line to
 * readLine, whose first word decides whether it opens a score, sets a value, adds a part or
 * continues the last part. Settings and parts go to the score opened last, so the order of lines
 * matters. The helpers throw plain messages, and readScores puts the file and line in front of
 * them.
 */
#include "Score.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::sound {
namespace {

using Words = std::istringstream;

float number(Words& words) {
    float value = 0;
    if (!(words >> value) || value <= 0) {
        throw std::runtime_error("a positive number is needed");
    }
    return value;
}

/// The pitch in hertz of a note such as "A4", "F#3" or "Bb5".
float pitchOf(const std::string& name) {
    // The index in this string is the semitone above C, with gaps for the black keys. "F#3" gives
    // 12 * 3 + 5 + 1 = 42, which is 15 below A4, or about 185 Hz.
    constexpr std::string_view kLetters = "C D EF G A B";
    constexpr std::string_view kOctaves = "012345678";
    constexpr int kSemitoneOfA4 = 57;

    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    // The size test comes first, so front() and back() are not reached for an empty name, as in
    // "C4++E4".
    if ((name.size() != 2 && !sharp && !flat) || kLetters.find(name.front()) == kLetters.npos ||
        kOctaves.find(name.back()) == kOctaves.npos) {
        throw std::runtime_error("not a note: " + name);
    }
    const int semitone = static_cast<int>(12 * kOctaves.find(name.back()) + kLetters.find(name.front())) + sharp - flat;
    return 440 * std::exp2(static_cast<float>(semitone - kSemitoneOfA4) / 12);
}

// Splits a step such as "C4+E4>G4" into notes that start together; the second slides from E4 to
// G4. The caller counts the step afterwards, so seconds() is still its start here.
void addChord(Part& part, const std::string& chord) {
    Words names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        const auto slide = name.find('>');
        const float pitch = pitchOf(name.substr(0, slide));
        const float endPitch = slide == name.npos ? pitch : pitchOf(name.substr(slide + 1));
        part.notes.push_back({part.seconds(), part.stepSeconds, pitch, endPitch});
    }
}

/// Lengthens the notes that sound up to the present step.
void hold(Part& part) {
    for (Note& note : part.notes) {
        // Half a step of slack absorbs rounding in the sums. With steps of 0.5 s, "A4 -" makes the
        // note 1 s long, but in "A4 . -" it ended at 0.5 s, before the limit of 0.75 s, and stays
        // as it is.
        if (note.start + note.length > part.seconds() - part.stepSeconds / 2) {
            note.length += part.stepSeconds;
        }
    }
}

void addSteps(Part& part, Words& words) {
    for (std::string step; words >> step;) {
        // Bar lines take no time. Each other word counts as one step, including "." for a rest.
        if (step == "|") {
            continue;
        }
        if (step == "-") {
            hold(part);
        } else if (step != ".") {
            addChord(part, step);
        }
        ++part.steps;
    }
}

void addPart(Score& score, const Instrument& instrument, Words& words) {
    Part& part = score.parts.emplace_back();
    part.instrument = &instrument;
    part.volume = number(words);
    // The step is written in beats: 0.5 at a tempo of 120 lasts 0.25 s. The tempo is applied here,
    // so a later tempo line affects only the parts after it.
    part.stepSeconds = number(words) * 60 / score.tempo;
    addSteps(part, words);
}

/// Adds every name that a pattern such as "{cat,dog}_{run,jump}" stands for.
void addNames(Score& score, const std::string& pattern) {
    const auto open = pattern.find('{');
    const auto close = pattern.find('}', open);
    // Without a '{' the search for '}' starts at npos and fails too, which ends the recursion.
    // Otherwise the first group is replaced by each choice, and the call expands the groups that
    // remain.
    if (close == pattern.npos) {
        score.names.push_back(pattern);
        return;
    }
    Words choices(pattern.substr(open + 1, close - open - 1));
    for (std::string choice; std::getline(choices, choice, ',');) {
        addNames(score, pattern.substr(0, open) + choice + pattern.substr(close + 1));
    }
}

void readLine(std::vector<Score>& scores, Words words) {
    std::string first;
    if (!(words >> first) || first.starts_with('#')) {
        return;
    }
    if (first == "music" || first == "effect") {
        scores.emplace_back().loops = first == "music";
        // The rest of an opening line is a list of names, so it is handled just like an "also"
        // line.
        first = "also";
    }
    if (scores.empty()) {
        throw std::runtime_error("a score begins with \"music\" or \"effect\"");
    }
    Score& score = scores.back();
    if (first == "also") {
        for (std::string pattern; words >> pattern;) {
            addNames(score, pattern);
        }
        // A score without a name would be rendered and then written nowhere.
        if (score.names.empty()) {
            throw std::runtime_error("a score needs a name");
        }
    } else if (first == "tempo") {
        score.tempo = number(words);
    } else if (first == "reverb") {
        score.reverb = number(words);
    } else if (first == "peak") {
        score.peak = number(words);
    } else if (first == "|" && !score.parts.empty()) {
        addSteps(score.parts.back(), words);
    } else {
        addPart(score, Instrument::named(first), words);
    }
}

}  // namespace

std::vector<Score> readScores(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::vector<Score> scores;
    int lineNumber = 0;
    for (std::string line; std::getline(input, line);) {
        ++lineNumber;
        try {
            readLine(scores, Words(line));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": error: " + error.what());
        }
    }
    return scores;
}

}  // namespace velmora::sound
