/*
 * Opens and closes the hero screen, the star-up panel and the evolve gift pop-ups through one
 * shared instance. The hero screen opens only once the roster request has answered; the town page
 * is the way back if it fails. Gift pop-ups form a walk over the tracks: closing one opens the
 * next, with _last_index holding the place between calls. The walk ends by resetting that index,
 * so a later call starts from the first track.
 */
#include "heroes/RoleMercenaryController.h"

#include "foundation/util/SelfAnalyze.h"
#include "heroes/RoleMercenaryAwards.h"
#include "heroes/RoleMercenaryStars.h"
#include "heroes/RoleMercenaryView.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "player/RoleMercenaryModel.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

// Also the page name for SelfAnalyze, so the begin and end calls must both use it.
constexpr std::string_view kTemplate = "RoleMercenary/RoleMercenary";
constexpr std::string_view kAwardsTemplate = "RoleMercenary/RoleMercenaryAwards";

}  // namespace

RoleMercenaryController& RoleMercenaryController::instance() {
    static RoleMercenaryController controller;
    return controller;
}

void RoleMercenaryController::ShowView(int specifiedId, int pageIndex) {
    HideView();
    // The screen that led here may have gone already: when the heroes do not come, the town comes back. A screen that
    // broke while it opened goes first, rather than lie beneath the town.
    const Callback backToTown = [this] {
        HideView();
        MainPageController& town = MainPageController::instance();
        if (!town.isShowing()) town.showMainPage(true);
    };
    RoleMercenaryModel::instance().GetUserHeros(
        [this, specifiedId, pageIndex](const auto&) {
            // Another screen may have asked for it meanwhile.
            HideView();
            // _view is set before Init runs, so that HideView can still close a screen whose Init
            // did not finish.
            _view = openScreen<RoleMercenaryView>(kTemplate);
            _view->Init(specifiedId, pageIndex);
            SelfAnalyze::TrackBeginPage(kTemplate);
        },
        backToTown);
}

void RoleMercenaryController::HideView() {
    // The end of the page is tracked only when closeScreen reports true, which lets ShowView call
    // this freely with nothing open.
    if (closeScreen(_view)) SelfAnalyze::TrackEndPage(kTemplate);
}

void RoleMercenaryController::ActiveView() {
    if (isOpen(_view)) _view->object().setActive(true);
}

bool RoleMercenaryController::SetViewVisible(bool b) {
    // Runs before the check, so the star-up panel closes even when the result is false.
    HideStarsView();
    if (!isOpen(_view)) return false;
    _view->object().setActive(b);
    return true;
}

void RoleMercenaryController::UpdateView(int togV) {
    if (isOpen(_view)) _view->UPdateValue(togV);
}

void RoleMercenaryController::ShowStarsView(const std::shared_ptr<UserHeroVO>& uhv) {
    RoleMercenaryStars::open(uhv);
}

void RoleMercenaryController::ShowStarsView(const std::shared_ptr<UserRoleVO>& uhv) {
    RoleMercenaryStars::open(uhv);
}

void RoleMercenaryController::HideStarsView() {
    RoleMercenaryStars::closePanel();
}

void RoleMercenaryController::ShowAwardsView() {
    if (isOpen(_awards)) return;
    const JsonData source =
        evolveActData_can_get.isPresent() ? evolveActData_can_get : RoleMercenaryModel::instance().evolveActData;
    if (source.Count() == 0) {
        // A walk that has run dry starts again from the first track.
        evolveActData_can_get = JsonData();
        _last_index = -1;
        return;
    }
    int position = 0;
    for (const auto& [heroType, track] : source.members()) {
        // position has already moved on when the body runs, hence the - 1 below. From _last_index
        // -1 the first track opens and the index becomes 0; the next call opens position 1.
        if (position++ != _last_index + 1) continue;
        JsonData shown = track;
        shown.set("heroId", tryParseInt(heroType).value_or(0));
        _last_index = position - 1;
        _awards = openScreen<RoleMercenaryAwards>(kAwardsTemplate);
        _awards->Init(shown);
        return;
    }
    // The last track has been passed: nothing opens, which ends the chain of HideAwardsView calls.
    evolveActData_can_get = JsonData();
    _last_index = -1;
}

void RoleMercenaryController::ShowAwardsView2() {
    const JsonData tracks = RoleMercenaryModel::instance().evolveActData;
    if (tracks.Count() == 0) return;
    JsonData claimable = JsonData::object();
    for (const auto& [heroType, track] : tracks.members())
        if (!track["able"].toText().empty()) claimable.set(heroType, track);
    // The pick is made once and then walked by index. If no track has a gift, the picked set has
    // no members and ShowAwardsView resets the walk.
    evolveActData_can_get = claimable;
    ShowAwardsView();
}

void RoleMercenaryController::HideAwardsView() {
    // Must close first, because ShowAwardsView does nothing while a pop-up is open.
    closeScreen(_awards);
    ShowAwardsView();
}

}  // namespace velmora
