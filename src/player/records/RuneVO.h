#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonData.h"

namespace velmora {

/// One rune. Each of its attributes is an object with the name "n" and the value "v".
struct RuneVO {
    /// Fresh from an award and worth a badge; never sent by the server.
    bool is_new = false;
    int t = 0;      ///< Its `config_runes` row, which is also its set.
    std::string a;  ///< Attribute ids, in the award lists of some activities.
    int i = 0;      ///< Its id among the player's runes.
    int l = 0;      ///< Level.
    int p = 0;      ///< The only slot it fits, from 1.
    int s = 0;      ///< Stars.
    int c = 0;
    JsonData m;  ///< The main attribute.
    JsonData f;  ///< The prefix attribute, if any; "a" is its `config_runes_prefixAtt` row.
    JsonData e;  ///< The extra attributes; "b" is the value before enchanting.

    /// The id counts too, as the server gives them out: a negative one named a rune that the server does not keep.
    static constexpr std::array<std::string_view, 6> kAlwaysSent{"i", "t", "l", "p", "s", "m"};
    static constexpr std::array<std::string_view, 3> kCounts{"i", "l", "s"};

    /// Shares the attributes, and is not new.
    std::shared_ptr<RuneVO> copy() const;
    bool hasPrefix() const { return f.Contains("n"); }
    std::string fullName() const;

    static void describe(Members<RuneVO>& members);
};

/// Where it stands for a unit's slots, an empty slot is null.
using RuneList = std::vector<std::shared_ptr<RuneVO>>;

/// The runes that an array of rune ids names, "0" being an empty slot. They are sought among those `delivered` with
/// the unit or, when there are none and `ownerId` is the local player, among the player's own.
RuneList runesInSlots(const JsonData& slots, const RuneList& delivered, int ownerId);

/// The rune worn in a slot; a slot that the list does not reach is an empty one.
std::shared_ptr<RuneVO> runeInSlot(const RuneList& worn, int slot);

}  // namespace velmora
