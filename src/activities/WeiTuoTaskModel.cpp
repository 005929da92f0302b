#include "activities/WeiTuoTaskModel.h"

#include "foundation/json/JsonMapper.h"
#include "player/PlayerScope.h"

namespace velmora {

JsonData WeiTuoTaskVO::tasksJsonData() const {
    return tasks.empty() ? JsonData::object() : JsonMapper::ToObject(tasks);
}

void WeiTuoTaskVO::describe(Members<WeiTuoTaskVO>& members) {
    VELMORA_FIELDS(members, tasks, today_buy_time);
}

WeiTuoTaskModel& WeiTuoTaskModel::instance() {
    return perPlayer<WeiTuoTaskModel>();
}

}  // namespace velmora
