/*
 * Raises a saved fighter, the main character or a hero, by editing its JSON record in place
 * through one set of steps. Costs and limits come from the fighter's config row, whose columns are
 * parsed from text on each use. The break-through grade sets the level cap, the evolve grade gates
 * the next break-through, and a full set of charms gates the evolve grade. Steps with a cost write
 * the fighter's record only after the charge.
 */
#include "player/Fighter.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "core/Refusal.h"
#include "core/Text.h"
#include "game/Awards.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

constexpr int kRoleRow = 1;
constexpr int kStepsPerStar = 10;
/// For a skill whose row names no highest level.
constexpr int kTopSkillLevel = 10;
constexpr const char* kAtTheTop = "It cannot be raised any further.";
/// As the sublimation panel has it: twenty pips to a row, and the price of a reset that it shows.
constexpr int kMostPointsOnAnAttribute = 20;
constexpr int kResetPricePerPoint = 10;

// Indexed by break-through grade: with caps 20, 30 and 40, grade 1 allows level 30, and grade 2 is
// the last.
std::vector<int> levelCaps(const Realm& realm) {
    return toInts(realm.constant("heroBreakThroughMaxLevel"));
}

// The constant lists pairs of item and experience: in "5_100,6_500", item 6 is worth 500.
int experienceOfItem(const Realm& realm, int itemId) {
    for (const std::string& entry : split(realm.constant("itemExp"), ","))
        if (const std::vector<int> pair = toInts(entry, "_"); pair.at(0) == itemId) return pair.at(1);
    throw Refusal("That item cannot be used here.");
}

/// "s2", "s2.5"
std::string starKey(double stars) {
    return fmt::format("s{:g}", stars);
}

}  // namespace

Fighter Fighter::mainCharacter(const Player& player) {
    return {player, mainRole(player), player.realm.table("config_role").row(kRoleRow)};
}

Fighter Fighter::hero(const Player& player, int heroType) {
    Json& saved = heroByType(player, heroType);
    return {player, saved, player.realm.table("config_hero").row(heroType)};
}

Json Fighter::record() const {
    return isHero() ? heroRecord(player_, saved_) : roleRecord(player_, saved_);
}

int Fighter::levelCap() const {
    return levelCaps(player_.realm).at(saved_.at("breakThrough"));
}

int Fighter::experienceAt(int level) const {
    return player_.realm.table("config_level").row(level).at("heroExp");
}

// Gives a copy, since the entry found lies in a list that ends with this call. At grade 0 it looks
// for "lv" 1.
Json Fighter::nextStep(const char* name, const Json& current) const {
    Json steps = column(name);
    const Json* step = findBy(steps, "lv", current.get<int>() + 1);
    require(step, kAtTheTop);
    return *step;
}

// Experience is a running total, not a count within the level. It may grow to the start of the
// level after the cap, and waits there for a break-through. With cap 20 and level 21 starting at
// 5000, adding 300 to 4900 saves 5000 and leaves the level at 20. Where no level follows the cap,
// the total stops at the start of the cap itself.
void Fighter::gainExperience(int experience) {
    const int cap = levelCap();
    const int most = experienceAt(player_.realm.table("config_level").find(cap + 1) ? cap + 1 : cap);
    const int total = std::min(addTo(saved_["exp"], experience), most);
    saved_["exp"] = total;
    while (level() < cap && total >= experienceAt(level().get<int>() + 1))
        addTo(level(), 1);
}

void Fighter::feed(int stackId, int count) {
    require(level() < levelCap(), "Break through to reach higher levels.");
    const int itemId = itemOfStack(player_, stackId);
    chargeItem(player_, itemId, count);
    gainExperience(count * experienceOfItem(player_.realm, itemId));
}

// The key for the present stars holds the price of the next tenth, so a missing key means the top.
void Fighter::addStar() {
    const Json steps = column("growth");
    const double stars = saved_.at("star");
    require(steps.contains(starKey(stars)), kAtTheTop);
    chargeItem(player_, steps.at("chipId"), steps.at(starKey(stars)).at("num"));
    // Counting in whole tenths keeps repeated additions from drifting: 2.3 becomes 23, then 24,
    // then 2.4, which is the next key to look up.
    saved_["star"] = (std::round(stars * kStepsPerStar) + 1) / kStepsPerStar;
}

// The charms are a comma-separated text of filled slot numbers. Filling slot 2 after "1,3" gives
// "1,3,2"; the order does not matter, as evolve compares only the count.
void Fighter::setCharm(int slot) {
    const Json needs = nextStep("advanced", saved_.at("evolveLv")).at("rune");
    std::vector<int> filled = toInts(charms().get<std::string>());
    require(slot >= 1 && slot <= std::ssize(needs) && std::ranges::count(filled, slot) == 0, "That slot is not free.");
    chargeItem(player_, needs[slot - 1].at("id"), needs[slot - 1].at("num"));
    filled.push_back(slot);
    charms() = fmt::to_string(fmt::join(filled, ","));
}

