#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/Geometry.h"
#include "platform/widgets/input/Control.h"

namespace velmora {

/// `Vertical` holds the map still.
enum class MoveDirection { Free, Horizontal, Vertical };
VELMORA_ENUM_NAMES(MoveDirection, Free, Horizontal, Vertical);

/// Lets the player drag a world map that is larger than the screen.
class DungeonMoveMap : public Control {
public:
    /// Glides there.
    void SetPos(Vec3 end);

    MoveDirection moveDirection = MoveDirection::Free;

    void handlePress(bool isDown) override;

    static void describe(Members<DungeonMoveMap>& members);

protected:
    void onUpdate() override;
    void onDisable() override { isMoving = false; }

private:
    Vec3 limited(Vec2 wanted) const;

    bool isMoving = false;
    Vec2 lastPoint;
};

}  // namespace velmora
