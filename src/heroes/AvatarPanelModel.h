#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace velmora {

/// The requests of the main character's panel. They call back on success only.
class AvatarPanelModel {
public:
    /// For an `equipPos` that the piece's own kind decides.
    static constexpr int kOwnPlace = -1;

    static AvatarPanelModel& instance();

    /// The ids are split by ",".
    void changeEquip(int roleId, const std::string& upEquipIds, const std::string& downEquipIds, int equipPos,
                     Callback callback = {});
};

}  // namespace velmora
