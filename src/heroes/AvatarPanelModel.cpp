/*
 * Posts a change of equipment or of a skill to the server and, when the reply is accepted, gives
 * its data to UserModel before running the caller's callback, so that the callback already reads
 * the refreshed role.
 */
#include "heroes/AvatarPanelModel.h"

#include "net/Post.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
AvatarPanelModel& AvatarPanelModel::instance() {
    return perPlayer<AvatarPanelModel>();
}

void AvatarPanelModel::changeEquip(int roleId, const std::string& upEquipIds, const std::string& downEquipIds,
                                   int equipPos, Callback callback) {
    post(ActionConfig::USERROLE_CHANGEEQUIP,
         {{"roleId", roleId}, {"upEquips", upEquipIds}, {"downEquips", downEquipIds}, {"isRing1", equipPos}},
         [roleId, callback](const Response& reply) {
             UserModel::instance().resetRoleInfo(roleId, reply.data);
             callback();
         });
}

void AvatarPanelModel::changeSkill(int roleId, int upSkillId, int downSkillId, RequestCallBack callback) {
    // The callback is handed over twice: a refusal reaches it through onRefused without touching
    // the stored role, so the caller has to look at the reply to tell the outcomes apart.
    post(ActionConfig::USERROLE_CHANGEBIGSKILL,
         {{"roleId", roleId}, {"upSkill", upSkillId}, {"downSkill", downSkillId}},
         {.refusal = Refusal::Silent, .onRefused = callback}, [roleId, callback](const Response& reply) {
             UserModel::instance().resetRoleInfo(roleId, reply.data);
             callback(reply);
         });
}

}  // namespace velmora
