#include "player/records/Growth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "foundation/config/ConfigManager.h"
#include "platform/base/Errors.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/records/AttributeSet.h"

namespace velmora::growth {

/// The entries of an `advanced` column with their grades read once. Every unit of a row looks for its grade's runes and
/// bounds its walk by the highest grade at each sum.
struct EvolveGrades {
    struct Grade {
        JsonData entry;
        /// Absent where reading it throws: it is read again, to throw, when a look-up reaches it.
        std::optional<int> lv;

        int level() const { return lv ? *lv : entry["lv"].toInt(); }
    };

    /// In the column's order.
    std::vector<Grade> grades;

    /// The highest grade that the column names, at least 0. A unit's grade comes from outside, so it bounds the walk.
    int highest() const {
        int highest = 0;
        for (const Grade& each : grades)
            highest = std::max(highest, each.level());
        return highest;
    }
};

namespace {

const EvolveGrades& gradesOf(const GrowthColumns& row) {
    return row.evolveGrades.of([&] {
        EvolveGrades laidOut;
        for (const JsonData& entry : row.advanced_Json().elements()) {
            std::optional<int> lv;
            try {
                lv = entry["lv"].toInt();
            } catch (const std::exception&) {
            }
            laidOut.grades.push_back({entry, lv});
        }
        return laidOut;
    });
}

}  // namespace

namespace {

constexpr int kStepsPerStar = 10;
constexpr std::string_view kStarRatioPrefix = "star_";
/// Twenty stars.
constexpr int kCommonSteps = 201;

template <class Set>
void addBase(Set& set, const GrowthColumns& row, const Progress& progress) {
    addAttributes(set, row.attid_Json()["baseAtt"]);
    for (const JsonData& entry : row.attid_Json()["grow"].elements()) {
        const std::string name = entry.toText();
        if (set.Contains(name))
            set.set(name, attributeIn(set, name) * tables().levelDic.at(progress.breakThrough + 1)->hg);
    }
}

template <class Set>
void addBreakThrough(Set& set, const GrowthColumns& row, const Progress& progress) {
    const JsonData grades = row.breakThrough_Json();
    if (progress.breakThrough >= grades.Count()) return;
    for (const auto& [name, perLevel] : grades[progress.breakThrough]["att"].members())
        addAttribute(set, name, attributeValue(perLevel) * progress.level);
}

/// The grade that a unit works towards; the last that an int holds has none after it.
int gradeAfter(int evolveLv) {
    return evolveLv < std::numeric_limits<int>::max() ? evolveLv + 1 : evolveLv;
}

template <class Set>
void addEvolution(Set& set, const GrowthColumns& row, const Progress& progress) {
    const int reached = std::min(progress.evolveLv, gradesOf(row).highest());
    for (int grade = 1; grade <= reached; ++grade) {
        const JsonData runes = evolveRunes(row, grade);
        for (int index = 0; runes.isPresent() && index < kRunesPerEvolveGrade; ++index)
            addAttributes(set, runes[index]["att"]);
    }
    const JsonData next = evolveRunes(row, gradeAfter(progress.evolveLv));
    for (int index = 0; next.isPresent() && index < std::ssize(progress.advanceUsed); ++index) {
        if (progress.advanceUsed[index] != 0) addAttributes(set, next[index]["att"]);
    }
    const JsonData grades = row.advanced_Json();
    for (int index = 0; index < std::min(progress.evolveLv, grades.Count()); ++index)
        addAttributes(set, grades[index]["att"]);
}

template <class Set>
void addSublimation(Set& set, const GrowthColumns& row, const JsonData& points) {
    for (const auto& [name, perPoint] : row.sublimationAtt_Json().members()) {
        if (points.Contains(name)) addAttribute(set, name, attributeValue(perPoint) * points[name].toInt());
    }
}

/// The steps up to the highest star that the growth column names. A step past it adds nothing, and a player's star
/// comes from outside, so it bounds the walk.
int namedSteps(const JsonData& growth) {
    double highest = -1;
    for (const auto& [key, value] : growth.members()) {
        if (const auto star = key.starts_with('s') ? tryParseDouble(key.substr(1)) : std::nullopt)
            highest = std::max(highest, *star);
    }
    if (highest < 0) return 0;
    return static_cast<int>(std::min(std::ceil(highest * kStepsPerStar) + 1, double(std::numeric_limits<int>::max())));
}

/// The key of a step in the growth column. Every character and hero walks the same first steps each time its
/// attributes are summed, so those keys are written once.
const std::string& stepKey(int step, std::string& beyond) {
    static const std::vector<std::string> kFirstSteps = [] {
        std::vector<std::string> keys;
        for (int each = 0; each < kCommonSteps; ++each)
            keys.push_back(starKey(static_cast<float>(each) / kStepsPerStar));
        return keys;
    }();
    if (step < kCommonSteps) return kFirstSteps[static_cast<std::size_t>(step)];
    return beyond = starKey(static_cast<float>(step) / kStepsPerStar);
}

/// "star_atkV" and "star_atkV_2" are both ratios of "atkV".
std::string_view ratioOf(std::string_view name) {
    const std::string_view rest = name.substr(kStarRatioPrefix.size());
    return rest.substr(0, rest.find('_'));
}

}  // namespace

/// The common steps of a `growth` column, in the order of their members: the ratios by the index of their attribute,
/// and the increments by name.
struct StarSteps {
    /// What a ratio of a step adds, read once.
    struct Amount {
        JsonData value;
        /// Absent where reading it throws: it is read again, to throw, when a walk reaches it.
        std::optional<double> number;

