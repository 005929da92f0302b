#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/items/ItemVO.h"
#include "screen/View.h"

namespace velmora {

struct config_item;

/// Tells a player who lacks an item where it is found, and offers to compose it from a lesser one.
class ItemDropsView : public View {
public:
    /// Takes the item's `id`, the `count` needed and the `total` owned.
    static void ShowDrops(const ItemVO& vo);
    static void HideView();

    /// The item whose sources the rows tell of.
    static inline std::optional<ItemVO> needItemVO;

    void Init(ItemVO vo);
    /// Takes the entries of an item's `drops`; see DropSource.h.
    void UpdateList(const std::vector<std::string>& drops);

    /// For trying out a drops text.
    std::string testString;
    void TestStr();

    static void describe(Members<ItemDropsView>& members);

private:
    void offerComposition(const config_item& source);
    void compose(int sourceId);

    static inline Ref<ItemDropsView> _this;
};

}  // namespace velmora
