#pragma once

#include <optional>

#include "foundation/time/GameTimer.h"
#include "screen/View.h"

namespace velmora {

enum class UserChangeType;
struct UserVO;

/// The town: the player's standing, a button for each feature, and the badges that say where something waits.
class MainPageVL : public View {
public:
    void init();
    void installUserInfo(const UserVO& info);
    void releaseAll();

    /// Refreshes the offers and the locks.
    void UpdateGridIcon();
    void UpdateUnreadMail();
    /// Folds the side rail away to the left, or brings it back.
    void foldRail(bool isFolded);

    // No control of the town carries these yet; they are the ways into alchemy and re-rolling for one that does.
    void OnGoldenTouch();
    void showXilian();

protected:
    void onUpdate() override;

private:
    void userChange(UserChangeType type);
    void OnLanChange();
    void showExperience(const UserVO& info);
    void fetchOffers();

    // MainPageButtons.cpp
    void bindDoors();
    void bindOffers();
    void bindTopBar();
    void OnChat();
    void UpdateLocks();

    // MainPageBadges.cpp
    void poll();
    void UpdateTask();
    void UpdateUnReadMsgNum();
    void UpdateTimedActivities();
    void UpdateShouChong();
    void UpdateActivityAwards();
    void UpdateFacebook();
    void UpdateSevenDay();
    void LuckyShopOpenEffect(bool isOpen);
    void applyServerBadges();
    void playBanner();
    void MailShake();
    /// Without a state the badge stays as it is.
    void light(std::string_view button, std::optional<bool> isLit);
    /// Shows or hides a button of the rail or of the events, which close ranks.
    void offer(std::string_view button, bool isOffered);
    /// The timed events' button shows while any of them is offered, its badge lit while any of theirs is.
    void updateEventsButton();

    GameTimer gtime{1};
    /// The polls left before the next banner.
    int t1 = 0;
};

}  // namespace velmora
