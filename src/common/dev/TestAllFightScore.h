#pragma once

#include <filesystem>

namespace velmora {

/// For the designers: tables of how strong each stage's monsters are. Each is written into the data folder, and the
/// file is returned.
struct TestAllFightScore {
    static std::filesystem::path showAllFightScore();
    static std::filesystem::path showAllFightScoreHard();
    static std::filesystem::path showAllFightScoreHero();
};

}  // namespace velmora
