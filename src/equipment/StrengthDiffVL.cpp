/*
 * Shows one piece and keeps its picture, bar and advance preview in step with the chosen page.
 * `Init` wires the buttons and the strengthening panel, and subscribes to the equipment check,
 * which redraws the worn pieces whenever it completes. Tapping a body part replaces `_data` and
 * starts the panel again with the new piece. The colour buttons write to a filter held in
 * `StrengthModel`, so the choice outlives this view.
 */
#include "equipment/StrengthDiffVL.h"

#include <fmt/format.h>

#include "common/items/ItemRender.h"
#include "equipment/EquipExpBar.h"
#include "equipment/StrengthAdvanceVL.h"
#include "equipment/StrengthCheckUtil.h"
#include "equipment/StrengthController.h"
#include "equipment/StrengthModel.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeDelayUtil.h"
#include "lineup/pickers/SelectStrength.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr int kLitFrames = 25;
// A filter button stands for a bit by its position: 1, 2, 4, 8 and so on. The fourth carries 16
// along with its own 8.
constexpr int kFourthButton = 8, kItsPartner = 16;

// A slot that holds 0 is empty. An id that is not among the held pieces gives null as well, so
// callers must test the result.
std::shared_ptr<UserEquipVO> wornAt(int pos) {
    const int id = UserModel::instance().mainRole().GetBodySlot(pos);
    for (const auto& piece : UserModel::instance().userEquips)
        if (piece->id == id && id != 0) return piece;
    return nullptr;
}

}  // namespace

VELMORA_COMPONENT(StrengthDiffVL);

void StrengthDiffVL::Init(std::shared_ptr<UserEquipVO> data, int type) {
    _data = std::move(data);
    openType = type;
    onClick("btn_return", &StrengthDiffVL::BtnReturnHandler);
    label("btn_return/label_btn").setText(lan("UI_common_btn_0"));
    // `destroy` removes this same binding; the two must stay alike, or a closed view would still
    // be called after a check.
    StrengthCheckUtil::instance().CheckComplete.add(bind(this, &StrengthDiffVL::UpdateEquipStrenth));
    isPlayEffing = false;
    _savl = &component<StrengthAdvanceVL>("advance");
    _savl->Init(_data);
    UpdateEquipStrenth();
    TouchXChangeData();
    InitFilterEquip();
}

void StrengthDiffVL::destroy() {
    StrengthCheckUtil::instance().CheckComplete.remove(bind(this, &StrengthDiffVL::UpdateEquipStrenth));
    MessageText::msgQueue.clear();
}

void StrengthDiffVL::UpdateAttribute(int page) {
    curr_selected_page = page;
    if (page == 0) {
        show("process");
        show("filter");
        hide("advance_bg");
        hide("sprite_effect_bg");
        UpdateExp();
    } else if (page == 1) {
        show("advance_bg");
        hide("process");
        hide("filter");
        hide("sprite_effect_bg");
        UpdateAdvanceBg();
    } else {
        // Any other page refreshes the advance texts but leaves the panels shown or hidden as the
        // previous page had them.
        UpdateAdvanceBg();
    }
    if (_data) {
        component<ItemRender>("piece_icon").initWithVO(_data);
        label("label_piece").setText(_data->name());
    }
}

void StrengthDiffVL::UpdateExp() {
    if (!_data) return;
    const UserEquipVO& piece = *_data;
    label("process/label_p2").setText(lan("UI_role_level", piece.level));
    // The bar counts the experience of the materials chosen so far, so it previews the result
    // before anything is sent.
    const EquipExpBar bar = EquipExpBar::of(piece, SelectStrength::GetAddExp());
    label("process/label_p").setText(bar.progressText());
    bar.paint(sprite("process/p_green"), slider("process/p_blue"));
}

void StrengthDiffVL::UpdateAdvanceBg() {
    if (!_data) return;
    const auto row = _data->config();
    const std::vector<std::string> stages =
        row->evolveCS.empty() ? std::vector<std::string>{} : text::split(row->evolveCS, ',');
    const int now = _data->evolveLevel;
    int after = now;
    // With three stages, a piece at +1 previews +2, while one at +3 has no stage left and shows +3
    // on both sides.
    if (stages.empty() || now >= std::ssize(stages)) {
        label("advance_bg/label_adv_desc").setText(lan("UI_advance_1"));
    } else {
        label("advance_bg/label_adv_desc").setText(lan("UI_strength_limit_up"));
        after = std::min(now + 1, int(stages.size()) - 1);
    }
    label("advance_bg/tex_before").setText(fmt::format("+{}", now));
    label("advance_bg/tex_after").setText(fmt::format("+{}", after));
}

