#pragma once

#include <memory>

#include "foundation/json/JsonData.h"
#include "platform/base/Ref.h"

namespace velmora {

class RoleMercenaryAwards;
class RoleMercenaryView;
class UserHeroVO;
class UserRoleVO;

/// The ways into the hero screen, the star-up panel and the evolve activity's gifts.
class RoleMercenaryController {
public:
    static constexpr int kAnyHero = -1;

    static RoleMercenaryController& instance();

    /// Fetches the roster, and then opens the screen in place of any open one. `specifiedId` is the type of the hero
    /// to open on.
    void ShowView(int specifiedId = kAnyHero, int pageIndex = 0);
    void HideView();
    /// Shows a screen that was switched off.
    void ActiveView();
    /// Closes the star-up panel, and shows or hides an open screen. False when no hero screen is open, and the caller
    /// must find another way back.
    bool SetViewVisible(bool b);
    /// Tells an open screen that another screen has changed its hero (`RoleMercenaryView::kStarAdded` and so on).
    void UpdateView(int togV);

    /// Opens the star-up panel on a hero or the main character, in place of one that is open.
    void ShowStarsView(const std::shared_ptr<UserHeroVO>& uhv);
    void ShowStarsView(const std::shared_ptr<UserRoleVO>& uhv);
    void HideStarsView();

    /// Shows the next track of the evolve activity that has not been shown in this walk: of all of them, or after
    /// `ShowAwardsView2` of those with a gift to claim.
    void ShowAwardsView();
    void ShowAwardsView2();
    /// Closes the pop-up, and goes on to the next track.
    void HideAwardsView();

    Ref<RoleMercenaryView> _view;
    Ref<RoleMercenaryAwards> _awards;
    /// The place, among the tracks walked, of the one shown last; -1 when no walk is under way.
    int _last_index = -1;
    /// The tracks that `ShowAwardsView2` picked; while set, the walk goes over these.
    JsonData evolveActData_can_get;
};

}  // namespace velmora
