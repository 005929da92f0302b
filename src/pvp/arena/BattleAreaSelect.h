#pragma once

#include <memory>

#include "platform/engine/Routine.h"
#include "screen/View.h"

namespace velmora {

class RankVO;

/// The opponents on offer, one cell each, built a frame apart.
class BattleAreaSelect : public View {
public:
    void Init();

    bool iscreateingRole = false;

protected:
    void onDestroy() override;

private:
    Routine build();
    /// Fills the cell of the opponent at that place of the list, counted from 1.
    void showOpponent(SceneObject& cell, const std::shared_ptr<RankVO>& vo, int position);

    RoutineHandle building_;
};

}  // namespace velmora