void StrengthDiffVL::UpdateEquipStrenth() {
    const std::vector<SceneObject*> icons = object("advance_grid").children();
    // Icons and body parts are paired by index, and the shorter of the two lists ends the loop.
    for (std::size_t i = 0; i < icons.size() && i < StrengthModel::iterArr.size(); ++i) {
        const auto piece = wornAt(StrengthModel::iterArr[i]);
        ItemRender& icon = icons[i]->require<ItemRender>();
        if (piece) {
            icon.initWithVO(piece);
        } else {
            // A blank item replaces whatever the icon showed before, so a piece that was taken off
            // does not linger.
            icon.initWithVO(Goods());
        }
    }
}

void StrengthDiffVL::TouchXChangeData() {
    const std::vector<SceneObject*> icons = object("advance_grid").children();
    for (std::size_t i = 0; i < icons.size() && i < StrengthModel::iterArr.size(); ++i) {
        Button& button = icons[i]->getOrAdd<Button>();
        // Cleared first, so that calling this again does not leave two handlers on one button.
        button.onClick.clear();
        button.onClick.add(bind(this, [this, i] {
            // An empty body part has nothing to show.
            const auto piece = wornAt(StrengthModel::iterArr[i]);
            if (!piece) return;
            _data = piece;
            _savl->Init(_data);
            select(i);
        }));
        // Marks the opened piece at once if the main character wears it. A piece worn by nobody,
        // or by another role, leaves the marker untouched.
        if (_data && UserModel::instance().mainRole().GetBodySlot(StrengthModel::iterArr[i]) == _data->id) select(i);
    }
}

void StrengthDiffVL::select(std::size_t child) {
    const Vec3 grid = object("advance_grid").localPosition();
    const Vec3 at = object("advance_grid").children().at(child)->localPosition();
    // The marker is placed by the grid's position plus the icon's own, because an icon's local
    // position is measured from the grid.
    object("ad_selected").setLocalPosition({grid.x + at.x, grid.y + at.y, grid.z + at.z});
    show("ad_selected");
}

void StrengthDiffVL::InitFilterEquip() {
    const std::vector<SceneObject*> buttons = object("filter").children();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int bit = 1 << i;
        SceneObject& mark = findNamed(*buttons[i], "sprite_mark");
        // The mark is set from the shared filter, so it shows what was chosen when the view was
        // last open.
        mark.setActive((StrengthModel::filterColor & bit) != 0);
        Button& button = findNamed(*buttons[i], "btn_color").require<Button>();
        button.onClick.clear();
        button.onClick.add(bind(this, [bit, &mark] {
            // The button's own bit decides on or off, and the partner follows. From a filter of 5,
            // the fourth button gives 5 | 24 = 29, and a second press gives 5 again.
            const int bits = bit == kFourthButton ? bit | kItsPartner : bit;
            const bool on = (StrengthModel::filterColor & bit) == 0;
            StrengthModel::filterColor = on ? StrengthModel::filterColor | bits : StrengthModel::filterColor & ~bits;
            mark.setActive(on);
        }));
    }
}

void StrengthDiffVL::PlayLightBackground() {
    constexpr std::string_view kLights[] = {"Textures/UI/guangxiao02", "Textures/UI/guangxiao"};
    Picture& light = picture("sprite_effect");
    light.setImage(ResUtil::getUITexture(
        curr_selected_page >= 0 && curr_selected_page < 2 ? kLights[curr_selected_page] : "Textures/UI/guangxiao04"));
    // Starts invisible, so the new picture does not flash at full strength before the tween takes
    // over.
    light.setAlpha(0);
    TweenAlpha& tween = component<TweenAlpha>("sprite_effect");
    tween.setEnabled(true);
    tween.onFinished.clear();
    tween.onFinished.add(bind(this, [this] {
        TweenAlpha& flared = component<TweenAlpha>("sprite_effect");
        // Cleared before the tween runs backwards, or the end of the fading could start another
        // wait and another fade.
        flared.onFinished.clear();
        // It stays lit for about 25 frames, and then dies down.
        TimeDelayUtil::instance().delaySeconds(
            kLitFrames * Time::delta(), bind(this, [this] { component<TweenAlpha>("sprite_effect").playReverse(); }));
    }));
    tween.playForward();
}

void StrengthDiffVL::BtnReturnHandler() {
    // Not forced, so the player goes back to where the view was opened from.
    StrengthController::instance().HideDiffView(false);
}

}  // namespace velmora
