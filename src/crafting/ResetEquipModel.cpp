/*
 * Sends the requests for rolling, saving and inheriting attributes and passes the answers to the
 * caller's callback. Rolling and saving change nothing in the local store. Inheriting also removes
 * the donor from UserModel and reloads the items before the callback runs.
 */
#include "crafting/ResetEquipModel.h"

#include <algorithm>

#include "net/Post.h"
#include "platform/base/Errors.h"
#include "player/UserModel.h"

namespace velmora {

ResetEquipModel& ResetEquipModel::instance() {
    static ResetEquipModel model;
    return model;
}

void ResetEquipModel::ResetEquipAtt(int equipId, int itemOrRmb, const std::string& lockAtts, int baseOrRandom,
                                    CallbackOf<const JsonData&> cb) {
    post(ActionConfig::USEREQUIP_RESETEQUIPATT,
         {{"equipId", equipId}, {"itemOrRmb", itemOrRmb}, {"lockAtts", lockAtts}, {"baseOrRandom", baseOrRandom}},
         [cb](const Response& reply) { cb(reply.data); });
}

// The reply's data is not passed on, so a caller that needs the saved list must use the text it
// sent.
void ResetEquipModel::SaveEquipAtt(int equipId, int baseOrRandom, const std::string& atts, Callback cb) {
    post(ActionConfig::USEREQUIP_SAVEEQUIPATT, {{"equipId", equipId}, {"baseOrRandom", baseOrRandom}, {"atts", atts}},
         [cb](const Response&) { cb(); });
}

void ResetEquipModel::InheritAtta(int equipId, int fromId, int baseOrRandom, CallbackOf<const JsonData&> cb) {
    post(ActionConfig::USEREQUIP_INHERIT_ATT,
         {{"equipId", equipId}, {"fromId", fromId}, {"baseOrRandom", baseOrRandom}},
         [fromId, baseOrRandom, cb](const Response& reply) {
             // Without the list that passed on, the receiving piece would be left with none.
             if (!reply.data[baseOrRandom == kBase ? "baseAtt" : "randomAtt"].IsString())
                 throw FormatError("The reply holds no attributes that passed on");
             EquipList& pieces = UserModel::instance().userEquips;
             const auto donor =
                 std::ranges::find_if(pieces, [fromId](const auto& piece) { return piece->id == fromId; });
             // The donor may already be gone from the list, and erasing at end() would be
             // undefined.
             if (donor != pieces.end()) pieces.erase(donor);
             const JsonData data = reply.data;
             // The items are reloaded either way, and the answer goes on.
             UserModel::instance().getUserItems([cb, data](const std::shared_ptr<UserVO>&) { cb(data); },
                                                [cb, data](const Response&) { cb(data); });
         });
}

}  // namespace velmora