// Comparing counts is enough because setCharm takes each slot once and only within the list. The
// text is emptied because the next grade has its own slots.
void Fighter::evolve() {
    const Json needs = nextStep("advanced", saved_.at("evolveLv")).at("rune");
    require(toInts(charms().get<std::string>()).size() == needs.size(), "Fill every slot first.");
    charms() = "";
    addTo(saved_["evolveLv"], 1);
}

void Fighter::breakThrough() {
    const Json step = nextStep("breakThrough", saved_.at("breakThrough"));
    // The new grade must still index the list of caps, or levelCap would throw from then on.
    require(step.at("lv") < levelCaps(player_.realm).size(), kAtTheTop);
    require(level() >= levelCap(), "Reach the highest level first.");
    require(saved_.at("evolveLv") >= step.at("limit"), "Advance further first.");
    chargeGold(player_, step.at("needCoin"));
    for (const Json& need : step.at("need"))
        chargeItem(player_, need.at("itemId"), need.at("count"));
    saved_["breakThrough"] = step.at("lv");
    // Adds nothing, but turns experience held beyond the old cap into levels under the new one.
    gainExperience(0);
}

void Fighter::readyToBreakThrough() {
    Json steps = column("breakThrough");
    const Json* step = findBy(steps, "lv", saved_.at("breakThrough").get<int>() + 1);
    if (!step || step->at("lv") >= levelCaps(player_.realm).size()) return;
    const int cap = levelCap();
    level() = cap;
    saved_["exp"] = experienceAt(cap);
    // The grade is only ever raised here. Charms set for the former grade would otherwise count
    // towards the new one.
    if (saved_.at("evolveLv") < step->at("limit")) {
        saved_["evolveLv"] = step->at("limit");
        charms() = "";
    }
    std::vector<Award> price{{.id = item::kGold, .count = step->at("needCoin")}};
    for (const Json& need : step->at("need"))
        price.push_back({.id = need.at("itemId"), .count = need.at("count")});
    grant(player_, std::move(price));
}

// Uses the same sign as addStar for the last star: no price left under the present key.
void Fighter::sublimate() {
    const Json steps = column("growth");
    require(!steps.contains(starKey(saved_.at("star"))), "Earn every star first.");
    chargeItem(player_, steps.at("chipId"), column("sublimation").at("needChipNum"));
    addTo(saved_["superStar"]["lv"], 1);
}

int Fighter::placedSublimationPoints() const {
    int placed = 0;
    for (const Json& points : saved_.at("superStar").at("pro"))
        placed += points.get<int>();
    return placed;
}

void Fighter::placeSublimationPoint(const std::string& attribute) {
    Json& sublimation = saved_.at("superStar");
    // Free points are not saved but worked out: at "lv" 3 with 2 points each and 5 placed, 1 is
    // left.
    const int unplaced =
        sublimation.at("lv").get<int>() * column("sublimation").at("getPoint").get<int>() - placedSublimationPoints();
    require(unplaced > 0 && column("sublimationAtt").contains(attribute), "You have no points for that.");
    require(sublimation["pro"].value(attribute, 0) < kMostPointsOnAnAttribute, kAtTheTop);
    addTo(sublimation["pro"][attribute], 1);
}

// Keeps the sublimation level, so emptying "pro" makes every point free again. Taking back 3
// points costs 30 diamonds.
void Fighter::resetSublimation() {
    const int placed = placedSublimationPoints();
    require(placed > 0, "There is nothing to take back.");
    chargeDiamonds(player_, placed * kResetPricePerPoint);
    saved_["superStar"]["pro"] = Json::object();
}

void Fighter::skipTo(int newLevel, int evolveGrade, double stars) {
    const std::vector<int> caps = levelCaps(player_.realm);
    level() = newLevel;
    charms() = "";
    // The grade is the position of the first cap that is not below the level: with caps 20, 30 and
    // 40, level 20 gives grade 0 and level 21 gives 1. The level must not exceed the last cap, or
    // the grade would point past the list.
    saved_.update({{"exp", experienceAt(newLevel)},
                   {"breakThrough", std::ranges::lower_bound(caps, newLevel) - caps.begin()},
                   {"evolveLv", evolveGrade},
                   {"star", stars}});
}

// The two lists run in parallel, and the chosen level is raised through its pointer, straight in
// the caller's record. On a tie the earlier skill wins: levels 3, 1, 1 give position 1. The book
// is charged only once a skill below its top is found.
std::size_t studyLowestSkill(const Player& player, int bookId, const std::vector<Json*>& levels,
                             const std::vector<int>& skillIds) {
    const Table& skills = player.realm.table("config_skill");
    std::optional<std::size_t> lowest;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Json* row = skills.find(skillIds.at(i));
        const int top = row ? row->value("level", kTopSkillLevel) : kTopSkillLevel;
        const int level = levels[i]->get<int>();
        if (level < top && (!lowest || level < levels[*lowest]->get<int>())) lowest = i;
    }
    require(lowest.has_value(), kAtTheTop);
    chargeItem(player, bookId, 1);
    addTo(*levels[*lowest], 1);
    return *lowest;
}

}  // namespace velmora::server
