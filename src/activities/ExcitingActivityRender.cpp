/*
 * Draws one row of the welfare activity and handles its button. The row's JSON gives its type,
 * test and needed amount, while the shared model gives the player's progress and the claimed, out
 * of reach and ready entries. Installing a row picks the sale or award look, sets the button from
 * the progress, and then lets the lists overrule it. A press buys, claims or leads to the recharge
 * screen, and a successful claim redraws from the refreshed lists.
 */
#include "activities/ExcitingActivityRender.h"

#include "activities/ExcitingActivityController.h"
#include "activities/ExcitingActivityModel.h"
#include "activities/draws/DrawAwards.h"
#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/records/RuneVO.h"
#include "screen/dialogs/MessageBox.h"
#include "shop/LotteryController.h"

namespace velmora {
namespace {

constexpr int kRechargePage = 2;

ExcitingActivityModel& welfare() {
    return ExcitingActivityModel::instance();
}

/// Field `index` of an entry, or empty.
std::string field(const std::vector<std::string>& entry, std::size_t index) {
    // Entries may have fewer fields than a caller asks for; a missing one then compares as empty
    // text instead of being read past the end.
    return index < entry.size() ? entry[index] : "";
}

}  // namespace

VELMORA_COMPONENT(ExcitingActivityRender);

int ExcitingActivityRender::rowType() const {
    // A missing or non-numeric type gives 0, which matches none of the row kinds and so takes the
    // plain award path.
    return tryParseInt(jd["type"].toText()).value_or(0);
}

int ExcitingActivityRender::actidx() const {
    return tryParseInt(jd["actidx"].toText()).value_or(0);
}

std::string ExcitingActivityRender::need() const {
    return jd["need"].toText();
}

JsonData ExcitingActivityRender::progressEntry() const {
    // The progress is keyed by the row's type as text, so rows of one type share one entry and
    // differ in the amount they need.
    return welfare().activityJD["activitydata"][std::to_string(rowType())];
}

void ExcitingActivityRender::installData(const JsonData& row, bool) {
    jd = row;
    // Every bundle row has the sale's look; only a purchase row is bought with its button.
    rowType() == kSellBundle ? ShowSell() : ShowAward();
    caption("btn_get").setText(isPurchase() ? lan("UI_activity_buy") : "[b]" + lan("UI_group_57"));
    onClick("btn_get", &ExcitingActivityRender::onPress);
    // The order matters: this sets the button from progress alone, and `IsGot` then hides it for a
    // claimed row. The other way round, a claimed row with enough progress would get its button
    // back.
    ShowOrHideGetBtn();
    IsGot();
}

void ExcitingActivityRender::fillSlots(std::string_view slots, bool asAwards) {
    SceneObject& holder = object(slots);
    for (int slot = 0; slot < holder.childCount(); ++slot) {
        // Cells are recycled, so icons of the previous row are cleared from every slot, including
        // those the new row leaves empty. Each is detached before it is destroyed, so the slot no
        // longer counts it as a child when a new icon goes in.
        for (SceneObject* icon : holder.childAt(slot).children()) {
            icon->setActive(false);
            icon->setParent(nullptr);
            icon->destroy();
        }
    }
    const JsonData awards = jd["awards"];
    // More awards than slots: those that fit.
    const int shown = std::min(int(awards.Count()), holder.childCount());
    for (int index = 0; index < shown; ++index) {
        const JsonData award = awards[index];
        SceneObject& copy = object("item").clone(&holder.childAt(index));
        copy.setLocalPosition({});
        copy.setActive(true);
        ItemRender& icon = copy.require<ItemRender>();
        const std::string count = award["count"].toText();
        // Runes are built by hand from the award's id and level and get a name tip; other awards,
        // and everything in a bundle, are read as an `ItemVO` with equipment tips.
        if (asAwards && ItemType(award["type"].toInt()) == ItemType::rune) {
            auto rune = std::make_shared<RuneVO>();
            rune->t = award["id"].toInt();
            rune->l = award["level"].toInt();
            rune->i = 1;
            icon.showAward(rune);
            icon.SetLabel("X" + count);
            drawAwards::showNameTip(icon);
            continue;
        }
        icon.showAward(recordIn<ItemVO>(award));
        icon.SetLabel(asAwards ? "X" + count : count);
        icon.AddEquipTips();
    }
}

void ExcitingActivityRender::ShowSell() {
    hide("Label_desc");
    hide("Label_progress");
    hide("AwardsPos");
    show("Sprite_price");
    show("SellPos");
    show("Sprite_sellOff");
    fillSlots("SellPos", false);
    label("Sprite_sellOff/Label").setText(jd["desc"].toText());
    label("Sprite_price/Label").setText(need());
}

void ExcitingActivityRender::ShowAward() {
    show("Label_desc");
    show("Label_progress");
    show("AwardsPos");
    hide("Sprite_price");
    hide("SellPos");
    hide("Sprite_sellOff");
    fillSlots("AwardsPos", true);
    label("Label_desc").setText(jd["desc"].toText());

    // A row whose kind has no progress yet shows none, whatever its recycled cell showed before.
    const JsonData progress = progressEntry();
    if (rowType() != kRepeatedTopUp) {
        // The count is capped at the target: progress 7 with a need of 5 shows "5/5", and missing
        // progress shows "0/5".
        const int num = progress.isPresent() ? tryParseInt(progress["num"].toText()).value_or(0) : 0;
        const int target = tryParseInt(need()).value_or(0);
        label("Label_progress").setText(fmt::format("{}/{}", std::min(num, target), target));
        return;
    }
    // Cleared first, so that a row without a ready entry keeps no text from the cell's last use.
    // An entry "201_30_2" gives the row that needs 30 a remaining count of 2.
    label("Label_progress").setText("");
    for (const auto& entry : welfare().cangetList)
        if (field(entry, 1) == need()) label("Label_progress").setText(lan("UI_limitCount") + " : " + field(entry, 2));
}

void ExcitingActivityRender::ShowOrHideGetBtn() {
    if (rowType() == kRepeatedTopUp) {
        // Reset first: the recycled cell may have hidden it.
        show("btn_get");
        hide("Label_got");
        return;
    }
    const JsonData progress = progressEntry();
    const int num = progress.isPresent() ? tryParseInt(progress["num"].toText()).value_or(0) : 0;
    // Missing progress counts as 0. With a need of 5, progress 3 hides the button and 5 shows it;
    // a purchase row shows it whatever the progress.
    const bool ready = num >= tryParseInt(need()).value_or(0) || isPurchase();
    show("btn_get", ready);
    if (ready) hide("Label_got");
}

void ExcitingActivityRender::showGot(std::string_view key) {
    hide("btn_get");
    show("Label_got");
    label("Label_got").setText("[b]" + lan(key));
}

void ExcitingActivityRender::IsGot() {
    // Hidden first because the cell is recycled; the checks below bring it back for a row they
    // find claimed or lapsed.
    hide("Label_got");
    const std::string type = std::to_string(rowType());
    // In the claimed list the type is field 1 and the need field 2; the other two lists hold them
    // in fields 0 and 1.
    for (const auto& entry : welfare().gotList)
        if (field(entry, 1) == type && field(entry, 2) == need())
            showGot(isPurchase() ? "UI_activity_bought" : "UI_got");
    if (actidx() == kLapseTest) {
        for (const auto& entry : welfare().unablegetList)
            if (field(entry, 0) == type && field(entry, 1) == need())
                showGot(rowType() == kLapses ? "UI_past_time" : "UI_got");
    }
    if (actidx() == kTopUpTest && rowType() == kRepeatedTopUp) {
        for (const auto& entry : welfare().cangetList) {
            if (field(entry, 0) != type || field(entry, 1) != need()) continue;
            // Field 2 is what is left and field 3 what waits to be claimed. For type 201 and need
            // 30, "201_30_0_0" is finished, "201_30_0_1" can still be claimed, and "201_30_2_0"
            // leads to a recharge.
            const bool spent = field(entry, 2) == "0", waiting = field(entry, 3) != "0";
            if (spent && !waiting) {
                showGot("UI_got");
                continue;
            }
            show("btn_get");
            hide("Label_got");
            caption("btn_get").setText("[b]" + lan(waiting ? "UI_group_57" : "UI_activity_recharge"));
        }
    }
}

void ExcitingActivityRender::claim(Callback done) {
    // `done` runs after the model has rebuilt its lists, so it can redraw from them. A need that
    // is not a number is sent as 0.
    welfare().getCompositeWelfareAward(rowType(), ExcitingActivityModel::kActivityId, actidx(),
                                       tryParseInt(need()).value_or(0), bind(this, std::move(done)));
}

void ExcitingActivityRender::onPress() {
    if (isPurchase()) {
        // The purchase is sent only from the message box's callback, not by the press itself.
        const Callback buy = bind(this, [this] {
            claim([this] {
                showGot("UI_activity_bought");
                IsGot();
            });
        });
        MessageBox::showMessage(lan("UI_excitingActivity_buy", need()), MessageBox::kOk, buy);
        return;
    }
    if (rowType() == kRepeatedTopUp && actidx() == kTopUpTest) {
        // The first entry that matches the row's type and need decides the press; without one,
        // nothing happens.
        for (const auto& entry : welfare().cangetList) {
            if (field(entry, 0) != std::to_string(rowType()) || field(entry, 1) != need()) continue;
            if (field(entry, 3) == "0") {
                // The town first, so that the recharge screen lies on top of it and not beneath.
                ExcitingActivityController::instance().HideView();
                MainPageController::instance().showMainPage(true);
                LotteryController::instance().showLottery(kRechargePage, false);
                return;
            }
            // The row can often be claimed several times, so it is not marked as got outright:
            // `ShowAward` writes the new remaining count and `IsGot` chooses between claiming,
            // recharging and finished.
            return claim([this] {
                ShowAward();
                IsGot();
            });
        }
        return;
    }
    claim([this] {
        showGot("UI_got");
        IsGot();
    });
}

}  // namespace velmora
