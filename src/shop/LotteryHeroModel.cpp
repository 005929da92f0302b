/*
 * Fetches the event's record and sends the two requests that spend diamonds or points. Both share
 * the reply handler `awarding`, which books and shows the award before the caller goes on. Neither
 * changes `lhvo`, so a caller that needs the new points or steps has to call getUserActivity
 * afterwards.
 */
#include "shop/LotteryHeroModel.h"

#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr std::string_view kActivityId = "25";

RequestCallBack awarding(Callback callback) {
    return [callback](const Response& reply) {
        // Booked before the callback runs, so that a caller which redraws amounts there reads the
        // new ones.
        UserModel::instance().doWithAward(reply.data);
        GetSomethingView::showAwardEntries(reply.data["del"]);
        callback();
    };
}

}  // namespace

void LotteryHeroVO::describe(Members<LotteryHeroVO>& members) {
    // These members may arrive as JSON packed in a text; the setter unpacks them, so readers can
    // index them by key directly.
    const auto jsonMember = [&members](std::string_view key, JsonData LotteryHeroVO::*member) {
        members.property(key, member,
                         [member](LotteryHeroVO& self, const JsonData& value) { self.*member = parsedIfText(value); });
    };
    VELMORA_FIELDS(members, week, jifen, openTime, closeTime, step, heroId, img);
    jsonMember("one", &LotteryHeroVO::one);
    jsonMember("ten", &LotteryHeroVO::ten);
    jsonMember("low", &LotteryHeroVO::low);
    jsonMember("mid", &LotteryHeroVO::mid);
    jsonMember("hi", &LotteryHeroVO::hi);
}

LotteryHeroModel& LotteryHeroModel::instance() {
    return perPlayer<LotteryHeroModel>();
}

void LotteryHeroModel::getUserActivity(Callback callback) {
    postOnce(ActionConfig::USERACTIVITY_GETUSERACTIVITY, {}, [this, callback](const Response& reply) {
        // The event's points and chests are counted on the server; the log file keeps what it said. It holds the
        // player's whole activity data, so it stays off the console.
        log::debug("{}", reply.data.ToJson());
        const JsonData entry = parsedIfText(reply.data["activityData"])[kActivityId];
        // A new record replaces the pointer, so whoever took the earlier one keeps its old numbers
        // until it reads `lhvo` again. The callback runs in either case.
        if (entry.IsObject()) lhvo = entry.GetType<LotteryHeroVO>();
        callback();
    });
}

void LotteryHeroModel::buyHero(int activityId, const std::string& key, Callback callback) {
    post(ActionConfig::USERACTIVITY_BUYHERO, {{"activityId", activityId}, {"key", key}}, awarding(std::move(callback)));
}

void LotteryHeroModel::getAwardUseJiFen(int activityId, Callback callback) {
    post(ActionConfig::USERACTIVITY_GETAWARDUSEJIFEN, {{"activityId", activityId}}, awarding(std::move(callback)));
}

}  // namespace velmora
