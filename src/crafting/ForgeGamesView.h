#pragma once

#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "screen/View.h"

namespace velmora {

class BarGame;
struct GoldVO;

/// The alchemy's timing game: a series of five turns, each stopping the bar on a stretch whose colour is a multiplier.
/// At the end of a series its sum is sold for coins.
class ForgeGamesView : public View {
public:
    static constexpr int kTurns = 5;
    static constexpr int kCountdown = 30;
    /// The forge button: on the start page, ready for a turn, and while a turn runs.
    enum PressState { kStartPage = 0, kReady = 1, kRunning = 2 };

    /// Turns left in the series, and what the turns so far won. They outlast the screen for the whole run.
    static inline int gameCount = kTurns;
    static inline std::vector<int> pow;

    void Init();
    /// A single turn, outside any series: its stretch goes to `graded`, and the screen closes.
    void InitSuffix(CallbackOf<int> graded);
    /// Plays left today.
    int seriesLeft() const;
    int pressState() const { return _press_index; }
    /// Draws the coming turn's game among those that suit the turn.
    void RandomGame();
    /// What each colour of stretch is worth in this use of the game.
    void showLegend();
    /// The game's table, which the screen reads once.
    const JsonData& games();
    BarGame& bar() const;

protected:
    void onUpdate() override;

private:
    void StartUp();
    void BackToStart();
    void fillStartPage();
    void start();
    void pressForge();
    void turnResult(int type);
    void sendSeries();
    void seriesSold(const JsonData& awards, int sum, int coinBase);
    void RefreshMoneyItems();
    void BuyEnergy();
    void showCountdown();
    void leave();
    void blink();
    int coinBase() const;
    int multiplierOf(int type) const;

    JsonData jd;
    JsonData _jd;
    /// The game of the coming turn, as an index into the table.
    int _chosen = 0;
    int _press_index = kStartPage;
    std::vector<std::string> config;
    int _cd = kCountdown;
    double _interval = 0;
    bool _start_tick = false;
    CallbackOf<int> _graded;

public:
    /// Leaving goes back to the screen beneath rather than to the town.
    bool backBeneath = false;
};

}  // namespace velmora
