#pragma once

#include <vector>

#include "platform/widgets/layout/Grid.h"
#include "screen/list/UIListRender.h"

namespace velmora {

class UIList;

/// Keeps a cell on each item of its list that is in view, and reuses those that have scrolled out.
class UIListGrid : public Grid {
public:
    struct Installed {
        int index;
        Ref<UIListRender> cell;
    };

    /// Also shows the items that stay in view afresh.
    void Reposition();
    void reposition() override { Reposition(); }
    /// `Reposition` sorts only when `sm` is a new comparison.
    void ForceSort();
    /// Makes every cell a hidden spare, and keeps no more than that many.
    void resetAllRenderToCache(int dataCount);
    void destory();

    /// The cells in view, in the order of their items.
    std::vector<UIListRender*> renders() const;
    /// A cell's local position, which counts the grid's own once more.
    Vec2 positionOf(int index) const;
    /// Around the places of so many items, in the list's space.
    Rect contentBox(int count) const;

    /// By default the list above it.
    Ref<UIList> list;
    /// The pattern of the cells, which is kept hidden.
    Ref<UIListRender> render;
    CallbackOf<UIListRender&> onInstallOneRender, onUninstallOneRender;
    ListOrder sm;

    static void describe(Members<UIListGrid>& members);

protected:
    void onCreate() override;

private:
    Affine toListSpace() const;
    std::vector<int> indicesInView() const;
    /// Removes from `cells` the one that shows this item, if any.
    static Ref<UIListRender> takeCellOf(std::vector<Installed>& cells, const ListItem& item, int index);
    UIListRender& takeSpare();
    void uninstall(UIListRender& cell);
    void layOut();

    std::vector<Ref<UIListRender>> renderCache;
    std::vector<Installed> renderDic;
    ListOrder _lastSm;
};

}  // namespace velmora
