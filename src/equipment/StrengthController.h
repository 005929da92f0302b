#pragma once

namespace velmora {

/// The equipment screens are not in this build, so none is ever open.
class StrengthController {
public:
    static StrengthController& instance() {
        static StrengthController controller;
        return controller;
    }

    /// False when no comparison is open, and the caller must find another way back.
    bool SetDiffViewVisible(bool /*visible*/) { return false; }
    void HideDiffView(bool /*forceClose*/) {}
};

}  // namespace velmora
