#pragma once

#include "platform/engine/Routine.h"
#include "screen/View.h"

namespace velmora {

/// The opponents on offer, one cell each, built a frame apart.
class BattleAreaSelect : public View {
public:
    void Init();

    bool iscreateingRole = false;

protected:
    void onDestroy() override;

private:
    Routine build();

    RoutineHandle building_;
};

}  // namespace velmora
