/*
 * Draws a card of the hero list and decides what a tap on it does. installData keeps the config
 * row and the player's record of that hero, and StarAdvanceEtc then draws from these two, leaving
 * the stars to showStars and an owned hero's items to showRuneSlots. A tap counts the shards
 * afresh and ends in the drop hints, a question about recruiting, or the selection of the card.
 * Recruiting passes through the model's currSelected, which OnTap sets before the question opens
 * and unlock reads once it is answered.
 */
#include "heroes/RoleMercenaryRender.h"

#include <fmt/format.h>

#include <bit>

#include "battle/scene/hud/AtkColor.h"
#include "common/drops/ItemDropsView.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/text/Lan.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/records/Growth.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/list/UIList.h"
#include "screen/list/UIListGrid.h"

namespace velmora {
namespace {

// How many slots are asked for a red mark before the badge is left off.
constexpr int kRuneSlots = 6;
// With this many whole stars there is no next one to blink.
constexpr int kTopStars = 5;
// A grey of about a quarter brightness, which darkens the portrait of a hero not yet owned.
const Color kLockedPortrait{64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1};

int owned(int itemType) {
    return UserModel::instance().GetItemsCount(itemType);
}

}  // namespace

VELMORA_COMPONENT(RoleMercenaryRender);

void RoleMercenaryRender::init() {
    initSelectCallBack();
}

void RoleMercenaryRender::initSelectCallBack() {
    Button& tap = object().getOrAdd<Button>();
    tap.onClick = bind(this, &RoleMercenaryRender::OnTap);
}

// Keeps unlockHero in step with _hero_vo: it is true exactly when the record exists, and the
// drawing code relies on that before it dereferences the pointer. Both must be set before
// StarAdvanceEtc runs.
void RoleMercenaryRender::installData(const Row<config_hero>& row, bool) {
    _config = row;
    _hero_vo = RoleMercenaryModel::instance().hero(row->id);
    unlockHero = _hero_vo != nullptr;
    show("black", !unlockHero);
    show("Grid_items", unlockHero);
    StarAdvanceEtc();
}

// The two branches set the marks that tell an owned hero from a locked one, each hiding what the
// other shows, so a card that changes state does not keep the old marks. What follows them is
// common to both.
void RoleMercenaryRender::StarAdvanceEtc() {
    const config_hero& row = *_config;
    // These values stand for a locked hero: its starting star, level 1 and no advance. The owned
    // branch replaces them from the record.
    double star = row.initialStar;
    int level = 1, advance = 0, breakValue = 0;
    Picture& portrait = picture("image");
    if (unlockHero) {
        hide("notice_icon");
        hide("sprite_enough");
        picture("sprite_item_icon").setImage(nullptr);
        hide("sprite_suipian");
        label("label_advance_lv").setText(fmt::format("[b]+{0}[-]", _hero_vo->evolveLv));
        portrait.setColor(Color::white());
        star = _hero_vo->star;
        level = _hero_vo->lv;
        advance = _hero_vo->evolveLv;
        breakValue = _hero_vo->breakThrough;
        bool isBadged = false;
        // Only the one hero that RuneModel names can carry the badge, so for others no slot is
        // looked at. The loop ends at the first slot with a red mark.
        if (RuneModel::instance().frist_rune_red_hero == _hero_vo->heroType)
            for (int slot = 0; slot < kRuneSlots && !isBadged; ++slot)
                isBadged = RuneModel::instance().GetRuneRed(_hero_vo.get(), nullptr, slot);
        show("notice_icon", isBadged);
    } else {
        const int shards = owned(row.chipId);
        picture("sprite_item_icon").setImage(ResUtil::getIconTexture(fmt::format("suipian/{}", row.id)));
        label("label_advance_lv").setText("");
        show("sprite_suipian");
        label("label_process").setText(fmt::format("[b]{0}/{1}[-]", shards, row.fragment));
        // The bar stops at full: 30 shards of 80 give 0.375, and 100 of 80 give 1. A row that asks
        // for no shards also shows a full bar, which avoids a division by zero.
        slider("sprite_suipian")
            .setValue(row.fragment > 0 ? std::min(1.0f, float(shards) / float(row.fragment)) : 1.0f);
        portrait.setColor(kLockedPortrait);
        show("sprite_enough", shards >= row.fragment);
        hide("notice_icon");
    }
    label("label_name").setText("[b]" + row.name());

    // Shards for the next star are named by the growth table, while the count towards recruiting
    // above goes by row.chipId.
    const JsonData growth = row.growth_Json();
    const int needed = UserHeroVO::GetStarNeedCount(growth, float(star));
    showStars(star, needed, owned(growth["chipId"].toInt()));
    sprite("sprite_x").setSprite(fmt::format("iconx_{}", row.rank));
    portrait.setImage(ResUtil::getIconTexture(fmt::format("HeroIcon/{}_c", row.id)));
    label("label_lv").setText(lan("UI_role_level", fmt::format("[b]{0}[-]", level)));

    const RoleAttackType kind = UserHeroVO::GetAttackType(row);
    sprite("damage_type").setSprite(UserHeroVO::GetAttackIconName(kind));
    // The attack type is a bit flag and the colour table wants an ordinal. bit_width turns 1, 2, 4
    // into 1, 2, 3.
    label("label_name").setColor(AtkColor::getAtkTypeColor(static_cast<AtkType>(std::bit_width(unsigned(kind)))));
    widget("sprite_suipian").setColor(UserHeroVO::GetRankCol(advance));
    picture("sprite_kuang")
        .setImage(ResUtil::getIconTexture("herobg/" + UserHeroVO::GetRankSpriteName(advance, breakValue, "m")));
    // Comes after label_name is set, because for a hero with no further advance it writes that
    // label again.
    if (unlockHero) showRuneSlots();
}

// Whole stars are white and the rest black. With 2 whole stars, positions 0 and 1 are white, and
// position 2 blinks if the hero is owned and its shards suffice.
void RoleMercenaryRender::showStars(double star, int needed, int shards) {
    const int whole = growth::wholeStars(star);
    for (SceneObject* shown : object("Grid_stars").children()) {
        const int position = shown->siblingIndex();
        // The blink is stopped before the alpha is put back to 1; left running, it would go on
        // changing it.
        if (auto* blink = shown->get<TweenAlpha>()) blink->setEnabled(false);
        Widget& picture = shown->require<Widget>();
        picture.setAlpha(1);
        picture.setColor(position < std::min(whole, STAR_MAX) ? Color::white() : Color::black());
        // The next star blinks when its shards are there.
        if (position == whole && whole != kTopStars && unlockHero && shards >= needed) {
            picture.setColor(Color::white());
            if (auto* blink = shown->get<TweenAlpha>()) {
                blink->setEnabled(true);
                blink->playForward();
            }
        }
    }
}

// Shows what the next advance asks for, hence evolveLv + 1, and marks each item as filled, short
// or ready.
void RoleMercenaryRender::showRuneSlots() {
    const JsonData slots = _hero_vo->GetRune(_hero_vo->evolveLv + 1);
    // No entry for the next level means the hero is at its last advance: the items give way to a
    // limit mark after the name.
    if (slots.isAbsent()) {
        hide("Grid_items");
        label("label_name").setText(fmt::format("[b]{0}+{1}", _config->name(), lan("UI_limit_max")));
        return;
    }
    const std::vector<int> used = _hero_vo->advanceUsed();
    SceneObject& row = object("Grid_items");
    // Bounded by the entries and by the slots in the scene, so a longer table does not reach past
    // the last child.
    for (int i = 0; i < slots.Count() && i < row.childCount(); ++i) {
        SceneObject& slot = row.childAt(i);
        slot.setActive(true);
        const int item = slots[i]["id"].toInt(), needed = slots[i]["num"].toInt();
        ItemRender& icon = findNamed(slot, "ItemPrefab").require<ItemRender>();
        icon.initWithVO(ItemVO{.id = item, .count = needed});
        icon.SetLabel("");
        // Entry i of advanceUsed belongs to slot i, and a number other than 0 means the item is
        // already in. A list shorter than the slots leaves the remainder unfilled.
        const bool isFilled = i < std::ssize(used) && used[std::size_t(i)] != 0;
        const bool isShort = !isFilled && owned(item) < needed;
        // On a card a short item is not dimmed: its marker is there with its picture off.
        SceneObject& shortMark = findNamed(slot, "not_enough");
        shortMark.setActive(isShort);
        if (isShort) shortMark.require<Sprite>().setEnabled(false);
        // Lights up the slots that can be filled now: still open, with enough of the item held.
        findNamed(slot, "sprite_effect").setActive(!isFilled && !isShort);
    }
}

// Three outcomes, checked in this order: a hero not owned and short of shards opens the drop
// hints, one with enough shards asks about recruiting, and an owned one is selected.
void RoleMercenaryRender::OnTap() {
    const Row<config_hero> row = _config;
    if (!row) return;
    const int shards = owned(row->chipId);
    // Asks the model again instead of using _hero_vo, which dates from the last installData.
    if (!RoleMercenaryModel::instance().hero(row->id) && shards < row->fragment) {
        ItemDropsView::ShowDrops(
            ItemVO{.id = row->growth_Json()["chipId"].toInt(), .count = row->fragment, .total = shards});
        return;
    }
    // Set before the message box opens, because unlock takes the hero from here and not from
    // _config.
    RoleMercenaryModel::instance().currSelected = row;
    if (object("black").isActiveSelf() && shards >= row->fragment) {
        MessageBox::showMessage(lan("UI_role_mercenary_unlock"), MessageBox::kOk,
                                bind(this, &RoleMercenaryRender::unlock), "", MessageBox::kUsualDepth);
        return;
    }
    masterGrid()->list->SelectOneRender(*this);
}

// Runs when the player agrees to recruit. The card is selected only in the reply, once the hero
// exists.
void RoleMercenaryRender::unlock() {
    RoleMercenaryModel& model = RoleMercenaryModel::instance();
    if (!model.currSelected) return;
    model.ComposeOneHero(model.currSelected->id, bind(this, [this](std::shared_ptr<UserHeroVO> hero) {
                             GetHeroEff(std::move(hero));
                             masterGrid()->list->SelectOneRender(*this);
                         }));
}

void RoleMercenaryRender::GetHeroEff(std::shared_ptr<UserHeroVO> hero) {
    GetSomethingView::ShowView(Reward::NewHero, {std::move(hero)});
}

}  // namespace velmora
