#pragma once

#include <optional>
#include <vector>

#include "campaign/tower/TowerMap.h"
#include "foundation/json/JsonData.h"
#include "foundation/time/GameTimer.h"
#include "screen/View.h"

namespace velmora {

class TowerCell;

/// The map of the tower's current level: the way taken, the cells that may be taken next, and the box at the top.
class SkyTowerView : public View {
public:
    void Init();
    /// Closes it, along with whatever was hidden behind it and is not being returned to.
    void leave();

protected:
    void onUpdate() override;

private:
    /// What stands above the top floor.
    enum class Sign { ClosedBox, OpenBox, Portal };

    void rebuild();
    void InitPass();
    void MakeLayerCenter();
    void InitRightTop();
    void InitData();
    void InitCell(int number, const JsonData& contents, bool isCardPending);
    void UpdatePassPath();
    void EffMoveFlag(SceneObject& flag);
    TowerCell& cell(int number) const;
    std::vector<TowerCell*> othersOnFloorOf(int number) const;
    bool hasPassed(int number) const;

    void OnCell(int number, const JsonData& contents, bool isReview);
    void EffDisappear(int committed, Callback cb);
    void startFight();

    void InitSign();
    void showSign(Sign sign);
    void OnNext();
    void animateSign();
    void driftBackground();

    void OnReset();
    void OnClock();
    void OnReturn();
    void showResetsLeft();

    /// The cell where the flag was last seen, on whichever map screen.
    static inline std::optional<int> _last_flag_index;

    /// The cells of this level that have been taken, in order.
    std::vector<int> _pass_layer;
    // Where the player stands.
    int test_level = 1, test_floor = 0, test_index = tower::kNoCell;
    Sign sign_ = Sign::ClosedBox;
    /// Runs while the box waits to be opened.
    std::optional<GameTimer> _gt;
    int secondsToShake_ = 0;
    float lastScroll_ = 0;
    bool return_show_before = false;
};

}  // namespace velmora
