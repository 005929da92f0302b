#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "player/records/RuneVO.h"

namespace velmora {

class UserRoleVO;
struct UserVO;

/// What records need to know about the player who is logged in. The stores that hold these fill the hooks; until they
/// do, as in the fight service, there is no such player.
struct LocalPlayer {
    static inline std::function<std::shared_ptr<UserVO>()> profile = [] { return nullptr; };
    static inline std::function<std::vector<std::shared_ptr<UserRoleVO>>()> roles = [] {
        return std::vector<std::shared_ptr<UserRoleVO>>();
    };
    static inline std::function<RuneList()> runes = [] { return RuneList(); };
};

}  // namespace velmora
