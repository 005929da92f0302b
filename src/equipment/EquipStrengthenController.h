#pragma once

namespace velmora {

/// What the pickers report to the strengthening screen. It is not in this build, so it is never open.
class EquipStrengthenController {
public:
    static EquipStrengthenController& instance() {
        static EquipStrengthenController controller;
        return controller;
    }

    /// The piece chosen as resonance material; 0 for none.
    int selectEquipId = 0;

    void UpdateProcess() {}
    void UpdateResoanteEquip() {}
};

}  // namespace velmora
