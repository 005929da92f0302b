// The advance page of the hero screen: five items are put in one by one, and then the hero advances.

#include <fmt/format.h>

#include <algorithm>

#include "common/drops/ItemDropsView.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "heroes/RoleMercenaryPages.h"
#include "heroes/RoleMercenaryView.h"
#include "platform/base/Format.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/Growth.h"
#include "player/records/UserHeroVO.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

constexpr std::string_view kGain = "00ff43";

std::string slotName(int slot) {
    return fmt::format("Grid/slot{}", slot);
}

/// "Attack + 35.00" or "Critical chance + 0.40%".
std::string gainText(const std::string& key, const JsonData& amount) {
    // The key alone picks the pattern: whole attributes keep two decimals, the others become a
    // percentage, so 0.004 reads "0.40%".
    const std::string pattern = GetSomethingView::IsBaseAttInt(key) ? "{0} + {1:N2}" : "{0} + {1:P2}";
    return CT::FrTxtReplace(formatText(pattern, lan("atts." + key), amount.toDouble()));
}

}  // namespace

// Falls back on an untrained record of the shown row when the player has no such hero, so its
// first slots can still be displayed. An absent result means that there is no further grade, and
// the callers test for that first.
JsonData HeroAdvancePage::slotsOfNextGrade() const {
    const std::shared_ptr<UserHeroVO> hero = screen().hero() ? screen().hero() : untrained(screen().row());
    return hero->GetRune(hero->evolveLv + 1);
}

// Gives one line for each attribute of the slot, without a line break at the end, as the text is
// set inside colour tags. The result is empty when there is no next grade or no such slot.
std::string HeroAdvancePage::GetAdvancedStr(int index_adv) const {
    const JsonData slots = slotsOfNextGrade();
    if (slots.isAbsent() || index_adv >= slots.Count()) return "";
    std::string lines;
    for (const auto& [key, amount] : slots[index_adv]["att"].members())
        lines += gainText(key, amount) + "\n";
    while (lines.ends_with('\n'))
        lines.pop_back();
    return lines;
}

// Reads the slots of the grade after the current one, so it suits a slot just filled; once the
// hero has advanced, the same index would name a slot of the following grade.
void HeroAdvancePage::AdvanceChangeEff(int index_adv) {
    const JsonData slots = slotsOfNextGrade();
    if (slots.isAbsent() || index_adv >= slots.Count()) return;
    for (const auto& [key, amount] : slots[index_adv]["att"].members())
        screen().FlyEff(gainText(key, amount), 0);
}

