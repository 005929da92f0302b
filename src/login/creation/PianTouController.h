#pragma once

#include "platform/base/Callback.h"

namespace velmora {

class PianTouVL;

/// Opens and closes the slideshow that a new player sees first.
class PianTouController {
public:
    static PianTouController& instance();

    /// One that is still open is closed first.
    void showPianTou(Callback callback);
    /// The callback runs while the slideshow is still there.
    void closePianTou();

private:
    Ref<PianTouVL> _pt;
    Callback _cb;
};

}  // namespace velmora
