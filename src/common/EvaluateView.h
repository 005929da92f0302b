#pragma once

#include "screen/View.h"

namespace velmora {

/// Asks the player to rate the game.
class EvaluateView : public View {
public:
    /// Does nothing for a player who has rated it already.
    static void showIfUnrated();
    static void hide();

    void Init();
    /// Opens the game's page in the store.
    void OnEvaluate();
    void OnClose() { close(); }

private:
    static inline Ref<EvaluateView> open_;
};

}  // namespace velmora
