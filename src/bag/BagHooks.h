#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callback.h"

namespace velmora {

class UserHeroVO;

/// What the bag needs of other features. The application fills these.
struct BagHooks {
    static inline Callback hideMainPage, showMainPage;
    /// Tells the player when they are not.
    static inline Delegate<bool()> areRunesOpen = [] { return true; };
    /// The kind of item that the tutorial wants first in the list, this once; 0 for none.
    static inline Delegate<int()> takeTutorialItem;
    /// Answers with the chosen hero's type, or 0.
    static inline CallbackOf<CallbackOf<int>, std::vector<std::shared_ptr<UserHeroVO>>, std::string /*title*/,
                             std::string /*description*/>
        pickHero;
};

}  // namespace velmora
