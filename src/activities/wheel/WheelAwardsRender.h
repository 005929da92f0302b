#pragma once

#include "foundation/json/JsonData.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// A row of an event's ranking: the place, as a medal for the first three, the head, the name and the points.
class WheelAwardsRender : public ListCell<JsonData> {
protected:
    void installData(const JsonData& row, bool onlyRefreshData) override;
};

}  // namespace velmora
