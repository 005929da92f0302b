#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "shop/ShopVO.h"

namespace velmora {

class RankVO;

/// The arena's state as the server last told it, and all of its requests. They call back on success only.
class BattleAreaModel {
public:
    static BattleAreaModel& instance();

    /// The most opponents that the list holds.
    static constexpr int kMaxOpponents = 7;

    /// The place, from 1, in the server's list of the opponent chosen for the next challenge.
    int hardType = 0;
    /// The page of the award screen.
    int pageAward = 0;
    /// The record chosen on the record screen.
    JsonData selectedRecord;
    std::vector<std::shared_ptr<RankVO>> challengeList;
    /// The player's own standing in the arena; null until a reply has brought it.
    std::shared_ptr<RankVO> myrank;
    /// From when, on the server's clock, the opponents may be drawn again.
    int nextRefreshTime = 0;
    JsonData rankList;
    /// The token of the last challenge started, which its result goes back with.
    std::string fightMD5;
    /// What the last result did to the score.
    int increaseScore = 0;
    std::shared_ptr<RankVO> challageTarget;
    /// The top three, a list.
    JsonData rankTopGuys;
    int shopCoin = 0;
    int shopNextRefreshTime = 0;
    /// Paid refreshes of the shop used today.
    int rmb_refresh_times = 0;
    ShopList shopItems;

    void GetChallengeList(Callback cb);
    void getFirstThreeMaster(Callback cb);
    /// Asks for a token against `challageTarget`, calls back, and then starts the fight.
    void StartChallenge(Callback cb = {});
    void CommitResult(int targetID, int win, int typeAtt, int typeDef, int targetRank, Callback cb);
    void GetRankList(Callback cb);
    void getAreanFightRecords(CallbackOf<const JsonData&> cb);
    /// Calls back with the record's bytes.
    void getAreanFightLog(const std::string& logname, CallbackOf<const std::string&> cb);
    /// The units and their first-skill choices, "-1,1002;40,0".
    void setDefence(const std::string& defenceHeros, Callback cb = {});
    void GetArenaShop(Callback cb);
    void RefreshShop(Callback cb);
    void BuyItem(int index, Callback cb);
    /// One more challenge for diamonds; the side channel brings the new count.
    void BuyChallageCount(Callback cb);

    // What the replies bring, for the requests above and for tests.
    void takeChallengeList(const JsonData& data);
    void takeResult(const JsonData& data);
    /// `beforeKeeping` runs once the shop has read, before it is kept.
    void takeShop(const JsonData& data, const Callback& beforeKeeping = {});
};

}  // namespace velmora
