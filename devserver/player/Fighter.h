#pragma once

#include "game/Player.h"

namespace velmora::server {

/// The growth that the main character and the heroes share. Each step charges its cost or refuses the action.
/// A handle that lasts until the player gains a hero.
class Fighter {
public:
    static Fighter mainCharacter(const Player& player);
    static Fighter hero(const Player& player, int heroType);

    /// Raises the level as far as the experience and the break-through grade allow.
    void gainExperience(int experience);
    /// Uses so many from a stack of experience items.
    void feed(int stackId, int count);
    /// A tenth of a star.
    void addStar();
    /// `slot` counts the charms of the next evolve grade from 1.
    void setCharm(int slot);
    void evolve();
    void breakThrough();
    void sublimate();
    void placeSublimationPoint(const std::string& attribute);
    /// In diamonds, for every point placed.
    void resetSublimation();

    /// Sets how far it has come, free of charge, for players who start ahead.
    void skipTo(int level, int evolveGrade, double stars);
    /// For the tests: at the level cap, at least at the grade that the next break-through asks, and given its gold and
    /// materials. Nothing changes at the top.
    void readyToBreakThrough();

    /// As the client reads it.
    Json record() const;

private:
    Fighter(Player player, Json& saved, const Json& row) : player_(std::move(player)), saved_(saved), row_(row) {}

    bool isHero() const { return saved_.contains("heroType"); }
    Json& level() const { return saved_.at(isHero() ? "lv" : "level"); }
    Json& charms() const { return saved_.at(isHero() ? "funwen" : "fuwen"); }
    Json column(const char* name) const { return parsed(row_.at(name)); }
    /// The entry of a column's list that leads to the grade after `current`. Refuses at the top.
    Json nextStep(const char* name, const Json& current) const;
    int levelCap() const;
    int placedSublimationPoints() const;
    /// The whole experience with which a level begins.
    int experienceAt(int level) const;

    Player player_;
    Json& saved_;
    const Json& row_;
};

/// Spends a book on the lowest of these skill levels that is below its skill's highest, and gives its position.
/// `skillIds` names the skill of each level.
std::size_t studyLowestSkill(const Player& player, int bookId, const std::vector<Json*>& levels,
                             const std::vector<int>& skillIds);

/// The item that stands in for any skill book.
inline constexpr int kUniversalBook = 162;

}  // namespace velmora::server
