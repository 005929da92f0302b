/*
 * Sends the summon requests and keeps the counters that tell whether a free summon waits. A
 * summon's reply goes through takeSummon, which books awards, heroes and a shop offer before the
 * caller sees it. One static instance serves all logins, so forgetPlayer empties it when the
 * player changes. getUserLottery and doLottery call back after a failure too, while
 * DoXianShiLottery and ExchangeItem do so on success alone.
 */
#include "shop/LotteryModel.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "net/Post.h"
#include "net/SideChannel.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

/// Summons speak of a lost login and of a refusal with these words.
const PostOptions kSummonWords{.refusalWord = MessageBox::kOk, .reloadWord = MessageBox::kRestart};

/// "28800_3": a free summon every eight hours, three a day. Without the constant there is none.
int freeSummonsPart(std::size_t index) {
    const auto parts = text::split(tables().findConstant("freeLotteryTime").value_or(""), '_');
    // A missing or unreadable part counts as 0, and 0 summons a day means that none is ever free.
    return index < parts.size() ? tryParseInt(parts[index]).value_or(0) : 0;
}

/// The same options, but calling back after the box of a failure too.
PostOptions reportingFailures(const RequestCallBack& callback) {
    PostOptions options = kSummonWords;
    options.onFailed = callback;
    return options;
}

}  // namespace

LotteryModel& LotteryModel::instance() {
    static LotteryModel model;
    return model;
}

LotteryModel::LotteryModel() {
    PlayerScope::onChange(bind(this, &LotteryModel::forgetPlayer));
    PendingPurchases::checkAgain = bind(this, &LotteryModel::checkAgain);
}

void LotteryModel::forgetPlayer() {
    lastFreeLotteryTime = advancedLotteryTimes = superLotteryTimes = todayFreeTime = 0;
    // Reset with the counters, or fetchCountersOnce would not ask again for the next player.
    hasAskedForCounters_ = false;
}

void LotteryModel::takeCounters(const JsonData& counters) {
    // Counters that do not read leave all four as they were, and are logged: the summon or the screen goes on.
    log::guarded([&] {
        // All four are read into locals before the first is stored, so a field that fails to read
        // cannot leave old and new values mixed.
        const int lastFree = counters["lastFreeLotteryTime"].toInt(),
                  advanced = counters["advancedLotteryTimes"].toInt(), super = counters["superLotteryTimes"].toInt(),
                  freeToday = counters["todayFreeTime"].toInt();
        lastFreeLotteryTime = lastFree;
        advancedLotteryTimes = advanced;
        superLotteryTimes = super;
        todayFreeTime = freeToday;
    });
}

void LotteryModel::getUserLottery(Callback given) {
    // The callback hangs on both the failure and the success path; the wrapper keeps it from
    // running twice.
    const Callback callback = atMostOnce(std::move(given));
    const RequestCallBack callBack = [callback](const Response&) { callback(); };
    post(ActionConfig::USERLOTTERY_GETUSERLOTTERY, {}, reportingFailures(callBack),
         [this, callback](const Response& reply) {
             takeCounters(reply.data);
             callback();
         });
}

void LotteryModel::fetchCountersOnce() {
    // The exchange sets the flag on the first call, whatever the second test says, so a failed
    // request is not repeated at each update. A time other than 0 shows that a reply has already
    // brought the counters.
    if (!std::exchange(hasAskedForCounters_, true) && lastFreeLotteryTime == 0) getUserLottery();
}

void LotteryModel::takeSummon(const Response& reply) {
    UserModel::instance().doWithAward(reply.data);
    // A record for which heroOfKnownKind gives nothing is skipped; any other replaces the entry
    // under its `heroType`.
    for (const JsonData& record : reply.data["heros"].elements())
        if (const auto hero = heroOfKnownKind(record)) RoleMercenaryModel::instance().userHeros[hero->heroType] = hero;
    // The side channel has kept it once already; a hero shown from this reply offers it when its pop-up closes.
    if (reply.sys.Contains("breakShopData")) SideChannel::instance().breakShopData(reply.sys["breakShopData"]);
}

void LotteryModel::doLottery(int lotteryId, int type, CallbackOf<const Response&> given) {
    const auto callback = atMostOnce(std::move(given));
    post(ActionConfig::USERLOTTERY_DOLOTTERY, {{"lotteryId", lotteryId}, {"type", type}}, reportingFailures(callback),
         [this, callback](const Response& reply) {
             // Awards, heroes and counters are stored before the callback, so a screen that
             // redraws there finds them up to date.
             takeSummon(reply);
             takeCounters(reply.data["userLottery"]);
             callback(reply);
         });
}

void LotteryModel::DoXianShiLottery(int type, int itemType, CallbackOf<const Response&> callback) {
    post(ActionConfig::USERACTIVITY_DOXIANSHILOTTERY, {{"type", type}, {"itemType", itemType}}, kSummonWords,
         [callback](const Response& reply) {
             // The counters stay as they are here, since this path takes in the summon alone.
             takeSummon(reply);
             callback(reply);
         });
}

void LotteryModel::ExchangeItem(int lotteryId, int exchangeId, Callback callback) {
    post(ActionConfig::USERLOTTERY_EXCHANGEITEM, {{"lotteryId", lotteryId}, {"exchangeId", exchangeId}}, kSummonWords,
         [callback](const Response& reply) {
             UserModel::instance().doWithAward(reply.data);
             callback();
         });
}

int LotteryModel::freeSummonInterval() {
    return freeSummonsPart(0);
}

int LotteryModel::freeSummonsADay() {
    return freeSummonsPart(1);
}

std::optional<int> LotteryModel::secondsToFreeSummon() const {
    // No value means that today's free summons are used up, while 0 means that one waits now. With
    // an interval of 28800, the last one at 100000 and the server at 110000, 18800 seconds remain.
    if (todayFreeTime >= freeSummonsADay()) return std::nullopt;
    return std::max(0, lastFreeLotteryTime + freeSummonInterval() - int(TimeFormatUtil::serverTime()));
}

bool LotteryModel::hasFreeSummon() const {
    // Both conditions must hold: a finished wait counts for nothing once the day's number is used
    // up. A remainder of 0 or less ends the wait; with 1 second left the answer is still no.
    return todayFreeTime < freeSummonsADay() &&
           lastFreeLotteryTime + freeSummonInterval() - TimeFormatUtil::serverTime() < 1;
}

}  // namespace velmora
