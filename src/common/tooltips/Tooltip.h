#pragma once

#include "screen/View.h"

namespace velmora {

/// What both kinds of tooltip do: they stay on the screen, and go at the next touch or key.
class Tooltip : public View {
public:
    static constexpr float kUsualSeconds = 3;

    /// Closes it after so many seconds.
    void dohide(float showTime) { after(showTime, bind(this, &Tooltip::close)); }

protected:
    void onUpdate() override;
    /// Moves it until a box of that size, standing on its origin, is in view.
    void keepOnScreen(Vec2 size);

private:
    /// The press that opens a tooltip must not close it too.
    bool isFresh_ = true;
};

}  // namespace velmora
