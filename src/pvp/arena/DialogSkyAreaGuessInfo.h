#pragma once

#include "platform/base/Ref.h"
#include "pvp/arena/SkyArenaRecords.h"
#include "screen/View.h"

namespace velmora {

/// The player's stakes round by round, or one match's detail with a replay for each of its fights.
class DialogSkyAreaGuessInfo : public View {
public:
    void Init();
    void InitGuessInfoList();
    void InitReplayInfo();

private:
    /// `guessmoney` below 0 for a match's detail.
    void InitTeamGroup(SceneObject& root, const player_guess_info& player, int round, int win_id, int guessmoney);
    SceneObject& addBlock();
    void addLines(SceneObject& block, const round_guess_info& round, int left);
    void layOut();
};

class DialogSkyAreaGuessInfoController {
public:
    static DialogSkyAreaGuessInfoController& Instance();

    void ShowPanel();
    /// 0 the stakes, anything else the detail of the match last asked for.
    void ShowGuessPanel(int panelType);
    void HidePanel();
    /// Around a replay.
    void Hide();
    void Show();

    Ref<DialogSkyAreaGuessInfo> _ui_dialog;
};

}  // namespace velmora
