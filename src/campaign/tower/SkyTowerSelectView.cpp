/*
 * Runs the tower's dialogs on one screen template: facing a cell, choosing a card, a way of
 * healing or a hero, and looking through lists of cards. ShowView stores the form and the
 * callback, then Init dresses the window for that form. Picking something only changes _select_id;
 * once the player confirms, it is copied into dataMisc, where the request reads it, and confirm
 * runs the callback. The card lists come from openList instead, as further windows that lie above
 * and are given no callback.
 */
#include "campaign/tower/SkyTowerSelectView.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "campaign/MonsterSlots.h"
#include "campaign/tower/SkyTowerModel.h"
#include "common/items/ItemRender.h"
#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "heroes/HeroInfoView.h"
#include "lineup/MainDamage.h"
#include "lineup/UnitFace.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/FitContent.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/RoleMercenaryModel.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "SkyTower/SkyTowerSelect";

constexpr int kIconPitch = 100, kIconsPerRow = 5, kAwardDepth = 10;
/// The row of them that the window has room for.
constexpr std::size_t kMostAwardsShown = kIconsPerRow;

constexpr float kChoicePitch = 210, kReviewPitch = 230;
constexpr float kCardY = -7, kChosenCardY = 24, kCardButtonY = -241;
constexpr float kUnchosenScale = 0.85f, kListedScale = 0.8f;
constexpr int kCardDepth = 16, kChosenCardDepth = 26;
/// By rarity.
constexpr std::array kCardFrames{"slt_katiao_01", "slt_katiao_02", "slt_katiao_03"};

/// For everybody, for the main character, for one element.
constexpr std::array kHealings{0, -1, 1};
constexpr Color kUnchosenHealing = Color::fromRgb(0xc8a967);

SkyTowerModel& model() {
    return SkyTowerModel::instance();
}

View& viewOf(SceneObject& object) {
    return object.getOrAdd<View>();
}

Vec3 iconPosition(std::size_t index, std::size_t count) {
    return CT::GetPosWithZero(kIconPitch, kIconPitch, kIconsPerRow, int(count), int(index));
}

// Index 1 stands in the middle: with a pitch of 210, cards 0, 1 and 2 are at -210, 0 and 210.
Vec3 cardPosition(std::size_t index, float pitch, float y = kCardY) {
    return {pitch * (float(index) - 1), y};
}

/// Where the row of cards stands so that so many of them are centred: the places above leave room for three.
Vec3 rowPosition(std::size_t count, float pitch) {
    // Two cards at a pitch of 210 stand at -210 and 0, so the row moves by 210 * (1 - 0.5) = 105
    // and they end at -105 and 105. An empty row counts as one card, since count - 1 would wrap
    // round in an unsigned type.
    return {pitch * (1 - float(std::max<std::size_t>(count, 1) - 1) / 2), 0};
}

/// The living heroes whom the building has not improved yet, the rarest first.
std::vector<std::shared_ptr<UserHeroVO>> candidatesFor(tower::Building building) {
    const CarriedHp carried = model().climb().GetDieHerosHp();
    std::vector<std::shared_ptr<UserHeroVO>> heroes;
    for (const int type : RoleMercenaryModel::instance().userHeros.keys()) {
        if (!model().IsAddedBuff(type, building) && !hasFallen(carried, type))
            heroes.push_back(model().GetChangeUserHeroVO(type));
    }
    // Negating the rank puts high ranks first: rank 5 sorts as -5, before rank 4 as -4. Equal
    // ranks go by attrType, and the stable sort keeps the roster's order for full ties.
    std::ranges::stable_sort(heroes, {}, [](const auto& hero) {
        const auto row = tables().heroDic.at(hero->heroType);
        return std::pair(-row->rank, row->attrType);
    });
    return heroes;
}

}  // namespace

