#pragma once

#include "game/Awards.h"

namespace velmora::server {

/// Rolls a `config_drop` rule so many times, and adds up what is alike. Rule 0 drops nothing.
std::vector<Award> rollDrop(const Realm& realm, int dropId, int times = 1);

/// The same awards with those that are alike added up, in the order of their first appearance.
std::vector<Award> merged(const std::vector<Award>& awards);

/// The position of one of the weights, the heavier the likelier.
std::size_t pickByWeight(const Realm& realm, const std::vector<int>& weights);

}  // namespace velmora::server