        double read() const { return number ? *number : attributeValue(value); }
    };
    struct Entry {
        /// Of `ratioAttributes`, for a ratio.
        std::optional<std::size_t> ratio;
        /// For an increment.
        std::string attribute;
        Amount amount;
    };

    /// The attributes of the ratios, in the order in which the steps first name them.
    std::vector<std::string> ratioAttributes;
    std::vector<std::vector<Entry>> steps;

    /// What the walk over the first steps gives, for any walk over `readableSteps` steps or fewer.
    /// `ratioSums[n]`: each ratio summed over the first n steps, in the walk's order.
    std::vector<std::vector<double>> ratioSums;
    /// For each ratio, the first step that names it.
    std::vector<int> firstStep;
    /// The steps that hold increments, in order.
    std::vector<int> incrementSteps;
    /// The leading steps whose every ratio reads as a number.
    int readableSteps = 0;
};

namespace {

StarSteps::Amount amountOf(const JsonData& value) {
    try {
        return {value, attributeValue(value)};
    } catch (const std::exception&) {
        return {value, std::nullopt};
    }
}

StarSteps stepsOf(const JsonData& growth) {
    StarSteps laidOut;
    std::string beyond;
    for (int step = 0; step < kCommonSteps; ++step) {
        auto& entries = laidOut.steps.emplace_back();
        for (const auto& [name, value] : growth[stepKey(step, beyond)].members()) {
            if (name.starts_with(kStarRatioPrefix)) {
                const std::string_view attribute = ratioOf(name);
                const auto known = std::ranges::find(laidOut.ratioAttributes, attribute);
                entries.push_back({.ratio = std::size_t(known - laidOut.ratioAttributes.begin()),
                                   .attribute = {},
                                   .amount = amountOf(value)});
                if (known == laidOut.ratioAttributes.end()) {
                    laidOut.ratioAttributes.emplace_back(attribute);
                    laidOut.firstStep.push_back(step);
                }
            } else if (name != "num") {
                entries.push_back({.ratio = std::nullopt, .attribute = name, .amount = {value, std::nullopt}});
            }
        }
    }

    std::vector<double> sums(laidOut.ratioAttributes.size());
    laidOut.ratioSums.push_back(sums);
    bool readable = true;
    for (int step = 0; step < kCommonSteps; ++step) {
        bool increments = false;
        for (const StarSteps::Entry& entry : laidOut.steps[static_cast<std::size_t>(step)]) {
            if (!entry.ratio) {
                increments = true;
            } else if (entry.amount.number) {
                sums[*entry.ratio] += *entry.amount.number;
            } else {
                readable = false;
            }
        }
        if (increments) laidOut.incrementSteps.push_back(step);
        if (readable) laidOut.readableSteps = step + 1;
        laidOut.ratioSums.push_back(sums);
    }
    return laidOut;
}

/// Ends the stars' sum: the ratios multiply or add to what was gathered, in the order in which they were first named.
template <class Set>
void applyRatio(Set& set, const std::string& name, double ratio) {
    const bool multiplies = name == "hpMaxV" || name == "atkV" || name == "defenceV";
    const double sum = attributeIn(set, name);
    set.set(name, multiplies ? sum * (1 + ratio) : sum + ratio);
}

/// Comes last, since the stars' ratios multiply all the health, attack and defence gathered so far.
template <class Set>
void addStars(Set& set, const GrowthColumns& row, double star) {
    const StarSteps& common = row.starSteps.of([&] { return stepsOf(row.growth_Json()); });
    // A step past the highest named star finds no key, so a walk within the common steps needs no bound.
    const int reached = roundToInt(static_cast<float>(star * kStepsPerStar));
    const int steps = reached <= kCommonSteps ? reached : std::min(reached, namedSteps(row.growth_Json()));

    if (steps <= common.readableSteps) {
        // The same walk, its ratios summed beforehand.
        for (const int step : common.incrementSteps) {
            if (step >= steps) break;
            for (const StarSteps::Entry& entry : common.steps[static_cast<std::size_t>(step)])
                if (!entry.ratio) addAttribute(set, entry.attribute, entry.amount.value);
        }
        const std::vector<double>& sums = common.ratioSums[static_cast<std::size_t>(std::max(steps, 0))];
        for (std::size_t attribute = 0; attribute < sums.size(); ++attribute)
            if (common.firstStep[attribute] < steps)
                applyRatio(set, common.ratioAttributes[attribute], sums[attribute]);
        return;
    }

    std::vector<double> sums(common.ratioAttributes.size());
    std::vector<bool> summed(common.ratioAttributes.size());
    for (int step = 0; step < std::min(steps, kCommonSteps); ++step) {
        for (const StarSteps::Entry& entry : common.steps[static_cast<std::size_t>(step)]) {
            if (entry.ratio) {
                sums[*entry.ratio] += entry.amount.read();
                summed[*entry.ratio] = true;
            } else {
                addAttribute(set, entry.attribute, entry.amount.value);
            }
        }
    }
    OrderedMap<std::string, double> ratios;
    for (std::size_t attribute = 0; attribute < sums.size(); ++attribute)
        if (summed[attribute]) ratios[common.ratioAttributes[attribute]] = sums[attribute];

    if (steps > kCommonSteps) {
        const JsonData growth = row.growth_Json();
        std::string beyond;
        for (int step = kCommonSteps; step < steps; ++step) {
            for (const auto& [name, value] : growth[stepKey(step, beyond)].members()) {
                if (name.starts_with(kStarRatioPrefix)) {
                    ratios[std::string(ratioOf(name))] += attributeValue(value);
                } else if (name != "num") {
                    addAttribute(set, name, value);
                }
            }
        }
    }
    for (const auto& [name, ratio] : ratios)
        applyRatio(set, name, ratio);
}

}  // namespace

namespace {

template <class Set>
void sum(Set& set, const GrowthColumns& row, const Progress& progress) {
    addBase(set, row, progress);
    addBreakThrough(set, row, progress);
    addEvolution(set, row, progress);
    addSublimation(set, row, progress.sublimationPoints);
    addStars(set, row, progress.star);
}

}  // namespace

JsonData attributes(const GrowthColumns& row, const Progress& progress) {
    JsonData set = JsonData::object();
    sum(set, row, progress);
    return set;
}

std::shared_ptr<config_att> attributeBlock(const GrowthColumns& row, const Progress& progress) {
    AttributeSum set;
    sum(set, row, progress);
    return set.Count() > 0 ? set.block() : nullptr;
}

JsonData evolveRunes(const GrowthColumns& row, int grade) {
    for (const EvolveGrades::Grade& each : gradesOf(row).grades) {
        if (each.level() == grade) return each.entry["rune"];
    }
    return {};
}

std::vector<int> insertedRunes(const GrowthColumns& row, int evolveLv, std::string_view inserted) {
    std::vector<int> used(kRunesPerEvolveGrade);
    if (evolveRunes(row, gradeAfter(evolveLv)).isAbsent()) return used;
    for (const std::string& number : text::withoutEmpty(text::split(inserted, ','))) {
        const int place = parseInt(number);
        if (place < 1 || place > kRunesPerEvolveGrade)
            throw FormatError(fmt::format("An evolve grade has no rune place {}", place));
        used[static_cast<std::size_t>(place - 1)] = 1;
    }
    return used;
}

std::string starKey(float star) {
    return "s" + text::replaceAll(formatNumber(star, "F1"), ".0", "");
}

int wholeStars(double star) {
    return floorToInt(static_cast<float>(star));
}

float starFraction(double star) {
    return static_cast<float>(star) - static_cast<float>(wholeStars(star));
}

}  // namespace velmora::growth
