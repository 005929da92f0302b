/*
 * Runs the dialog that strengthens and recasts the rune model's current rune. A strengthening
 * attempt is sent to RuneModel; its outcome returns through a PlayerHooks function to
 * CallBackResult, which plays a bar, and ShowResult ends the attempt and, in an auto run, starts
 * the next. IsLvUp blocks a second attempt while one runs, and IsAuto keeps the chain going until
 * OnClickStopLvUp clears both. Recasting works on bath_runeVO, a copy whose extras stay a proposal
 * until OnClickSave has them accepted. takeRune refreshes runeVO from the model before each
 * redraw.
 */
#include "runes/DialogRuneLvUp.h"

#include <fmt/format.h>

#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "mainpage/ModuleOpenController.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/PlayerHooks.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/records/RuneTexts.h"
#include "runes/RuneController.h"
#include "runes/SonItemAttribLvUp.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr const char* kRed = "f00000";
constexpr const char* kGreen = "00ff43";
// Stands in the recast column for an extra line that has no rolled text yet.
constexpr const char* kNoProposal = "             [00ff43]?[-]";

/// A `config_base` entry, or empty text when the tables lack it.
std::string constantOr(std::string_view name) {
    const auto row = tables().baseDic.find(std::string(name));
    return row ? row->value() : std::string();
}

std::string haveNeed(const std::string& have, const std::string& need, bool isShort) {
    // Colours just the amount owned: 50 of 200 gives "[f00000]50[-]/200", and 300 of 200 turns the
    // first number green.
    return fmt::format("[{2}]{0}[-]/{1}", have, need, isShort ? kRed : kGreen);
}

/// The row widgets of a grid, in child order.
std::vector<SceneObject*> rowsOf(SceneObject& grid) {
    return grid.children();
}

}  // namespace

DialogRuneLvUp* DialogRuneLvUp::instance() {
    return RuneController::instance().lvUpDialog();
}

void DialogRuneLvUp::Init() {
    // The hook can outlive this dialog, so it looks up the open one on each call instead of
    // capturing this. With none open it returns false and leaves the finished callback uncalled.
    PlayerHooks::playRuneStrengthening = [](bool success, Callback finished) {
        DialogRuneLvUp* dialog = instance();
        if (!dialog) return false;
        dialog->CallBackResult(success ? 1 : 0, std::move(finished));
        return true;
    };
    onClick("btn_close", [this] {
        // Stopping comes first, since it refreshes the rune and may open the result of an auto
        // run. stopTweens then drops the pending callback, so a bar cut short by closing does not
        // run it.
        OnClickStopLvUp();
        stopTweens();
        RuneController::instance().HideRuneLvUp();
    });
    caption("Con_Strength/btn_a").setKey("UI_role_mercenary_strengthen");
    onClick("Con_Strength/btn_a", &DialogRuneLvUp::OnClickLvUp);
    caption("Con_Strength/btn_b").setKey("UI_runes_34");
    onClick("Con_Strength/btn_b", [this] {
        // The level chooser opens just when an attempt is possible now; otherwise IsCanLevelUp has
        // already told the player why.
        if (IsCanLevelUp()) RuneController::instance().ShowRuneStrengrh();
    });
    caption("Con_Strength/btn_c").setKey("UI_runes_stopStrength");
    onClick("Con_Strength/btn_c", &DialogRuneLvUp::OnClickStopLvUp);
    toggle("tog_strength").onChange.add(bind(this, [this](bool on) {
        if (!on) return;
        showTab("Con_Strength");
        InitStrengthInfo();
    }));
    wireTab("tog_bath", "RunesReset", &DialogRuneLvUp::InitBathInfo);
    wireTab("tog_enchant", "RunesEnchantment", &DialogRuneLvUp::InitEnchantInfo);
    label("label_title").setKey("UI_runes_36");
    label("Con_Strength/label_btn").setKey("UI_runes_35");
    show("Con_Strength/btn_a");
    show("Con_Strength/btn_b");
    hide("Con_Strength/btn_c");
    hide("Con_Power");
    IsLvUp = false;
    showTab("Con_Strength");
    InitStrengthInfo();
}

