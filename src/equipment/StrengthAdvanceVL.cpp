/*
 * Runs the panel in which pieces are fed to one piece and the body part wearing it is advanced.
 * CheckRecentlyConfig rebuilds the panel from the piece and from SelectStrength::selectDict, the
 * choice shared with the picker; taps on the icons, the picker's callback and the replies to
 * requests lead back to it. OnStrengthHandler sends the chosen ids, while OnAdvance sends the part
 * with its materials and finishes in SpinEnd. A separate component, StrengthAdvanceEffect, moves
 * its object along a spiral, frame by frame.
 */
#include "equipment/StrengthAdvanceVL.h"

#include <fmt/format.h>

#include <cmath>

#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "equipment/EquipStrengthenController.h"
#include "equipment/EquipStrengthenModel.h"
#include "equipment/StrengthController.h"
#include "equipment/StrengthModel.h"
#include "foundation/text/Lan.h"
#include "lineup/pickers/SelectStrength.h"
#include "mainpage/ModuleName.h"
#include "mainpage/ModuleOpenController.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr int kIconDepth = 12;

// Feeding costs as much coin as the experience it adds, one for one.
int costOfChoice() {
    return SelectStrength::GetAddExp();
}

std::string coloured(int amount, bool enough) {
    // An affordable 120 becomes "[00ff00]120[-]", which is green; otherwise the code is red.
    return fmt::format("[{0}]{1}[-]", enough ? "00ff00" : "ff0000", amount);
}

}  // namespace

VELMORA_COMPONENT(StrengthAdvanceVL);
VELMORA_COMPONENT(StrengthAdvanceEffect);

void StrengthAdvanceVL::Init(std::shared_ptr<UserEquipVO> vo, int /*page*/) {
    // Init can run again for another piece, so the label and the subscription are set up once; a
    // second subscription would redraw the panel twice for one change.
    if (!_init) {
        _init = true;
        label("btn_quick_eat/label_btn").setText(lan("UI_strength_quick"));
        UserModel::instance().userChange.add(bind(this, &StrengthAdvanceVL::OnItemChange));
    }
    // The choice is static and may still hold pieces picked for another piece, so it is emptied
    // before the first draw.
    SelectStrength::selectDict.clear();
    show("need_materials");
    show("materials_bg");
    _vo = std::move(vo);
    CheckRecentlyConfig();
    onClick("btn_quick_eat", &StrengthAdvanceVL::OnQuickEat);
}

void StrengthAdvanceVL::CheckRecentlyConfig() {
    if (!_vo) return;
    _needMatrials.clear();
    object("need_materials").destroyChildren();
    StrengthController::instance().UpdateRightDiff(0);
    for (int slot = 0; slot < 4; ++slot)
        object("materials_bg").children().at(std::size_t(slot))->setActive(true);
    label("need_money").setText("");
    // At the highest level nothing can be fed: the slots get no icons and the cost stays blank,
    // but the advance part is still drawn.
    if (_vo->level != UserModel::instance().GetMaxLevel()) {
        CheckStrengthMaterial();
        const int cost = costOfChoice();
        label("need_money").setText(coloured(cost, UserModel::instance().profile().coin >= cost));
    }
    label("btn_jinjie/label_btn").setText(lan("UI_strength_advance_1_v"));
    onClick("btn_jinjie", &StrengthAdvanceVL::OnStrengthHandler);
    show("btn_quick_eat");
    drawAdvance();
}

void StrengthAdvanceVL::drawAdvance() {
    if (!has("btn_advance")) return;
    const int part = UserModel::instance().mainRole().GetSlotBody(*_vo);
    // A piece that the main character does not wear, or wears as a ring, has no part to advance,
    // so the button is hidden. The range test relies on hair to weapon being consecutive values.
    const bool isBodyPart = part >= bodySlot::kHair && part <= bodySlot::kWeapon;
    show("btn_advance", isBodyPart);
    if (!isBodyPart) return;
    label("btn_advance/label_btn").setText(lan("UI_strength_body_advance"));
    _needMatrials = CheckAdvanceMaterial();
    onClick("btn_advance", &StrengthAdvanceVL::OnAdvance);
}

