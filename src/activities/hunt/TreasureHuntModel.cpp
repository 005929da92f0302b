/*
 * Sends the hunts' requests and keeps the activity entries, shop purchases and last draw that the
 * screens read. The replies pass through takeEntries, which replaces just the entries that are
 * present. Stored values are updated before the callback runs, so a screen can redraw from the
 * model inside it.
 */
#include "activities/hunt/TreasureHuntModel.h"

#include "activities/LuckyWheelModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {

TreasureHuntModel& TreasureHuntModel::instance() {
    // The instance comes from perPlayer, so the state is kept per player.
    return perPlayer<TreasureHuntModel>();
}

// Pairs that lack a part or hold no number are skipped. For a repeated good the last count wins:
// "3_1,3_4" gives good 3 a count of 4.
std::map<int, int> TreasureHuntModel::purchasesOf(const std::string& got) {
    std::map<int, int> bought;
    for (const std::string& pair : text::withoutEmpty(text::split(got, ','))) {
        const auto parts = text::split(pair, '_');
        if (parts.size() < 2) continue;
        const auto good = tryParseInt(parts[0]), count = tryParseInt(parts[1]);
        if (good && count) bought[*good] = *count;
    }
    return bought;
}

GoodsList TreasureHuntModel::awardList(const JsonData& del, const JsonData& awards) {
    return LuckyWheelModel::obtainedAwards(del, awards);
}

/// A reply without activity data leaves both entries as they were.
void TreasureHuntModel::takeEntries(const JsonData& activityData, bool withPurchases) {
    // The activity data is a text that itself holds JSON, so it is parsed a second time here.
    const std::string text = activityData.toText();
    if (text.empty()) return;
    const JsonData entries = JsonMapper::ToObject(text);
    if (const JsonData hunt = entries[std::to_string(kHunt)]; hunt.isPresent()) {
        activityJD = hunt;
        // Callers pass false where purchases are not to be read again; gotDict then keeps its
        // counts although activityJD is replaced.
        if (withPurchases) gotDict = purchasesOf(hunt["got"].toText());
    }
    if (const JsonData lanterns = entries[std::to_string(kLanternHunt)]; lanterns.isPresent()) activityJD31 = lanterns;
}

void TreasureHuntModel::getUserActivity(Callback callback) {
    post(ActionConfig::USERACTIVITY_GETUSERACTIVITY, {}, [this, callback](const Response& reply) {
        takeEntries(reply.data["activityData"], true);
        callback();
    });
}

void TreasureHuntModel::doActivityLotteryDraw(int type, int actid, Callback callback) {
    post(ActionConfig::USERACTIVITY_DOACTIVITYLOTTERYDRAW, {{"type", type}, {"actid", actid}},
         [this, callback](const Response& reply) {
             const int drawn = reply.data["getawdidx"].toInt();
             // The awards are handed to UserModel before the callback, in which the screen reads
             // the diamond count again.
             UserModel::instance().doWithAward(reply.data);
             // A draw that shows nothing leaves no earlier prizes to be shown again.
             jd1 = reply.data["del"];
             // The awards are kept just when "del" came with them, so the two always belong to the
             // same draw.
             awardsJD = jd1.isPresent() ? reply.data["awards"] : JsonData();
             getawdidx = drawn;
             takeEntries(reply.data["userActivity"]["activityData"], false);
             callback();
         });
}

void TreasureHuntModel::getActivityRankAward(int type, int actid, Callback callback) {
    post(ActionConfig::USERACTIVITY_GETACTIVITYRANKAWARD, {{"type", type}, {"actid", actid}},
         [this, callback](const Response& reply) {
             UserModel::instance().doWithAward(reply.data);
             // The rewards are shown from here, so the caller's callback has only its own panel to
             // redraw.
             if (reply.data.Contains("del"))
                 GetSomethingView::showAwards(awardList(reply.data["del"], reply.data["awards"]));
             takeEntries(reply.data["userActivity"]["activityData"], false);
             callback();
         });
}

void TreasureHuntModel::doActivityShopAward(int idx, int actid, Callback callback) {
    post(ActionConfig::USERACTIVITY_DOACTIVITYSHOPAWARD, {{"idx", idx}, {"actid", actid}},
         [this, callback](const Response& reply) {
             UserModel::instance().doWithAward(reply.data);
             if (reply.data.Contains("del"))
                 GetSomethingView::showAwards(awardList(reply.data["del"], reply.data["awards"]));
             // A purchase changes the counts bought, so this reply also rebuilds gotDict for the
             // shop's cells.
             takeEntries(reply.data["userActivity"]["activityData"], true);
             callback();
         });
}

}  // namespace velmora
