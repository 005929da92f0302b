#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// Fills the configuration store: from the copies on the device where they are current, else from the game server.
class PreLoaderModel {
public:
    static PreLoaderModel& instance();
    ~PreLoaderModel();

    /// Starts a pass, in place of any that is running. `process` gets the installed fraction after each table. A pass
    /// that fails never calls `ac`: it takes the veil away and shows a box that leads back to the login screen.
    void loadConfig2(Callback ac, CallbackOf<float> process);
    /// Whatever still arrives for the running pass is ignored.
    void cancel();

    /// Given each table's name and rows, for those who keep a table outside the store.
    CallbackList<const std::string&, const JsonData&> tableInstalled;

private:
    class Pass;

    PreLoaderModel();

    std::unique_ptr<Pass> pass_;
};

}  // namespace velmora
