#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace velmora {

/// The pause of a reload: it lets go of unused resources, waits a second, and starts the game afresh.
class reloadWait : public Component {
public:
    /// The scene to load.
    std::string scene;

    static void describe(Members<reloadWait>& members);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    double startTime_ = 0;
};

}  // namespace velmora
