#include "mainpage/MainPageController.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/util/RandomUtil.h"
#include "platform/base/Text.h"
#include "screen/Screens.h"

namespace velmora {

MainPageController& MainPageController::instance() {
    static MainPageController controller;
    return controller;
}

void MainPageController::showMainPage(bool) {
    featureUnavailable("Main page");
}

void MainPageController::hideMainPage() {}

bool MainPageController::MoveMainPageVisible(bool) {
    return false;
}

std::string MainPageController::GetBoardCast() {
    const auto lines = text::split(tables().findConstant("scrollNotic").value_or(""), '|');
    return lines[RandomUtil::rand(int(lines.size()))];
}

}  // namespace velmora
