#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "driver/SceneQuery.h"
#include "platform/base/Geometry.h"
#include "platform/base/Log.h"

namespace velmora {

class Driver;
class SceneObject;

/// Plays like a child let loose on the game: taps, drags, long presses, typing, the back key and idle moments, all on
/// what the frontmost screen lets a player touch, drawn from a seed so that a run can be played again. Now and then the
/// rest of the world acts too, through the local server: other players' deeds are announced. It stops at a dead end:
/// a screen on which nothing can be touched for a minute, or a veil that stays for three.
class RandomPlayer {
public:
    /// How long, on the game's clock, nothing may be touchable; the longest request, with its attempts and their
    /// waits, gives up well within it and offers to try again.
    static constexpr double kLongestQuiet = 60;
    /// How long the veil may stay up, whatever can be touched above it.
    static constexpr double kLongestVeil = 180;
    /// How many of the latest actions a failure tells.
    static constexpr std::size_t kRemembered = 40;

    RandomPlayer(Driver& driver, std::uint32_t seed);

    /// Plays so many actions. A dead end, an action that the driver cannot carry out, and, with `stopsAtFault`, an
    /// error or exception in the log throw `DriveError`, which tells the seed, the count and the latest actions.
    void play(int actions);

    /// The log's errors and exceptions end the play.
    bool stopsAtFault = true;
    /// Each action goes to the standard error as it is played, with its moment on the game's clock.
    static inline bool tracesActions = false;
    /// Runs after each action. True when it moved the player on itself, whose quiet and veil then count afresh.
    std::function<bool()> betweenActions;
    /// Whether the stand-in store pays, fails, cancels or pays twice at random, by dice of its own, so that the
    /// player's actions stay the same with it or without.
    void makeStoreMisbehave(std::uint32_t seed);

    /// How many actions it has played through.
    int played() const { return played_; }
    /// The screens and scenes that have been open, by name, with how many actions saw them.
    const std::map<std::string, int>& screensSeen() const { return screensSeen_; }

    /// How many actions of each kind were played, and what the log said above warnings, by message.
    std::string summary() const;
    int faultCount() const;

private:
    void act();
    void actOn(const std::vector<sceneQuery::Touch>& touchable);
    void typeSomething();
    void putDown();
    /// The rest of the world does something that the player sees, through the local server.
    void actAsTheWorld();
    void checkForDeadEnd(bool anythingTouchable);
    [[noreturn]] void fail(const std::string& what) const;
    /// As driver commands, one a line, the oldest first.
    std::string latestActions(std::size_t count) const;
    void note(std::string_view kind, std::string line);
    void lookAround();
    void drawStoreOutcome();
    /// Notes when the open fight began, and how a fight of the campaign begins and ends; a defeat where the campaign
    /// goes on makes the player keen to try again.
    void followTheCampaign();
    /// Whether the open fight is still too young to be given up.
    bool isSeeingTheFightThrough() const;
    /// Of the touches, one drawn with a weight that favours what has been touched less, so that the player wanders
    /// into the corners of the game rather than round the busiest buttons.
    std::size_t pickTouch(const std::vector<sceneQuery::Touch>& touchable);

    int below(int count) { return std::uniform_int_distribution(0, count - 1)(dice_); }
    double between(double lowest, double highest) { return std::uniform_real_distribution(lowest, highest)(dice_); }
    Vec2 onScreen(Vec2 point) const;

    Driver& driver_;
    std::uint32_t seed_;
    std::mt19937 dice_;
    int played_ = 0, planned_ = 0;
    std::deque<std::string> recent_;
    std::map<std::string, int> tally_;
    double touchableSince_ = 0, veilSince_ = -1;
    std::map<std::string, int> touchedTimes_;
    std::map<std::string, int> screensSeen_;
    std::set<std::string> openNow_;
    /// A screen seen under the town: the first action that saw it, how many did, and the latest actions before it.
    struct LeftBehind {
        int since = 0, times = 0;
        std::string trail;
    };
    std::map<std::string, LeftBehind> behindTown_;
    /// The panels that screens show within themselves, by name; they do not count as new screens.
    std::map<std::string, int> panelsSeen_;
    std::set<std::string> panelsNow_;
    /// How many actions have passed since a screen was seen for the first time.
    int sinceNewScreen_ = 0;
    std::optional<std::mt19937> storeDice_;
    /// The campaign's fights by stage: how they began and how they ended.
    struct StageFights {
        int fought = 0, won = 0, lost = 0, gaveUp = 0, alone = 0;
    };
    std::map<int, StageFights> campaign_;
    /// The stage whose fight is open, and whether the player has given it up.
    std::optional<int> fightingStage_;
    bool hasGivenUp_ = false;
    /// How many fighters the player's side of it brought on.
    int fighters_ = 0;
    /// Whether it is the stage where the campaign goes on.
    bool isNextStage_ = false;
    /// The touches that opened a screen since the town was last opened, the one of the latest action, and those that
    /// led into the open fight.
    std::vector<std::string> wayIn_, wayToTheFight_;
    std::string lastTouch_;
    /// After a defeat at the stage where the campaign goes on, the way that led there, favoured up to an action.
    std::set<std::string> wayBack_;
    int keenUntil_ = 0;
    /// When the open fight began, on the game's clock; negative without one.
    double fightSince_ = -1;

    mutable std::mutex faultMutex_;
    std::map<std::string, int> faults_;
    std::string firstFault_;
    log::Hook faultHook_;
};

}  // namespace velmora
