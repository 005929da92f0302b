/*
 * Sends the arena's requests and keeps what the replies bring. A request is posted, its reply is
 * read into the fields, and only then does the caller's callback run, so a screen can redraw
 * straight from the model; fight records and fight logs are handed to the callback without being
 * stored. A fight needs its steps in order: a target is set, StartChallenge stores the fight's
 * key, and CommitResult sends that key back with the outcome. Where a reply fills several fields,
 * it is read into locals first and assigned last.
 */
#include "pvp/arena/BattleAreaModel.h"

#include "battle/scene/FightController.h"
#include "campaign/result/FightResultController.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Encodings.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"
#include "player/records/RankVO.h"
#include "pvp/arena/BattleAreaControl.h"

namespace velmora {

BattleAreaModel& BattleAreaModel::instance() {
    return perPlayer<BattleAreaModel>();
}

void BattleAreaModel::takeChallengeList(const JsonData& data) {
    auto offered = recordsOf<RankVO>(data["challengeList"]);
    // A longer list is cut from its end: of nine opponents the first seven stay, in the server's
    // order.
    if (std::ssize(offered) > kMaxOpponents) offered.resize(std::size_t(kMaxOpponents));
    // A reply without a standing of its own keeps the present one, and the refresh time below is
    // kept in the same way.
    const auto mine = data["myrank"].IsObject() ? recordIn<RankVO>(data["myrank"]) : myrank;
    const int refreshesAt = data.Contains("nextRefreshTime") ? data["nextRefreshTime"].toInt() : nextRefreshTime;
    challengeList = std::move(offered);
    myrank = mine;
    nextRefreshTime = refreshesAt;
}

void BattleAreaModel::takeResult(const JsonData& data) {
    // A reply without an id changes neither the standing nor the last score change.
    if (!data.IsObject() || !data.Contains("id")) return;
    // The old score has to be read before the standing is replaced. From 1200 to 1215 the change
    // is 15, a drop gives a negative number, and without an earlier standing the whole score
    // counts as gained.
    const int before = myrank ? myrank->score : 0;
    myrank = recordIn<RankVO>(data);
    increaseScore = myrank->score - before;
}

void BattleAreaModel::takeShop(const JsonData& data, const Callback& beforeKeeping) {
    // Read whole before any of it is kept, so that a shop whose numbers do not read leaves the one shown as it was.
    ShopList items = ShopVO::listOf(data["items"]);
    const int coin = data["coin"].toInt(), refreshesAt = data["nextRefreshTime"].toInt(),
              refreshes = data["rmb_refresh_times"].toInt();
    // Runs after the last value has been read and before the first is stored, so if it throws, the
    // old shop stays as well.
    beforeKeeping();
    shopItems = std::move(items);
    shopCoin = coin;
    shopNextRefreshTime = refreshesAt;
    rmb_refresh_times = refreshes;
}

void BattleAreaModel::GetChallengeList(Callback cb) {
    post(ActionConfig::ARENA_GETCHALLENGELIST, {}, [this, cb](const Response& reply) {
        takeChallengeList(reply.data);
        cb();
    });
}

void BattleAreaModel::getFirstThreeMaster(Callback cb) {
    post(ActionConfig::ARENA_GETFIRSTTHREEMASTER, {}, [this, cb](const Response& reply) {
        rankTopGuys = reply.data;
        cb();
    });
}

void BattleAreaModel::StartChallenge(Callback cb) {
    // Without a target nothing is sent and the callback does not run.
    if (!challageTarget) return;
    post(ActionConfig::ARENA_STARTCHALLENGE, {{"targetId", challageTarget->id}}, [this, cb](const Response& reply) {
        // The fight's key is sent back with its result: a reply without one is refused before the line-up closes.
        if (!reply.data.IsString())
            throw FormatError(fmt::format("The reply holds no fight key: {}", reply.data.ToJson()));
        fightMD5 = reply.data.toText();
        cb();
        // The target is read again from the field when the fight begins, not from the request, so
        // it must stay the same from the request until then.
        beginFight([this] { BattleAreaControl::instance().fightDungeon(challageTarget); });
    });
}

void BattleAreaModel::CommitResult(int targetID, int win, int typeAtt, int typeDef, int targetRank, Callback cb) {
    // The key comes from StartChallenge and hardType from the moment the opponent was chosen, so
    // both must still belong to this fight when its result is sent.
    const WebForm form{{"targetId", targetID},
                       {"kord", fightMD5},
                       {"result", win},
                       {"typeAtt", typeAtt},
                       {"typeDef", typeDef},
                       {"hardType", hardType},
                       {"targetRank", targetRank},
                       {"fightlog", FightController::instance().takeFightLog()}};
    // A refusal leaves the player in the fight's scene, so the box's button leads out of it.
    post(ActionConfig::ARENA_COMMITCHALLENGERESULT, form, fightReportOptions(), [this, cb](const Response& reply) {
        // Stored before the callback, which can then read the new standing and increaseScore.
        takeResult(reply.data);
        cb();
    });
}

void BattleAreaModel::GetRankList(Callback cb) {
    post(ActionConfig::ARENA_GETRANKLIST, {{"start", 1}, {"end", 20}}, [this, cb](const Response& reply) {
        rankList = reply.data;
        cb();
    });
}

void BattleAreaModel::getAreanFightRecords(CallbackOf<const JsonData&> cb) {
    // The callback gets a reference into the reply, so a caller that needs the records later has
    // to copy them.
    post(ActionConfig::ARENA_GETFIGHTRECORDS, {}, [cb](const Response& reply) { cb(reply.data); });
}

void BattleAreaModel::getAreanFightLog(const std::string& logname, CallbackOf<const std::string&> cb) {
    // The log travels as base64 text and is decoded here. The bytes are a temporary that lasts
    // only for the call.
    post(ActionConfig::ARENA_FIGHT_LOG, {{"name", logname}},
         [cb](const Response& reply) { cb(fromBase64(reply.data.toText())); });
}

void BattleAreaModel::setDefence(const std::string& defenceHeros, Callback cb) {
    post(ActionConfig::ARENA_SETDEFENCE, {{"defenceHeros", defenceHeros}}, [cb](const Response&) { cb(); });
}

void BattleAreaModel::GetArenaShop(Callback cb) {
    post(ActionConfig::ARENA_GETARENASHOP, {}, [this, cb](const Response& reply) {
        // The replies to opening, refreshing and buying have one shape, so all three go through
        // takeShop.
        takeShop(reply.data);
        cb();
    });
}

void BattleAreaModel::RefreshShop(Callback cb) {
    post(ActionConfig::ARENA_REFRESHSHOP, {}, [this, cb](const Response& reply) {
        takeShop(reply.data);
        cb();
    });
}

void BattleAreaModel::BuyItem(int index, Callback cb) {
    post(ActionConfig::ARENA_BUYITEM, {{"index", index}}, [this, cb](const Response& reply) {
        // The ware is taken only once the shop after the purchase has read.
        takeShop(reply.data, [&reply] { UserModel::instance().doWithAward(reply.data, ""); });
        cb();
    });
}

void BattleAreaModel::BuyChallageCount(Callback cb) {
    // The reply's content is not read, and no field of this model changes.
    post(ActionConfig::USER_BUYAREANTIME, {}, [cb](const Response&) { cb(); });
}

}  // namespace velmora
