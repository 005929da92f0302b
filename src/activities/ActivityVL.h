#pragma once

#include "platform/engine/Component.h"

namespace velmora {

/// Sits on the activity script's screen and gives the script its frames: each one calls the script's "update" with the
/// server time, when the script has one. Closes the screen once a limit has stopped a script while it was open.
class ActivityVL : public Component {
public:
    static void describe(Members<ActivityVL>& members);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    int stopsBefore_ = 0;
    bool closed_ = false;
};

}  // namespace velmora
