/*
 * Sends the card flip's requests and unpacks the replies into jd1 and the plain fields read from
 * it. Handlers call takeRecord first, because takeShop and takeLists read jd1 and not the reply.
 * Each request renews only its own part: a draw leaves the shop as it was, a purchase leaves the
 * board lists. The caller's callback runs last and so sees the new state.
 */
#include "activities/FranceActivityModel.h"

#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

// Keeps order and duplicates. The text "3,,x,7" gives {3, 7}: empty pieces are dropped and
// unreadable ones skipped, so that neither turns into position 0.
std::vector<int> positionsIn(const JsonData& commaSeparated) {
    std::vector<int> positions;
    for (const std::string& piece : text::withoutEmpty(text::split(commaSeparated.toText(), ',')))
        if (const auto position = tryParseInt(piece)) positions.push_back(*position);
    return positions;
}

}  // namespace

FranceActivityModel& FranceActivityModel::instance() {
    return perPlayer<FranceActivityModel>();
}

bool FranceActivityModel::isTurned(int position) const {
    return std::ranges::count(cards, position) > 0;
}

bool FranceActivityModel::isGold(int position) const {
    return std::ranges::count(goldcards, position) > 0;
}

/// The activity data is a JSON text inside the reply.
void FranceActivityModel::takeRecord(const JsonData& holder) {
    // Two steps: the text under "activityData" is parsed, then its entry "33" is kept. The holder
    // is the whole reply for getUserActivity and the reply's "userActivity" entry for the other
    // requests.
    jd1 = JsonMapper::ToObject(holder["activityData"].toText())[std::to_string(kActivityId)];
}

/// A purchase's record names the next refresh "refreshtime", the others "nextfreshtime"; either stands in for the
/// other.
void FranceActivityModel::takeShop(const char* refreshKey) {
    const JsonData shop = jd1["shop"];
    shopItems = ShopVO::listOf(shop["items"]);
    const JsonData next = shop.Contains(refreshKey)
                              ? shop[refreshKey]
                              : shop[std::string_view(refreshKey) == "refreshtime" ? "nextfreshtime" : "refreshtime"];
    nextRefreshTime = next.toInt();
}

void FranceActivityModel::takeLists() {
    goldcards = positionsIn(jd1["goldcards"]);
    cards = positionsIn(jd1["cards"]);
    chargenum = jd1["chargenum"].toInt();
    unlocknum = jd1["unlocknum"].toInt();
}

void FranceActivityModel::takeDraw(const Response& reply) {
    // A reply without "carddata" stores the text "", so the previous draw's card can't be shown
    // again.
    jdGetCard = reply.data["carddata"].isPresent() ? reply.data["carddata"] : JsonData("");
    takeRecord(reply.data["userActivity"]);
    takeLists();
}

void FranceActivityModel::getUserActivity(Callback callback) {
    post(ActionConfig::USERACTIVITY_GETUSERACTIVITY, {}, [this, callback](const Response& reply) {
        log::debug("The card flip: {}", reply.data.ToJson());
        takeRecord(reply.data);
        takeShop("nextfreshtime");
        takeLists();
        callback();
    });
}

void FranceActivityModel::extractOneCard(Callback callback) {
    post(ActionConfig::USERACTIVITY_EXTRAONECARD, {}, [this, callback](const Response& reply) {
        takeDraw(reply);
        callback();
    });
}

void FranceActivityModel::useSpecialEffects(int cardid, int type, Callback callback) {
    post(ActionConfig::USERACTIVITY_USESPECIALEFFECTS, {{"cardid", cardid}, {"type", type}},
         [this, callback](const Response& reply) {
             takeDraw(reply);
             callback();
         });
}

void FranceActivityModel::cardActBuyItem(int index, CallbackOf<const JsonData&> callback) {
    post(ActionConfig::USERACTIVITY_CARDACTBUYITEM, {{"index", index}}, [this, callback](const Response& reply) {
        UserModel::instance().doWithAward(reply.data);
        takeRecord(reply.data["userActivity"]);
        // The shop list is replaced as a whole, so positions and entries held from before the
        // purchase no longer count.
        takeShop("refreshtime");
        callback(reply.data);
    });
}

void FranceActivityModel::getUserCardAreaAward(int idx, Callback callback) {
    post(ActionConfig::USERACTIVITY_GETUSERCARDAREAAWARD, {{"idx", idx}}, [this, callback](const Response& reply) {
        UserModel::instance().doWithAward(reply.data);
        // Only jd1 is renewed here. That is enough for the areas, which the screen reads straight
        // from jd1["areadata"].
        takeRecord(reply.data["userActivity"]);
        if (reply.data.Contains("del")) GetSomethingView::showAwards(awardEntries(reply.data["del"]));
        callback();
    });
}

void FranceActivityModel::refreshCardActShop(Callback callback) {
    post(ActionConfig::USERACTIVITY_REFRESHCARDACTSHOP, {}, [this, callback](const Response& reply) {
        takeRecord(reply.data["userActivity"]);
        takeShop("nextfreshtime");
        callback();
    });
}

void FranceActivityModel::buyCardActUnlockNum(Callback callback) {
    post(ActionConfig::USERACTIVITY_BUYCARDUNLOCKNUM, {}, [this, callback](const Response& reply) {
        takeRecord(reply.data["userActivity"]);
        // Only the two counters are taken over from the new record; the board lists and the shop
        // stay as they were.
        chargenum = jd1["chargenum"].toInt();
        unlocknum = jd1["unlocknum"].toInt();
        callback();
    });
}

}  // namespace velmora
