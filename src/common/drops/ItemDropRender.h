#pragma once

#include <string>

#include "screen/list/UIListRender.h"

namespace velmora {

/// A row of the drop list.
class ItemDropRender : public ListCell<std::string> {
public:
    /// Closes everything that stands between the player and a source.
    static void Hide();

protected:
    void installData(const std::string& entry, bool onlyRefreshData) override;
};

}  // namespace velmora
