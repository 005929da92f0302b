#pragma once

#include <array>
#include <memory>

#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

struct config_activity;

/// The lucky wheel: ten prizes on a wheel that one spin turns onto the prize won, and on further tabs the score
/// levels, the rank awards and the ranking.
class LuckyWheelView : public View {
public:
    enum class State { None = 0, Start = 1, Prepared = 2, End = 3 };

    void Init();
    void InitWheelAwards();
    void UpdateInfo();
    void UpdateJifenPanel();
    void UpdateRankPanel();
    void UpdateRankList();

    void OnStartClickOne();
    void OnStartClickTen();
    void OnReturn();
    /// Brings the wheel to rest on the prize won, within its slot; one outside the wheel rests where it started.
    void OnStopClick();
    /// Brings it to rest anywhere.
    void OnRandomClick();

    State CurState() const { return _state; }
    /// None lets the spin buttons be pressed, and the others do not.
    void setCurState(State state);
    float EndAngle() const { return _endAngle; }
    /// Two whole turns clockwise, and then the angle.
    void setEndAngle(float angle);
    /// The wheel's turn from rest, taken clockwise: in (-360, 0].
    float GetCurClockwiseAngle() const;
    static float clockwiseAngle(float rotation);

    Row<config_activity> ca;
    JsonData jd;

    /// Degrees a second at full speed, the seconds it takes to reach it, and the seconds of spinning before it slows.
    const int velocity = 3000;
    const float AcceleateTime = 2.0f, _minTime = 3.0f;
    /// Where the wheel stops for each slot: they lie 36 degrees apart.
    static constexpr std::array<float, 10> awardsArray{342, 306, 270, 234, 198, 162, 126, 90, 54, 18};

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void chooseTab(const char* panel);
    void confirmDraw(int spins, int price, std::string text);
    void showDrawnAwards();
    JsonData entry() const;

    State _state = State::None;
    float _endAngle = 0, _tmpAngle = 0, _time = 0, _factor = 0;
};

}  // namespace velmora
