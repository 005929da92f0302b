/*
 * Tests the list that scrolls many rows through a few cells. The fixture opens a ranking screen,
 * hands rows to its list and reads the ranks back from the cells in view, while the cell class
 * counts how many cells were made and how often one got another item. New data reaches the cells
 * through show, or through setData followed by refresh.
 */
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/ScrollBar.h"
#include "screen/list/UIList.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct Rival {
    int rank;
};
using RivalRef = std::shared_ptr<Rival>;

class RankingCell : public ListCell<RivalRef> {
public:
    // Nothing here sets these back to zero, so the figures in the scrolling test need a process in
    // which no other test has filled cells before.
    static inline int made = 0, given = 0;

private:
    void init() override {
        ++made;
        initSelectCallBack();
    }
    void installData(const RivalRef& rival, bool onlyRefreshData) override {
        // A refresh of the item that a cell already holds does not count.
        given += !onlyRefreshData;
        label("label_name").setText(fmt::format("Rank {}", rival->rank));
    }
};
VELMORA_COMPONENT(RankingCell);

std::vector<RivalRef> rivals(int count) {
    std::vector<RivalRef> all;
    for (int rank = 1; rank <= count; ++rank)
        all.push_back(std::make_shared<Rival>(rank));
    return all;
}

int lastFirst(const RivalRef& a, const RivalRef& b) {
    // Positive puts b first: for ranks 1 and 20 the result is 19, so 20 leads.
    return b->rank - a->rank;
}

class RecycledList : public Journey {
public:
    void choose(RankingCell& cell) { chosen.push_back(cell.item()->rank); }

protected:
    void SetUp() override {
        Journey::SetUp();
        list = open("Lists/Ranking").getInChildren<UIList>();
        list->onSelect(this, &RecycledList::choose);
    }

    std::vector<int> ranksInView() const {
        std::vector<int> ranks;
        for (const RankingCell* cell : list->cells<RankingCell>())
            ranks.push_back(cell->item()->rank);
        return ranks;
    }

    Ref<UIList> list;
    std::vector<int> chosen;
};

TEST_F(RecycledList, TenThousandRowsScrollThroughAHandfulOfCells) {
    list->show(rivals(10'000));
    tap("\"Rank 2\"");
    drag("\"Rank 5\"", {0, 160});
    EXPECT_THAT(ranksInView(), ElementsAre(2, 3, 4, 5, 6, 7, 8));
    // Seven cells take ranks 1 to 7; the drag moves rank 1 out, and its cell takes rank 8, which
    // makes 7 + 1 = 8.
    EXPECT_EQ(RankingCell::given, 8) << "a row that stays in view keeps its cell";

    drag("scroll_thumb", {0, -500});
    tap("\"Rank 10000\"");
    list->setDragAmount({0, 0.5f});
    tap("\"Rank 5000\"");
    EXPECT_THAT(chosen, ElementsAre(2, 10'000, 5000));
    EXPECT_LE(RankingCell::made, 7);
    EXPECT_NEAR(list->verticalBar->value(), 0.5, 0.001);
}

TEST_F(RecycledList, AShorterListComesBackIntoViewAndDropsSpareCells) {
    list->show(rivals(100));
    // From the far end, the two rows that follow would lie out of view if the list kept its place.
    list->setDragAmount({0, 1});
    step();
    list->setData(rivals(2));
    list->refresh();
    step();
    EXPECT_THAT(ranksInView(), ElementsAre(1, 2));
    EXPECT_EQ(list->dataGrid->object().childCount(), 2);
    EXPECT_NEAR(reach("\"Rank 1\"").y, 146, 0.1) << "few rows stay at the top";
}

TEST_F(RecycledList, SharedItemsAreSortedInPlaceOncePerComparison) {
    // The list gets the test's own vector, not a copy, so sorting shows in its front element.
    const auto shared = std::make_shared<std::vector<RivalRef>>(rivals(20));
    list->setData(shared);
    list->dataGrid->sm = lastFirst;
    list->refresh();
    EXPECT_EQ(shared->front()->rank, 20);

    shared->erase(shared->begin());
    shared->push_back(std::make_shared<Rival>(99));
    // Setting the same comparison again does not sort again: the order stays 19 down to 1, then
    // 99, until the sort is forced.
    list->dataGrid->sm = lastFirst;
    list->refresh();
    EXPECT_FALSE(sees("\"Rank 20\"")) << "an item that was taken out leaves no cell behind";
    EXPECT_EQ(ranksInView().front(), 19);
    list->dataGrid->ForceSort();
    EXPECT_EQ(shared->front()->rank, 99);
}

TEST_F(RecycledList, PlacesCountTheGridsOwnPositionOnceMore) {
    UIListGrid& grid = *list->dataGrid;
    grid.maxPerLine = 4;
    grid.cellWidth = 100;
    grid.object().setLocalPosition({10, -20});
    // Four to a line puts item 5 in column 1, row 1. Cells are 100 by 80, so its middle is (150,
    // -120), and the grid's (10, -20) makes it (160, -140). The content box adds that offset twice
    // and starts at (20, -40).
    EXPECT_EQ(grid.positionOf(5), (Vec2{160, -140}));
    EXPECT_EQ(grid.contentBox(10), (Rect{{20, -280}, {420, -40}}));
    grid.arrangement = Arrangement::Vertical;
    EXPECT_EQ(grid.positionOf(5), (Vec2{160, -140}));
    // Filled downwards, ten items take three columns of four: 3 * 100 by 4 * 80.
    EXPECT_EQ(grid.contentBox(10).size(), (Vec2{300, 320}));
}

}  // namespace
}  // namespace velmora
