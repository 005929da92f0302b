// What the bag does with the chosen stack or pieces: using items, opening chests, breaking equipment down.

#include <algorithm>

#include "bag/BagController.h"
#include "bag/BagHooks.h"
#include "bag/BagModel.h"
#include "bag/BagRunesBox.h"
#include "bag/BagView.h"
#include "common/rewards/GetSomethingView.h"
#include "equipment/EquipStrengthenController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

constexpr int kFirstGatedItem = 201, kLastGatedItem = 229, kGateLevel = 5;
constexpr int kManyUses = 10;

/// An item that advances a hero who has come no further than this.
struct HeroItem {
    int id, breakThrough, evolveLv;
};
// Both limits are inclusive: item 400 suits a hero with breakThrough 2 and evolveLv 3, but not one
// with breakThrough 3.
constexpr std::array kHeroItems{HeroItem{400, 2, 3}, HeroItem{401, 4, 5}};
constexpr std::array breakThroughBoxId{402, 403};
constexpr std::array runesBoxId{90003, 90004, 90005, 90006, 90013, 90014, 90015, 90016};

// Null for ids that advance no hero. The pointer leads into the constant array, so it stays valid.
const HeroItem* heroItem(int id) {
    const auto found = std::ranges::find(kHeroItems, id, &HeroItem::id);
    return found == kHeroItems.end() ? nullptr : &*found;
}

// Empty for an item that is not a chest with a choice, which is how useOne tells them apart.
std::optional<BagRunesBox::Offer> offerOf(int id) {
    if (std::ranges::count(breakThroughBoxId, id)) return BagRunesBox::Offer::Materials;
    if (std::ranges::count(runesBoxId, id)) return BagRunesBox::Offer::RuneSets;
    return std::nullopt;
}

/// Tells the player when there are too few.
bool hasEnoughOf(const config_item& item) {
    // With a useCount of 5, a count of 5 passes and 4 brings the message. A useCount of 0 is met
    // even by a count of 0.
    if (UserModel::instance().GetItemsCount(item.id) >= item.useCount) return true;
    MessageBox::showMessage(lan("UI_not_enough_item"), MessageBox::kOk);
    return false;
}

void confirmBreakDown(const std::string& what, Callback breakDown) {
    MessageBox& box = MessageBox::showMessage(lan("UI_bag_decompose", what), MessageBox::kOk, breakDown, std::nullopt);
    box.label("label_message").alignment = Alignment::Left;
}

}  // namespace

// Both ends of the range are gated: below level 5, kinds 201 and 229 are refused with a notice,
// while 230 passes at any level.
bool BagView::mayUseAtThisLevel() const {
    const int kind = chosen_.rowId();
    if (kind < kFirstGatedItem || kind > kLastGatedItem || UserModel::instance().profile().level >= kGateLevel)
        return true;
    MessageText::AddMessageText(lan("UI_bag_limit", kGateLevel));
    return false;
}

// Needs a stack in chosen_, which showButtons ensures by hiding the button otherwise. The id
// decides the path: hero items ask for a hero, chests ask for their content, and the rest are used
// at once if there are enough.
void BagView::useOne() {
    if (!mayUseAtThisLevel()) return;
    const Row<config_item> item = tables().itemDic.at(chosen_.rowId());
    if (heroItem(item->id)) {
        useOnHero(*item);
    } else if (offerOf(item->id)) {
        openChest(*item);
    } else if (hasEnoughOf(*item)) {
        use(chosen_.as<UserItemVO>()->id, 1);
    }
}

// Does not ask hasEnoughOf, since the button shows only for a useCount of 0, where that check has
// nothing to refuse.
void BagView::useTen() {
    if (mayUseAtThisLevel()) use(chosen_.as<UserItemVO>()->id, kManyUses);
}

// UseItem calls back on success only, so after a failure the list and the choice stay as they
// were.
void BagView::use(int stackId, int times, int choice) {
    BagModel::instance().UseItem(stackId, times, choice, bind(this, &BagView::refreshAfterUse));
}

void BagView::useOnHero(const config_item& item) {
    // useOne has checked that the id is in the table, so the pointer is not null here.
    const HeroItem& limits = *heroItem(item.id);
    std::vector<std::shared_ptr<UserHeroVO>> candidates;
    for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
        if (hero->breakThrough <= limits.breakThrough && hero->evolveLv <= limits.evolveLv) candidates.push_back(hero);

    // The stack's id is taken now, because the hero is picked later and chosen_ may be another
    // entry by then.
    const auto advance = [this, stackId = chosen_.as<UserItemVO>()->id](int heroType) {
        // An id of 0 or less names no hero, and nothing is used up.
        if (heroType <= 0) return;
        // Fetched ahead of the request, as the callback shows it beside the hero that is fetched
        // after it.
        const auto before = RoleMercenaryModel::instance().hero(heroType);
        BagModel::instance().UseItem(stackId, 1, heroType, bind(this, [this, before] {
                                         const auto after = RoleMercenaryModel::instance().hero(before->heroType);
                                         GetSomethingView::ShowView(Reward::HeroAdvance, {after, before});
                                         refreshAfterUse();
                                     }));
    };
    BagHooks::pickHero(bind(this, advance), std::move(candidates), lan("UI_useItem_Select_Hero_title_400"), item.str());
}

void BagView::openChest(const config_item& chest) {
    // The chest is copied along with the stack's id, since the choice arrives after useOne has
    // returned. Whether there are enough is asked only then, so the box can be opened just to
    // look.
    const auto take = [this, chest, stackId = chosen_.as<UserItemVO>()->id](int choice) {
        if (hasEnoughOf(chest)) use(stackId, 1, choice);
    };
    BagRunesBox::ShowView(chest, bind(this, take), *offerOf(chest.id));
}

// Keeps the choice on the same kind of item. After one of three is used, its stack is found again
// by rowId and shown with what is left; once the last is gone, nothing is found and the choice is
// cleared.
void BagView::refreshAfterUse() {
    const GoodsList stacks = contents();
    const auto left = std::ranges::find(stacks, chosen_.rowId(), &Goods::rowId);
    show("misc_root/label_none", stacks.empty());
    // The stacks are not moved, because `left` still points into them.
    list().setData(stacks);
    choose(left == stacks.end() ? Goods() : *left);
    list().keepInRange();
}

void BagView::breakDownChosen() {
    const auto piece = chosen_.as<UserEquipVO>();
    // The piece is captured, so the one named in the message is broken down even if another is
    // chosen meanwhile.
    confirmBreakDown(piece->name(), bind(this, [this, piece] {
                         BagModel::instance().SellOneEquip(piece, bind(this, &BagView::refreshAfterBreakDown));
                     }));
}

void BagView::strengthenChosen() {
    const auto piece = chosen_.as<UserEquipVO>();
    EquipStrengthenController::instance().ShowView(piece, EquipStrengthenController::kBag, PieceOwner::none());
    BagController::instance().HideView();
}

void BagView::breakDownMarked() {
    // Unlike a single piece, the marks are read on confirmation, not when the question is asked.
    // DecomposeManyEquip takes its list by value and so works on a copy of them.
    confirmBreakDown("", bind(this, [this] {
                         BagModel& bag = BagModel::instance();
                         bag.DecomposeManyEquip(bag.equips, bind(this, &BagView::refreshAfterBreakDown));
                     }));
}

void BagView::refreshAfterBreakDown() {
    showList(contents());
    // Drops the choice, as its piece may be gone, and has showButtons count the remaining marks
    // afresh.
    choose({});
}

}  // namespace velmora
