/*
 * Shows the small alchemy pop-up and the coin counter that opens it. The controller owns the
 * single open view and fetches the player's counters before opening it, so that Init can read them
 * at once. Both play buttons fetch the alchemy record, close the pop-up and go on to the forge's
 * game. Meanwhile onUpdate reveals the rows in GoldenTouchModel's got one at a time.
 */
#include "shop/GoldenTouchController.h"

#include <fmt/format.h>

#include "crafting/ForgeController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Format.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "shop/GoldenTouchModel.h"

namespace velmora {
namespace {

constexpr double kRowSeconds = 0.5;
constexpr int kRowsShown = 4;

}  // namespace

VELMORA_COMPONENT(GoldenTouchButton);

GoldenTouchController& GoldenTouchController::instance() {
    static GoldenTouchController controller;
    return controller;
}

void GoldenTouchController::ShowView() {
    UserModel::instance().GetUserTimes([this] {
        // Closing belongs in the reply: if two requests are under way, the second answer replaces
        // the pop-up that the first one opened.
        HideView();
        _view = openScreen<GoldenTouchView>("GoldenTouch/GoldenTouch");
        _view->Init();
    });
}

void GoldenTouchController::HideView() {
    if (!isOpen(_view)) return;
    _view->object().setParent(nullptr);
    _view->close();
    _view = nullptr;
}

bool GoldenTouchController::isShown() const {
    return isOpen(_view);
}

void GoldenTouchView::Init() {
    label("Label").setText(lan("UI_golden_touch"));
    onClick("btn_close", [] { GoldenTouchController::instance().HideView(); });
    onClick("bg", [] { GoldenTouchController::instance().HideView(); });
    caption("btn_one").setText(lan("UI_alchemy_1"));
    caption("btn_ten").setText(lan("UI_alchemy_10"));
    // Both lead to the game that spends the plays.
    onClick("btn_one", &GoldenTouchView::play);
    onClick("btn_ten", &GoldenTouchView::play);
    // Without this constant the label keeps the text it already has.
    if (const auto coins = tables().findConstant("preGoldenCoin"))
        label("render_curr/label_coin").setText(formatText("           [00ff00]x{0}[-]", *coins));
    const auto& times = UserModel::instance().timesVO;
    // Null counters are shown as no plays today.
    startBuyCount = times ? times->todayBuyCoinTime : 0;
    label("label_desc").setText(lan("UI_alchemy_desc", startBuyCount));
    label("render_curr/label_rmb").setText(std::to_string(UserModel::instance().profile().rmb));
}

void GoldenTouchView::play() {
    // The game opens only from the reply, when goldVO has been filled.
    GoldenTouchModel::instance().GetUserBuyCoin([] {
        GoldenTouchController::instance().HideView();
        // The map that offered the pop-up stays beneath the game, which goes back to it.
        ForgeController::instance().ShowForgeGamesView(true);
    });
}

void GoldenTouchView::onUpdate() {
    const double now = Time::unscaledNow();
    // _next starts at 0, so the first update reveals a row without waiting.
    if (now < _next) return;
    _next = now + kRowSeconds;
    revealRows();
}

// Shows the newest entry with up to three before it, oldest in the first row. At _iter = 1 rows 0
// and 1 hold entries 0 and 1; at _iter = 5, first is 2 and rows 0 to 3 hold entries 2 to 5. Once
// _iter reaches the size of got, nothing changes until more entries are added.
void GoldenTouchView::revealRows() {
    const std::vector<JsonData>& got = GoldenTouchModel::instance().got;
    if (_iter >= int(got.size())) return;
    const std::vector<SceneObject*> rows = object("Grid").children();
    const int first = std::max(0, _iter - (kRowsShown - 1));
    for (int entry = first, row = 0; entry <= _iter && row < int(rows.size()); ++entry, ++row) {
        rows[std::size_t(row)]->setActive(true);
        findNamed(*rows[std::size_t(row)], "label_coin")
            .require<Label>()
            .setText(
                formatText("{1}      [00ff00]x{0}[-]", got[std::size_t(entry)][0]["count"].toInt(), lan("UI_gain")));
    }
    ++_iter;
}

void GoldenTouchButton::onStart() {
    onClick("btn_addCoin", [] { GoldenTouchController::instance().ShowView(); });
}

void GoldenTouchButton::onUpdate() {
    // Read afresh on each update, so the counter follows the coins without listening for changes.
    label("label_coin").setText(std::to_string(UserModel::instance().profile().coin));
}

}  // namespace velmora
