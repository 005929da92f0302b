#pragma once

#include <string>

#include "common/items/Goods.h"
#include "screen/View.h"

// The contents that the reward pop-up can have. Each is a view on the object of its name.
namespace velmora {

class UserHeroVO;
struct Comparison;

/// "level_up"
class LevelUpBlock : public View {
public:
    /// Compares the profile with the one before, which it then becomes.
    void showPlayer();
    /// The rune at its level and at the next.
    void showRune(const RuneVO& rune);

private:
    void showLines(const Comparison& lines);
};

/// "equip_up"
class EquipUpBlock : public View {
public:
    void compare(const UserEquipVO& before, const UserEquipVO& after);

private:
    void showPiece(std::string_view iconName, const UserEquipVO& piece);
};

/// "items_drop"
class AwardsBlock : public View {
public:
    void showAwards(const GoodsList& awards, std::string description);
    /// The icons arrive one after another.
    void popIn();
};

/// "hero_up"
class HeroUpBlock : public View {
public:
    void showAdvance(const UserHeroVO& after, const UserHeroVO& before);
    void showLevel(const UserHeroVO& after, const UserHeroVO& before);
    void showStar(const UserHeroVO& after, const UserHeroVO& before);
    void showSublimation(const UserHeroVO& hero);

private:
    void showStep(std::string from, std::string to);
    void showStars(const UserHeroVO& hero);
    void showHero(const UserHeroVO& hero, const Comparison& lines);
};

/// "got_hero"
class NewHeroBlock : public View {
public:
    void introduce(const UserHeroVO& hero);
};

}  // namespace velmora
