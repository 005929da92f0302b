#pragma once

#include <memory>
#include <variant>

#include "platform/base/Callback.h"
#include "screen/Screens.h"

namespace velmora {

class UserHeroVO;
class UserRoleVO;

/// The pop-up with a fighter's details. It is not in this build, so it counts as closed at once.
struct HeroInfoView {
    using Subject = std::variant<std::shared_ptr<UserHeroVO>, std::shared_ptr<UserRoleVO>>;

    static void ShowHeroDetails(const Subject& /*vo*/, Callback closeCallBack = {}, bool /*hideName*/ = false) {
        featureUnavailable("Hero details");
        closeCallBack();
    }
};

}  // namespace velmora