void DialogRuneLvUp::wireTab(std::string_view name, std::string_view feature, void (DialogRuneLvUp::*opened)()) {
    Toggle& tab = toggle(name);
    if (!ModuleOpenController::instance().IsModelOpen(feature, true)) {
        hide(std::string(name) + "/label_btn");
        show(std::string(name) + "/Sprite_lock");
        // A disabled toggle does not react, so a locked tab gets a button of its own whose tap
        // asks the module controller about the feature.
        tab.setEnabled(false);
        Button& lock = object(name).getOrAdd<Button>();
        lock.onClick.clear();
        // Copied into a string because the view passed in may not last until the tap.
        lock.onClick.add([feature = std::string(feature)] { ModuleOpenController::instance().IsModelOpen(feature); });
        return;
    }
    hide(std::string(name) + "/Sprite_lock");
    tab.onChange.add(
        bind(this, [this, opened, container = std::string(name == "tog_bath" ? "Con_Bath" : "Con_Enchant")](bool on) {
            if (!on) return;
            // Ends a running auto strengthening before leaving its tab. This also refreshes
            // runeVO, from which the proposal below is copied.
            OnClickStopLvUp();
            showTab(container);
            if (container == "Con_Bath") {
                // A fresh tab has nothing rolled yet.
                bath_runeVO = runeVO ? runeVO->copy() : nullptr;
                if (bath_runeVO) bath_runeVO->e = JsonData(std::string());
                RuneModel::instance().recastPreview = bath_runeVO;
            }
            (this->*opened)();
        }));
}

void DialogRuneLvUp::showTab(std::string_view container) {
    for (const std::string_view name : {"Con_Strength", "Con_Bath", "Con_Enchant"})
        if (has(name)) show(name, name == container);
}

void DialogRuneLvUp::captionTabs(int open) {
    const std::pair<std::string_view, std::string_view> tabs[] = {
        {"tog_strength", "UI_role_mercenary_strengthen"}, {"tog_bath", "UI_runes_41"}, {"tog_enchant", "UI_runes_48"}};
    for (int k = 0; k < 3; ++k) {
        if (!has(tabs[k].first)) continue;
        const std::string text = lan(tabs[k].second);
        label(std::string(tabs[k].first) + "/label_btn").setText(k == open ? "[ffffff]" + text + "[-]" : text);
    }
}

void DialogRuneLvUp::takeRune() {
    // When the model has no rune under the current id, the earlier runeVO is kept rather than
    // replaced by null.
    if (auto rune = RuneModel::instance().rune(RuneModel::instance()._cur_Rune_Id)) runeVO = std::move(rune);
}

void DialogRuneLvUp::InitStrengthInfo() {
    captionTabs(0);
    takeRune();
    if (!runeVO) return;
    component<ItemRender>("Con_Strength/ItemPrefab").initWithVO(Goods(runeVO));
    if (tables().runesDict.find(runeVO->t)) label("Con_Strength/label_rune_name").setText(runeVO->fullName());
    const int coins = UserModel::instance().profile().coin;
    const int cost = GetRuneLvCost();
    label("Con_Strength/label_rune_cost")
        .setText(haveNeed(CT::FormatMoney(coins), CT::FormatMoney(cost), coins < cost));
    SceneObject& grid = object("Con_Strength/Grid");
    int index = 0;
    // Rows are numbered from 1 in child order, and the number tells each row which attribute line
    // to draw.
    for (SceneObject* row : rowsOf(grid))
        row->require<SonItemAttribLvUp>().InitData(++index);
    if (Grid* layout = grid.get<Grid>()) layout->reposition();
}

int DialogRuneLvUp::GetRuneLvCost() const {
    if (!runeVO) return 0;
    const std::string costs = constantOr("runesStrengthenCost");
    if (costs.empty()) return 0;
    // The configuration maps the rune's s to a comma-separated list, indexed by the current level.
    // With "100,200,300", level 0 costs 100 and level 2 costs 300.
    const auto list = text::split(JsonMapper::ToObject(costs)[std::to_string(runeVO->s)].toText(), ',');
    // A level beyond the list costs 0, which passes the coin test in IsCanLevelUp; the level limit
    // there is what ends strengthening.
    if (runeVO->l < 0 || runeVO->l >= int(list.size())) return 0;
    return std::atoi(list[std::size_t(runeVO->l)].c_str());
}

// More than a question: each refusal for an existing rune also calls OnClickStopLvUp, and lack of
// coins or the top level shows a message. Reaching the target stops quietly.
bool DialogRuneLvUp::IsCanLevelUp() {
    if (!runeVO) return false;
    if (UserModel::instance().profile().coin < GetRuneLvCost()) {
        MessageText::AddMessageText(lan("UI_strength_3"));
        OnClickStopLvUp();
        return false;
    }
    // IsAuto is still false when a run's first attempt is checked, so the target counts from the
    // second attempt on. With a target of 6, a rune that has reached 6 ends the run.
    if (runeVO->l >= target_lv && IsAuto) {
        OnClickStopLvUp();
        return false;
    }
    if (runeVO->l < kMaxLevel) return true;
    MessageText::AddMessageText(lan("UI_strength_0"));
    OnClickStopLvUp();
    return false;
}