void SkyTowerSelectView::ShowView(Form type, Callback cb, bool isReview) {
    // Branches off before the check for an open window, because the own cards are shown on top of
    // the card choice.
    if (type == Form::OwnCards) return ShowViewType2();
    // While a window is open, a second request is dropped together with its callback.
    if (isOpen(_view)) return;
    _view = openScreen<SkyTowerSelectView>(kTemplate);
    // A level reached in the fight is told once the card is chosen, rather than over the choice.
    GetSomethingView::holdWhileOpen(_view->object());
    // Init chooses texts and contents by type_, so this has to be set first.
    _view->type_ = type;
    _view->_callback = std::move(cb);
    _view->Init(isReview);
}

// Clearing the callback lets go of whatever it holds and means that closing the window does not
// count as a choice.
void SkyTowerSelectView::HideView() {
    _callback = {};
    close();
}

void SkyTowerSelectView::Init(bool isReview) {
    onClick("btn_close", &SkyTowerSelectView::HideView);
    onClick("btn_select", isReview ? &SkyTowerSelectView::HideView : &SkyTowerSelectView::OnSelect);
    caption("btn_select")
        .setKey(isReview               ? "UI_message_box_0"
                : type_ == Form::Stage ? "UI_battle_challenge"
                                       : "UI_common_btn_1");
    switch (type_) {
        case Form::Stage: return showStage();
        case Form::CardChoice: return showCardChoice();
        case Form::Healing: return showHealing();
        case Form::HeroChoice: return showHeroChoice();
        case Form::OwnCards: return;
    }
}

// A card goes by way of EffCard, which stores the id and confirms when its animation is over. For
// a stage there is nothing to store, as the cell is already in fightData.
void SkyTowerSelectView::OnSelect() {
    if (type_ == Form::CardChoice) return EffCard();
    if (type_ == Form::Healing) model().dataMisc.buildtype = _select_id;
    if (type_ == Form::HeroChoice) model().dataMisc.heroid = _select_id;
    confirm();
}

void SkyTowerSelectView::confirm() {
    // Runs before HideView, which empties it. The window still counts as open meanwhile, so a
    // ShowView made directly from the callback does nothing unless it asks for the own cards.
    _callback();
    HideView();
}

void SkyTowerSelectView::showStage() {
    label("label_title").setKey("UI_battle_challenge_fr");
    label("label_desc").setKey("UI_skytower_desc_1");
    show("Texture_monster");
    show("label_t (2)");
    onClick("btn_review", ShowBuffReview);

    const JsonData udata = model().fightData["udata"];
    // Counted from the text and not from the monsters returned, so that each icon stands at its
    // slot's place even if monsterSlots gives fewer.
    const std::size_t places = text::split(udata["monsterId"].toText(), ',').size();
    for (const MonsterSlot& slot : monsterSlots(udata["monsterId"].toText(), udata["level"].toText()))
        addMonster(slot.id, slot.level, iconPosition(std::size_t(slot.slot), places));

    GoodsList awards = awardEntries(model().fightData["awards"]);
    // A cell gives a few: a list far longer would build an icon for each, rows of them over the window's buttons.
    if (awards.size() > kMostAwardsShown) {
        log::warning("A cell of the tower offers {} awards, and only the first {} are shown", awards.size(),
                     kMostAwardsShown);
        awards.resize(kMostAwardsShown);
    }
    drawEach(std::views::iota(std::size_t{0}, awards.size()), [&](std::size_t index) {
        ItemRender& icon = ItemRender::CreateWithDepth(object("items_root"), kAwardDepth, awards[index]);
        icon.showAward(awards[index]);
        icon.object().setLocalPosition(iconPosition(index, awards.size()));
    });
}

