#pragma once

#include "login/PreLoaderController.h"
#include "support/Journey.h"

namespace velmora {

/// A logged-in veteran, for models whose actions the local server does not answer.
class ModelJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        // The main page would post requests of its own.
        PreLoaderController::instance().openMainPage = {};
        logIn();
    }

    /// The next such action gets this JSON as its data.
    void answer(std::string_view action, std::string_view data, int code = 11) {
        server().replace(action, fmt::format(R"({{"code":{},"message":"Said the server.","currentTime":{},"data":{}}})",
                                             code, server().time(), data));
    }

    int calls = 0;
    const Callback counted = [this] { ++calls; };
};

}  // namespace velmora
