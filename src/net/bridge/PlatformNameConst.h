#pragma once

#include <string_view>

/// The channels through which the game is distributed.
namespace velmora::PlatformNameConst {

inline constexpr std::string_view PLATFORM_UCNINEGAME = "UCNineGame";
inline constexpr std::string_view PLATFORM_XIAOMIGAME = "XiaoMiGame";
inline constexpr std::string_view PLATFORM_GOOGLEPLAY = "GooglePlay";
inline constexpr std::string_view PLATFORM_VANTOR = "Borvane";
inline constexpr std::string_view PLATFORM_HALVEX = "Halvex";
inline constexpr std::string_view PLATFORM_QuickSDK = "QuickSDK";
inline constexpr std::string_view PLATFORM_Borvane = "Borvane";

}  // namespace velmora::PlatformNameConst
