#include "battle/core/FightRandom.h"

#include <chrono>
#include <vector>

namespace velmora {
namespace {

/// Oldest first. It outlives every static object, since one of those may hold a fight.
std::vector<FightRandom*>& generators() {
    static auto& all = *new std::vector<FightRandom*>;
    return all;
}

}  // namespace

FightRandom::FightRandom(int seed) : seed_(seed), main_(std::uint32_t(seed)) {
    generators().push_back(this);
}

FightRandom::~FightRandom() {
    std::erase(generators(), this);
}

FightRandom& FightRandom::current() {
    if (generators().empty()) {
        static FightRandom outsideFights(0);
        outsideFights.main_.reseed(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    }
    return *generators().back();
}

void FightRandom::reseed(int seed) {
    seed_ = seed;
    main_.reseed(std::uint32_t(seed));
    aside_.reset();
}

}  // namespace velmora
