#include "mainpage/CampaignAccess.h"

#include "mainpage/MainPageController.h"
#include "screen/Screens.h"

namespace velmora::campaignAccess {

void fetchProgress(Callback done) {
    done();
}
std::optional<int> nextStage(bool) {
    return std::nullopt;
}
std::optional<int> lastWonStage() {
    return std::nullopt;
}
std::optional<bool> hasActivityFightsLeft() {
    return std::nullopt;
}
void showMap(FightType, int, int) {
    featureUnavailable("Campaign");
}
void showEyeOpening() {}
void chooseNormalTrack() {}
void startFight(int, int) {
    featureUnavailable("Campaign");
    MainPageController::instance().showMainPage(true);
}
std::vector<int> heroesInLineUp() {
    return {};
}

}  // namespace velmora::campaignAccess
