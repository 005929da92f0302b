/*
 * Draws one rune slot and handles its clicks, either inside the rune panel or as a read-only cell
 * of a details panel. InitData stores the rune and position, draws them through InitBaseInfo and
 * may start the equip and set effects. In the rune panel a click changes the shared cur_select_Pos
 * and has RuneView redraw both its sides; in a details panel it only opens a tooltip.
 */
#include "runes/SonItemPlayerRuneSlot.h"

#include "common/RuneIcon.h"
#include "common/tooltips/TooltipsRune.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/records/RuneTexts.h"
#include "runes/RuneView.h"

namespace velmora {
namespace {

constexpr float kEquipRise = 0.35f, kEquipFade = 0.2f, kFirstAlpha = 0.2f;
constexpr float kSetDelay = 0.75f, kSetPlay = 0.75f;
constexpr float kSetScale = 1.6f;
constexpr Vec2 kSlotGlyph{64, 64};

std::string withoutTrailingBreaks(std::string text) {
    while (text.ends_with('\n'))
        text.pop_back();
    return text;
}

}  // namespace

VELMORA_COMPONENT(SonItemPlayerRuneSlot);

void SonItemPlayerRuneSlot::InitData(std::shared_ptr<RuneVO> data, int runeeffect_type, bool isDetailsPanel) {
    isShowDetails = isDetailsPanel;
    // Object names count from 1, so the slot named "3" has position 2. It is set before
    // InitBaseInfo, which compares it with the chosen position.
    m_Pos = parseInt(object().name()) - 1;
    onClick("btn", &SonItemPlayerRuneSlot::OnRuneClick);
    rune_vo = std::move(data);
    InitBaseInfo();
    rune_type = runeeffect_type;
    if (isShowDetails || !rune_vo) return;
    if (rune_vo->i == RuneModel::instance().equip_rune_id) playEquipEffect();
    // The equip effect ends after 0.35 + 0.2 = 0.55 seconds, so a delay of 0.75 keeps the two from
    // animating the same object at once.
    if (rune_vo->t == rune_type) after(kSetDelay, bind(this, &SonItemPlayerRuneSlot::PlaySuitEffect));
}

void SonItemPlayerRuneSlot::playEquipEffect() {
    SceneObject& effect = object("effect");
    effect.setActive(true);
    // PlaySuitEffect leaves the object enlarged to 1.6, so the scale is put back before each run.
    effect.setLocalScale(Vec3::all(1));
    effect.require<Widget>().setAlpha(kFirstAlpha);
    TweenAlpha::begin(effect, kEquipRise, 1);
    after(kEquipRise, bind(this, [this] { TweenAlpha::begin(object("effect"), kEquipFade, 0); }));
}

void SonItemPlayerRuneSlot::PlaySuitEffect() {
    SceneObject& effect = object("effect");
    effect.setActive(true);
    effect.setLocalScale(Vec3::all(1));
    effect.require<Widget>().setAlpha(1);
    TweenAlpha::begin(effect, kSetPlay, 0);
    TweenScale::begin(effect, kSetPlay, Vec3::all(kSetScale));
}

void SonItemPlayerRuneSlot::InitBaseInfo() {
    const bool hasBadge = has("sprite_flag");
    // Hidden first, so an empty slot, which skips the check below, shows no badge. Some cells have
    // no such sprite at all, hence hasBadge.
    if (hasBadge) hide("sprite_flag");
    RuneModel& model = RuneModel::instance();
    if (rune_vo) {
        bool isBadged = false;
        const int slot = rune_vo->p - 1;
        if (model._hero_Type < 1) {
            const auto& roles = UserModel::instance().userRoles;
            isBadged = !roles.empty() && model.GetRuneRed(nullptr, roles.front().get(), slot);
        } else if (model.frist_rune_red_hero == model._hero_Type) {
            // Among heroes, only the one that the model names in frist_rune_red_hero can carry
            // badges.
            const auto hero = RoleMercenaryModel::instance().hero(model._hero_Type);
            isBadged = hero && model.GetRuneRed(hero.get(), nullptr, slot);
        }
        if (hasBadge) show("sprite_flag", isBadged);
        show("Con");
        BindItemRender(object("Con"), *rune_vo, true);
        // A slot is roomier than the small icons that the binding sizes for.
        component<Widget>("icon_rune").setSize(kSlotGlyph);
    } else {
        hide("Con");
    }
    if (!isShowDetails) show("select", model.cur_select_Pos == m_Pos);
}

void SonItemPlayerRuneSlot::OnRuneClick() {
    RuneModel& model = RuneModel::instance();
    if (has("sprite_flag")) {
        hide("sprite_flag");
        model.SetRuneRed(rune_vo.get());
    }
    if (isShowDetails) {
        if (rune_vo && tables().runesDict.find(rune_vo->t))
            TooltipsRune::ShowTips(object(), rune_vo->fullName(),
                                   withoutTrailingBreaks(RunesAttToStr(rune_vo.get(), runeLine::kAll)), true);
        return;
    }
    RuneView* panel = RuneView::instance();
    if (!panel) return;
    const bool isChosen = model.cur_select_Pos == m_Pos;
    // A second click on the chosen slot releases it. The position is written before the panel
    // calls below, because all three read it to fill the detail box, mark the slots and pick the
    // free runes.
    model.cur_select_Pos = isChosen ? RuneModel::kNoSlot : m_Pos;
    panel->SetRuneDetailShow(!isChosen && rune_vo != nullptr);
    panel->InitHeroRuneInfos(true, false);
    panel->InitSuitPanel(true);
}

}  // namespace velmora
