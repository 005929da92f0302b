#pragma once

#include "platform/engine/BoxCollider.h"

namespace velmora {

/// A collider that keeps to what its object shows: its widget, else its panel's window, else the widgets below it.
/// It stops following once it is given a size of its own.
class FittedCollider : public BoxCollider {
public:
    /// The object's collider; one of these if it had none.
    static BoxCollider& ensureOn(SceneObject& object);

    static void describe(Members<FittedCollider>& members);

protected:
    void onCreate() override { fit(); }
    void onLateUpdate() override { fit(); }

private:
    void fit();

    Vec3 fittedSize_;
};

}  // namespace velmora
