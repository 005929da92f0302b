#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/json/JsonData.h"

namespace velmora {

/// A stack of gems of one kind and level.
struct UserGemVO {
    int t = 0;  ///< Its `config_gem` row.
    int l = 0;  ///< Level, from 1.
    int n = 1;  ///< Count.

    static constexpr std::array<std::string_view, 3> kAlwaysSent{"t", "l", "n"};
    static constexpr std::array<std::string_view, 1> kCounts{"n"};

    /// The attribute set of one gem.
    JsonData attributes() const;

    std::string getGemName() const;
    /// A line for each attribute.
    std::string getExtraAttDes() const;
    std::string getAllInfostring() const;

    static void describe(Members<UserGemVO>& members);
};

}  // namespace velmora
