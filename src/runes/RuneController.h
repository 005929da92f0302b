#pragma once

#include "platform/base/Callback.h"

namespace velmora {

/// The way into the rune screens, which are not in this build. What runes add and how they read is in
/// player/records/RuneAttributes.h and RuneTexts.h, and who wears them in player/FreeRunes.h.
class RuneController {
public:
    static RuneController& instance();

    /// Opens the rune panel; `RuneModel::RefreshHeroRunes` then says whose.
    void ShowRuneView();
    bool isViewOpen() const { return false; }
    /// Runs once when the rune panel closes.
    void OnRuneViewClose(Callback callback) { onClose_ = std::move(callback); }

private:
    Callback onClose_;
};

}  // namespace velmora
