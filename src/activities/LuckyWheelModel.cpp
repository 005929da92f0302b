/*
 * Fetches the wheel's activity data, draws on the wheel and claims its score and rank awards. The
 * replies to a draw or a claim go through the same steps: log, apply the awards to the player,
 * take the wheel's entry, then call back. The plain fetch takes the welfare activity's entry too
 * and hands its lists to ExcitingActivityModel. Entries are parsed by entryOf, and one that is
 * absent leaves the kept entry as it was.
 */
#include "activities/LuckyWheelModel.h"

#include "activities/ExcitingActivityModel.h"
#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr int kWelfareActivityId = 29;

/// Every answer of the wheel is kept in the log file, as the draws are settled on the server. It holds the player's
/// whole activity data, so it stays off the console.
void logReply(const Response& reply) {
    log::debug("{}", reply.data.ToJson());
}

// Splits twice, first into entries and then into their parts: "3_1,4_2" gives {"3", "1"} and {"4",
// "2"}. Empty entries between commas are dropped.
ExcitingActivityModel::Entries welfareItems(const JsonData& list) {
    ExcitingActivityModel::Entries entries;
    for (const std::string& entry : text::withoutEmpty(text::split(list.toText(), ',')))
        entries.push_back(text::split(entry, '_'));
    return entries;
}

}  // namespace

// "10,50" gives 10 and 50; empty pieces are dropped before parsing, so an empty text gives an
// empty list.
std::vector<int> LuckyWheelVO::Got() const {
    std::vector<int> levels;
    for (const std::string& level : text::withoutEmpty(text::split(got, ',')))
        levels.push_back(parseInt(level));
    return levels;
}

JsonData LuckyWheelVO::GotAwards() const {
    return JsonMapper::ToObject(receive);
}

void LuckyWheelVO::describe(Members<LuckyWheelVO>& members) {
    VELMORA_FIELDS(members, startTime, score, got, rank, gotrank, receive);
}

// The activity data is JSON text inside the JSON reply, so it is parsed a second time here. Its
// entries are keyed by the activity's number as text, such as "28" for the wheel.
JsonData LuckyWheelModel::entryOf(const JsonData& userActivity, int activityId) {
    const std::string text = userActivity["activityData"].toText();
    if (text.empty()) return {};
    try {
        return JsonMapper::ToObject(text)[std::to_string(activityId)];
    } catch (const JsonException& error) {
        log::warning("The events' data does not read, and the entry kept stays: {}", error.what());
        return {};
    }
}

LuckyWheelModel& LuckyWheelModel::instance() {
    return perPlayer<LuckyWheelModel>();
}

void LuckyWheelModel::getUserActivity(Callback callback) {
    postOnce(ActionConfig::USERACTIVITY_GETUSERACTIVITY, {}, [this, callback](const Response& reply) {
        logReply(reply);
        // Here the reply itself carries "activityData"; the draw and the claims find it one level
        // down, under "userActivity".
        takeWheelEntry(reply.data);
        takeWelfareEntry(reply.data);
        callback();
    });
}

void LuckyWheelModel::doLuckTurnLottery(int type, int actid, Callback callback) {
    post(ActionConfig::USERACTIVITY_DOACTIVITYLOTTERYDRAW, {{"type", type}, {"actid", actid}},
         [this, callback](const Response& reply) {
             logReply(reply);
             const int drawn = reply.data["getawdidx"].toInt();
             UserModel::instance().doWithAward(reply.data);
             // The three fields of a draw are set together before the callback, so the callback
             // reads the prizes and the stopping slot of one and the same draw.
             jd1 = reply.data["del"];
             // Clears the awards when there is no "del", so that those of an earlier draw do not
             // linger beside an absent jd1.
             awardsJD = jd1.isPresent() ? reply.data["awards"] : JsonData();
             index = drawn;
             takeWheelEntry(reply.data["userActivity"]);
             callback();
         });
}

void LuckyWheelModel::getLuckTurnScoreAward(int score, int actid, Callback callback) {
    post(ActionConfig::USERACTIVITY_GETACTIVITYSCOREAWARD, {{"score", score}, {"actid", actid}},
         [this, callback](const Response& reply) {
             logReply(reply);
             UserModel::instance().doWithAward(reply.data);
             GetSomethingView::showAwards(obtainedAwards(reply.data["del"], reply.data["awards"]));
             takeWheelEntry(reply.data["userActivity"]);
             callback();
         });
}

void LuckyWheelModel::getLuckTurnRankAward(int type, int actid, Callback callback) {
    post(ActionConfig::USERACTIVITY_GETACTIVITYRANKAWARD, {{"type", type}, {"actid", actid}},
         [this, callback](const Response& reply) {
             logReply(reply);
             UserModel::instance().doWithAward(reply.data);
             // Rank awards are shown from "del" alone; unlike a score award, they do not pass
             // through obtainedAwards.
             GetSomethingView::showAwardEntries(reply.data["del"]);
             takeWheelEntry(reply.data["userActivity"]);
             callback();
         });
}

// A rune in "del" is replaced by its record from "awards". With an item and a rune in "del" and
// one rune in "awards", the list is the item and then the rune of "awards". When either part is
// absent, the entries of "del" stay as they are, runes included.
GoodsList LuckyWheelModel::obtainedAwards(const JsonData& del, const JsonData& awards) {
    GoodsList goods = awardEntries(del);
    if (del.isAbsent() || awards.isAbsent()) return goods;
    std::erase_if(goods, [](const Goods& entry) { return entry.type() == ItemType::rune; });
    for (const JsonData& award : awards.elements())
        if (ItemType(award["type"].toInt()) == ItemType::rune)
            if (auto rune = entryRecord<RuneVO>(award["data"])) goods.emplace_back(std::move(rune));
    return goods;
}

void LuckyWheelModel::takeWheelEntry(const JsonData& userActivity) {
    if (const JsonData entry = entryOf(userActivity, kActivityId); entry.isPresent()) activityJD = entry;
}

// The three lists are rebuilt from the kept entry even when this reply brought none, so they agree
// with activityJD29 after each fetch.
void LuckyWheelModel::takeWelfareEntry(const JsonData& userActivity) {
    if (const JsonData entry = entryOf(userActivity, kWelfareActivityId); entry.isPresent()) activityJD29 = entry;
    ExcitingActivityModel& welfare = ExcitingActivityModel::instance();
    welfare.gotList = welfareItems(activityJD29["got"]);
    welfare.unablegetList = welfareItems(activityJD29["unableget"]);
    welfare.cangetList = welfareItems(activityJD29["canget"]);
}

}  // namespace velmora
