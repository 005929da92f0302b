#pragma once

#include <vector>

#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Ref.h"
#include "platform/engine/Routine.h"
#include "screen/View.h"

namespace velmora {

struct config_activity;

/// A treasure hunt: the board of prize boxes and its draws, with the marker that runs to the prize won and the big
/// finds of the whole server, then the rank awards and the ranking. The two hunts differ in what the points buy.
class TreasureHuntScreen : public View {
public:
    struct Layout {
        int hunt;
        int boxes;
        int ticket;
        const char* title;
        const char* oneKey;
        const char* tenKey;
        bool hasShop;
    };

    void Init();
    void UpdateMain();
    void UpdateBigAward();
    void UpdateRankPanel();
    void UpdateRankList();
    /// The line of the points that are left to spend.
    void UpdateEnableScore();
    /// The marker's last partial lap: the first boxes up to the one won.
    void chooseIndex(int index);
    void StartLuckyDraw();
    Routine Move();

    Row<config_activity> ca;
    JsonData jd;
    std::vector<Ref<SceneObject>> boxList, chooseBoxList;

protected:
    explicit TreasureHuntScreen(Layout layout) : layout_(layout) {}
    virtual void initExtras() {}
    /// What a layout shows besides, after the board and after each draw.
    virtual void showExtras() {}
    virtual void onReturn() = 0;

    const JsonData& entry() const;
    void showTotalScore();
    const Layout layout_;

private:
    void chooseTab(const char* panel, bool showsDiamonds);
    void offerDraw(int draws);
    void showDrawn();

    RoutineHandle marker_;
};

/// The first hunt, whose points buy the goods of its shop.
class TreasureHuntView : public TreasureHuntScreen {
public:
    TreasureHuntView();
    void UpdateShop();

    bool isUpdateShop = false;

protected:
    void initExtras() override;
    void onReturn() override;
};

/// The second hunt, whose every 100 points of luck pick one pack of four.
class TreasureHuntView2 : public TreasureHuntScreen {
public:
    TreasureHuntView2();
    /// Grey while there is not luck enough for a pack.
    void UpdateGetBtn();

    int awardIndex = 0;

protected:
    void initExtras() override;
    void showExtras() override;
    void onReturn() override;

private:
    void showLuck();
};

}  // namespace velmora
