#pragma once

#include <string>

namespace velmora {

/// The sky arena's requests.
class BattleSkyAreaModel {
public:
    static BattleSkyAreaModel& instance();

    /// The three defence groups split by "_", each empty or written like an arena defence.
    void ChangeSkyArenaFormation(const std::string& heros);
};

}  // namespace velmora
