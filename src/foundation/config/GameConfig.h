#pragma once

#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

/// The constants that are built into the client. Those of the game's rules are in `config_base`.
struct GameConfig {
    /// The object under which every screen opens.
    static constexpr std::string_view AnchorMain = "anchor_main";
    static constexpr float GameWeidht = 1136;
    static constexpr float GameHeight = 640;
    static constexpr int frameRate = 30;

    /// How high above the feet of a hero or the main character hit effects land.
    static constexpr int roleHeight = 130;
    static constexpr float more = 1;
    static constexpr float standFightNormlSpeed = 1.5f;
    static constexpr float doubleFightNormalSpeed = 3;
    static constexpr float underAttackTimeScale = 0.2f;
    static constexpr bool allSortByPosition = false;

    /// For what the player lacks. The texts go into colour tags.
    static constexpr Color red{240 / 255.f, 0, 0, 1};
    static constexpr std::string_view red_str = "f00000";
    /// For what the player has or gains.
    static constexpr Color green{0, 1, 67 / 255.f, 1};
    static constexpr std::string_view greed_str = "00ff43";
    /// For highlights.
    static constexpr Color yellow{1, 193 / 255.f, 37 / 255.f, 1};
    static constexpr std::string_view yellow_str = "FFC125";

    static void describe(Members<GameConfig>& members);
};

struct Version {
    /// Sent with every request, and names the client's folder on the asset server.
    static constexpr int versionCode = 116;
};

}  // namespace velmora
