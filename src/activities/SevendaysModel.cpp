#include "activities/SevendaysModel.h"

#include "common/items/ItemVO.h"
#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr int kEventDays = 7;
constexpr int kSecondsPerDay = 24 * 60 * 60;

/// The player's own experience, which a purchase's pop-up leaves out.
constexpr int kPlayerExperience = 3;

bool holdsDoneTask(const JsonData& tasks) {
    return text::contains(tasks.ToJson(), R"("status":"1")");
}

}  // namespace

bool SevenDaysVO::hasAwardWaitingBy(int day) const {
    for (int earlier = 1; earlier <= day; ++earlier)
        if (holdsDoneTask(data["d" + std::to_string(earlier)]["unfinished"])) return true;
    return false;
}

int SevenDaysVO::GetProgress() const {
    return data["progress"].toInt();
}

JsonData SevenDaysVO::GetNowDayInfo(int nowDay) const {
    return data["d" + std::to_string(nowDay)];
}

JsonData SevenDaysVO::gotProgressAwards() const {
    return data["gotProgressAwards"];
}

void SevenDaysVO::describe(Members<SevenDaysVO>& members) {
    VELMORA_FIELDS(members, uid);
    members.property("data", &SevenDaysVO::data,
                     [](SevenDaysVO& self, const JsonData& value) { self.data = parsedIfText(value); });
}

SevendaysModel& SevendaysModel::instance() {
    return perPlayer<SevendaysModel>();
}

std::optional<int> SevendaysModel::currentDay() const {
    const std::int64_t elapsed = std::int64_t{TimeFormatUtil::serverTime()} - startTime;
    if (elapsed < 1 || elapsed > kEventDays * kSecondsPerDay) return std::nullopt;
    return int(elapsed - 1) / kSecondsPerDay + 1;
}

void SevendaysModel::GetUserSevenDayActivity(Callback cb) {
    postOnce(ActionConfig::USERSEVENDAYACTIVITY_GETUSERSEVENDAYACTIVITY, {}, [this, cb](const Response& reply) {
        // Read whole before any of it is kept: a start that does not fit an integer leaves the event as it was.
        auto record = recordIn<SevenDaysVO>(reply.data["userSevenDayActivity"]);
        const int start = reply.data["startTime"].toInt();
        sdv = std::move(record);
        startTime = start;
        RoleMercenaryModel::instance().evolveActData = reply.data["evolveActData"];
        limitShopJD = reply.data["breakShopData"];
        cb();
    });
}

void SevendaysModel::FinisiSevenDayActivityTask(int taskId, Callback cb) {
    post(ActionConfig::USERSEVENDAYACTIVITY_FINISISEVENDAYACTIVITYTASK, {{"taskId", taskId}},
         [taskId, cb](const Response& reply) {
             if (reply.data.Contains("awards")) UserModel::instance().doWithAward(reply.data["awards"]);
             // The pop-up shows what the task promises, whatever the reply lists. A promise that does not read shows
             // nothing, and the task is done all the same.
             log::guarded([taskId] {
                 if (const auto task = tables().taskDic.find(taskId))
                     GetSomethingView::showAwards(awardEntries(JsonMapper::ToObject(task->awards)));
             });
             cb();
         });
}

void SevendaysModel::BuyOneItem(int day, Callback cb) {
    post(ActionConfig::USERSEVENDAYACTIVITY_BUYONEITEM, {{"day", day}}, [this, cb](const Response& reply) {
        takePurchase(reply, false);
        cb();
    });
}

void SevendaysModel::GetProgressAward(int progress, Callback cb) {
    post(ActionConfig::USERSEVENDAYACTIVITY_GETPROGRESSAWARD, {{"progress", progress}},
         [this, cb](const Response& reply) {
             takePurchase(reply, true);
             cb();
         });
}

void SevendaysModel::takePurchase(const Response& reply, bool alwaysTakesRecord) {
    // What the pop-up shows and the event's record are read before the awards are taken, so that a reply that does not
    // read takes nothing.
    GoodsList shown;
    for (const JsonData& entry : reply.data["del"].elements())
        if (entry["id"].toInt() != kPlayerExperience || entry["type"].toInt() != 0)
            if (auto item = entryRecord<ItemVO>(entry)) shown.emplace_back(std::move(item));
    const JsonData record = reply.data["userSevenDayActivity"];
    const bool takesRecord = alwaysTakesRecord || record.isPresent();
    auto taken = takesRecord ? record.GetType<SevenDaysVO>() : sdvTime;
    UserModel::instance().doWithAward(reply.data);
    sdvTime = std::move(taken);
    GetSomethingView::showAwards(shown);
}

bool SevendaysModel::HaveFinishedTask() {
    if (!sdv) GetUserSevenDayActivity();
    return sdv && holdsDoneTask(sdv->data);
}

}  // namespace velmora
