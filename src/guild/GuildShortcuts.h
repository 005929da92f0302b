#pragma once

#include "guild/TeamGroupModel.h"
#include "player/UserModel.h"

namespace velmora {

// Short ways in for the guild's screens.

inline TeamGroupModel& guildModel() {
    return TeamGroupModel::instance();
}

/// The player's guild as last fetched: the screens that use it open only once it has come.
inline TeamGroupVO& myGuild() {
    return *guildModel().guild;
}

/// The player's own id, as the guild's lists give it.
inline int myUid() {
    return UserModel::instance().profile().uid;
}

}  // namespace velmora
