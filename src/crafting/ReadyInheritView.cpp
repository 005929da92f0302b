/*
 * Shows a receiving piece beside a donor and passes one of the donor's attribute lists, base or
 * random, to the receiver. Init sets up the receiver, _source_vo, while the donor is set through
 * the public _reset_vo and drawn by UpdateRender. OnOpenSelect lets the player pick the list, kept
 * in baseOrRandom and isBaseAtt, and OnHideSelect redraws the page for that choice. Then inherit
 * sends the request, and inherited writes the answer into the receiver and clears the donor.
 */
#include "crafting/ReadyInheritView.h"

#include <fmt/format.h>

#include "common/tooltips/Tooltips.h"
#include "crafting/ReadyResetView.h"
#include "crafting/ResetEquipController.h"
#include "crafting/ResetEquipModel.h"
#include "crafting/ResetEquipView.h"
#include "crafting/TraitChoice.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

const char* const kRandomColour = "8484ff";

// A coloured line is wrapped in label markup and gets a bullet: key Power with value 12 and colour
// 8484ff reads "[8484ff]•Power : 12[-]".
std::string rowText(const NoZero& line) {
    return line.color.empty() ? fmt::format("{} : {}", line.key, line.value())
                              : fmt::format("[{}]•{} : {}[-]", line.color, line.key, line.value());
}

int held(int id) {
    return UserModel::instance().GetItemsCount(id);
}

std::string strOf(int id) {
    const Row<config_item> row = tables().itemDic.find(id);
    return row ? row->str() : "";
}

// Serves both slots. A null piece empties the icon and frame, which is how the donor slot looks at
// first and again after an inheritance.
void showPiece(const View& view, std::string_view button, const std::shared_ptr<UserEquipVO>& piece) {
    SceneObject& root = view.object(button);
    // The picker's plus shows only while no donor is chosen.
    if (SceneObject* plus = root.find("plus")) plus->setActive(!piece);
    Picture& icon = findNamed(root, "Texture_icon").require<Picture>();
    Sprite& frame = findNamed(root, "Sprite_frame").require<Sprite>();
    if (!piece) {
        icon.setImage(nullptr);
        frame.setSprite("");
        return;
    }
    const Row<config_equip> cfg = piece->config();
    icon.setImage(ResUtil::getIconTexture(cfg->icon));
    // Frame names count from 0 while levels here count from 1, so a piece of lv 3 uses
    // itemFrame_2.
    frame.setSprite(fmt::format("itemFrame_{}", cfg->lv - 1));
}

}  // namespace

VELMORA_COMPONENT(ReadyInheritView);

// The limit counts UTF-16 units, not bytes, so a Chinese character that takes three bytes in UTF-8
// counts as one and is not cut in half.
std::string ReadyInheritView::prefixOf(const std::string& text) {
    // A shorter text is taken whole.
    return text::utf16Length(text) <= kPrefixUnits ? text : text::utf16Substring(text, 0, kPrefixUnits);
}

void ReadyInheritView::Init(std::shared_ptr<UserEquipVO> uevo) {
    _source_vo = std::move(uevo);
    // A weapon passes its random list: OnOpenSelect hides the base toggle for it and inherit
    // forces kRandom.
    isWeapon = _source_vo->config()->type == 7;
    hide("Select");
    UI_equip_reset_1 = lan("UI_equip_reset_1");
    str_pre = prefixOf(UI_equip_reset_1);
    label("Label_title").setText(lan("UI_inherit_title"));
    label("Select/Label_count").setText("");
    onClick("btn_close", &ReadyInheritView::closePage);
    label("btn_saveInherit/label_btn").setText(lan("UI_inherit_equip"));
    onClick("btn_saveInherit", &ReadyInheritView::inherit);
    onClick("btn_switch", [this] {
        Tooltips::ShowTips(object("btn_switch"), strOf(ResetEquipModel::ITEM_ID_58), TipsDirection::Above);
    });
    onClick("btn_select", &ReadyInheritView::OnOpenSelect);
    showPiece(*this, "btn_addBase", _source_vo);
    onClick("btn_addBase", [] { MessageText::AddMessageText(lan("UI_equip_reset_15")); });
    showPiece(*this, "btn_addNeed", nullptr);
    // The picker receives the receiving piece, not the donor.
    onClick("btn_addNeed", [this] { ResetEquipController::instance().ShowSelectedMaterial(_source_vo); });
    label("Label_currentInfo").setText("[FFC800]" + lan("UI_equip_reset_3"));
    label("Label_resetInfo").setText("[FFC800]" + lan("UI_equip_reset_12"));
    label("Label_notice").setText(lan("UI_inherit_notice"));
    hide("Label_notice");
    hide("Sprite_jiantou");
    showConsume();
    RenderList(_source_vo, true);
    hide("Grid_b");
}