void SkyTowerSelectView::addMonster(int id, int level, Vec3 position) {
    const auto monster = tables().monsterDic.at(id);
    SceneObject& copy = object("patterns/monster_render").clone(&object("monst_root"));
    copy.setLocalPosition(position);
    View& cell = viewOf(copy);
    cell.sprite("damage_type").setSprite(elementIconOf(monster->atkType));
    cell.label("label_mlv").setText(lan("UI_role_level", level));
    cell.picture("head").setImage(ResUtil::getIconTexture(monster->icon));
    cell.sprite("frame").setSprite(monster->frame);
    cell.onClick("head", [&copy, monster] { Tooltips::ShowTips(copy, monster->name(), TipsDirection::Above); });
}

View& SkyTowerSelectView::addCard(int id, SceneObject& parent) const {
    const auto buff = tables().buffDic.at(id);
    View& card = viewOf(object("patterns/render (1)").clone(&parent));
    card.label("label_1").setText(buff->name());
    card.label("label_1 (1)").setText(buff->desc());
    card.picture("sprite_s").setImage(ResUtil::getIconTexture(fmt::format("skytower/{}", id)));
    card.sprite("sprite_s (1)").setSprite(kCardFrames[int(tower::rarityOf(id))]);
    return card;
}

void SkyTowerSelectView::showCardChoice() {
    constexpr Vec3 kTitlePosition{0, 284};
    hide("Texture_bg");
    hide("btn_close");
    // With the close button hidden, a click on the background leaves without a card; HideView
    // drops the callback, so nothing is requested.
    onClick("Sprite_bg", &SkyTowerSelectView::HideView);
    label("label_title").setKey("UI_skytower_buff_4");
    object("title").setLocalPosition(kTitlePosition);
    sprite("title").setSprite("slt_di_03");
    show("btn_own_buffs (1)");
    onClick("btn_own_buffs (1)", ShowViewType2);

    // The order is shared: child i of buff3_root shows offered_[i], and the handlers and
    // chooseCard go by that index. This needs buff3_root to start without children.
    offered_ = cardsOf(model().fightData);
    object("card_row").setLocalPosition(rowPosition(offered_.size(), kChoicePitch));
    for (std::size_t index = 0; index < offered_.size(); ++index)
        addCard(offered_[index], object("buff3_root")).onClick("damage_type", bind(this, [this, index] {
                                                                   chooseCard(index);
                                                               }));
    // The first card is chosen from the start, which sets the _select_id and chosenCard_ that
    // EffCard uses.
    if (!offered_.empty()) chooseCard(0);
}

// Redraws the whole row on each choice, so the card chosen before shrinks back without being
// remembered. Choosing index 2 puts the button at x = 210 and gives that card scale 1 and depth
// 26, the others 0.85 and 16.
void SkyTowerSelectView::chooseCard(std::size_t chosen) {
    _select_id = offered_[chosen];
    chosenCard_ = object("buff3_root").childAt(int(chosen));
    object("btn_select").setLocalPosition(cardPosition(chosen, kChoicePitch, kCardButtonY));
    for (std::size_t index = 0; index < offered_.size(); ++index) {
        const bool isChosen = index == chosen;
        SceneObject& card = object("buff3_root").childAt(int(index));
        card.setLocalPosition(cardPosition(index, kChoicePitch, isChosen ? kChosenCardY : kCardY));
        card.setLocalScale(Vec3::all(isChosen ? 1 : kUnchosenScale));
        card.require<Widget>().setDepth(isChosen ? kChosenCardDepth : kCardDepth);
        viewOf(card).show("render_select", isChosen);
    }
}

