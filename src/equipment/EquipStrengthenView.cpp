/*
 * Shows one piece with its level, attributes and experience bar, and steps through the other
 * pieces that the same owner wears. Init stores the piece and its owner, builds the turn list and
 * draws the left side; a turn button then goes through turn to showPiece, which redraws the left
 * side and the page that is open. The current piece is held both here and in
 * EquipStrengthenController, so Init, showPiece and takeStoredPiece write both. When the store may
 * have replaced its records, refresh takes over the new record before it draws anything.
 */
#include "equipment/EquipStrengthenView.h"

#include <algorithm>
#include <map>

#include "common/items/ItemRender.h"
#include "common/tooltips/EquipCompareTipsLeft.h"
#include "common/tooltips/Tooltips.h"
#include "equipment/EquipExpBar.h"
#include "equipment/EquipStrengthenController.h"
#include "equipment/EquipStrengthenModel.h"
#include "equipment/EquipsFilter.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "lineup/pickers/SelectStrength.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

/// The body positions in the order of the turn buttons, from each position on.
std::vector<int> positionsFrom(int position) {
    // The list is rotated, not sorted: from low it gives low, weapon, hair, top. A position
    // outside these four, such as a ring's, gives an empty list and so no turning.
    const std::vector<int> order{bodySlot::kHair, bodySlot::kTop, bodySlot::kLow, bodySlot::kWeapon};
    const auto start = std::ranges::find(order, position);
    if (start == order.end()) return {};
    std::vector<int> turned(start, order.end());
    turned.insert(turned.end(), order.begin(), start);
    return turned;
}

// Gives the id of the worn piece, with 0 for a position that is not handled here; the caller takes
// 0 as nothing worn.
int wornAt(const UserRoleVO& role, int position) {
    switch (position) {
        case bodySlot::kHair: return role.equipHair;
        case bodySlot::kTop: return role.equipTop;
        case bodySlot::kLow: return role.equipLow;
        case bodySlot::kWeapon: return role.equipWeapon;
        default: return 0;
    }
}

/// A hero's pieces by body position; whatever is not hair, top or low counts as the weapon, and of two pieces of one
/// position the later one stays.
std::map<int, std::shared_ptr<UserEquipVO>> heroPiecesByPosition(
    const UserHeroVO& hero, const std::map<int, std::shared_ptr<UserEquipVO>>& all) {
    std::map<int, std::shared_ptr<UserEquipVO>> byPosition;
    for (const int id : hero.getEquips()) {
        const auto found = all.find(id);
        // An id without a record in the store is passed over, so the map holds no null pieces.
        if (found == all.end()) continue;
        const int type = found->second->config()->type;
        const bool known = type == bodySlot::kHair || type == bodySlot::kTop || type == bodySlot::kLow;
        byPosition[known ? type : bodySlot::kWeapon] = found->second;
    }
    return byPosition;
}

}  // namespace

// The owner and the piece must be set before UpDateTurnBtn runs, because the turn list is built
// from both.
void EquipStrengthenView::Init(std::shared_ptr<UserEquipVO> equipVO, PieceOwner owner) {
    obj = std::move(owner);
    _equipVO = std::move(equipVO);
    EquipStrengthenController::instance().equipVO = _equipVO;
    onClick("btn_return", [] { EquipStrengthenController::instance().HideView(); });
    label("label_equipProp").setText(lan("UI_equipStrength_prop"));
    UpDateTurnBtn();
    onClick("btn_last", [this] { turn(-1); });
    onClick("btn_next", [this] { turn(1); });
    TogLock();
    UpDateLeftPage();
}

void EquipStrengthenView::UpDateTurnBtn() {
    userEquips.clear();
    std::map<int, std::shared_ptr<UserEquipVO>> equipDict;
    for (const auto& piece : UserModel::instance().userEquips)
        equipDict[piece->id] = piece;
    const auto append = [&](int id) {
        const auto found = equipDict.find(id);
        if (id != 0 && found != equipDict.end()) userEquips.push_back(found->second);
    };
    // Beginning at the current piece's own position puts what the owner wears there at the front
    // of the list.
    const std::vector<int> positions = positionsFrom(_equipVO->config()->type);
    if (obj.mainCharacter) {
        const UserRoleVO& role = UserModel::instance().mainRole();
        for (const int position : positions)
            append(wornAt(role, position));
    } else if (obj.hero && obj.hero->equips.Count() > 1) {
        // A hero with a single piece does not get here and keeps an empty list. Positions at which
        // the hero wears nothing are left out, so the list may be shorter than four.
        const auto herosTemp = heroPiecesByPosition(*obj.hero, equipDict);
        for (const int position : positions)
            if (const auto found = herosTemp.find(position); found != herosTemp.end())
                userEquips.push_back(found->second);
    }
    showTurnButtons(true);
}

