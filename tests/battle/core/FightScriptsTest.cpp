#include <gtest/gtest.h>

#include "battle/core/FightScripts.h"
#include "platform/script/ScriptManager.h"

namespace velmora {
namespace {

using Module = ScriptHook::Module;

/// A fight knows that a name is no hook without asking the scripts, and must still find every hook that they hold:
/// one of a module read later, one of a module that a hook reads, and one that the globals' metatable gives.
TEST(FightScripts, FindsEveryHookThatTheScriptsHold) {
    ScriptManager& scripts = ScriptManager::instance();
    scripts.restart();
    scripts.reader = [](const std::string& module) -> std::optional<std::string> {
        if (module == "damages.buff") return "function buff_special_3() return 'b' end";
        if (module == "damages.later") return "function damage_4() return 4 end";
        return R"(function damage_1() return 1 end
                  function final_damage() require('damages.later') return 0 end)";
    };
    FightScripts fight;
    EXPECT_TRUE(fight.hook("damage_", 1));
    EXPECT_FALSE(fight.hook("damage_", 2));
    EXPECT_FALSE(fight.hook("damage_damage"));
    EXPECT_TRUE(fight.hook("buff_special_", 3, Module::Buffs));
    EXPECT_TRUE(fight.hook("final_damage")({}));
    EXPECT_TRUE(fight.hook("damage_", 4));

    scripts.restart();
    scripts.reader = [](const std::string&) -> std::optional<std::string> {
        return R"(setmetatable(_G, {__index = function(_, name)
                      if name == "damage_5" then return function() return 5 end end
                  end}))";
    };
    FightScripts strict;
    EXPECT_TRUE(strict.hook("damage_", 5));
    EXPECT_FALSE(strict.hook("damage_", 6));
    scripts.restart();
    scripts.reader = {};
}

/// What one fight found is kept for the next, which must still see a global function that a script has replaced,
/// moved or added since, though no module was read.
TEST(FightScripts, ANewFightSeesTheFunctionsThatTheScriptsChanged) {
    ScriptManager& scripts = ScriptManager::instance();
    scripts.restart();
    scripts.reader = [](const std::string& module) -> std::optional<std::string> {
        if (module != "damages.damages") return std::nullopt;
        return R"(function damage_1() return 1 end
                  function final_damage() damage_2, damage_1 = damage_1, function() return 9 end return 0 end)";
    };
    {
        FightScripts first;
        EXPECT_EQ(first.hook("damage_", 1)({})->toInt(), 1);
        EXPECT_FALSE(first.hook("damage_", 2));
        first.hook("final_damage")({});
        // While a fight lasts, what it found stays found.
        EXPECT_EQ(first.hook("damage_", 1)({})->toInt(), 1);
    }
    FightScripts second;
    EXPECT_EQ(second.hook("damage_", 1)({})->toInt(), 9);
    EXPECT_EQ(second.hook("damage_", 2)({})->toInt(), 1);
    scripts.restart();
    scripts.reader = {};
}

/// Fights ask for far more hooks than there are places to keep their asks in, so asks share places: each prefix and id,
/// and a whole name spelt as a prefix, must still get its own answer, in a fight and in the next.
TEST(FightScripts, EveryAskGetsItsOwnAnswerWhereAsksShareAPlace) {
    constexpr int kIds = 3000;
    ScriptManager& scripts = ScriptManager::instance();
    scripts.restart();
    scripts.reader = [](const std::string& module) -> std::optional<std::string> {
        if (module != "damages.damages") return std::nullopt;
        return R"(for id = 0, 3000, 3 do _G["damage_" .. id] = function() return id end end
                  for id = 1, 3000, 2 do _G["skill_end_" .. id] = function() return -id end end)";
    };
    for (int fight = 0; fight < 2; ++fight) {
        FightScripts asks;
        for (int id = 0; id < kIds; ++id) {
            const ScriptHook& damage = asks.hook("damage_", id);
            ASSERT_EQ(bool(damage), id % 3 == 0) << id;
            if (damage) {
                EXPECT_EQ(damage({})->toInt(), id);
            }
            const ScriptHook& end = asks.hook("skill_end_", id);
            ASSERT_EQ(bool(end), id % 2 == 1) << id;
            if (end) {
                EXPECT_EQ(end({})->toInt(), -id);
            }
            EXPECT_FALSE(asks.hook("damage_"));
        }
    }
    scripts.restart();
    scripts.reader = {};
}

}  // namespace
}  // namespace velmora
