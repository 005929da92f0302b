/*
 * Draws one character's row from its record and the points added on the screen. The buttons only
 * run OnAdd and OnReduce; the row changes when setAddPoint is called, which redraws it. init has
 * to come before installData, because it reads the base weight that the figures are built on.
 */
#include "heroes/RoleManagerRender.h"

#include <fmt/format.h>

#include "foundation/config/rows/ItemRows.h"
#include "heroes/RoleManagerModel.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/records/UserRoleVO.h"

namespace velmora {

void RoleManagerRender::init() {
    object("Sprite");
    object("label_rolename");
    object("label_point");
    onClick("btn_add", [this] { OnAdd(); });
    onClick("btn_reduce", [this] { OnReduce(); });
    _basePoint = RoleManagerModel::baseWeight();
}

void RoleManagerRender::installData(const std::shared_ptr<UserRoleVO>& role, bool /*onlyRefreshData*/) {
    const auto weapon = role->getEquipConfig(role->equipWeapon);
    show("Sprite", bool(weapon));
    if (weapon) sprite("Sprite").setSprite(fmt::format("weaponbg_{}", weapon->detailType));
    // A negative base is shown as 0, while the total in refresh still counts it as it is.
    weight = _basePoint >= 0 ? _basePoint : 0;
    label("label_rolename").setText(role->name);
    _nowPoint = role->weight;
    refresh();
}

void RoleManagerRender::setAddPoint(int points) {
    _addPoint = points;
    refresh();
}

void RoleManagerRender::refresh() {
    // With a base of 100, a held weight of 20 and 5 points added this reads "100/125", the slash
    // and the total in green.
    label("label_point").setText(fmt::format("{}[00ff00]/{}[-]", weight, _nowPoint + _basePoint + _addPoint));
    button("btn_reduce").setInteractable(_addPoint != 0);
}

}  // namespace velmora
