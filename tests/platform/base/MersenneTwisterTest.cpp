/*
 * Compares the project's generator with std::mt19937 draw by draw, so that equal seeds must give
 * equal sequences.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/base/MersenneTwister.h"

namespace velmora {
namespace {

TEST(MersenneTwister, DrawsWhatTheStandardGeneratorDrawsAcrossBlocksAndReseeds) {
    for (const std::uint32_t seed : {0u, 1u, 7u, MersenneTwister::kDefaultSeed, 0x80000000u, 0xffffffffu}) {
        MersenneTwister ours(seed);
        std::mt19937 standard(seed);
        // The state is a block of 624 words, so 1877 draws use up three blocks and stop five into
        // the fourth.
        for (int draw = 0; draw < 3 * 624 + 5; ++draw)
            ASSERT_EQ(ours.next(), standard()) << "seed " << seed << ", draw " << draw;
        // Seeded again part of the way through a block, it starts over.
        ours.reseed(seed + 1);
        standard.seed(seed + 1);
        for (int draw = 0; draw < 700; ++draw)
            ASSERT_EQ(ours.next(), standard()) << "seed " << seed + 1 << ", draw " << draw;
    }
    MersenneTwister usual;
    for (int draw = 1; draw < 10000; ++draw)
        usual.next();
    // The C++ standard fixes this value as the ten-thousandth draw of a default-seeded mt19937.
    EXPECT_EQ(usual.next(), 4123659995u);
}

}  // namespace
}  // namespace velmora
