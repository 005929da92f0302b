#pragma once

#include <map>

#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

struct config_arenaAward;

/// The arena's home: the top three, the player's own tier and season, the challenges left and the ways to the rest.
class BattleAreaView : public View {
public:
    void Init();
    /// The top three as figures; then the player's own part.
    void SetRoleTitle(const JsonData& topThree);
    void MyRoleInfo();
    /// Once a week, the tier that last week ended in.
    void ShowLastWeekBattle(int lastWeekId, int serverTime);
    void OnBtnChallage();
    void OnBtnAddCount();
    void OnBackSkyBattleDefend();
    /// After new opponents were drawn.
    void restartRefreshCountdown();
    void InitPanel();

    /// Above 0 it holds challenges back.
    int _cd_time = 0;
    /// 0 the arena, 1 the tournament.
    int cur_PanelState = 0;

    /// The week key of a day: the year, "-", and the day of the year less the day of the week, Sunday counting as 7.
    static std::string weekKey(int serverTime);
    /// The first award row that a standing falls in: those by rank only for a ranked player who has the score of row 4.
    static Row<config_arenaAward> tierOf(int rank, int score, bool byRankToo);

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    void OnClickReturn();
    void OnBtnDefend();
    void OnBtnShop();
    void OnBtnRefresh();
    void OnBtnChangeClick();
    void OnBtnRank();
    void OnBtnRecord();
    void OnBtnDesc();
    void tapTopThree(int index);

    JsonData _selectVO;
    std::map<SceneObject*, std::string> anim_weapon;
    JsonData topThree_;
    float dt = 0;
    double _update_delay = -1;
    float t_delay = 1;
};

}  // namespace velmora
