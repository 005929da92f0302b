#pragma once

#include <string_view>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The changes of the player's state that ride on any reply under "sys". It knows the keys, their order and which of
/// them the action's own callback still gets to see; the application points each hook at the model it concerns.
class SideChannel {
public:
    using JsonHook = CallbackOf<const JsonData&>;

    /// The battle power of the main character and of every hero of the roster.
    struct Powers {
        int mainCharacter = 0;
        std::vector<int> heroes;
    };

    static SideChannel& instance();

    /// Takes the keys that it has used up out of `sys`. A hook that throws is logged and the rest still run.
    void apply(JsonData sys, std::string_view requestUrl);

    /// Before the new profile, so that the old figures can be kept.
    Callback beforeLevelUp;
    JsonHook user, vip, userItems;
    /// Each asks for a state to be fetched again.
    Callback tasksChanged, levelUpGiftChanged, growthFundChanged, arenaGiftChanged;
    JsonHook userForge;
    /// Given "evolveActivityData".
    JsonHook evolveActivity;
    JsonHook breakShopData;
    /// Given the whole list, as an array.
    JsonHook runes;

    Delegate<Powers()> powers;
    CallbackOf<int> setMainPower;
    /// Given the hero type and its power; false when the roster has no such hero.
    Delegate<bool(int, int)> setHeroPower;
    /// Given the text, the delay in seconds and the y offset.
    CallbackOf<const std::string&, float, int> showPowerChange;

    /// Given the array of goods and the closing time.
    CallbackOf<const JsonData&, int> luckyShopStocked;
    /// The moment to arrange the notice, unless the tutorial is running.
    Callback luckyShopOpened;
    /// Last of all.
    Callback afterLevelUp;

private:
    void applyPower(const JsonData& score, std::string_view requestUrl);
    /// Gives the powers of the heroes that the roster lacks.
    std::vector<int> storePowers(const JsonData& score);
    void openLuckyShop(const JsonData& shop);
};

}  // namespace velmora