// The 1 is the amount needed and the number after the slash the amount held, so three held items
// end the line in "1/3". It is drawn again after an inheritance because the held count may have
// changed.
void ReadyInheritView::showConsume() {
    label("Label_consume").setText(str_pre + "1/" + std::to_string(held(ResetEquipModel::ITEM_ID_58)));
}

// Fills the six rows of one grid with the list that baseOrRandom selects. Lines beyond the sixth
// are dropped, and a null piece hides the whole grid, which is how the donor side disappears.
void ReadyInheritView::RenderList(const std::shared_ptr<UserEquipVO>& piece, bool isLeft) {
    const std::string grid = isLeft ? "Grid_a" : "Grid_b";
    if (!piece) {
        hide(grid);
        return;
    }
    show(grid);
    int row = 0;
    if (baseOrRandom == ResetEquipModel::kBase) {
        for (const NoZero& line : piece->getBaseAtts())
            if (row < kRows) SetRender(grid, row++, &line, "");
    } else {
        // The line is taken by value because its colour is changed for display; the piece's own
        // data must not pick that up.
        for (NoZero line : piece->getRandomAtts()) {
            if (row >= kRows) break;
            line.color = kRandomColour;
            SetRender(grid, row++, &line, pictureOfTag(UserEquipVO::GetRandomScore(line, *piece)));
        }
    }
    // Rows are reused between calls, so those left over must be hidden or they would show an
    // earlier list. With four lines, rows 4 and 5 are hidden.
    for (; row < kRows; ++row)
        SetRender(grid, row, nullptr, "");
    // The layout comes last, when the active state of each row is settled.
    object(grid).require<Grid>().reposition();
}

void ReadyInheritView::SetRender(std::string_view grid, int row, const NoZero* line, const std::string& score) {
    SceneObject& cell = object(fmt::format("{}/row{}", grid, row));
    if (!line) {
        cell.setActive(false);
        return;
    }
    findNamed(cell, "Label_currentInfoDes").require<Label>().setText(rowText(*line));
    SceneObject& mark = findNamed(cell, "sprite_score");
    // An empty score hides the mark. Base lines pass one on purpose, and pictureOfTag returns one
    // for a tag that is not a picture.
    mark.setActive(!score.empty());
    if (!score.empty()) mark.require<Sprite>().setSprite(score);
    cell.setActive(true);
}

// Call this after _reset_vo changes, to a donor or to null. It ends in OnHideSelect, so the choice
// panel closes and the heading and notice are brought in line as well.
void ReadyInheritView::UpdateRender() {
    showPiece(*this, "btn_addNeed", _reset_vo);
    RenderList(_source_vo, true);
    RenderList(_reset_vo, false);
    OnHideSelect();
}

// Runs when the choice panel closes and also from UpdateRender, so it must work without a donor:
// RenderList then hides Grid_b and UpdateNotice hides the notice and the arrow.
void ReadyInheritView::OnHideSelect() {
    if (_reset_vo) showCount(false);
    hide("Select");
    if (_reset_vo) showPiece(*this, "btn_addNeed", _reset_vo);
    // Any cd763c colour code in the random text becomes FFC800, the colour that Init gives to both
    // list headings.
    label("Label_currentInfo")
        .setText(baseOrRandom == ResetEquipModel::kBase ? lan("UI_tips_1")
                                                        : text::replaceAll(lan("UI_tips_2"), "cd763c", "FFC800"));
    RenderList(_source_vo, true);
    RenderList(_reset_vo, false);
    UpdateNotice();
}