// Sends the chosen card into the deck button and confirms afterwards. The flight lasts 0.6 s; the
// deck swells from 0.5 to 0.75 s and shrinks back until 1.0 s, so both are finished when the
// window closes at 1.1 s.
void SkyTowerSelectView::EffCard() {
    constexpr float kFlightSeconds = 0.6f, kPulseDelay = 0.5f, kPulseSeconds = 0.25f, kEndSeconds = 1.1f;
    constexpr Vec3 kFlownTilt{0, 0, 15}, kFlownScale = Vec3::all(0.3f), kPulseScale{1.2f, 1.3f, 1};
    SceneObject& card = *chosenCard_;
    SceneObject& deck = object("btn_own_buffs (1)");
    for (SceneObject* each : object("buff3_root").children())
        each->setActive(each == &card);
    // These stay shut off during the flight: a click on the background would close the window and
    // lose the choice, and a second press of the select button would start the animation again.
    viewOf(card).button("damage_type").setEnabled(false);
    deck.require<Button>().setEnabled(false);
    button("Sprite_bg").setEnabled(false);
    hide("btn_select");

    // The tween moves the card in its parent's coordinates, so the deck's world position is
    // converted first.
    TweenPosition::begin(card, kFlightSeconds, card.parent()->worldToLocal(deck.worldPosition()));
    TweenRotation::begin(card, kFlightSeconds, kFlownTilt);
    TweenScale::begin(card, kFlightSeconds, kFlownScale).onFinished = [&card] { card.setActive(false); };
    after(kPulseDelay, [=, &deck] { TweenScale::begin(deck, kPulseSeconds, kPulseScale); });
    after(kPulseDelay + kPulseSeconds, [=, &deck] { TweenScale::begin(deck, kPulseSeconds, Vec3::all(1)); });
    after(kEndSeconds, [this] {
        model().dataMisc.buffid = _select_id;
        confirm();
    });
}

void SkyTowerSelectView::showHealing() {
    label("label_title").setKey("UI_skytower_buff_6");
    show("Texture_3blood");
    // hpAttType counts from 1, so 1 takes the first icon; 0 would wrap round to a huge index and
    // make at() throw.
    sprite("sprite_sss").setSprite(iconArray.at(std::size_t(model().fightData["hpAttType"].toInt() - 1)));
    for (std::size_t index = 0; index < kHealings.size(); ++index) {
        View& row = viewOf(object("Texture_3blood").childAt(int(index)));
        row.label("label_111").setKey(fmt::format("UI_skytower_buff_{}", index + 1));
        row.onClick("sprite_bg", bind(this, [this, index] { chooseHealing(index); }));
    }
    chooseHealing(0);
}

void SkyTowerSelectView::chooseHealing(std::size_t chosen) {
    // The value is kept, not the row: the second row stores -1 and the third 1. OnSelect passes it
    // on as buildtype.
    _select_id = kHealings[chosen];
    for (std::size_t index = 0; index < kHealings.size(); ++index) {
        const View& row = viewOf(object("Texture_3blood").childAt(int(index)));
        row.sprite("sprite_bg").setSprite(index == chosen ? "slt_anniu_04" : "slt_anniu_05");
        row.label("label_111").setColor(index == chosen ? Color::white() : kUnchosenHealing);
    }
}

void SkyTowerSelectView::showHeroChoice() {
    // The cell's building number serves twice: as the end of the description's key, and as the
    // Building whose improvement candidatesFor checks.
    const int building = model().fightData["buildid"].toInt();
    label("label_title").setKey("UI_strength_select");
    label("label_desc").setKey(fmt::format("UI_skytower_desc_{}", building));
    show("Texture (5)");

    const auto heroes = candidatesFor(tower::Building(building));
    for (const auto& hero : heroes)
        addHero(*hero);
    // Cells are cloned in the order of heroes, so child 0 belongs to the front one as long as the
    // grid was empty before.
    if (!heroes.empty()) chooseHero(heroes.front()->heroType, object("Scroll View/Grid").childAt(0));
    grid("Scroll View/Grid").reposition();
    scrollView("Scroll View").resetPosition();
}

