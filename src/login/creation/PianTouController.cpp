/*
 * Runs one slideshow at a time and reports its end to the caller. A missing data file still opens
 * the show, with an empty list.
 */
#include "login/creation/PianTouController.h"

#include "foundation/json/JsonMapper.h"
#include "login/creation/PianTouVL.h"
#include "platform/engine/resources/Resources.h"
#include "screen/Screens.h"

namespace velmora {

PianTouController& PianTouController::instance() {
    static PianTouController controller;
    return controller;
}

void PianTouController::showPianTou(Callback callback) {
    closePianTou();
    _cb = std::move(callback);
    _pt = openScreen<PianTouVL>("PianTou/PianTou");
    const auto slides = Resources::instance().load<TextAsset>("PianTou/piantoujson");
    _pt->init(slides ? JsonMapper::ToObject<PianTouVL::Slides>(slides->text) : PianTouVL::Slides());
}

void PianTouController::closePianTou() {
    // The reference is taken out before the callback runs, so a nested close finds nothing and the
    // callback runs once.
    const Ref<PianTouVL> closing = std::exchange(_pt, nullptr);
    if (!closing) return;
    std::exchange(_cb, nullptr)();
    closing->destory();
    closing->close();
}

}  // namespace velmora
