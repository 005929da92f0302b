/*
 * Sends the requests that improve a piece or change the gems, and applies the replies to the
 * player's records. Replies that carry gem stacks go through `refillGems`, which replaces the
 * stock and rebuilds the four lists by slot. Records are updated before the caller's callback
 * runs, so the callback can redraw from them; resonance is the exception and leaves the pieces to
 * its caller.
 */
#include "equipment/EquipStrengthenModel.h"

#include "common/rewards/GetSomethingView.h"
#include "equipment/EquipStrengthenController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "lineup/pickers/SelectStrength.h"
#include "net/Post.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

const PostOptions kOptions{.refusalWord = MessageBox::kOk, .reloadWord = MessageBox::kRestart};

// Each stack of `n` gems becomes up to `kMostListedAlike` separate copies; a stack of 0 gives
// none.
GemList oneByOne(const GemList& stacks) {
    GemList gems;
    for (const auto& stack : stacks)
        for (int count = 0; count < std::min(stack->n, GemStock::kMostListedAlike); ++count)
            gems.push_back(std::make_shared<UserGemVO>(*stack));
    return gems;
}

// Filters a copy of the player's list, so the store keeps its pieces, but the entries point to the
// same records and a write through them changes the store. For "7,9" it returns pieces 7 and 9 in
// store order; an id that the player doesn't hold is left out.
EquipList piecesNamed(const std::string& ids) {
    const std::vector<std::string> wanted = text::split(ids, ',');
    EquipList pieces = UserModel::instance().userEquips;
    std::erase_if(pieces,
                  [&](const auto& piece) { return std::ranges::count(wanted, std::to_string(piece->id)) == 0; });
    return pieces;
}

}  // namespace

EquipStrengthenModel& EquipStrengthenModel::Instance() {
    return perPlayer<EquipStrengthenModel>();
}

void EquipStrengthenModel::LevelUpOneEquip(int equipId, const std::string& materialIds, Callback callback) {
    // The pieces that are sent, whatever the choice holds by the time the reply comes.
    const EquipList materials = piecesNamed(materialIds);
    post(ActionConfig::USEREQUIP_LEVELUPONEEQUIP, {{"equipId", equipId}, {"materialIds", materialIds}}, kOptions,
         [equipId, materials, callback](const Response& reply) {
             const int exp = reply.data["exp"].toInt(), level = reply.data["level"].toInt();
             for (const auto& piece : piecesNamed(std::to_string(equipId))) {
                 // The reply's values replace the old ones and are not added to them.
                 piece->exp = exp;
                 piece->level = level;
             }
             // The level is written and the eaten pieces are removed before anything is told to
             // redraw, so the redraws see the new state.
             UserModel::instance().delEquips(materials);
             SelectStrength::selectDict.clear();
             pieceLevelled();
             EquipStrengthenController::instance().RefreshLeftInfo();
             callback();
         });
}

void EquipStrengthenModel::resonateOneEquip(int equipId, int useEquipId, Callback callback, Callback refused) {
    PostOptions options = kOptions;
    options.onFailed = [refused](const Response&) { refused(); };
    post(ActionConfig::USEREQUIP_RESONATEONEWEQUIP, {{"equipId", equipId}, {"useEquipId", useEquipId}}, options,
         [this, callback](const Response& reply) {
             // The callback comes first, so the caller has dropped the used piece before the gems
             // are shown. The stock is fetched by a request of its own, and the award window
             // doesn't wait for it.
             callback();
             if (!reply.data.Contains("gems")) return;
             GetUserGem();
             const GemList returned = oneByOne(recordsOf<UserGemVO>(reply.data["gems"]));
             GetSomethingView::showAwards({returned.begin(), returned.end()});
         });
}

void EquipStrengthenModel::insertOneGem(int equipId, int gemType, int gemLevel, int index, Callback callback) {
    post(ActionConfig::USEREQUIP_INSERTONEGEM,
         {{"equipId", equipId}, {"gemType", gemType}, {"gemLevel", gemLevel}, {"index", index}}, kOptions,
         [this, equipId, callback](const Response& reply) {
             takeSockets(equipId, reply.data);
             callback();
         });
}

void EquipStrengthenModel::unInsertOneGem(int equipId, int index, Callback callback) {
    post(ActionConfig::USEREQUIP_UNINSERTONEGEM, {{"equipId", equipId}, {"index", index}}, kOptions,
         [this, equipId, callback](const Response& reply) {
             takeSockets(equipId, reply.data);
             callback();
         });
}

// Stock, piece and open screen are brought up to date before the caller's callback, so a redraw
// there reads the new sockets and lists.
void EquipStrengthenModel::takeSockets(int equipId, const JsonData& data) {
    refillGems(data["gems"]["data"].toText());
    for (const auto& piece : piecesNamed(std::to_string(equipId)))
        piece->setGems(data["equip"]["gems"].toText());
    EquipStrengthenController::instance().RefreshViewEquipVO();
}

void EquipStrengthenModel::GetUserGem(Callback callback) {
    post(ActionConfig::USERGEM_GETUSERGEM, {}, kOptions, [this, callback](const Response& reply) {
        refillGems(reply.data["data"].toText());
        callback();
    });
}

void EquipStrengthenModel::ComposeGem(int type, int level, Callback callback) {
    post(ActionConfig::USERGEM_COMPOSEGEM, {{"type", type}, {"level", level}}, kOptions,
         [this, callback](const Response& reply) {
             refillGems(reply.data["gems"]["data"].toText());
             success = reply.data["success"].toInt();
             callback();
         });
}

// Like `DelGem`, it doesn't read the reply: the stock here stays as it was until something like
// `GetUserGem` refills it.
void EquipStrengthenModel::AddGem(int type, int level, int count, Callback callback) {
    post(ActionConfig::USERGEM_ADDGEM, {{"type", type}, {"level", level}, {"count", count}}, kOptions,
         [callback](const Response&) { callback(); });
}

void EquipStrengthenModel::DelGem(int type, int level, int count, Callback callback) {
    post(ActionConfig::USERGEM_DELGEM, {{"type", type}, {"level", level}, {"count", count}}, kOptions,
         [callback](const Response&) { callback(); });
}

// The argument is JSON text carried inside the reply. It replaces the whole stock, so the four
// lists have to be rebuilt with it.
void EquipStrengthenModel::refillGems(const std::string& stacks) {
    GemStock::instance().replace(JsonMapper::ToObject(stacks));
    ReLoadGemList();
}

void EquipStrengthenModel::ReLoadGemList() {
    gemList4 = gemList5 = gemList6 = gemList7 = {};
    // A reference, so the sort reorders the stock's own list as well; gems of equal level keep
    // their order.
    GemList& gems = GemStock::instance().userGemsList;
    std::ranges::stable_sort(gems, std::greater(), &UserGemVO::l);
    for (const auto& gem : gems)
        if (const auto kind = tables().gemsDict.find(gem->t)) listFor(kind->type).push_back(gem);
}

GemList& EquipStrengthenModel::listFor(int slot) {
    switch (slot) {
        case bodySlot::kHair: return gemList4;
        case bodySlot::kTop: return gemList5;
        case bodySlot::kLow: return gemList6;
        // Takes weapon gems and those of any other slot.
        default: return gemList7;
    }
}

}  // namespace velmora