void DialogRuneLvUp::OnClickLvUp() {
    if (IsLvUp) return;
    if (!IsCanLevelUp()) {
        IsLvUp = false;
        return;
    }
    // Held from the request until ShowResult or a stop, so further taps in between are ignored.
    IsLvUp = true;
    RuneModel::instance().StrengthRunes(runeVO->i, bind(this, [this](bool) { InitStrengthInfo(); }));
}

void DialogRuneLvUp::OnClickAutoLvUp() {
    if (IsLvUp) return;
    if (!IsCanLevelUp()) {
        IsAuto = false;
        return;
    }
    // ShowResult calls this method again for each further attempt, so these flags and buttons are
    // set anew every round.
    IsAuto = true;
    IsLvUp = true;
    hide("Con_Strength/btn_a");
    hide("Con_Strength/btn_b");
    show("Con_Strength/btn_c");
    RuneModel::instance().StrengthRunes(runeVO->i, bind(this, [this](bool) { InitStrengthInfo(); }));
}

void DialogRuneLvUp::RuneStrengthToTargetLv(int lv) {
    target_lv = lv;
    // A copy keeps the starting level and attributes for the comparison, whatever the live rune
    // becomes during the run.
    old_runeVO = runeVO ? runeVO->copy() : nullptr;
    isShowRes = false;
    OnClickAutoLvUp();
}

void DialogRuneLvUp::OnClickStopLvUp() {
    IsAuto = false;
    IsLvUp = false;
    show("Con_Strength/btn_a");
    show("Con_Strength/btn_b");
    hide("Con_Strength/btn_c");
    // Must come before the comparison below, because it brings runeVO up to the level just
    // reached.
    InitStrengthInfo();
    // The result opens once per run and just when a level was gained: from 4 to 6 it opens, from 4
    // to 4 it does not. isShowRes is set before the call, so a second stop does not open it again.
    if (old_runeVO && runeVO && old_runeVO->l < runeVO->l && !isShowRes) {
        stopTweens();
        hide("Con_Power");
        isShowRes = true;
        RuneController::instance().ShowRuneStrengrhRes();
    }
}

void DialogRuneLvUp::CallBackResult(int result, Callback callback) {
    // Both flags are cleared before the tween starts, or the end of this bar would be taken for
    // one already handled.
    isShow = false;
    isFailedShow = false;
    _result = result;
    _c = std::move(callback);
    show("Con_Power");
    sprite("Con_Power/icon_fill").setFillAmount(0);
    TweenValue& fill = TweenValue::begin(object(), kFillTime, 0, 1, bind(this, &DialogRuneLvUp::OnEnd));
    fill.ease = Ease::QuarticOut;
}

void DialogRuneLvUp::OnEnd(float value) {
    sprite("Con_Power/icon_fill").setFillAmount(value);
    // Called for each step of the tween. Steps below 1 just move the bar, and isShow lets the end
    // act once.
    if (value < 1 || isShow) return;
    isShow = true;
    if (_result == 1) {
        ShowResult();
    } else {
        // A failed attempt also fills the bar to the top first, then drains it, and reports after
        // that.
        ShowFailedEffect();
    }
}

void DialogRuneLvUp::ShowFailedEffect() {
    TweenValue& drain = TweenValue::begin(object(), kDrainTime, 1, 0, bind(this, &DialogRuneLvUp::OnFailedEnd));
    drain.ease = Ease::QuarticOut;
}

void DialogRuneLvUp::OnFailedEnd(float value) {
    sprite("Con_Power/icon_fill").setFillAmount(value);
    if (value > 0 || isFailedShow) return;
    isFailedShow = true;
    ShowResult();
}

void DialogRuneLvUp::ShowResult() {
    MessageText::AddMessageText(lan(_result == 1 ? "UI_get_something_3" : "UI_get_something_8"));
    // Released before the next attempt, as OnClickAutoLvUp returns at once while it is set.
    IsLvUp = false;
    // The member is emptied before the call, so the callback cannot run twice and a new one stored
    // meanwhile is not lost.
    if (const Callback finished = std::exchange(_c, {})) finished();
    // Read after the callback, which may have stopped the run.
    if (IsAuto) {
        OnClickAutoLvUp();
    } else {
        hide("Con_Power");
    }
}

void DialogRuneLvUp::stopTweens() {
    if (TweenValue* tween = object().get<TweenValue>()) tween->setEnabled(false);
    _c = {};
}