// Redraws the whole page from the hero's present state. It runs again after each successful
// request, so every branch has to undo what an earlier draw left on a slot.
void HeroAdvancePage::Toggle2() {
    const std::shared_ptr<UserHeroVO>& hero = screen().hero();
    onClick("btn_advance_tips",
            [] { MessageBox::showMessage(tables().findConstant("advanceTips").value_or(""), MessageBox::kOk); });
    onClick("btn_advance", &HeroAdvancePage::OnAdvance);
    const std::vector<int> used = hero ? hero->advanceUsed() : std::vector<int>();
    // Both tests are needed: {1, 1} has no zero but is too short, and {1, 1, 1, 0, 1} has the
    // length but an empty slot.
    const bool isFull = hero && std::ranges::count(used, 0) == 0 && used.size() == growth::kRunesPerEvolveGrade;
    show("btn_advance", isFull);
    caption("btn_advance").setText(lan("UI_strength_advance_2_v"));
    // With the grid hidden only the buttons are brought up to date.
    if (!object("Grid").isActive()) return;

    const JsonData slots = slotsOfNextGrade();
    if (slots.isAbsent()) {
        for (int slot = 0; slot < growth::kRunesPerEvolveGrade; ++slot) {
            label(slotName(slot) + "/label_num").setText(lan("UI_limit_max"));
            hide(slotName(slot) + "/ItemPrefab");
            hide(slotName(slot) + "/sprite_effect");
            hide(slotName(slot) + "/not_enough");
        }
        return;
    }
    // Bounded by both counts, so neither a missing entry nor a missing slot object is reached.
    for (int slot = 0; slot < std::min(slots.Count(), growth::kRunesPerEvolveGrade); ++slot) {
        const JsonData entry = slots[slot];
        const int item = entry["id"].toInt(), needed = entry["num"].toInt();
        const std::string name = slotName(slot);
        ItemRender& icon = component<ItemRender>(name + "/ItemPrefab");
        icon.initWithVO(ItemVO{.id = item, .count = needed});
        icon.SetLabel(std::to_string(needed));
        show(name + "/ItemPrefab");
        Button& tap = icon.object().getOrAdd<Button>();
        // The icon's button is reused from draw to draw. Without this a slot that has been filled
        // would keep its old tap.
        tap.onClick.clear();

        // `used` is empty without a hero and may be shorter than the slots, so the length is
        // tested before the entry. A filled slot shows only its gain and takes no tap.
        if (slot < std::ssize(used) && used[std::size_t(slot)] != 0) {
            hide(name + "/not_enough");
            hide(name + "/sprite_effect");
            label(name + "/label_num").setText(fmt::format("[{0}]{1}[-]", kGain, GetAdvancedStr(slot)));
            continue;
        }
        const int held = UserModel::instance().GetItemsCount(item);
        // The arguments are not in reading order: {2} is the item's name and {3} the gain. Holding
        // 3 of 5 puts "(3/5)" after the name, with the gain in green on the next line.
        label(name + "/label_num")
            .setText(formatText("{2} ({0}/{1})\n[{4}]{3}[-]", held, needed, icon.itemName, GetAdvancedStr(slot),
                                std::string(kGain)));
        // Holding exactly the needed number is enough. A short slot's tap shows where the item
        // drops; otherwise the tap puts the item in, provided that the player has the hero.
        const bool isShort = held < needed;
        show(name + "/not_enough", isShort);
        show(name + "/sprite_effect", !isShort);
        if (isShort) {
            tap.onClick = [item, needed, held] {
                ItemDropsView::ShowDrops(ItemVO{.id = item, .count = needed, .total = held});
            };
        } else if (hero) {
            tap.onClick = bind(this, [this, slot, type = hero->heroType] {
                // Slots count from 0 here but from 1 in the request. In the reply UpdateHeroVo
                // runs first, because AdvanceChangeEff and Toggle2 both read screen().hero().
                RoleMercenaryModel::instance().ComposeRune(type, slot + 1, bind(this, [this, slot] {
                                                               RoleMercenaryView& view = screen();
                                                               view.UpdateHeroVo();
                                                               AdvanceChangeEff(slot);
                                                               view.UpdateBaseAtt();
                                                               view.UpdateRoleInfo();
                                                               Toggle2();
                                                           }));
            });
        }
    }
}

// Repeats the test behind the button's visibility, so that no request is sent without a hero or
// with a slot still empty.
void HeroAdvancePage::OnAdvance() {
    const std::shared_ptr<UserHeroVO>& hero = screen().hero();
    if (!hero) return;
    const std::vector<int> used = hero->advanceUsed();
    if (used.size() != growth::kRunesPerEvolveGrade || std::ranges::count(used, 0) > 0) return;
    // As after filling a slot, the view's record is updated before anything is drawn from it.
    // Toggle2 comes last and lays out the slots for the grade that the hero then has.
    RoleMercenaryModel::instance().DoEvolve(hero->heroType, bind(this, [this] {
                                                RoleMercenaryView& view = screen();
                                                view.UpdateHeroVo();
                                                view.ShowDiffAtt(Reward::HeroAdvance);
                                                view.UpdateRoleInfo();
                                                view.UpdateBaseAtt();
                                                Toggle2();
                                            }));
}

}  // namespace velmora
