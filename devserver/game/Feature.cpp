/*
 * Gathers every `Registration`'s feature into one list, sorted again at each addition, so the
 * order of hooks does not depend on which constant is built first.
 */
#include "game/Feature.h"

namespace velmora::server {
namespace {

std::vector<const Feature*>& registered() {
    // Built on first use, so that a constant in another source file can register during start-up.
    static std::vector<const Feature*> features;
    return features;
}

}  // namespace

const std::vector<const Feature*>& Feature::all() {
    return registered();
}

Registration::Registration(Feature feature) : feature_(std::move(feature)) {
    registered().push_back(&feature_);
    std::ranges::sort(registered(), {}, [](const Feature* entry) { return std::tie(entry->order, entry->name); });
}

}  // namespace velmora::server
