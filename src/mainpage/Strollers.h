#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "screen/View.h"

namespace velmora {

/// Now and then sends a copy of its child "little" along the town's street.
class Strollers : public View {
protected:
    void onUpdate() override;

private:
    struct roleData {
        Ref<Sprite> sprite;
        float fromX = 0, targetX = 0;
        /// Signed, in units a frame.
        float speed = 0;
        /// Half its height at rest.
        float y = 0;
        /// How far it has bobbed up, and the frames since that changed.
        int size = 0, aa = 0;
    };

    void addOne();
    /// False once it has arrived and gone.
    static bool advance(roleData& figure);

    std::vector<roleData> figures_;
};

}  // namespace velmora
