#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "driver/LocalServer.h"
#include "driver/RandomPlay.h"

namespace velmora {

class Driver;

/// Answers each action that the local server serves with each shape fault in turn, one fault at a time, wherever random
/// play sends it, and looks after each at what the spoilt reply left behind:
/// - a dead end: a veil that stays, a screen with nothing to tap, or a screen from which no way leads back to the town;
/// - an action asked for more than ten times within a second;
/// - the player's characters, heroes, bag, pieces, runes or currencies shown other than they were before the action
///   and other than the server keeps them.
/// It lists what it finds and plays on, from a fresh login when the player was stuck.
class ShapeSweep {
public:
    /// The player has logged in.
    ShapeSweep(Driver& driver, std::uint32_t seed);

    /// Plays so many actions of random play.
    void play(int actions);

    /// What went wrong, one line each, with the action, the fault and where it was made.
    const std::vector<std::string>& finds() const { return finds_; }
    /// How many shape faults it has tried.
    int faultsTried() const;
    /// The faults tried by action, the actions that the play did not reach or whose replies had no place for some of
    /// the faults, and the finds, after random play's own summary.
    std::string summary() const;

    /// What a player holds, by name ("stack 12", "hero 1002", "gold"), as the client shows it or the server keeps it.
    using Holdings = std::map<std::string, std::string>;
    static Holdings shownHoldings();
    static Holdings keptHoldings(Driver& driver, int uid);

private:
    /// After each action: a trial that came is checked, and the sweep armed again.
    bool afterAction();
    void check(const LocalServer::SweepNews::Trial& trial);
    /// Empty when it is back in the town, else what kept it from it.
    std::string goBackToTheTown();
    void find(const LocalServer::SweepNews::Trial& trial, const std::string& what);
    void noteNews(const LocalServer::SweepNews& news);

    Driver& driver_;
    RandomPlayer player_;
    std::mt19937 dice_;
    Holdings before_;
    std::map<std::string, std::vector<std::string>> tried_, noPlaceFor_;
    std::vector<std::string> finds_;
    int logins_ = 0;
    /// The player's, as the server knows him: a spoilt profile may tell the client otherwise.
    int uid_ = 0;
};

}  // namespace velmora
