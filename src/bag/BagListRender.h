#pragma once

#include "common/items/Goods.h"
#include "screen/list/UIListRender.h"

namespace velmora {

class BagView;

/// A cell of the bag's lists.
class BagListRender : public ListCell<Goods> {
public:
    void init() override;

protected:
    void installData(const Goods& entry, bool onlyRefreshData) override;

private:
    BagView& bag() const;
    void showMarks(const Goods& entry);
};

}  // namespace velmora
