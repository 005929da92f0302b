// The break-through page of the hero screen.

#include <fmt/format.h>

#include <algorithm>

#include "battle/core/model/FightRoleModel.h"
#include "common/items/ItemRender.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleMercenaryPages.h"
#include "heroes/RoleMercenaryView.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

// Matches the icon objects item0 to item3; needs past the fourth get no icon and do not enter
// need_dict.
constexpr int kMostMaterials = 4;
constexpr int kRows = 6;
// The numbers are part of the object names, "Grid/row0" to "Grid/row5". The title row has no value
// labels or arrow, so loops over values start at kLevelCap.
enum Row { kTitle = 0, kLevelCap = 1, kLevel = 2, kHealth = 3, kAttack = 4, kDefence = 5 };
constexpr std::string_view kGain = "00ff43", kLoss = "f00000";

std::string rowName(int row) {
    return fmt::format("Grid/row{}", row);
}

}  // namespace

// Rebuilds the whole page from the hero's present break-through count. A hero at 2 looks for the
// step whose "lv" is 3; if there is none, jd_next stays absent and the page takes its maxed-out
// form. A hero not owned is shown through an untrained record, which OnBreakThrough does not
// accept.
void HeroBreakThroughPage::Toggle6() {
    RoleMercenaryView& view = screen();
    const std::shared_ptr<UserHeroVO> hero = view.hero() ? view.hero() : untrained(view.row());
    // OnBreakThrough reads both members later, so a shortage or step left from the last hero must
    // not survive.
    need_dict.clear();
    jd_next = JsonData();
    for (const JsonData& step : view.row().breakThrough_Json().elements())
        if (step["lv"].toInt() == hero->breakThrough + 1) jd_next = step;
    // The next step may need fewer items than the last one did, so all the icons go and the used
    // ones come back below.
    for (int k = 0; k < kMostMaterials; ++k)
        hide(fmt::format("Grid_item4/item{}", k));

    const std::string title = lan("UI_role_mercenary_page_6");
    const bool hasNext = jd_next.isPresent();
    for (int row = kLevelCap; row < kRows; ++row)
        show(rowName(row) + "/arrow", hasNext);
    if (!hasNext) {
        for (int row = kLevelCap; row < kRows; ++row) {
            label(rowName(row)).setText("");
            label(rowName(row) + "/label_att_value1").setText("");
            label(rowName(row) + "/label_att_value1 (1)").setText("");
        }
        hide("btn_tupo");
        hide("btn_tupo/sprite_flag");
        label("label_material").setText("");
        label(rowName(kTitle)).setText(fmt::format("[b]{} +{}", title, lan("UI_limit_max")));
        return;
    }

    show("btn_tupo");
    label(rowName(kTitle)).setText(fmt::format("[b]{} +{}", title, jd_next["lv"].toInt()));
    const JsonData needs = jd_next["need"];
    // Shifts the grid left by 33 for each item to keep the row centred: one item puts x at -11,
    // four put it at -110. The height stays.
    object("Grid_item4").setLocalPosition({float(22 - 33 * needs.Count()), object("Grid_item4").localPosition().y, 0});
    for (int k = 0; k < std::min(needs.Count(), kMostMaterials); ++k) {
        const int item = needs[k]["itemId"].toInt(), needed = needs[k]["count"].toInt();
        const int held = UserModel::instance().GetItemsCount(item);
        ItemRender& icon = component<ItemRender>(fmt::format("Grid_item4/item{}", k));
        icon.initWithVO(ItemVO{.id = item, .count = needed, .total = held});
        if (held < needed) {
            icon.SetLabel(fmt::format("[ff0000]{0}/{1}[-]", held, needed));
            // Keeps the shortfall, not the need: 3 held of 10 stores 7 and shows a red 3/10.
            need_dict.set(item, needed - held);
            icon.AddItemDropPath(ItemVO{.id = item, .count = needed, .total = held});
        } else {
            icon.SetLabel(fmt::format("{0}/{1}", held, needed));
            icon.AddEquipTips();
        }
        show(fmt::format("Grid_item4/item{}", k));
    }
    grid("Grid_item4").reposition();

    label("label_material").setText(lan("UI_role_mercenary_page_6_item"));
    // Must run before Effect6, as it does in the success callback; the other way round would
    // switch the burst off as it starts.
    hide("effect");
    caption("btn_tupo").setText("[size=20]" + title);
    onClick("btn_tupo", &HeroBreakThroughPage::OnBreakThrough);
    previewValues(*hero);
}

