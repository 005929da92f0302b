#include "heroes/RoleSignController.h"

#include "common/EvaluateView.h"
#include "heroes/RoleChangeLan.h"
#include "heroes/RoleChangeNameView.h"
#include "heroes/RoleHeadIconView.h"
#include "heroes/RoleSignView.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Vec3 kOutOfSight{0, 640, 0};

/// Closes the screen that is open there, and opens the template in its place.
template <class ViewClass>
ViewClass& reopen(Ref<ViewClass>& kept, std::string_view path) {
    closeScreen(kept);
    kept = openScreen<ViewClass>(path);
    kept->Init();
    return *kept;
}

template <class ViewClass>
void closeKept(Ref<ViewClass>& kept) {
    closeScreen(kept);
}

}  // namespace

RoleSignController& RoleSignController::instance() {
    static RoleSignController controller;
    return controller;
}

void RoleSignController::ShowView() {
    UserModel& store = UserModel::instance();
    if (!store.timesVO) return store.GetUserTimes([this] { ShowView(); });
    reopen(view, "RoleSign/RoleSign");
}

void RoleSignController::HideView() {
    if (!isOpen(view)) return;
    // A panel opened while this one slides away must stay. The leaving one is no screen any more, so that the town
    // looks past it, and its buttons are dead.
    SceneObject& panel = std::exchange(view, {})->object();
    SceneObject& leaving = SceneObject::create("RoleSign(leaving)", &interfaceRoot());
    panel.attachTo(&leaving);
    for (Button* button : panel.getAllInChildren<Button>())
        button->setEnabled(false);
    TweenPosition::begin(panel, kSlideSeconds, kOutOfSight).onFinished.add([leaving = Ref(&leaving)] {
        if (leaving) leaving->destroy();
    });
}

void RoleSignController::ShowEvaluateView() {
    EvaluateView::showIfUnrated();
}

void RoleSignController::HideEvaluateView() {
    EvaluateView::hide();
}

void RoleSignController::ShowHeadView() {
    reopen(headView, "RoleSign/RoleHeadIcon");
}

void RoleSignController::HideHeadView() {
    closeKept(headView);
}

void RoleSignController::ShowChangeNameView() {
    reopen(changeNameView, "RoleSign/RoleChangeName");
}

void RoleSignController::HideChangeNameView() {
    closeKept(changeNameView);
}

void RoleSignController::ShowChangeLan() {
    reopen(changeLan, "RoleSign/RoleChangeLan");
}

void RoleSignController::HideChangeLan() {
    closeKept(changeLan);
}

}  // namespace velmora
