#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class BagView;

/// Opens the bag on one of its pages, and closes it.
class BagController {
public:
    /// For `ShowView`; any other number opens the items.
    static constexpr int kItems = 0, kShards = 2, kMaterials = 3, kEquipment = 4, kRunes = 5;

    static BagController& instance();

    void ShowView(int toggle = kItems);
    void HideView();
    /// Has an open bag list the player's gems.
    void UpdateGemList();

private:
    Ref<BagView> _view;
};

}  // namespace velmora
