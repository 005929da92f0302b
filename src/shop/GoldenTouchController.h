#pragma once

#include "platform/base/Ref.h"
#include "screen/View.h"

namespace velmora {

class GoldenTouchView;

/// The small alchemy pop-up, which the campaign map's coin counter opens.
class GoldenTouchController {
public:
    static GoldenTouchController& instance();

    /// Fetches the player's counters first.
    void ShowView();
    void HideView();
    bool isShown() const;

private:
    Ref<GoldenTouchView> _view;
};

/// Today's alchemy at a glance, with the way into the alchemy's game.
class GoldenTouchView : public View {
public:
    void Init();

    /// Today's coin plays when the pop-up opened.
    int startBuyCount = 0;

protected:
    void onUpdate() override;

private:
    void play();
    void revealRows();

    int _iter = 0;
    double _next = 0;
};

/// The coin counter of a screen, whose tap opens the small alchemy pop-up.
class GoldenTouchButton : public View {
protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace velmora
