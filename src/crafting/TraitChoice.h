#pragma once

#include <functional>
#include <string_view>

#include "platform/base/Callback.h"

namespace velmora {

class Toggle;
class View;

/// The two toggles of the choice between an item's base traits and its random ones.
struct TraitToggles {
    Toggle& base;
    Toggle& random;
};

/// Opens the "Select" panel of the re-rolling and inheriting screens with its title and labels, closed by either of its
/// buttons. Picking a toggle calls `chosen` with true for the base traits and false for the random ones; the caller
/// sets which toggle starts on and which are shown.
TraitToggles openTraitChoice(View& view, std::string_view titleKey, std::string_view baseKey,
                             std::string_view randomKey, Callback close, std::function<void(bool base)> chosen);

}  // namespace velmora
