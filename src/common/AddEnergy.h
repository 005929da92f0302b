#pragma once

#include "foundation/time/GameTimer.h"
#include "screen/View.h"

namespace velmora {

/// The energy counter with its buy button: `<Include template="CommonPrefabs/Energy"/>`.
class AddEnergy : public View {
public:
    /// Counts in the energy that has come back since the server last told. It may pass `max` until the next reply.
    static void regenerate(int max);
    /// Asks whether to buy, or tells why the player cannot.
    static void offerPurchase(Callback onBought = {});

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void UpdateEnergy();

    GameTimer _gameTimer{1};
    int max = 0;
};

}  // namespace velmora
