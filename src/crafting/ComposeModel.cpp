/*
 * Sends the crafting requests and holds the pieces and stacks chosen for them. The views fill the
 * choices and pass the request's values; the handlers of the composing and breaking requests drop
 * both choices, book the awards, and only then call back, so that a view redraws from the new
 * store. Setting the stacks also makes the controller recount the yield on screen.
 */
#include "crafting/ComposeModel.h"

#include <algorithm>

#include "crafting/ComposeController.h"
#include "net/Post.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

/// Unlike most, the workshop offers a restart, and answers a refusal with OK.
const PostOptions kWorkshop{.refusalWord = MessageBox::kOk, .reloadWord = MessageBox::kRestart};

/// What came of a success: the awards go to the store, and the pop-up shows what was gained ("del").
void takeAwards(const Response& reply) {
    UserModel::instance().doWithAward(reply.data, "");
    showRewards(reply.data["del"]);
}

}  // namespace

ComposeModel& ComposeModel::instance() {
    return perPlayer<ComposeModel>();
}

void ComposeModel::setItems(ItemList chosen) {
    // Stored before the recount, which reads the choice back through items().
    _items = std::move(chosen);
    ComposeController::Instance().UpdateGetCount();
}

void ComposeModel::toggleItem(const std::shared_ptr<UserItemVO>& stack) {
    ItemList chosen = _items;
    // Stacks are matched by pointer, so the same shared record must be passed to take one out. The
    // work is done on a copy, to let setItems make the change and the recount together.
    if (std::erase(chosen, stack) == 0) chosen.push_back(stack);
    setItems(std::move(chosen));
}

void ComposeModel::forgetChoices() {
    equips.clear();
    // Cleared without a recount; the workshop gets one when its callback rebuilds the list through
    // setItems.
    _items.clear();
}

void ComposeModel::composePatchAndBook(int type, int rank, int arrtType, int num, int price, Callback callback) {
    post(ActionConfig::USERITEM_COMPOSEUSERITEM,
         {{"type", type}, {"rank", rank}, {"arrtType", arrtType}, {"num", num}, {"price", price}}, kWorkshop,
         [this, callback](const Response& reply) {
             // Dropped only once the reply is handled, so the choices still stand while the
             // request is under way.
             forgetChoices();
             takeAwards(reply);
             callback();
         });
}

void ComposeModel::decomposePatchAndBook(int type, const std::string& consume, Callback callback) {
    post(ActionConfig::USERITEM_DECOMPOSEPATCHANDBOOK, {{"type", type}, {"consume", consume}}, kWorkshop,
         [this, callback](const Response& reply) {
             forgetChoices();
             takeAwards(reply);
             callback();
         });
}

void ComposeModel::composeEvolutionItem(int type, int rank, int attr, const std::string& consume, Callback callback) {
    post(ActionConfig::USERITEM_COMPOSEEVOLUTIONITEM,
         {{"type", type}, {"rank", rank}, {"attr", attr}, {"consume", consume}}, kWorkshop,
         [this, callback](const Response& reply) {
             // Must come before forgetChoices, which empties the very list that names the pieces
             // to delete.
             if (!equips.empty()) UserModel::instance().delEquips(equips);
             forgetChoices();
             takeAwards(reply);
             callback();
         });
}

void ComposeModel::composeHeroPatch(int heroType, Callback callback) {
    post(ActionConfig::USERITEM_COMPOSEHEROPATCH, {{"heroType", heroType}}, kWorkshop,
         [this, callback](const Response& reply) {
             forgetChoices();
             takeAwards(reply);
             callback();
         });
}

void ComposeModel::openComposeHeroPath(Callback callback) {
    // The reply's data is not used: no awards are booked and the choices are left alone.
    post(ActionConfig::USERITEM_OPENCOMPOSEHEROPATCH, {}, [callback](const Response&) { callback(); });
}

}  // namespace velmora
