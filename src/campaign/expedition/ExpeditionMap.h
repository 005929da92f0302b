#pragma once

#include "platform/widgets/input/Control.h"

namespace velmora {

/// The country that the expedition crosses. It is wider than the screen, and slides sideways under the finger.
class ExpeditionMap : public Control {
public:
    void showStart();
    /// As near to the middle of the screen as the map's ends allow.
    void centreOn(const SceneObject& place);

    bool claimsDrag(Vec2 /*travel*/) const override { return true; }
    void handleDrag(Vec2 step) override;
    void handleWheel(float notches) override;

private:
    void slideBy(float distance);
};

}  // namespace velmora