void DialogRuneLvUp::GetBathCost(int& coin, int& itemid, int& itemnum) const {
    coin = itemid = itemnum = 0;
    for (const std::string& entry : text::split(constantOr("runeSrecatePrice"), ',')) {
        const auto parts = text::split(entry, '_');
        // Entries starting with 0 name an item and its count, those starting with 1 an amount of
        // coins. "0_501_3,1_2000" gives itemid 501, itemnum 3 and coin 2000. Entries of another
        // form are skipped, and whatever is not named stays 0.
        if (parts.size() >= 3 && parts[0] == "0") {
            itemid = std::atoi(parts[1].c_str());
            itemnum = std::atoi(parts[2].c_str());
        } else if (parts.size() >= 2 && parts[0] == "1") {
            coin = std::atoi(parts[1].c_str());
        }
    }
}

void DialogRuneLvUp::InitBathInfo() {
    captionTabs(1);
    takeRune();
    if (!runeVO) return;
    for (const std::string_view column : {"Con_Bath/Con_RuneBefore", "Con_Bath/Con_RuneAfter"}) {
        const std::string at(column);
        component<ItemRender>(at + "/ItemPrefab").initWithVO(Goods(runeVO));
        if (tables().runesDict.find(runeVO->t)) label(at + "/label_rune_name").setText(runeVO->fullName());
    }
    caption("Con_RuneBefore/btn_a").setKey("UI_runes_42");
    onClick("Con_RuneBefore/btn_a", &DialogRuneLvUp::OnClickBath);
    caption("Con_RuneAfter/btn_a").setKey("UI_equip_reset_6");
    onClick("Con_RuneAfter/btn_a", &DialogRuneLvUp::OnClickSave);
    int index = 0;
    for (SceneObject* row : rowsOf(object("Con_RuneBefore/Grid")))
        row->require<Label>().setText(RunesAttToStr(runeVO.get(), ++index));
    index = 0;
    for (SceneObject* row : rowsOf(object("Con_RuneAfter/Grid"))) {
        ++index;
        // Recasting touches the extra lines alone, so lines before kFirstExtra come from the rune
        // in both columns. From there on the right column reads the proposal.
        const RuneVO* source = index < runeLine::kFirstExtra || !bath_runeVO ? runeVO.get() : bath_runeVO.get();
        std::string line = RunesAttToStr(source, index);
        if (line.empty() && index >= runeLine::kFirstExtra) line = kNoProposal;
        row->require<Label>().setText(line);
    }
    int coin = 0, itemid = 0, itemnum = 0;
    GetBathCost(coin, itemid, itemnum);
    const int coins = UserModel::instance().profile().coin;
    label("Con_RuneBefore/label_rune_cost")
        .setText(haveNeed(CT::FormatMoney(coins), CT::FormatMoney(coin), coins < coin));
    // With no item configured, both counts are 0 and the text is not marked short.
    const int stones = itemid ? UserModel::instance().GetItemsCount(itemid) : 0;
    label("Con_RuneBefore/label_stone_cost")
        .setText(haveNeed(CT::FormatMoney(stones), std::to_string(itemnum), stones < itemnum));
    label("Con_RuneBefore/Label_tip").setText(lan("UI_runes_44", runeVO->c));
    label("Con_RuneAfter/label_runeinfo").setKey("UI_runes_45");
}

void DialogRuneLvUp::OnClickBath() {
    if (!runeVO) return;
    // A rune at level 11 is refused with a message; 12 is enough.
    if (runeVO->l < kCraftLevel) {
        MessageText::AddMessageText(lan("UI_runes_46"));
        return;
    }
    // Handed over again before the request, so that the model works on the very object that
    // InitBathInfo draws when the answer comes.
    RuneModel::instance().recastPreview = bath_runeVO;
    RuneModel::instance().BathRunes(runeVO->i, bind(this, &DialogRuneLvUp::InitBathInfo));
}

void DialogRuneLvUp::OnClickSave() {
    if (isSaving) return;
    // Empty extras mean nothing has been rolled since the tab opened or since the last save.
    if (!bath_runeVO || !runeVO || bath_runeVO->e.toText().empty()) {
        MessageText::AddMessageText(lan("UI_runes_43"));
        return;
    }
    // The proposal is paid for: it goes only once the rune has taken it.
    isSaving = true;
    const Ref<DialogRuneLvUp> self(this);
    const auto settle = [self](bool saved) {
        // The answer may come after the dialog has closed, so this is tested before any member is
        // touched.
        if (!isOpen(self)) return;
        self->isSaving = false;
        // A refused save leaves the proposal in place, and the player can try again.
        if (!saved) return;
        // Blanked in place, so the model's recastPreview, if it is still this object, is emptied
        // too; the redraw then shows the placeholder lines.
        if (self->bath_runeVO) self->bath_runeVO->e = JsonData(std::string());
        self->InitBathInfo();
    };
    RuneModel::instance().SaveRunes(
        runeVO->i, [settle] { settle(true); }, [settle] { settle(false); });
}

}  // namespace velmora
