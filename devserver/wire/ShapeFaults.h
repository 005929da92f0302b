#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::server {

/// The ways of spoiling a reply that leave it readable JSON and change what it means.
enum class ShapeFault {
    /// An element of a list made null.
    NullElement,
    /// An element of a list made a number.
    NumberElement,
    /// A member removed.
    MissingMember,
    /// A number made text.
    NumberAsText,
    /// A text made an object.
    TextAsObject,
    /// A list emptied.
    EmptiedList,
    /// A list made 100,000 long.
    LongList,
    /// A count made negative.
    NegativeCount,
    /// A count made 2^53.
    HugeCount,
    /// An id of one record given to another of the same list, or a record repeated.
    RepeatedId,
};

inline constexpr std::array kShapeFaults{ShapeFault::NullElement,  ShapeFault::NumberElement, ShapeFault::MissingMember,
                                         ShapeFault::NumberAsText, ShapeFault::TextAsObject,  ShapeFault::EmptiedList,
                                         ShapeFault::LongList,     ShapeFault::NegativeCount, ShapeFault::HugeCount,
                                         ShapeFault::RepeatedId};

std::string_view nameOf(ShapeFault fault);
std::optional<ShapeFault> shapeFaultNamed(std::string_view name);

/// A reply with a shape fault, and where it was made, as a JSON pointer.
struct Reshaped {
    std::string text;
    std::string place;
};

/// Makes the fault at one of the places of the reply's data and side channel where it can be made, chosen by the seed,
/// so that the same reply is spoilt the same way every time. None when the reply has no such place or is no JSON.
/// The code, the message, the clock and the serial are left alone: they are the line's, not the reply's meaning.
std::optional<Reshaped> reshape(const std::string& reply, ShapeFault fault, unsigned seed);

}  // namespace velmora::server
