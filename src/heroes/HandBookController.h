#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class HandBookView;
class UserHeroVO;

/// Opens the handbook of every hero, and closes it.
class HandBookController {
public:
    static HandBookController& instance();

    /// Opens on that hero's kind, in place of the hero screen, which should be hidden already.
    void ShowView(const UserHeroVO& vo);
    /// Brings the hero screen back, or the town when the handbook was not opened from there.
    void HideView();

    Ref<HandBookView> view;
};

}  // namespace velmora
