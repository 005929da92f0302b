#pragma once

#include <vector>

#include "foundation/records/RoleData.h"
#include "screen/View.h"

namespace velmora {

/// Now and then sends a copy of its child "little" along the town's street.
class Strollers : public View {
protected:
    void onUpdate() override;

private:
    void addOne();
    /// False once it has arrived and gone.
    static bool advance(roleData& figure);

    std::vector<roleData> figures_;
};

}  // namespace velmora
