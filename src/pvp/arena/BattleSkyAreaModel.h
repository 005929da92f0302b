#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Callback.h"
#include "pvp/arena/SkyArenaRecords.h"

namespace velmora {

class Picture;

// The server's words for the tournament's states; the client only shows them.
enum class SKyBattleState { TRUCE_OFF = 0, READY = 1, GUESS = 2, BATTLE = 3, END = 4 };
enum class SKyBattleGroup {
    TRUCE_OFF = 0,
    BATTLE_TOP_16 = 1,
    BATTLE_TOP_8 = 2,
    BATTLE_TOP_4 = 3,
    BATTLE_TOP_2 = 4,
    BATTLE_TOP_1 = 5
};
enum class SKyBattleRound { TRUCE_OFF = 0, ROUND_1 = 1, ROUND_2 = 2, ROUND_3 = 3 };

/// The sky arena's tournament as the server last told it, its requests, and its phases by the server's clock.
class BattleSkyAreaModel {
public:
    static BattleSkyAreaModel& instance();

    /// The phases that `GetState` tells apart.
    enum Phase { kBeforeStart = 1, kReady, kGuess, kFight, kOver, kAfterFights };

    int skybattleOpenmodel = 1;
    std::shared_ptr<skybattle_guess_info> skybattle_Guess_Info;
    std::shared_ptr<skybattle_guess_info> skybattle_Replay_Info;
    /// The players of the player's own match, by uid.
    OrderedMap<int, std::shared_ptr<player_skybattle_info>> dict_player_sky_info;
    /// The bracket, by place, in the order that the server sent it.
    OrderedMap<int, std::shared_ptr<skyarena_player_info>> dict_player_info;
    /// The phase that was last reported.
    int oldstate = 0;
    /// The winner of each fight of the player's match.
    std::vector<int> winusers;

    skyarena_gamedata& gamedata();
    /// 1 shows battle power, anything else the level.
    int OpenModel();
    /// Whether today, by the last week that the server sent, is a day of the tournament.
    bool IsOpen();

    void GetSkyArenaPlayerList(Callback c = {});
    void ChangeSkyArenaFormation(const std::string& heros);
    void GetGameGuessInfo(Callback c = {});
    void GetUserGameInfo(Callback c = {});
    void ChooseGuessPlayer(int uid);
    void GetGuessAward();
    /// `uids` is the winner's, "_" and the loser's.
    void GetReplayTeams(const std::string& uids, int round, Callback c = {});
    /// Calls back with the record's bytes.
    void GetSkyBattleLog(const std::string& logname, CallbackOf<const std::string&> cb);

    void UpdatePlayerList(const JsonData& data);
    void RefreshMyBattleInfo(const JsonData& data);

    const skyarena_player_info* GetSkyarena_Player_InfoByjjc(int jjc) const;
    /// The `n`-th, from 1 in the bracket's order, of those who came at least as far as `rank`.
    const skyarena_player_info* GetSkyarena_Player_InfoByrank(int rank, int n) const;
    /// The field of the current round: 32, 16 … 2.
    int GetCurRank();
    int GetWinId(std::size_t index) const;
    /// The one who came furthest of the player's match; 0 while undecided.
    int GetWinPlayerId() const;
    std::string getRoundProgress();
    /// The phase and its time left. Tells the open screen when the phase has changed.
    std::string GetState();
    std::string GetStateInfo() { return getRoundProgress() + "\n" + GetState(); }

    /// A head number above 999 shows that hero's picture, any other the main character's head; an empty one leaves
    /// the picture as it was.
    static void BindIcon(std::string_view headIcon, Picture& texture, int sex);
    /// The number, or whole thousands and a yellow K above 100000.
    static std::string formatcount(int count);
    /// The stake of a round by "skyArenaGuessPrice"; none beyond its list.
    static std::optional<int> priceOfRound(int round);
    /// "outLineFight_SkyArena_", the server's date and "_" before a match's name.
    static std::string logNameOf(const std::string& name);

private:
    int phase(std::string& text);
    int GetStateFirstRound(std::string& text);

    std::shared_ptr<skyarena_gamedata> _data;
    bool refreshing_ = false;
};

}  // namespace velmora