void EquipStrengthenView::showTurnButtons(bool shown) {
    // With nothing to step to, a tap would only find the same piece.
    const bool canTurn = shown && obj.any() && userEquips.size() > 1;
    show("btn_last", canTurn);
    show("btn_next", canTurn);
}

void EquipStrengthenView::turn(int step) {
    if (userEquips.empty()) return;
    const int count = int(userEquips.size());
    // Adding the count before the second remainder keeps the index from going negative: with 4
    // pieces, stepping back from 0 gives (-1 + 4) % 4 = 3, and stepping on from 3 gives 0.
    i = ((i + step) % count + count) % count;
    showPiece(userEquips[i]);
}

void EquipStrengthenView::showPiece(std::shared_ptr<UserEquipVO> piece) {
    _equipVO = std::move(piece);
    auto& controller = EquipStrengthenController::instance();
    controller.equipVO = _equipVO;
    // The id goes along with the piece because takeStoredPiece looks the record up by the
    // controller's id.
    controller.equipID = _equipVO->id;
    UpDateLeftPage();
    const int page = activePage();
    // A negative page means that there is none to draw.
    if (page >= 0) drawPage(page);
}

void EquipStrengthenView::takeStoredPiece() {
    const EquipList& store = UserModel::instance().userEquips;
    const int id = EquipStrengthenController::instance().equipID;
    const auto found = std::ranges::find_if(store, [id](const auto& piece) { return piece->id == id; });
    // Records are compared by pointer, not by content: the same object needs no swap, and a piece
    // that has left the store stays on the screen as it was.
    if (found == store.end() || *found == _equipVO) return;
    // The turn list has to get the new record too, or stepping round would bring back the old one.
    // This must come before _equipVO changes, since _equipVO is the value searched for.
    std::ranges::replace(userEquips, _equipVO, *found);
    _equipVO = *found;
    EquipStrengthenController::instance().equipVO = _equipVO;
}

void EquipStrengthenView::refresh() {
    takeStoredPiece();
    UpDateLeftPage();
    UpDateEquipProp();
    UpdateExp();
}

void EquipStrengthenView::UpDateLeftPage() {
    label("label_equipLevel").setText(lan("UI_role_level", _equipVO->level));
    label("label_equipName").setText(_equipVO->name() + "+" + std::to_string(_equipVO->resonateLevel));
    auto& icon = component<ItemRender>("ItemPrefab");
    icon.initWithVO(_equipVO);
    // The handler reads _equipVO when tapped, so the tooltip describes the piece shown at that
    // moment. Assigning it replaces the handler of the previous draw.
    icon.object().getOrAdd<Button>().onClick = bind(this, [this] {
        EquipCompareTipsLeft::ShowTips(object("ItemPrefab"),
                                       Tooltips::GetEquipTips(&UserModel::instance().mainRole(), *_equipVO, true), {},
                                       Tooltips::kUsualFontSize, Tooltips::kUsualSpacing);
    });
}

void EquipStrengthenView::UpDateEquipProp() {
    showAttributes(false);
}

void EquipStrengthenView::UpDateEquipBaseProp() {
    showAttributes(true);
}

// Rebuilds the rows from nothing: the old ones are destroyed, then the template is cloned once for
// each attribute that is not zero. With baseOnly, a line stays only if getStrengthAtt has an entry
// under its fileName.
void EquipStrengthenView::showAttributes(bool baseOnly) {
    SceneObject& rows = object("Grid");
    for (SceneObject* row : rows.children())
        row->destroy();
    const JsonData base = _equipVO->getStrengthAtt();
    int index = 0;
    for (const NoZero& line : _equipVO->getNoZeroAtts()) {
        if (baseOnly && !base.Contains(line.fileName)) continue;
        SceneObject& row = object("sprite_atts").clone(&rows);
        row.setActive(true);
        // The index counts drawn rows, not attributes, so the two backgrounds keep alternating
        // when lines are skipped.
        row.require<Sprite>().setSprite(index++ % 2 == 0 ? "row" : "strip");
        findNamed(row, "Label").require<Label>().setText(line.key + "   " + line.value());
    }
    component<ScrollView>("PropRoot/Scroll View").resetPosition();
    grid("Grid").reposition();
}

void EquipStrengthenView::UpdateExp() {
    // The bar is computed from the piece together with the experience of the pieces now chosen as
    // food, so it previews the feeding, while the level label keeps the present level.
    const EquipExpBar bar = EquipExpBar::of(*_equipVO, SelectStrength::GetAddExp());
    label("label_p2").setText(lan("UI_role_level", _equipVO->level));
    label("label_p").setText(bar.progressText());
    bar.paint(sprite("p_green"), slider("p_blue"));
}

}  // namespace velmora
