#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"
#include "pvp/mine/MineRecords.h"
#include "screen/View.h"

namespace velmora {

class Image;

/// Stands in for the battle scene of a mine fight: both sides with their power, bars that sink while the fight runs
/// unseen, and then the result, the chest of awards and a replay.
class DialogMineFightResult : public View {
public:
    void Init();
    void CallBackResult(int result);

    int _result = 0;
    std::shared_ptr<player_pit_info> p_pit_info;
    std::shared_ptr<pit_info> cur_p_info;
    bool isShow = false;
    int shakeRange = 24;
    int click_count = 0;

protected:
    void onUpdate() override;

private:
    void fillLeft();
    void fillRight();
    void showMonsters();
    void UpdateRender(const std::vector<std::shared_ptr<UserHeroVO>>& units, const std::shared_ptr<Image>& picture,
                      const std::string& name, std::string_view parent);
    void UpdateTitle(int state);
    void OnUpdate(float value);
    void OnEnd(float value);
    void showResult();
    void ShowBox();
    void showAwards();
    void OnReturn();
    void OnReplay();

    Callback _open_luck_shop;
};

/// Opens, feeds and closes the mine fight's result dialog.
class DialogMineFightResultController {
public:
    static DialogMineFightResultController& instance();

    void ShowFightResultDungeon();
    void ShowFightResultDungeon(int win);
    void HideFightResultDungeon();
    /// Back to the map, which fetches the pit again and so reopens its dialog.
    void FightOverGotoNext();

    DialogMineFightResult* view() const;

private:
    Ref<DialogMineFightResult> _view;
};

}  // namespace velmora
