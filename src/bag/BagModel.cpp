/*
 * Sends the bag's requests to use items or break down equipment, and applies the replies to the
 * player's stores. Each caller's callback runs last, once the stores are up to date and the
 * rewards have been shown. Both ways of breaking down equipment end in takeRemains, which also
 * clears the broken pieces from `equips`, the marks that the list cells read.
 */
#include "bag/BagModel.h"

#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Text.h"
#include "player/GemStock.h"
#include "player/PlayerHooks.h"
#include "player/PlayerScope.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

const PostOptions kBagOptions{.refusalWord = MessageBox::kOk, .reloadWord = MessageBox::kRestart};

JsonData awardOf(ItemType type, const JsonData& record) {
    return JsonData::object({{"type", int(type)}, {"data", record}});
}

}  // namespace

BagModel& BagModel::instance() {
    return perPlayer<BagModel>();
}

void BagModel::UseItem(int itemId, int num, int heroId, Callback callback) {
    const WebForm fields{{"itemId", itemId}, {"num", num}, {"heroId", heroId}};
    post(ActionConfig::USERITEM_USEITEM, fields, kBagOptions, [callback](const Response& reply) {
        // A hero of no known kind is passed over: every screen that showed it would fail on it.
        const auto hero = reply.data.Contains("hero") ? heroOfKnownKind(reply.data["hero"]) : nullptr;
        UserModel::instance().doWithAward(reply.data);
        GetSomethingView::showAwards(mergeAwards(reply.data["del"], reply.data["awards"]));
        // Written after doWithAward, so the reply's hero is the one that stays under its heroType.
        if (hero) RoleMercenaryModel::instance().userHeros[hero->heroType] = hero;
        callback();
    });
}

void BagModel::SellOneEquip(std::shared_ptr<UserEquipVO> equip, Callback callback) {
    // The lambda shares ownership of the piece, which keeps it alive until the reply comes.
    post(ActionConfig::USEREQUIP_DECOMPOSEONEEQUIP, {{"equipId", equip->id}}, kBagOptions,
         [this, equip, callback](const Response& reply) {
             takeRemains({equip}, reply.data);
             callback();
         });
}

void BagModel::DecomposeManyEquip(EquipList pieces, Callback callback) {
    std::vector<std::string> ids;
    for (const auto& piece : pieces)
        ids.push_back(std::to_string(piece->id));
    // The ids travel as one field: pieces 3, 8 and 15 become "3,8,15".
    post(ActionConfig::USEREQUIP_DECOMPOSEONEMANYEQUIP, {{"equipIds", text::join(ids, ",")}}, kBagOptions,
         [this, pieces, callback](const Response& reply) {
             takeRemains(pieces, reply.data);
             callback();
         });
}

void BagModel::takeRemains(const EquipList& broken, const JsonData& data) {
    UserModel& store = UserModel::instance();
    store.delEquips(broken);
    // Without this, pieces that no longer exist would stay marked and could be sent again.
    for (const auto& piece : broken)
        std::erase(equips, piece);

    // Two lists are built side by side: `shown` for the rewards window and `awards` for the store.
    // A record that gives no entry is missing from the window but still reaches the store.
    GoodsList shown;
    JsonData awards = JsonData::array();
    for (const JsonData& piece : data["gotEquips"].elements()) {
        if (auto read = entryRecord<UserEquipVO>(piece)) shown.emplace_back(std::move(read));
        awards.Add(awardOf(ItemType::equip, piece));
    }
    // Taken by value because a missing count is filled in below; a gem record without "n" stands
    // for one gem.
    for (JsonData gems : data["gotGems"].elements()) {
        if (!gems.Contains("n")) gems.set("n", 1);
        if (auto read = entryRecord<UserGemVO>(gems)) shown.emplace_back(std::move(read));
        awards.Add(awardOf(ItemType::gem, gems));
    }
    // The "del" entries are only displayed; they are not added to `awards`.
    std::ranges::copy(awardEntries(data["del"]), std::back_inserter(shown));
    GetSomethingView::showAwards(shown);
    if (awards.Count() > 0) store.doWithAward(JsonData::object({{"awards", awards}}));

    // "data" holds JSON as text, so it is parsed a second time. The stock is replaced before the
    // reload hook runs, so a list rebuilt by it reads the new gems.
    GemStock::instance().replace(JsonMapper::ToObject(data["gems"]["data"].toText()));
    PlayerHooks::reloadGemList();
}

}  // namespace velmora
