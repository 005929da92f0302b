#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonData.h"

// The rules of growth that the main character and the heroes share.
namespace velmora {

struct GrowthColumns;
struct config_att;

namespace growth {

inline constexpr int kRunesPerEvolveGrade = 5;

/// How far a unit has come.
struct Progress {
    int level = 1;
    int breakThrough = 0;
    int evolveLv = 0;
    /// See `insertedRunes`.
    std::vector<int> advanceUsed;
    /// Attribute name to the sublimation points placed on it.
    JsonData sublimationPoints;
    double star = 1;
};

/// A unit's own attribute set, without equipment and worn runes.
JsonData attributes(const GrowthColumns& row, const Progress& progress);
/// The same as a block: `toAttributeBlock(attributes(row, progress))`, summed without the JSON set.
std::shared_ptr<config_att> attributeBlock(const GrowthColumns& row, const Progress& progress);

/// The five runes that complete an evolve grade; absent when there is no such grade.
JsonData evolveRunes(const GrowthColumns& row, int grade);
/// For each rune of the grade after `evolveLv`, 1 when `inserted` ("1,4", counting from 1) lists it, else 0. Throws
/// `FormatError` for a place that is no number or not among the grade's.
std::vector<int> insertedRunes(const GrowthColumns& row, int evolveLv, std::string_view inserted);

/// The key of a star step in the `growth` column: "s2", "s2.5".
std::string starKey(float star);
int wholeStars(double star);
float starFraction(double star);

}  // namespace growth
}  // namespace velmora
