#pragma once

#include "platform/engine/Component.h"

namespace velmora {

/// Sits on the activity script's screen and gives the script its frames: each one calls the script's "update" with the
/// server time, when the script has one.
class ActivityVL : public Component {
public:
    static void describe(Members<ActivityVL>& members);

protected:
    void onUpdate() override;
};

}  // namespace velmora
