#pragma once

#include "battle/scene/FightPart.h"
#include "screen/View.h"

namespace velmora {

class FightRecord;

/// The buttons for pause, automatic fighting and double speed, and the pause panel.
class FightControls : public View, public FightPart {
public:
    /// The buttons work for a player who has got this far in the campaign.
    static constexpr int autoFightStartDungeonId = 1015;

    /// `record` is null for a fight that is not recorded.
    void init(FightRecord* record) { record_ = record; }

    void fightInstalled(FightSceneVL& scene) override;
    void waveStarting() override { initAutoAndDoubleSpeed(); }
    void autoChanged(bool isOn) override;

private:
    /// What a button needs: a wave in progress, or only a fight that is not yet over.
    enum class Within { Wave, Fight };

    void initAutoAndDoubleSpeed();
    void onClickOnceUnlocked(std::string_view name, void (FightControls::*action)(), Within when);
    bool isOpenTo(Within when) const;
    void pause();
    void resume();
    void giveUp();
    void toggleAuto();
    void toggleSpeed();
    void setDoubleSpeed(bool isOn);
    void showSpeed(bool isDouble);
    bool isOnAuto() const;

    Ref<FightSceneVL> scene_;
    FightRecord* record_ = nullptr;
};

}  // namespace velmora