// Works out a second fighter from a copy of the record, so the hero on screen keeps its level
// while the next values are shown.
void HeroBreakThroughPage::previewValues(const UserHeroVO& hero) {
    RoleMercenaryView& view = screen();
    // The fighter as it will be: one break-through more, and back at level 1.
    const std::shared_ptr<UserHeroVO> after = std::make_shared<UserHeroVO>(hero);
    after->breakThrough = hero.breakThrough + 1;
    after->lv = 1;
    FightRoleModel preview;
    preview.initHero(after);
    const FightRoleModel& now = view.fighter();

    // The label with the "(1)" suffix holds the current value, and the one without it the next.
    const auto fill = [this](int row, const std::string& name, const std::string& current, const std::string& next) {
        label(rowName(row)).setText("[b]" + name);
        label(rowName(row) + "/label_att_value1 (1)").setText(current);
        label(rowName(row) + "/label_att_value1").setText(next);
    };
    const auto worse = [](double value) { return fmt::format("[{0}]{1}[-]", kLoss, roundToInt(value)); };
    fill(kHealth, lan("atts.hpMaxV"), std::to_string(roundToInt(now.hpMax())), worse(preview.hpMax()));
    fill(kAttack, lan("atts.atkV"), std::to_string(roundToInt(now.finalAtk())), worse(preview.finalAtk()));
    fill(kDefence, lan("atts.defenceV"), std::to_string(roundToInt(now.defence())), worse(preview.defence()));

    // Caps are indexed by break-through count. With 7 caps, a hero at 5 previews index 6; a hero
    // at 6 has no further cap and stays on index 6 instead of reading past the end.
    const bool hasNextCap = hero.breakThrough + 1 < view.levelCapCount();
    const int nextCap = view.levelCap(hasNextCap ? hero.breakThrough + 1 : view.levelCapCount() - 1);
    fill(kLevelCap, lan("UI_max_level"), std::to_string(view.levelCap(hero.breakThrough)),
         fmt::format("[{0}]{1}[-]", kGain, nextCap));
    fill(kLevel, lan("UI_group_2"), std::to_string(hero.lv), fmt::format("[{0}]1[-]", kLoss));
}

void HeroBreakThroughPage::OnBreakThrough() {
    RoleMercenaryView& view = screen();
    const std::shared_ptr<UserHeroVO>& hero = view.hero();
    // The button works on an owned hero with a step left; Toggle6 must have set jd_next for this
    // same hero.
    if (!hero || jd_next.isAbsent()) return;
    // Without the materials it is hopeless only once level and grade are met; else the server says what is missing.
    if (!need_dict.empty() && hero->evolveLv >= jd_next["limit"].toInt() &&
        hero->lv >= view.levelCap(hero->breakThrough)) {
        MessageBox::showMessage(lan("UI_not_enough_mats"), MessageBox::kClose);
        return;
    }
    RoleMercenaryModel::instance().BreakThrough(
        hero->heroType, bind(this, [this] {
            // The order matters: the hero's record is renewed first, then what is worked out from
            // it, and then Toggle6 moves on to the following step and compares against the
            // screen's fighter.
            RoleMercenaryView& shown = screen();
            shown.UpdateHeroVo();
            shown.UpdateBaseAtt();
            shown.UpdateRoleInfo();
            Toggle6();
            MessageText::AddMessageText(lan("UI_role_mercenary_page_6_success"));
            Effect6();
            // The level-up page keeps its own copies of the level, experience and cap, which are
            // out of date after a break-through, so it is built again too.
            shown.object("p1").getOrAdd<HeroLevelUpPage>().Toggle1();
        }));
}

// Plays the child bursts one after another. Each waits its sibling index times test_v: at 0.1,
// child 3 starts after 0.3. Child 0 is left alone.
void HeroBreakThroughPage::Effect6() {
    SceneObject& effect = object("effect");
    effect.setActive(true);
    for (SceneObject* burst : effect.children()) {
        const int k = burst->siblingIndex();
        if (k == 0) continue;
        // The burst may be gone by the time the delay or the tween ends, so both callbacks hold a
        // Ref and test it.
        after(float(k) * screen().test_v, [burst = Ref<SceneObject>(burst)] {
            if (!burst) return;
            TweenScale* grow = burst->get<TweenScale>();
            if (!grow) return;
            // Set before the restart, so that this run of the tween already switches its burst off
            // at the end.
            grow->onFinished = [burst] {
                if (burst) burst->setActive(false);
            };
            burst->setActive(true);
            grow->restart();
        });
    }
}

}  // namespace velmora
