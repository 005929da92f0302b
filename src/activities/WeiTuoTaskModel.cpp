/*
 * Sends the commission requests and keeps the record that each reply brings. A reply replaces
 * `wttVO` as a whole before the callback runs, so a pointer or parsed map taken earlier belongs to
 * the old record. Claiming an award also credits the user and shows what came.
 */
#include "activities/WeiTuoTaskModel.h"

#include "common/items/ItemVO.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/OrderedMap.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

/// The coins of a commission are item 7 in its award.
constexpr int kCommissionCoins = 7;

}  // namespace

// Parses on the first call and again only if `_jd` is absent, so a later change to `tasks` alone
// does not show. Empty text gives an empty object without going through the parser.
const JsonData& WeiTuoTaskVO::tasksJsonData() const {
    if (_jd.isAbsent()) _jd = tasks.empty() ? JsonData::object() : JsonMapper::ToObject(tasks);
    return _jd;
}

void WeiTuoTaskVO::describe(Members<WeiTuoTaskVO>& members) {
    VELMORA_FIELDS(members, tasks, today_buy_time);
}

WeiTuoTaskModel& WeiTuoTaskModel::instance() {
    return perPlayer<WeiTuoTaskModel>();
}

void WeiTuoTaskModel::GetUserWeiTuoTask(Callback cb) {
    post(ActionConfig::USERWEITUOTASK_GETUSERWEITUOTASK, {}, [this, cb](const Response& reply) {
        wttVO = recordIn<WeiTuoTaskVO>(reply.data);
        cb();
    });
}

void WeiTuoTaskModel::StartOneTask(int taskId, const std::string& equips, Callback cb) {
    post(ActionConfig::USERWEITUOTASK_STARTONETASK, {{"taskId", taskId}, {"equips", equips}},
         [this, cb](const Response& reply) {
             wttVO = recordIn<WeiTuoTaskVO>(reply.data);
             cb();
         });
}

void WeiTuoTaskModel::FinishWithRMB(int taskId, Callback cb) {
    post(ActionConfig::USERWEITUOTASK_FINISHWITHRMB, {{"taskId", taskId}}, [this, cb](const Response& reply) {
        wttVO = recordIn<WeiTuoTaskVO>(reply.data);
        cb();
    });
}

// Here the record sits under "tasks", beside the awards, and is not the whole reply as in the
// other requests.
void WeiTuoTaskModel::GetTaskAward(int taskId, Callback cb) {
    post(ActionConfig::USERWEITUOTASK_GETTASKAWARD, {{"taskId", taskId}}, [this, cb](const Response& reply) {
        // The tasks and the coins are read before the awards are taken.
        auto tasks = recordIn<WeiTuoTaskVO>(reply.data["tasks"]);
        ItemVO coins;
        coins.type = ItemType::item, coins.id = kCommissionCoins, coins.count = reply.data["gotCoin"].toInt();
        wttVO = std::move(tasks);
        UserModel::instance().doWithAward(reply.data);
        GoodsList goods;
        // Added before the merged entries, so the coins head the list.
        goods.emplace_back(coins);
        // Entries of one kind come as one, where the first of them was.
        OrderedMap<int, std::shared_ptr<ItemVO>> merged;
        for (const auto& item : recordsOf<ItemVO>(reply.data["del"])) {
            // A new id yields a null pointer, which then takes the item; a repeated id adds its
            // count to the first record. Entries 5×2, 8×1, 5×3 become 5×5, 8×1.
            std::shared_ptr<ItemVO>& first = merged[item->id];
            first ? void(first->count += item->count) : void(first = item);
        }
        for (const auto& [id, item] : merged)
            goods.emplace_back(item);
        GetSomethingView::showAwards(goods);
        cb();
    });
}

}  // namespace velmora
