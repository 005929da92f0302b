/*
 * Fetches one ranking at a time and claims its rewards, keeping the last list and the claimable
 * ids, which each getRank reply renews through takeClaimable before or apart from the list itself.
 */
#include "pvp/rankings/RankMixModel.h"

#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"

namespace velmora {

RankMixModel& RankMixModel::instance() {
    return perPlayer<RankMixModel>();
}

void RankMixModel::takeClaimable(const JsonData& sys) {
    canGetAward.clear();
    if (!sys.Contains("canGetAward")) return;
    canGetAwardArray.clear();
    for (const JsonData& id : sys["canGetAward"].elements()) {
        canGetAwardArray.push_back(id);
        canGetAward.push_back(id.toInt());
    }
}

void RankMixModel::getRank(int kind, Callback cb) {
    // Set before the reply comes, so getRankAward reloads the ranking asked for last, even if that
    // request failed.
    type = kind;
    const PostOptions options{.onAnyReply = [this](const Response& reply) { takeClaimable(reply.sys); }};
    post(ActionConfig::USERRANK_GETRANK, {{"type", kind}}, options, [this, cb](const Response& reply) {
        rankData = reply.data;
        rankList.clear();
        for (const JsonData& entry : reply.data.elements())
            rankList.push_back(entry);
        cb();
    });
}

void RankMixModel::getRankAward(int id, Callback cb) {
    post(ActionConfig::USERRANK_GETRANKAWARD, {{"id", id}}, [this, cb](const Response& reply) {
        UserModel& store = UserModel::instance();
        // Settled before doWithAward and stored after it, so this value stands whatever that call
        // does to timesVO. Without "userTimes" the earlier value is put back.
        auto times = reply.data.Contains("userTimes") ? recordIn<UserTimesVO>(reply.data["userTimes"]) : store.timesVO;
        store.doWithAward(reply.data, "");
        store.timesVO = std::move(times);
        // Renews the list and the claimable ids; cb below does not wait for that reply.
        getRank(type);
        GetSomethingView::showAwardEntries(reply.data["del"]);
        cb();
    });
}

}  // namespace velmora
