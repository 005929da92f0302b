#pragma once

#include <memory>
#include <vector>

#include "pvp/mine/MineRecords.h"
#include "screen/View.h"

namespace velmora {

/// The dialog of one pit: who holds it or what guards it, its yield, and for the player's own pit the time left. Its
/// buttons lead to the line-up for holding, robbing or guarding it, and collect a pit of the player's own.
class DialogPitInfo : public View {
public:
    /// Shows the pit that the mine fight flow has fetched.
    void Init();
    void OnReplayBtnClick();
    void OnClose();

    /// How much of an item the pit gives, as the dialog shows it.
    static int UpdateVoCount(int configured, const pit_info* pit, float progress, int uid, double plunderRate);

    int type = 1;
    std::shared_ptr<player_pit_info> p_pit_info;
    std::shared_ptr<pit_info> cur_p_info;
    int need_time = 0;

protected:
    void onDestroy() override;

private:
    void OnHold();
    void OnRob();
    void OnFormation();
    void OnAward();
    void OnFight();
    void fillTexts();
    void CalculateValue();
    void UpdateRender(const std::vector<std::shared_ptr<UserHeroVO>>& units);
    void ShowMaster();
    void ShowAward();
    void OnTimesGo();
    SceneObject& addIcon();

    /// The unit and monster icons now shown, which a later fill replaces.
    std::vector<Ref<SceneObject>> icons_;
};

}  // namespace velmora