void SkyTowerSelectView::addHero(const UserHeroVO& hero) {
    SceneObject& copy = object("patterns/render").clone(&object("Scroll View/Grid"));
    View& cell = viewOf(copy);
    cell.sprite("damage_type").setSprite(UserHeroVO::GetAttackIconName(hero.GetRoleAttackType()));
    cell.picture("image").setImage(heroPortrait(hero));
    cell.sprite("sprite_kuang").setSprite(UserHeroVO::GetRankSpriteName(hero.evolveLv, hero.breakThrough, "s"));
    cell.sprite("sprite_x").setSprite(fmt::format("iconx_{}", hero.requiredConfig().rank));
    // Only the type and the scene object are kept, since the hero belongs to a list that is gone
    // once showHeroChoice returns.
    cell.onClick("image", bind(this, [this, type = hero.heroType, &copy] { chooseHero(type, copy); }));
    onLongPress(cell.object("image"),
                [type = hero.heroType] { HeroInfoView::ShowHeroDetails(model().GetChangeUserHeroVO(type)); });
}

void SkyTowerSelectView::chooseHero(int heroType, const SceneObject& chosen) {
    _select_id = heroType;
    for (SceneObject* cell : object("Scroll View/Grid").children())
        viewOf(*cell).show("sprite_s", cell == &chosen);
}

// Opens a further window from the same template without Init, so _view and its callback stay
// untouched and closing the list leaves the window below as it was. Both windows start with the
// template's own render queue and depth, so these are raised to keep the list in front.
SkyTowerSelectView& SkyTowerSelectView::openList(std::string titleKey) {
    constexpr int kQueueAbove = 20, kDepthAbove = 2;
    auto& list = openScreen<SkyTowerSelectView>(kTemplate);
    Panel& root = list.object().require<Panel>();
    root.setStartingRenderQueue(root.startingRenderQueue() + kQueueAbove);
    root.setDepth(root.depth() + kDepthAbove);
    for (const char* part : {"btn_close", "btn_select", "title", "Texture_bg"})
        list.hide(part);
    list.show("list_shade");
    list.show("list");
    list.label("list_title").setKey(std::move(titleKey));
    for (const char* closer : {"Sprite_bg", "btn_return (1)"})
        list.onClick(closer, &SkyTowerSelectView::HideView);
    return list;
}

void SkyTowerSelectView::ShowViewType2() {
    std::vector<int> cards = cardsOf(model().climb().userdataJson());
    // Ids are compared as text, from the highest down: 9, 30 and 101 come in just that order,
    // since "9" > "30" > "101".
    std::ranges::sort(cards, std::greater(), [](int id) { return std::to_string(id); });
    const SkyTowerSelectView& list = openList("UI_skytower_cards");
    if (cards.empty()) return list.show("label_none");

    list.show("Scroll View (1)");
    Grid& grid = list.grid("Scroll View (1)/Grid");
    for (const int id : cards)
        list.addCard(id, grid.object()).object().setLocalScale(Vec3::all(kListedScale));
    // The order counts: the grid sets the cards' places, the window is fitted to them, and the
    // scroll position is reset for the final size.
    grid.reposition();
    list.component<FitContent>("list_window").fit();
    list.scrollView("Scroll View (1)").resetPosition();
}

void SkyTowerSelectView::ShowBuffReview() {
    const SkyTowerSelectView& list = openList("UI_skytower_offered");
    // Reads the cards offered in the chosen cell, not those the climb has collected, which
    // ShowViewType2 lists.
    const std::vector<int> cards = cardsOf(model().fightData);
    list.object("card_row").setLocalPosition(rowPosition(cards.size(), kReviewPitch));
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const View& card = list.addCard(cards[index], list.object("buff3_root"));
        card.object().setLocalPosition(cardPosition(index, kReviewPitch));
        card.button("damage_type").setEnabled(false);
    }
    // The window holds the row of cards, which stands centred already, in place of a list.
    auto& window = list.component<FitContent>("list_window");
    window.content = list.object("buff3_root");
    window.keepCentred = nullptr;
}

}  // namespace velmora
