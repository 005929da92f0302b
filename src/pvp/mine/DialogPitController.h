#pragma once

#include <memory>
#include <string>

#include "battle/core/Forward.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "platform/base/Ref.h"
#include "pvp/mine/MineRecords.h"

namespace velmora {

struct pit_config;
class DialogPitInfo;

/// What happens to one pit once the player picks it: its state is fetched and its dialog opens, and the line-up's
/// hold, rob and formation lead here. A mine fight is computed unseen behind its result dialog, and reported with
/// its record, which is kept for a replay.
class DialogPitController {
public:
    /// The kinds of pit that a state reply tells apart.
    enum Kind { kFree = 1, kHeldByOther = 2, kOwn = 3 };

    static DialogPitController& instance();

    /// Asks for the state of a pit of the kinds 3 to 10, and opens its dialog.
    void ShowDialogByPitConfig(std::shared_ptr<pit_config> p_Config);
    /// A JSON object is the holder's record; anything else a free pit.
    void DiffPitType(const JsonData& jsonData);
    void ShowPanel();
    void HidePanel();

    /// Sets the defenders of the chosen pit from the line-up.
    void SetMiningFormation(Callback a);
    /// Holds or robs the chosen pit with the line-up; `c` runs once the server has agreed.
    void AttackMine(Callback c);
    void DoFightMine();
    void DoFighting(const player_pit_info& p_pit_info);
    void fightMonster(CallbackOf<int> fightCallBack);
    void FightResCommit(int fightres, Callback c);
    /// The items that collecting a pit gave.
    void ShowAward(const JsonData& jsdata);
    /// Plays the record of the last mine fight that was reported.
    void OnFightReview(Callback unused = {});

    const std::shared_ptr<player_pit_info>& player_Pit_Info() const { return playerpitinfo; }
    const std::string& FightLog() const { return fightlog; }
    int DialogPitType() const { return dialogPitType; }
    DialogPitInfo* openDialog() const;

    /// The holder's guards of the chosen pit, or nothing when the record lacks the pit.
    std::shared_ptr<pit_info> holderPit() const;
    /// The team that guards a held pit, and that of a free pit's monsters.
    std::shared_ptr<TeamModel> defendingTeam(const player_pit_info& holder) const;
    static std::shared_ptr<TeamModel> monsterTeam(int monsterGroup);
    /// The player's side. Against a held pit it fights with the player's runes.
    static std::shared_ptr<TeamModel> attackingTeam(bool withRunes);
    /// Monster drops of the campaign's last fight data, as the monster fight carries them.
    static int dropCount();

private:
    DialogPitController() = default;

    void launch(std::shared_ptr<TeamModel> attackers, std::shared_ptr<TeamModel> defenders, bool againstHolder);
    void endFight(int result, bool againstHolder);
    /// The record of a pit that the reply should have held and did not: nothing opens, and the state is fetched again.
    void refetchState();

    std::shared_ptr<player_pit_info> playerpitinfo;
    std::string fightlog;
    int dialogPitType = kFree;
    Ref<DialogPitInfo> _ui_dialog;
    /// What the last collect gave, as the reward pop-up shows it.
    JsonData itemDropVOs = JsonData::array();
};

}  // namespace velmora
