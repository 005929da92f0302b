#pragma once

#include <optional>
#include <string>

#include "common/items/Goods.h"
#include "screen/View.h"

namespace velmora {

class BagListRender;
class BagRuneTab;
class UIList;
struct config_item;

/// What the player owns, one list at a time, beside the details of the chosen entry. What its buttons do is in
/// BagViewActions.cpp, and the runes have a view of their own.
class BagView : public View {
public:
    /// Takes one of `BagController`'s tabs.
    void Init(int toggle);
    void ShowGemList();

    /// For the cells.
    const Goods& chosen() const { return chosen_; }
    BagRuneTab& runeTab() const;
    void toggleMark(const std::shared_ptr<UserEquipVO>& piece);

private:
    enum class Page { Items, Shards, Materials, Equipment, Runes, Gems };

    UIList& list() const;
    void showPage(Page page);
    GoodsList contents() const;
    void showList(GoodsList entries);

    void OnRenderSelected(BagListRender& cell);
    void choose(Goods entry);
    void showDetail(std::string name, std::string description, std::optional<int> count);
    void showButtons();

    void useOne();
    void useTen();
    bool mayUseAtThisLevel() const;
    void useOnHero(const config_item& item);
    void openChest(const config_item& chest);
    void use(int stackId, int times, int choice = 0);
    void refreshAfterUse();
    void breakDownChosen();
    void strengthenChosen();
    void showPieceTip(const std::shared_ptr<UserEquipVO>& piece);
    void breakDownMarked();
    void refreshAfterBreakDown();

    Page pageType = Page::Items;
    Goods chosen_;
};

}  // namespace velmora
