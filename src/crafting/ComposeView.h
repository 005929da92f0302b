#pragma once

#include <array>
#include <map>

#include "common/items/Goods.h"
#include "foundation/json/JsonData.h"
#include "player/UserModel.h"
#include "player/records/UserEquipVO.h"
#include "screen/list/UIListRender.h"

namespace velmora {

enum class UserChangeType;

/// The workshop: universal shards (page 1) and books (page 2) made of essence or broken down into it, and a piece made
/// of lesser ones (page 3).
class ComposeView : public View {
public:
    static constexpr int kKinds = 15;
    static constexpr int kShardPage = 1, kBookPage = 2, kEquipPage = 3;
    /// The pieces that one equipment composition may take at most.
    static constexpr int kMostPieces = 3;
    /// The universal shards and books, in the order of the kind toggles.
    static constexpr std::array<int, kKinds> chilpIconArray{141, 142, 143, 144, 145, 136, 137, 138,
                                                            139, 140, 131, 132, 133, 134, 135};
    static constexpr std::array<int, kKinds> bookIconArray{157, 158, 159, 160, 161, 152, 153, 154,
                                                           155, 156, 147, 148, 149, 150, 151};
    static bool isUniversalShard(int item) { return item >= 131 && item <= 145; }
    static bool isUniversalBook(int item) { return item >= 147 && item <= 161; }

    void Init();
    /// The quantity, its price and the plus and minus buttons.
    void CalculateComposeNeed();
    /// The essence that breaking down the chosen stacks would give.
    void UpdateGetCount();

    /// What breaking these stacks down on this page pays, by the rule of the confirmation.
    int decomposeTotal(const ItemList& stacks) const;
    /// The break-down list of a page, in the order shown.
    ItemList stacksOf(int page) const;

    int page = kShardPage;
    int composeType = 1;
    int type = 1;
    int rank = 4, attType = 2;
    int equipRank = 5, consumeCount = 0;
    int selectCost = 0;
    int number = 0;
    int toggleIndex = 0;
    JsonData jdEvolution;

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    void openKindPage(int kindPage);
    void openEquipPage();
    void composeMode();
    void decomposeMode();
    void UpdateKindRoot();
    void chooseKind(int index);
    void plus();
    void minus();
    void max();
    void composeItems();
    void decompose();
    void chooseRank(int chosen);
    void UpdateList();
    void OnRenderSelected(UIListRender& cell);
    void UpdateEquipRoot();
    void UpdateNeed();
    void UpdateRule();
    void composeEquips();
    void userChange(UserChangeType type);
    void showCounts();
    void lightPageToggle(std::string_view chosen);
    void essenceTip(std::string_view where) const;
    int essence() const;
    /// The rank of the rank toggle that is on.
    int rankOn() const;
    EquipList equipCandidates() const;

    std::map<int, int> dict;
};

/// A stack of the break-down list: its box chooses it, a tap on it tells what it is.
class ComposeListRender : public ListCell<Goods> {
public:
    void init() override;

protected:
    void installData(const Goods& entry, bool onlyRefreshData) override;

private:
    void toggleSelection();
};

/// A piece of the equipment list; a tap chooses it.
class ComposeEquipListRender : public ListCell<Goods> {
public:
    void init() override;

protected:
    void installData(const Goods& entry, bool onlyRefreshData) override;
};

}  // namespace velmora
