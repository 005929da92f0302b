#pragma once

#include <memory>

#include "player/UserModel.h"
#include "player/records/UserRoleVO.h"
#include "player/records/UserVO.h"

namespace velmora::fuzz {

inline constexpr int kPlayerUid = 1000123;

/// A player with a profile and a main character, as after a login, for the targets whose readers ask after them.
inline void logInAPlayer() {
    auto profile = std::make_shared<UserVO>();
    profile->uid = kPlayerUid;
    profile->name = "Roderic";
    profile->headIcon = "1";
    profile->level = 30;
    UserModel& store = UserModel::instance();
    store.setUserInfo(profile);
    auto role = std::make_shared<UserRoleVO>();
    role->sex = 1;
    role->position = 1;
    store.userRoles = {role};
}

}  // namespace velmora::fuzz
