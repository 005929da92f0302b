/*
 * Asks the server for the lucky chest, its paid reset and its openings, and keeps the chest that
 * the replies bring. A fetch or a reset answers with the chest itself, while an opening answers
 * with awards and may carry the chest under a key of its own. takeOpening applies such a reply,
 * and openedAwards turns it into the list that the player is shown. The caller's callback runs
 * last, when myLuck already holds the new chest.
 */
#include "activities/LuckBoxModel.h"

#include "common/items/ItemVO.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "platform/base/Members.h"
#include "platform/base/OrderedMap.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"
#include "player/records/RuneVO.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserGemVO.h"

namespace velmora {

void LuckVO::describe(Members<LuckVO>& members) {
    VELMORA_FIELDS(members, uid, freeTime, chestExp, chestLevel, items, opendBox, gotItems, rmbOpenTime);
}

LuckBoxModel& LuckBoxModel::instance() {
    return perPlayer<LuckBoxModel>();
}

void LuckBoxModel::GetUserLuckyChest(Callback callback, Callback onFailed) {
    const PostOptions options{.onFailed = [onFailed](const Response&) { onFailed(); }};
    // A chest that does not read throws, and so fails like a refusal: what the chest was opened from comes back.
    post(ActionConfig::USERLUCKYCHEST_GETUSERLUCKYCHEST, {}, options, [this, callback](const Response& reply) {
        myLuck = recordIn<LuckVO>(reply.data);
        callback();
    });
}

void LuckBoxModel::ResetChestUseRmb(Callback callback) {
    post(ActionConfig::USERLUCKYCHEST_RESETCHESTUSERMB, {}, [this, callback](const Response& reply) {
        myLuck = recordIn<LuckVO>(reply.data);
        callback();
    });
}

void LuckBoxModel::OpenOneBox(int index, Callback callback) {
    post(ActionConfig::USERLUCKYCHEST_OPENONEBOX, {{"index", index}}, [this, callback](const Response& reply) {
        takeOpening(reply.data, false);
        callback();
    });
}

void LuckBoxModel::OpenAllBox(Callback callback) {
    post(ActionConfig::USERLUCKYCHEST_OPENALLBOX, {}, [this, callback](const Response& reply) {
        takeOpening(reply.data, true);
        callback();
    });
}

// A reply without a chest keeps the present one, since luck then starts as myLuck and is put back
// unchanged. A chest that does not read leaves by the exception before the awards are applied or
// myLuck is touched. The popup opens only when there is something to list.
void LuckBoxModel::takeOpening(const JsonData& data, bool mergePieces) {
    // The chest after the opening is read before its awards are taken.
    auto luck = data.Contains("userLuckyChest") ? recordIn<LuckVO>(data["userLuckyChest"]) : myLuck;
    UserModel::instance().doWithAward(data);
    myLuck = std::move(luck);
    if (const GoodsList goods = openedAwards(data, mergePieces); !goods.empty()) GetSomethingView::showAwards(goods);
}

GoodsList LuckBoxModel::openedAwards(const JsonData& data, bool mergePieces) {
    constexpr int kFodder = 3;
    GoodsList goods;
    // Holds one entry for each equipType, so pieces of different kinds are never counted together.
    OrderedMap<int, std::shared_ptr<UserEquipVO>> heaps;
    for (const JsonData& award : data["awards"].elements()) {
        switch (ItemType(award["type"].toInt())) {
            case ItemType::gem:
                if (auto gems = entryRecord<UserGemVO>(award["data"])) goods.emplace_back(std::move(gems));
                break;
            case ItemType::rune:
                if (auto rune = entryRecord<RuneVO>(award["data"])) goods.emplace_back(std::move(rune));
                break;
            case ItemType::equip: {
                auto piece = entryRecord<UserEquipVO>(award["data"]);
                if (!piece) break;
                // Without mergePieces the table is not consulted, and the piece is listed where it
                // came in the reply.
                if (!mergePieces || tables().equipDic.at(piece->equipType)->sex != kFodder) {
                    goods.emplace_back(piece);
                    break;
                }
                // Indexing makes an empty entry for a kind not met before, which the first piece
                // then fills. That piece stands for the whole heap, and its uid becomes a negative
                // count: three pieces of one kind go through -1 and -2 to -3.
                std::shared_ptr<UserEquipVO>& heap = heaps[piece->equipType];
                if (heap) {
                    --heap->uid;
                } else {
                    heap = piece;
                    heap->uid = -1;
                }
                break;
            }
            default: break;
        }
    }
    for (const auto& [kind, heap] : heaps)
        goods.emplace_back(heap);
    // An entry of "del" is read as the item record itself, whereas an award above nests its record
    // under "data". Other types in "del" are passed over.
    for (const JsonData& entry : data["del"].elements())
        if (ItemType(entry["type"].toInt()) == ItemType::item)
            if (auto item = entryRecord<ItemVO>(entry)) goods.emplace_back(std::move(item));
    return goods;
}

}  // namespace velmora
