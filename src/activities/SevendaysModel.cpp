#include "activities/SevendaysModel.h"

#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "net/Post.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/RoleMercenaryModel.h"

namespace velmora {
namespace {

constexpr int kEventDays = 7;
constexpr int kSecondsPerDay = 24 * 60 * 60;

bool holdsDoneTask(const JsonData& tasks) {
    return text::contains(tasks.ToJson(), R"("status":"1")");
}

}  // namespace

bool SevenDaysVO::hasAwardWaitingBy(int day) const {
    for (int earlier = 1; earlier <= day; ++earlier)
        if (holdsDoneTask(data["d" + std::to_string(earlier)]["unfinished"])) return true;
    return false;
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
    post(ActionConfig::USERSEVENDAYACTIVITY_GETUSERSEVENDAYACTIVITY, {}, [this, cb](const Response& reply) {
        sdv = reply.data["userSevenDayActivity"].GetType<SevenDaysVO>();
        startTime = reply.data["startTime"].toInt();
        RoleMercenaryModel::instance().evolveActData = reply.data["evolveActData"];
        limitShopJD = reply.data["breakShopData"];
        cb();
    });
}

bool SevendaysModel::HaveFinishedTask() {
    if (!sdv) GetUserSevenDayActivity();
    return sdv && holdsDoneTask(sdv->data);
}

}  // namespace velmora
