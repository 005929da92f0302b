#pragma once

#include <string>

#include "net/http/Response.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The requests that change what the main character wears or uses.
class AvatarPanelModel {
public:
    /// For an `equipPos` that the piece's own kind decides.
    static constexpr int kOwnPlace = -1;

    static AvatarPanelModel& instance();

    /// One piece goes on or comes off; the other id is empty. Calls back on success only.
    void changeEquip(int roleId, const std::string& upEquipIds, const std::string& downEquipIds, int equipPos,
                     Callback callback = {});
    /// Calls back with every answer that is no lost login, refused or not, and tells the player nothing.
    void changeSkill(int roleId, int upSkillId, int downSkillId, RequestCallBack callback = {});
};

}  // namespace velmora