void ReadyInheritView::UpdateNotice() {
    if (!_reset_vo) {
        hide("Label_notice");
        hide("Sprite_jiantou");
        return;
    }
    show("Sprite_jiantou");
    // The notice appears when the random list is to be passed on and the receiver would end up
    // with fewer lines, for example a donor with two random lines and a receiver with four. Equal
    // counts show nothing.
    show("Label_notice", !isBaseAtt && _reset_vo->getRandomAtts().size() < _source_vo->getRandomAtts().size());
}

void ReadyInheritView::inherit() {
    if (!_reset_vo) return MessageText::AddMessageText(lan("UI_equip_reset_21"));
    // Set just before the request, because the weapon's list must be right even if the choice
    // panel was never opened.
    if (isWeapon) baseOrRandom = ResetEquipModel::kRandom;
    ResetEquipModel::instance().InheritAtta(_source_vo->id, _reset_vo->id, baseOrRandom,
                                            bind(this, &ReadyInheritView::inherited));
}

// The donor is dropped first, so that UpdateRender finds null and empties its slot and grid. Only
// the list that was passed on is replaced; the receiver's other list stays as it was. The new text
// must be stored before UpdateRender, which reads the lines back from the piece.
void ReadyInheritView::inherited(const JsonData& data) {
    _reset_vo = nullptr;
    if (baseOrRandom == ResetEquipModel::kBase)
        _source_vo->baseAtt = data["baseAtt"].toText();
    else
        _source_vo->randomAtt = data["randomAtt"].toText();
    UpdateRender();
    showConsume();
    hide("Label_notice");
    ResetEquipController::instance().UpdateResetItem();
    ResetEquipController::instance().UpdateDes();
    MessageText::AddMessageText(lan("UI_equip_reset_18"));
    hide("Sprite_jiantou");
}

// Needs a donor, since the toggles and the count depend on its lists. The two callbacks run when
// the panel closes and when a toggle is chosen; the second keeps isBaseAtt and baseOrRandom in
// step.
void ReadyInheritView::OnOpenSelect() {
    if (!_reset_vo) return MessageText::AddMessageText(lan("UI_equip_reset_21"));
    auto [base, random] = openTraitChoice(
        *this, "UI_equip_reset_17", "UI_equip_reset_19", "UI_equip_reset_20", [this] { OnHideSelect(); },
        [this](bool baseTraits) {
            isBaseAtt = baseTraits;
            baseOrRandom = baseTraits ? ResetEquipModel::kBase : ResetEquipModel::kRandom;
            showCount(baseTraits);
        });
    show("tog_random");
    if (isWeapon) {
        isBaseAtt = false;
        random.setValue(true);
        hide("tog_base");
        showCount(false);
    } else {
        show("tog_base");
        isBaseAtt = base.value();
        showCount(isBaseAtt);
    }
    // A list without entries is stored either as an empty text or as "[]", so both are tested.
    // This check comes last because it overrides the choice made above: a donor without random
    // lines can offer its base list only.
    if (_reset_vo->randomAtt.empty() || _reset_vo->randomAtt == "[]") {
        isBaseAtt = true;
        base.setValue(true);
        hide("tog_random");
        showCount(true);
    }
}

// Writes the donor's line count and an item name into the text. For the base list the name is that
// of item 54 while at least one is held, otherwise item 58; the random list names item 58 in
// either case.
void ReadyInheritView::showCount(bool base) {
    if (!_reset_vo) return;
    if (base) {
        const int seal =
            held(ResetEquipModel::ITEM_ID_54) > 0 ? ResetEquipModel::ITEM_ID_54 : ResetEquipModel::ITEM_ID_58;
        label("Select/Label_count")
            .setText(formatText(UI_equip_reset_1, int(_reset_vo->getBaseAtts().size()), strOf(seal)));
    } else {
        label("Select/Label_count")
            .setText(formatText(UI_equip_reset_1, int(_reset_vo->getRandomAtts().size()),
                                strOf(ResetEquipModel::ITEM_ID_58)));
    }
}

// The type is read from _source_vo for the refresh before the controller hides this page.
void ReadyInheritView::closePage() {
    ResetEquipController::instance().RefreshView(_source_vo->config()->type);
    ResetEquipController::instance().HideReadyInherit();
}

}  // namespace velmora