// Chosen pieces take the first places and empty icons fill the rest up to kSlots: with 3 chosen
// and 8 places, places 0 to 2 show pieces and 3 to 7 stay open. Every icon, filled or not, opens
// the picker.
void StrengthAdvanceVL::CheckStrengthMaterial() {
    SceneObject& icons = object("need_materials");
    const std::vector<SceneObject*> places = object("materials_bg").children();
    std::size_t slot = 0;
    for (const auto& [id, piece] : SelectStrength::selectDict) {
        // A choice larger than the number of places is cut off in the drawing only; the whole
        // choice is still sent and charged.
        if (slot >= places.size()) break;
        ItemRender& icon = ItemRender::CreateWithDepth(icons, kIconDepth, piece);
        icon.object().setLocalPosition(places[slot++]->localPosition());
        AddSelectEquip(icon);
    }
    for (; slot < std::size_t(kSlots) && slot < places.size(); ++slot) {
        ItemRender& icon = ItemRender::CreateWithDepth(icons, kIconDepth, Goods());
        icon.object().setLocalPosition(places[slot]->localPosition());
        SceneObject& overlay = object("not_enough").clone(&icon.object());
        overlay.setLocalPosition({});
        overlay.setActive(true);
        AddSelectEquip(icon);
        icon.object().setTag("Tutorial");
    }
}

void StrengthAdvanceVL::AddSelectEquip(ItemRender& icon) {
    Button& button = icon.object().getOrAdd<Button>();
    // Emptied first, so that one tap opens the picker once, whatever handlers the icon already
    // carries.
    button.onClick.clear();
    button.onClick.add(bind(this, [this] {
        SelectStrength::ShowView(_vo, OtherEquips(), bind(this, &StrengthAdvanceVL::CheckRecentlyConfig));
    }));
}

void StrengthAdvanceVL::OnStrengthHandler() {
    const int added = costOfChoice();
    const std::string refusal = StrengthModel::StrengthRefusal(*_vo, added);
    // Three answers are told apart: "-" stops without a word, other text is shown to the player,
    // and an empty text lets the feeding go on.
    if (refusal == "-") return;
    if (!refusal.empty()) {
        MessageText::AddMessageText(refusal);
        return;
    }
    _before_vo = *_vo;
    std::string materialIds;
    // Joins the ids with commas and without a leading one, for example "12,15,20".
    for (const auto& [id, piece] : SelectStrength::selectDict)
        materialIds += (materialIds.empty() ? "" : ",") + std::to_string(id);
    EquipStrengthenModel::Instance().LevelUpOneEquip(_vo->id, materialIds, bind(this, [this] {
                                                         // The pieces fed are gone, so is the choice.
                                                         SelectStrength::selectDict.clear();
                                                         CheckRecentlyConfig();
                                                     }));
}

void StrengthAdvanceVL::OnQuickEat() {
    StrengthModel::QuickChoice(*_vo);
    CheckRecentlyConfig();
    // The per-piece screen's preview follows the choice too.
    EquipStrengthenController::instance().UpdateProcess();
}

EquipList StrengthAdvanceVL::OtherEquips() const {
    return StrengthModel::SparePieces(*_vo);
}

void StrengthAdvanceVL::OnItemChange(UserChangeType change) {
    // Item changes matter only on page 1; on other pages the redraw is skipped.
    if (change == UserChangeType::items && _page == 1) CheckRecentlyConfig();
}

