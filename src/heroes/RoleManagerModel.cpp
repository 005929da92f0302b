/*
 * Sends the hiring and weight requests and, in their reply handlers, writes the outcome into the
 * characters held by UserModel. Nothing local changes when a request is sent, so the held data
 * stays as it was until a reply comes. Both weight requests first alter the characters, then run
 * OnWeightChange, and only then the caller's callback. Hiring rebuilds the lists instead and
 * announces itself through the store.
 */
#include "heroes/RoleManagerModel.h"

#include <algorithm>
#include <vector>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/PlayerHooks.h"
#include "player/UserModel.h"

namespace velmora {

RoleManagerModel& RoleManagerModel::instance() {
    static RoleManagerModel model;
    return model;
}

int RoleManagerModel::baseWeight() {
    return parseInt(tables().constant("baseWeight"));
}

void RoleManagerModel::EmployRole(int randomId, const std::string& name, Callback callback) {
    post(ActionConfig::EMPLOYROLE_EMPLOYONEROLE, {{"randomId", randomId}, {"name", name}},
         [callback](const Response& reply) {
             UserModel& store = UserModel::instance();
             // The reply holds all the characters and pieces anew: one without them leaves those held.
             EquipList pieces = store.piecesInPlaceOfOwn(reply.data["equips"]);
             // Both halves of the reply are read into locals first, so a reply without a character
             // throws before `userEquips` and `userRoles` are replaced.
             const RoleList hired = ownCharactersIn(reply.data["roles"]);
             if (hired.empty()) throw FormatError("The reply holds no main character");
             store.userEquips = std::move(pieces);
             store.userRoles.clear();
             for (const auto& role : hired) {
                 // Needs the new equipment to be in the store already, or the character would be
                 // joined to the old pieces.
                 role->setEquips(store.userEquips);
                 role->setSkills(store.userSkills);
                 // Only the last one tells the store's listeners, once all are there.
                 if (role == hired.back()) {
                     store.addRole(role);
                 } else {
                     store.userRoles.push_back(role);
                 }
             }
             PlayerHooks::checkAllStrength();
             callback();
         });
}

void RoleManagerModel::SetPoints(const Weights& idPoints, Callback callback) {
    if (idPoints.empty()) throw ArgumentError("Set the weight of one character at least");
    std::vector<std::string> ids, weights;
    for (const auto& [id, weight] : idPoints) {
        ids.push_back(std::to_string(id));
        weights.push_back(std::to_string(weight));
    }
    // The two lists are matched by position: {7: 30, 9: 0} is sent as roles "7,9" and weights
    // "30,0".
    post(ActionConfig::SETPOINT_SETPOINTS, {{"roles", text::join(ids, ",")}, {"weights", text::join(weights, ",")}},
         [this, idPoints, callback](const Response&) {
             const RoleList& roles = UserModel::instance().userRoles;
             // Uses the copy captured when the request was sent. An id that is no longer among the
             // held characters is skipped.
             for (const auto& [id, weight] : idPoints) {
                 const auto role = std::ranges::find(roles, id, [](const auto& held) { return held->id; });
                 if (role != roles.end()) (*role)->weight = weight;
             }
             OnWeightChange();
             callback();
         });
}

void RoleManagerModel::ResetAllWeight(CallbackOf<int> callback) {
    post(ActionConfig::SETPOINT_RESETALLWEIGHT, {}, [this, callback](const Response&) {
        // What the worn pieces would add is not counted yet, so every character is left with the base alone.
        const int base = baseWeight();
        int sum = 0;
        for (const auto& role : UserModel::instance().userRoles) {
            // A base of 100 gives 0. A base of -5 gives 5, which lifts the character's total to 0;
            // three such characters make a sum of 15.
            role->weight = std::max(base, 0) - base;
            sum += role->weight;
        }
        OnWeightChange();
        callback(sum);
    });
}

}  // namespace velmora
