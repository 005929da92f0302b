#pragma once

#include <string>
#include <string_view>

#include "player/records/RuneVO.h"

// A rune's name and attribute lines, as rich text in the current language.
namespace velmora {

/// The indexes that `RunesAttToStr` and `RunesGrowthAttToStr` take.
namespace runeLine {
inline constexpr int kAll = 0;
inline constexpr int kMain = 1;
inline constexpr int kPrefix = 2;
inline constexpr int kFirstExtra = 3;
inline constexpr int kSetRule = 7;
inline constexpr int kSetEffect = 8;
}  // namespace runeLine

/// One line, with its line break. `type` 1 colours all of it green, any other but 0 only the value.
std::string AttToStr(std::string_view name, double value, int type);
/// One line without a line break, or for `kAll` every attribute line, each with one. Empty when there is no such line.
std::string RunesAttToStr(const RuneVO* r, int index);

/// An attribute and what enchanting has added to it.
std::string GrowthAttToStr(std::string_view name, double base, double growth, bool islight);
/// Like `RunesAttToStr` for the main attribute and the prefix; an extra shows its growth apart.
std::string RunesGrowthAttToStr(const RuneVO& r, int index, bool islight);

/// `name` with the rune's slot and, in Chinese, its prefix.
std::string GetRuneBeforeName(const RuneVO& runeVO, const std::string& name);

}  // namespace velmora
