#include "heroes/RoleManagerVL.h"

#include "foundation/config/ConfigManager.h"
#include "heroes/RoleManagerController.h"
#include "heroes/RoleManagerModel.h"
#include "heroes/RoleManagerRender.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"

namespace velmora {

int RoleManagerVL::pointsToShare() {
    return parseInt(tables().constant("weightPoints"));
}

void RoleManagerVL::Init(int /*currSelectPos*/) {
    onClick("btn_return", &RoleManagerVL::OnReturn);
    onClick("btn_ok", &RoleManagerVL::OnOk);
    onClick("btn_reset", &RoleManagerVL::OnReset);
    _configPoint = pointsToShare();
    for (const auto& role : UserModel::instance().userRoles) {
        auto& cell = addCopyOf("render").getOrAdd<RoleManagerRender>();
        cell.init();
        _dic.set(role, cell);
    }
    grid("Grid").reposition();
    InitAddPoint();
    refill();
    RoleManagerModel::instance().OnWeightChange.add(bind(this, &RoleManagerVL::refill));
}

void RoleManagerVL::InitAddPoint() {
    for (const auto& [role, cell] : _dic) {
        cell->OnAdd = bind(this, [this, cell = cell] { add(*cell); });
        cell->OnReduce = bind(this, [this, cell = cell] { reduce(*cell); });
    }
}

void RoleManagerVL::refill() {
    int placed = 0;
    for (const auto& [role, cell] : _dic) {
        cell->installData(ListItem::of(role), nullptr, false);
        cell->setAddPoint(0);
        placed += role->weight;
    }
    setRemain(_configPoint - placed);
}

void RoleManagerVL::add(RoleManagerRender& cell) {
    if (_remain < 1) return;
    cell.setAddPoint(cell.addPoint() + 1);
    setRemain(_remain - 1);
}

void RoleManagerVL::reduce(RoleManagerRender& cell) {
    if (cell.addPoint() < 1) return;
    cell.setAddPoint(cell.addPoint() - 1);
    setRemain(_remain + 1);
}

void RoleManagerVL::setRemain(int points) {
    _remain = points;
    label("label_remain").setText(std::to_string(points));
    show("btn_reset", points != _configPoint);
    for (const auto& [role, cell] : _dic)
        cell->button("btn_add").setInteractable(points > 0);
}

void RoleManagerVL::OnOk() {
    RoleManagerModel::Weights changed;
    for (const auto& [role, cell] : _dic)
        if (cell->addPoint() != 0) changed.set(role->id, cell->GetPoint());
    if (!changed.empty()) RoleManagerModel::instance().SetPoints(changed);
}

void RoleManagerVL::OnReset() {
    RoleManagerModel::instance().ResetAllWeight();
}

void RoleManagerVL::OnReturn() {
    RoleManagerController::instance().HideRoleManager();
}

}  // namespace velmora
