// The level-up page of the hero screen: experience items are eaten on the spot, and sent when the icon is let go.

#include <fmt/format.h>

#include <algorithm>

#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EconomyRows.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/text/Lan.h"
#include "foundation/util/RandomUtil.h"
#include "heroes/RoleMercenaryPages.h"
#include "heroes/RoleMercenaryView.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/widgets/LongPress.h"

namespace velmora {
namespace {

/// The item that the tutorial's feeding steps point at.
constexpr int kTutorialItem = 2;
// The tutorial counter feeds at 1 and at 2; stepping past 2 sets it to 0, which turns tutorial
// feeding off.
constexpr int kLastTutorialFeed = 2;
/// Up to this many items, a step eats one; then one more for every ten.
constexpr int kItemsPerStepGrowth = 10;
constexpr int kShake = 8;

// The row is empty past the end of the table, and the page takes an empty next row to mean the
// last level.
Row<config_level> levelRow(int level) {
    return tables().levelDic.find(level);
}

/// The id of the player's stack of that item; 0 when there is none.
int stackOf(int itemType) {
    for (const auto& stack : UserModel::instance().userItems)
        if (stack->itemType == itemType) return stack->id;
    return 0;
}

}  // namespace

// 0 to 19 eaten gives 1 a step, 20 gives 2 and 35 gives 3. The held count caps it: after 57 eaten
// with 3 left, the step is 3 and not 5.
int HeroLevelUpPage::itemsPerStep(int eaten, int held) {
    return std::min(held, std::max(1, eaten / kItemsPerStepGrowth));
}

ItemRender& HeroLevelUpPage::iconOf(int index) const {
    return component<ItemRender>(fmt::format("a{}/ItemPrefab", index + 1));
}

// Builds the page afresh from the hero and the player's items, and is run again after each
// answered request. That resets the eaten count, so the feeding speed starts over at one item a
// step.
void HeroLevelUpPage::Toggle1() {
    const std::shared_ptr<UserHeroVO>& hero = screen().hero();
    label("label_p1_desc").setText(lan("UI_role_mercenary_quick"));
    onClick("btn_p1_tips",
            [] { MessageBox::showMessage(tables().findConstant("levelUpTips").value_or(""), MessageBox::kOk); });
    exp_overflow = lan("UI_exp_overflow");

    items_.clear();
    for (const std::string& entry : text::split(tables().findConstant("itemExp").value_or(""), ',')) {
        const std::vector<std::string> pair = text::split(entry, '_');
        // Each entry is an item type and its experience, as in "5_100"; entries without exactly
        // two parts are dropped.
        if (pair.size() == 2) items_.push_back({.type = parseInt(pair[0]), .experience = parseInt(pair[1])});
    }
    eat_item_num = 0;
    eat_item_index = 0;
    // Taken before any item is eaten: undoPreview writes these back, and afterLevelUp compares
    // against them to see whether a level was gained.
    start_level = hero ? hero->lv : 1;
    start_exp = hero ? hero->exp : 0;
    max_lv = hero ? screen().levelCap(hero->breakThrough) : 0;

    for (int i = 0; i < 3; ++i) {
        const bool isOffered = i < std::ssize(items_);
        show(fmt::format("a{}", i + 1), isOffered);
        if (!isOffered) continue;
        Item& item = items_[std::size_t(i)];
        // count falls as items are eaten, while count2 keeps the number at build time, so release
        // can tell an item the player never had from one just used up.
        item.count = item.count2 = UserModel::instance().GetItemsCount(item.type);
        ItemRender& icon = iconOf(i);
        icon.initWithVO(ItemVO{.id = item.type, .count = item.count});
        icon.SetLabel(std::to_string(item.count));
        label(fmt::format("a{}/label_num", i + 1)).setText(fmt::format("+{}", item.experience));
        label(fmt::format("a{}/label_name", i + 1)).setText(icon.itemName);

        LongPress& press = icon.object().getOrAdd<LongPress>();
        press.Init(bind(this, [this, i] { eat(i); }), bind(this, [this, i] { release(i); }), LongPress::Type::Quick,
                   false, LongPress::UseClick::Never);
        // With no owned hero the icons still show their counts but cannot be pressed.
        press.setEnabled(hero != nullptr);
        // The tutorial's finger clicks where the player would press.
        Button& click = icon.object().getOrAdd<Button>();
        // The other slots get an empty callback, which also clears one set by an earlier build.
        click.onClick = i == kTutorialItem ? bind(this, [this, i] { tutorialFeed(i); }) : Callback();
    }
    showProgress();
}

// heroExp in the level table is a running total, so the bar subtracts the start of the current
// level: 250 experience between rows of 200 and 500 shows 50/300. At the cap or the last level the
// bar is simply full.
void HeroLevelUpPage::showProgress() {
    const std::shared_ptr<UserHeroVO>& hero = screen().hero();
    if (!hero) {
        now_exp = 0;
        curr_need = 1;
        slider("jindutiao_p1").setValue(0);
        label("label_process_p1").setText("[b]0/0");
        return;
    }
    config_lv = levelRow(hero->lv);
    config_lv_next = levelRow(hero->lv + 1);
    if (config_lv && config_lv_next && hero->lv < max_lv) {
        now_exp = hero->exp - config_lv->heroExp;
        curr_need = config_lv_next->heroExp - config_lv->heroExp;
        showBar();
    } else {
        // Makes the bar count as full, which is what eat tests before it refuses more items at the
        // last level.
        now_exp = curr_need;
        slider("jindutiao_p1").setValue(1);
        label("label_process_p1").setText("[b]" + lan("UI_limit_max"));
    }
}

void HeroLevelUpPage::showBar() {
    slider("jindutiao_p1").setValue(curr_need > 0 ? std::clamp(float(now_exp) / float(curr_need), 0.0f, 1.0f) : 1.0f);
    label("label_process_p1").setText(fmt::format("[b]{0}/{1}", now_exp, curr_need));
}

// Eats one step's worth as a preview: the shown hero's level and experience change at once, and
// nothing is sent until release. The last level refuses silently, the break-through cap with a
// message.
void HeroLevelUpPage::eat(int index) {
    const std::shared_ptr<UserHeroVO>& hero = screen().hero();
    Item& item = items_.at(std::size_t(index));
    if (!hero || item.count < 1) return;
    if (!config_lv_next && now_exp >= curr_need) return;
    // Growth stops at the cap of the hero's break-throughs, even with the bar short of full.
    if (hero->lv >= max_lv || (now_exp >= curr_need && hero->lv + 1 > max_lv)) {
        MessageText::AddMessageText(exp_overflow);
        return;
    }

    const int eaten = itemsPerStep(eat_item_num, item.count);
    item.count -= eaten;
    iconOf(index).SetLabel(std::to_string(item.count));
    eat_item_index = index;
    eat_item_num += eaten;
    const int gained = eaten * item.experience;
    now_exp += gained;
    hero->exp += gained;

    if (now_exp >= curr_need) {
        if (config_lv_next) {
            // One step can pass several levels. With levels 1, 2 and 3 starting at 0, 100 and 300,
            // a hero at 90 that gains 250 has 340: level 2 leaves 240 of 200, so it goes on to
            // level 3 with 40.
            while (now_exp >= curr_need && config_lv_next) {
                if (hero->lv + 1 > max_lv) {
                    // What lies beyond the cap is not kept.
                    now_exp = curr_need;
                    // The total stops exactly where the next level would start, while the level
                    // itself stays at the cap.
                    hero->exp = curr_need + config_lv->heroExp;
                    break;
                }
                ++hero->lv;
                config_lv = levelRow(hero->lv);
                config_lv_next = levelRow(hero->lv + 1);
                if (config_lv_next) {
                    now_exp = hero->exp - config_lv->heroExp;
                    curr_need = config_lv_next->heroExp - config_lv->heroExp;
                } else if (const Row<config_level> below = levelRow(hero->lv - 1)) {
                    now_exp = hero->exp - below->heroExp;
                    curr_need = config_lv->heroExp - below->heroExp;
                }
            }
        } else {
            iconOf(index).object().require<LongPress>().setEnabled(false);
            now_exp = curr_need;
        }
        screen().UpdateBaseAtt();
        screen().UpdateRoleInfo();
    }
    showBar();
    // The icon jumps about while it is fed; release and undoPreview put it back at its origin.
    const float shakeX = float(RandomUtil::rand(kShake));
    const float shakeY = float(RandomUtil::rand(kShake));
    iconOf(index).object().setLocalPosition({shakeX, shakeY, 0});
}

void HeroLevelUpPage::release(int index) {
    // A press held at the cap adds the overflow message at every step, so those still waiting are
    // dropped when it ends.
    MessageText::msgQueue.clear();
    const Item& item = items_.at(std::size_t(index));
    ItemRender& icon = iconOf(index);
    if (item.count2 < 1) Tooltips::showAbove(icon.object(), icon.GetTips());
    // Nothing was eaten since the page was built, so there is nothing to send.
    if (eat_item_num == 0) return;
    const std::shared_ptr<UserHeroVO>& hero = screen().hero();
    if (!hero) return;

    // The stack comes from the item eaten last, which need not be the icon let go.
    const int itemId = stackOf(items_.at(std::size_t(eat_item_index)).type);
    icon.object().setLocalPosition({});
    // Sends the level and experience already reached in the preview, with the stack and the amount
    // eaten. Success renews the record; refusal goes to undoPreview.
    RoleMercenaryModel::instance().LevelUp(hero->heroType, hero->lv, hero->exp, itemId, eat_item_num,
                                           bind(this, [this](int) { afterLevelUp(); }),
                                           bind(this, [this] { undoPreview(); }));
}

void HeroLevelUpPage::afterLevelUp() {
    RoleMercenaryView& view = screen();
    view.UpdateHeroVo();
    view.UpdateBaseAtt();
    view.UpdateRoleInfo();
    if (view.hero() && view.hero()->lv > start_level) {
        // The comparison needs the hero as it was before feeding, so the old record gets the
        // values saved by Toggle1. Toggle1 overwrites them, and therefore runs last.
        view.oldHero().lv = start_level;
        view.oldHero().exp = start_exp;
        view.ShowDiffAtt(Reward::HeroLevel);
    }
    Toggle1();
}

void HeroLevelUpPage::undoPreview() {
    RoleMercenaryView& view = screen();
    // The record goes back first, because the attributes, the role info and Toggle1 are all worked
    // out from it.
    if (const std::shared_ptr<UserHeroVO>& hero = view.hero()) {
        hero->lv = start_level;
        hero->exp = start_exp;
    }
    view.UpdateBaseAtt();
    view.UpdateRoleInfo();
    for (int i = 0; i < std::ssize(items_); ++i)
        iconOf(i).object().setLocalPosition({});
    Toggle1();
}

// Turns one click into a full press: eat, then release, so each click sends its own request.
// Outside the feeding steps, with the counter at 0 or below, the click does nothing.
void HeroLevelUpPage::tutorialFeed(int index) {
    // A reference, so the increment below is written back to the tutorial controller.
    int& feeds = TutorialGuideController::Instance().eatBreadId;
    if (feeds <= 0) return;
    eat(index);
    release(index);
    if (++feeds > kLastTutorialFeed) feeds = 0;
}

}  // namespace velmora
