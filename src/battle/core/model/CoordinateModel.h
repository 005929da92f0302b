#pragma once

#include <string>

#include "foundation/config/Row.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

struct config_coordinates;

/// How much of one equipment set a fighter wears.
class CoordinateModel {
public:
    int haveParts = 0;
    int totalNeed = 0;
    /// The resonance of the worn parts together, which is the strength of the set's buffs.
    int cuilian = 0;

    const Row<config_coordinates>& config() const { return config_; }
    void setConfig(Row<config_coordinates> row);

    /// The ids of the buffs that the set gives when a fight starts, "1,2".
    std::string buffers() const;
    std::string desc() const;
    std::string addBuff() const;

    static void describe(Members<CoordinateModel>& members);

private:
    const config_coordinates& row() const;

    Row<config_coordinates> config_;
};

}  // namespace velmora
