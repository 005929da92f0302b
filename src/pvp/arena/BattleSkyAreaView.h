#pragma once

#include <memory>
#include <vector>

#include "platform/base/Callback.h"
#include "pvp/arena/SkyArenaRecords.h"
#include "screen/View.h"

namespace velmora {

/// A match of the bracket: two names, the winner marked, and a button to its detail.
class SonItemBattleRender : public View {
public:
    void InitData(const skyarena_player_info* p_info_1, const skyarena_player_info* p_info_2, int round);
    void OnBtnReplay();

    int win_id = 0, lose_id = 0, round = 0;
    /// 0 undecided, 1 the left one won, 2 the right one.
    int res = 0;
    std::string logname;
};

/// The tournament, inside the arena's screen: the player's own match, the stakes, and the bracket.
class BattleSkyAreaView : public View {
public:
    void Init();
    /// Fetches and draws again the tab that is shown.
    void UpdatePanel();
    void OnToggleMyBattlePanel(bool ison);
    void OnToggleGuessPanel(bool ison);
    void OnToggleSchedulePanel(bool ison);
    void InitMyBattlePanel();
    void InitGuessPanel();
    void InitSchedulePanel(int tab);
    void RefreshPanel();
    void OnChooseBtnClick(int uid);
    void OnTimesGo();
    void Bindaction(Callback action) { tickActions_.push_back(std::move(action)); }
    void releaseAll() { tickActions_.clear(); }

    int panelType = 1;
    int old_tab = -1;
    int group_index = 0;
    int skybattleOpenmodel = 1;

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    void colourTab(std::string_view name, bool ison);
    void SetRole(const RoleList& userRoles, const EquipList& equips, SceneObject& card);
    void fillTeams(std::string_view grid, std::string_view flag, const TeamInfoList& teams, int level,
                   const std::function<void(SceneObject&, const team_info&, int)>& fill);
    void OnBtnExplain();
    void OnBtnFormation();

    float time_elasped_second = 0;
    std::vector<Callback> tickActions_;
    bool reloading_ = false;
};

}  // namespace velmora
