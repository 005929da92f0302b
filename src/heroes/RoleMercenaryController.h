#pragma once

namespace velmora {

class UserHeroVO;
class UserRoleVO;

/// The ways into the hero screens. They are not in this build, so none is ever open.
class RoleMercenaryController {
public:
    static constexpr int kAnyHero = -1;

    static RoleMercenaryController& instance();

    /// `specifiedId` is the type of the hero to open on.
    void ShowView(int specifiedId = kAnyHero, int pageIndex = 0);
    void HideView() {}
    void ActiveView() {}
    /// False when no hero screen is open, and the caller must find another way back.
    bool SetViewVisible(bool /*b*/) { return false; }
    void UpdateView(int /*togV*/) {}

    void ShowStarsView(const UserHeroVO& uhv);
    void ShowStarsView(const UserRoleVO& uhv);
    void HideStarsView() {}

    /// Walk through the award tracks of the evolve activity: all of them, or those with an award to claim.
    void ShowAwardsView();
    void ShowAwardsView2();
    void HideAwardsView() {}
};

}  // namespace velmora
