/*
 * Shows and hides one shared loading veil, counting shows against hides so that overlapping tasks
 * can each ask for it. The veil is made on the first show, and later only switched on and off
 * while it stays open. A show may also lift the frame rate cap, which lasts until the veil is
 * hidden or cleared.
 */
#include "screen/loading/LoadingController.h"

#include <utility>

#include "foundation/text/Lan.h"
#include "platform/base/Members.h"
#include "platform/engine/graphics/Display.h"
#include "platform/script/ScriptClass.h"
#include "screen/Screens.h"
#include "screen/loading/LoadingVL.h"

namespace velmora {
namespace {

constexpr int kUncapped = -1;

}  // namespace

LoadingController& LoadingController::instance() {
    static LoadingController controller;
    return controller;
}

LoadingVL& LoadingController::showLoading(const VeilOptions& options) {
    ++showCount_;
    if (!isOpen(veil_)) {
        veil_ = openScreen<LoadingVL>("Loading/Loading");
        if (options.parent) veil_->object().attachTo(options.parent);
        veil_->init();
    }
    // These are written at every show, because the veil is reused and would otherwise keep the
    // look of the last one.
    veil_->outTips = options.outTip;
    veil_->gameLoading = options.gameLoading;
    veil_->allBlack = options.allBlack;
    veil_->text = options.text.empty() ? lan("UI_loading") : options.text;
    veil_->object().setActive(true);
    veil_->hideTexttureAndProgress(options.showTexture);
    veil_->refresh();
    if (options.hurries && options.showTexture && !isHurrying_) {
        isHurrying_ = true;
        Display::instance().targetFrameRate = kUncapped;
    }
    return *veil_;
}

void LoadingController::endHurry() {
    // Does nothing unless a show lifted the cap. It restores the default rate, not whatever rate
    // was set before.
    if (!std::exchange(isHurrying_, false)) return;
    Display::instance().targetFrameRate = Display::kDefaultFrameRate;
}

void LoadingController::hideLoading() {
    ++hideCount_;
    // After two shows the first hide stops here, as 1 is less than 2; the second hides the veil
    // and starts both counts again from zero.
    if (!isOpen(veil_) || hideCount_ < showCount_) return;
    veil_->object().setActive(false);
    veil_->refresh();
    veil_->outTips.clear();
    showCount_ = hideCount_ = 0;
    endHurry();
}

void LoadingController::clear() {
    showCount_ = hideCount_ = 0;
    // Comes before the check for an open veil, so that the frame rate is restored even if the veil
    // has already been closed.
    endHurry();
    if (!isOpen(veil_)) return;
    veil_->object().setActive(false);
    veil_->gameLoading = false;
}

bool LoadingController::isLoading() const {
    return isOpen(veil_) && veil_->object().isActive();
}

void LoadingController::setPro(float pro) {
    if (isOpen(veil_)) veil_->setProgress(pro);
}

void LoadingController::describe(Members<LoadingController>& members) {
    members.property("instance", &LoadingController::instance);
    VELMORA_METHODS(members, hideLoading, isLoading, setPro, clear);
    // Scripts pass the options one by one, and still write a tip that nothing shows.
    members.method("showLoading", [](LoadingController& self, SceneObject* parent, std::string text, bool showTexture,
                                     bool allBlack, std::string outTip, bool gameLoading) {
        // `hurries` keeps its default, so a show from a script leaves the frame rate alone.
        return &self.showLoading({std::move(text), showTexture, allBlack, std::move(outTip), gameLoading, parent});
    });
    members.property(
        "loadingTips", [](LoadingController&) { return std::string(); }, [](LoadingController&, const std::string&) {});
}

VELMORA_SCRIPT_CLASS(LoadingController);

}  // namespace velmora
