/*
 * Shows one of two faces: a choice of target level, or the rune before and after an auto run. Both
 * lean on DialogRuneLvUp, which must be open when Init and InitStrengthRes run, as they read its
 * runes. The chosen target goes back to that dialog once this one has closed.
 */
#include "runes/DialogRuneStrength.h"

#include <algorithm>

#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/RuneModel.h"
#include "player/records/RuneTexts.h"
#include "runes/DialogRuneLvUp.h"
#include "runes/RuneController.h"

namespace velmora {
void DialogRuneStrength::Init() {
    onClick("btn_close", [] { RuneController::instance().HideRuneStrengrh(); });
    caption("Con_ChooseLv/btn_a").setKey("UI_role_mercenary_strengthen");
    onClick("Con_ChooseLv/btn_a", &DialogRuneStrength::OnStrengthClick);
    caption("Con_StrengthRes/btn_a").setKey("UI_task_label_2");
    onClick("Con_StrengthRes/btn_a", &DialogRuneStrength::OnStrengthResClick);
    runeVO = DialogRuneLvUp::instance()->runeVO;
    // Picks the first target above the rune's level: level 4 gives index 1, which is +6. The cap
    // keeps a rune at the top on the last target.
    cur_Selected = runeVO ? std::min(runeVO->l / 3, kTargets - 1) : 0;
}

void DialogRuneStrength::InitStrengthChoose() {
    show("Con_ChooseLv");
    hide("Con_StrengthRes");
    label("label_title").setKey("UI_runes_34");
    label("Con_ChooseLv/label_rune_info").setKey("UI_runes_47");
    if (!runeVO) return;
    const auto targets = object("Con_ChooseLv/Grid").children();
    for (int k = 0; k < kTargets && k < int(targets.size()); ++k) {
        SceneObject& target = *targets[std::size_t(k)];
        findNamed(target, "selected").setActive(k == cur_Selected);
        findNamed(target, "Label").require<Label>().setText("+" + std::to_string(3 * (k + 1)));
        Button& button = target.require<Button>();
        // Targets already reached cannot be chosen: at level 6, +3 and +6 are off and +9 is on.
        button.setInteractable(runeVO->l < 3 * (k + 1));
        button.onClick.clear();
        button.onClick.add(bind(this, [this, k, targets] {
            // The old mark goes off before the new one comes on, so tapping the chosen target
            // again leaves it marked.
            findNamed(*targets[std::size_t(cur_Selected)], "selected").setActive(false);
            findNamed(*targets[std::size_t(k)], "selected").setActive(true);
            cur_Selected = k;
        }));
    }
}

void DialogRuneStrength::OnStrengthClick() {
    // Turns the index back into a level: 0 gives 3, 2 gives 9.
    const int target = cur_Selected * 3 + 3;
    RuneController::instance().HideRuneStrengrh([target] {
        // Looked up again after the hiding, since the level-up dialog may be gone by then.
        if (DialogRuneLvUp* dialog = DialogRuneLvUp::instance()) dialog->RuneStrengthToTargetLv(target);
    });
}

void DialogRuneStrength::InitStrengthRes() {
    hide("Con_ChooseLv");
    show("Con_StrengthRes");
    label("label_title").setKey("UI_runes_40");
    if (auto rune = RuneModel::instance().rune(RuneModel::instance()._cur_Rune_Id)) runeVO = std::move(rune);
    // The copy taken when the auto run began. If there is none, its column is left as it is.
    const std::shared_ptr<RuneVO> before = DialogRuneLvUp::instance()->old_runeVO;
    const std::pair<std::string, std::shared_ptr<RuneVO>> columns[] = {{"Rune_Before", before}, {"Rune_After", runeVO}};
    for (const auto& [column, rune] : columns) {
        if (!rune) continue;
        component<ItemRender>(column + "/ItemPrefab").initWithVO(Goods(rune));
        if (tables().runesDict.find(rune->t)) label(column + "/label_rune_name").setText(rune->fullName());
        // Starts over for each column, so equal rows show the same attribute line before and
        // after.
        int index = 0;
        for (SceneObject* line : object(column + "/Grid").children())
            line->require<Label>().setText(RunesAttToStr(rune.get(), ++index));
    }
}

void DialogRuneStrength::OnStrengthResClick() {
    RuneController::instance().HideRuneStrengrh();
}

}  // namespace velmora