void StrengthAdvanceVL::OnAdvance() {
    if (!ModuleOpenController::instance().IsModelOpen(ModuleName::Jinjie, false)) return;
    // Worked out again at the tap, so that the page and the materials sent come from the present
    // state and not from the last draw.
    _needMatrials = CheckAdvanceMaterial();
    if (!_vo->stateAdvance.empty()) {
        const std::string& state = _vo->stateAdvance;
        // A refusal made only of digits is the level still needed, as isCanAdvance leaves it: "15"
        // is put into a sentence, while other refusals are already readable text.
        const bool isLevel = !state.empty() && std::ranges::all_of(state, [](char c) { return c >= '0' && c <= '9'; });
        MessageText::AddMessageText(isLevel ? lan("UI_advance_need_strength", parseInt(state)) : state);
        return;
    }
    // A copy, not a pointer: SpinEnd compares its level with that of _vo after the reply.
    _before_vo = *_vo;
    const int part = UserModel::instance().mainRole().GetSlotBody(*_vo);
    // The store's change notice redraws the panel for the next stage before the reply's callback.
    StrengthModel::instance().EvoloveOneRolePart(part, _needMatrials, bind(this, [this, page = _page] {
                                                     // The page at the time of sending is put back
                                                     // because SpinEnd picks its message by it, and a
                                                     // redraw in between may already have set the next
                                                     // one.
                                                     _page = page;
                                                     SpinEnd();
                                                     StrengthController::instance().PlayLightBackground();
                                                 }));
}

void StrengthAdvanceVL::SpinEnd() {
    if (_page == 0) {
        if (_before_vo.level != _vo->level) {
            // The old state is wrapped in a record of its own, so the dialog can show before and
            // after side by side, even if _before_vo is overwritten later.
            GetSomethingView::ShowView(Reward::EquipStar,
                                       {Goods(std::make_shared<UserEquipVO>(_before_vo)), Goods(_vo)});
        } else {
            MessageText::AddMessageText(lan("UI_get_something_3"));
        }
    } else {
        MessageText::AddMessageText(lan("UI_get_something_2"));
    }
    // Comes last because the redraw can set _page anew, and the branches above need the old value.
    CheckRecentlyConfig();
}

std::vector<ItemVO> StrengthAdvanceVL::CheckAdvanceMaterial() {
    const int part = UserModel::instance().mainRole().GetSlotBody(*_vo);
    const BodyPartStage stage = StrengthModel::CheckBodyPartStage(*_vo, part);
    _page = stage.page;
    // Without a cost the label is left as it is, and layouts that lack the label are accepted.
    if (has("advance_money") && stage.needMoney > 0)
        label("advance_money")
            .setText(coloured(stage.needMoney, UserModel::instance().profile().coin >= stage.needMoney));
    return stage.materials;
}

void StrengthAdvanceVL::onDestroy() {
    // The choice outlives the panel, so it is emptied here, and the subscription is removed so
    // that no later change calls a destroyed panel.
    SelectStrength::selectDict.clear();
    UserModel::instance().userChange.remove(bind(this, &StrengthAdvanceVL::OnItemChange));
}

void StrengthAdvanceEffect::describe(Members<StrengthAdvanceEffect>& members) {
    members.inherit<Component>();
}

void StrengthAdvanceEffect::onStart() {
    // Turns the starting position into polar form around the parent's origin: (3, 4) gives a
    // radius of 5.
    const Vec3 at = object().localPosition();
    angle = std::atan2(at.y, at.x);
    r = std::sqrt(at.x * at.x + at.y * at.y);
}

void StrengthAdvanceEffect::onUpdate() {
    if (cycle <= cycles) {
        const float t = cycle;
        cycle = t + 1;
        // The turn per frame grows evenly from per_angle at t = 0 to three times that at t = 90,
        // so the object spins faster as it nears the centre.
        angle -= per_angle * (2 * t / cycles + 1);
        // The root makes the approach quick at first and slow later: at t = 10 the root of 10/90
        // is 1/3, leaving two thirds of the radius, and at t = 90 nothing is left.
        const float k = std::sqrt(t / cycles);
        const float distance = r - r * k;
        object().setLocalPosition({distance * std::cos(angle), distance * std::sin(angle), 0});
    }
    // Fires at about cycle 81 of 90, while the object is still moving; the remaining frames go on
    // after the call.
    if (cycle >= cycles * 0.9f && OnComplete) {
        const Callback complete = std::move(OnComplete);
        // Cleared before the call, so that later frames do not call it again and a new OnComplete
        // set by the callback is not wiped.
        OnComplete = {};
        complete();
    }
}

}  // namespace velmora
