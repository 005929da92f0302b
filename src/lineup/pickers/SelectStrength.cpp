#include "lineup/pickers/SelectStrength.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/items/ItemRender.h"
#include "equipment/EquipStrengthenController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EconomyRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "lineup/pickers/PieceDetails.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

int experienceOf(const SelectStrength::Materials& materials) {
    int sum = 0;
    for (const auto& [id, piece] : materials)
        sum += piece->config()->exp;
    return sum;
}

/// The experience at which that piece reaches a level; nothing beyond the last.
std::optional<float> experienceFor(const UserEquipVO& piece, int level) {
    const auto row = tables().levelDic.find(level);
    if (!row) return std::nullopt;
    const float multiple =
        parseFloat(text::split(tables().constant("equipExpMultile"), ',').at(piece.config()->lv - 1));
    return multiple * float(row->equipExp);
}

/// Experience exactly at a threshold does not count as having passed it.
int levelWith(const UserEquipVO& piece, int experience) {
    int level = piece.level;
    while (experienceFor(piece, level + 1).value_or(float(experience)) < float(experience))
        ++level;
    return level;
}

}  // namespace

void SelectStrength::ShowView(std::shared_ptr<UserEquipVO> curr, std::optional<EquipList> equips, Callback cb) {
    if (isOpen(_this)) return;
    _this = openScreen<SelectStrength>("StrengthDiff/SelectStrength");
    _this->_data = std::move(curr);
    _this->_cb = std::move(cb);
    _this->Init(equips);
}

void SelectStrength::HideView() {
    if (!isOpen(_this)) return;
    _this->close();
    EquipStrengthenController::instance().UpdateProcess();
}

int SelectStrength::GetAddExp() {
    return experienceOf(selectDict);
}

int SelectStrength::GetTempAddExp() const {
    return experienceOf(_selectDict);
}

void SelectStrength::Init(const std::optional<EquipList>& equips) {
    onClick("btn_close", HideView);
    onClick("btn_select", &SelectStrength::OnSelected);
    if (!equips) return;
    _selectDict = selectDict;
    UpdateList(*equips);
    UpdateExp();
}

void SelectStrength::UpdateList(const EquipList& equips) {
    for (const auto& piece : equips) {
        if (!piece->config()->isForHeroes()) continue;
        SceneObject& cell = object("ItemPrefab_render").clone(&object("Grid"));
        cell.setActive(true);
        cell.require<ItemRender>().initWithVO(piece);
        SceneObject& mark = findNamed(cell, "sprite_selected");
        mark.setActive(_selectDict.contains(piece->id));
        cell.require<Button>().onClick = bind(this, [this, &mark, piece] {
            component<PieceDetails>("details").showPiece(piece);
            mark.setActive(toggleMaterial(piece));
            UpdateExp();
        });
    }
    grid("Grid").reposition();
    scrollView("materials").resetPosition();
}

bool SelectStrength::toggleMaterial(const std::shared_ptr<UserEquipVO>& piece) {
    if (_selectDict.contains(piece->id)) {
        _selectDict.erase(piece->id);
        return false;
    }
    if (int(_selectDict.size()) >= kMaxMaterials) return false;
    _selectDict.set(piece->id, piece);
    return true;
}

void SelectStrength::UpdateExp() {
    const UserEquipVO& piece = *_data;
    const int add = GetTempAddExp();
    const int level = levelWith(piece, piece.exp + add);
    const bool reachesLimit = !experienceFor(piece, level + 1);
    label("label_a").setText(lan("UI_role_level", piece.level));
    label("label_b").setText(lan("UI_role_level", level));
    label("label_p").setText(lan("UI_limit_max"));
    const std::optional<float> next = experienceFor(piece, piece.level + 1);
    if (!next) return;

    const int threshold = truncateToInt(experienceFor(piece, piece.level).value_or(0));
    const int have = piece.exp - threshold;
    const int span = std::max(1, truncateToInt(*next - float(threshold)));
    sprite("p_green").setFillAmount(float(have) / float(span));
    show("p_blue", add > 0 || reachesLimit);
    slider("p_blue").setValue(level > piece.level ? 1 : std::min(1.f, float(have + add) / float(span)));
    if (!reachesLimit) label("label_p").setText(fmt::format("{}/{}", have + add, span));
}

void SelectStrength::OnSelected() {
    if (_cb) {
        selectDict = _selectDict;
        _cb();
    }
    HideView();
}

}  // namespace velmora
