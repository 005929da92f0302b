#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class CreateVL;

/// Stands between the login and the loading of the player: a new player sees the opening and makes a character here.
class CreateController {
public:
    static CreateController& instance();

    /// `state` is the ending of the login's code.
    void showCreate(int state);
    void hideCreate();

private:
    Ref<CreateVL> _vl;
};

}  // namespace velmora
