#pragma once

#include "foundation/config/Row.h"

namespace velmora {

struct config_level;

/// The experience bar of a hero or the main character while experience items are fed to it, before the server hears
/// of them: how much of the current level is gathered, what the level needs, and where the level cap stops it.
///
///     LevelFeed feed(hero.lv, hero.exp, cap);
///     if (feed.refusal() == LevelFeed::Refusal::None && feed.gain(eaten * experience)) redrawTheAttributes();
///     hero.lv = feed.level;
///     hero.exp = feed.experience;
class LevelFeed {
public:
    enum class Refusal {
        None,
        /// The bar is full at the end of the level table: the item would do nothing.
        Full,
        /// The level cap of the break-throughs is reached: the experience would be lost.
        OverCap,
    };

    /// Up to this many items a step eats one; then one more for every ten.
    static constexpr int kItemsPerStepGrowth = 10;

    /// `cap` is the highest level that the break-throughs allow. Without a row for the next level, or at the cap, the
    /// bar is full.
    LevelFeed(int level, int experience, int cap);

    /// Whether one more item may be eaten, and why not.
    Refusal refusal() const;
    /// Adds experience, climbing as many levels as it fills but never past the cap, where the surplus is dropped. True
    /// when the bar filled: the level or the bar's end changed, and what is shown of the fighter with them.
    bool gain(int amount);
    /// Whether there is a row for the level after the current one.
    bool hasNextLevel() const { return bool(next_); }
    /// From 0 to 1.
    float fill() const;

    /// How many items one step of a long press eats, after `eaten` so far and with `held` left.
    static int itemsPerStep(int eaten, int held);

    int level;
    /// Counted from the start of the game, as the record holds it.
    int experience;
    const int cap;
    /// Gathered inside the current level, and the experience that the level needs.
    int now_exp = 0;
    int curr_need = 1;

private:
    void lookUpRows();
    void measureFrom(const config_level& start, const config_level& end);

    Row<config_level> row_, next_;
};

}  // namespace velmora
