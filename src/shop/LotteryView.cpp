/*
 * Runs the summon screen from its buttons through the request to the reveal and back.
 * layOutButtons() works out an offer for each row, press() sends it by summon(), and onSummoned()
 * stores the awards and starts a reveal. That leads to burst(), to layOutDrawn() with its icons
 * one by one, and to afterLayout(), which moves the row's buttons into the result; resultBack()
 * returns them. _curr_id, awards and gotHeros carry one summon along this path. InitByActivity()
 * joins it at burst(), and _is_lua_activity then keeps the steps off the screen's own parts.
 */
#include "shop/LotteryView.h"

#include "campaign/DungeonModel.h"
#include "common/items/ItemRender.h"
#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "equipment/StrengthController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/CT.h"
#include "foundation/util/RandomUtil.h"
#include "heroes/RoleMercenaryController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Image.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"
#include "shop/LotterActiveAwards.h"
#include "shop/LotteryController.h"
#include "shop/LotteryModel.h"
#include "shop/LotteryReview.h"
#include "shop/RightPartVL.h"
#include "shop/SummonQuality.h"

namespace velmora {
namespace {

using Pay = LotteryModel::Pay;

constexpr int kRechargePage = 2;
/// The campaign's progress while the first lesson shows the summons.
constexpr int kFirstLessonProgress = 1012;
/// The depth at which the backdrop covers the rows while a reveal and its result show.
constexpr int kRaisedBackdrop = 90;
// The quality that burst() gets for a hero summon and for an activity's draw, whatever was drawn.
constexpr int kHeroQuality = 4;
constexpr int kBurstZIndex = 3030;
constexpr float kTintDelay = 0.1f, kBetweenItems = 0.2f;
constexpr int kCell = 110, kPerLine = 5;
constexpr Vec2 kItemsOffset{-3, 88};
constexpr Vec3 kBurstPlace{0, 63, 0}, kHeroEffectPlace{-25, 0, 0}, kGroupInResult{0, 26, 0};
constexpr Vec3 kShortfallIconPlace{-172, 20, 0};
constexpr int kShortfallIconDepth = 106;
/// A diamond price is "1_" and the amount.
constexpr std::string_view kDiamondPrefix = "1_";
constexpr std::string_view kDiamondSprite = "zuanshi";
constexpr int kDecorationFirst = 5, kDecorationLast = 7, kDecorationLeast = 4, kDecorationMost = 7;
constexpr int kNotFromDiamonds = -1;
/// Every tenth summon of the forge or of heroes brings one of its best.
constexpr int kSureEvery = 10;

// Indexed by quality less one, so quality 3 plays "shishi". burst() holds the quality between 1
// and 4 first.
const char* const kBursts[] = {"jingliang", "xiyou", "shishi", "huangse"};

/// What the screen keeps of each row of the summon table, and where its parts stand when no result shows.
struct RowLooks {
    int count;
    const char* buyKey;
    const char* analyticsName;
    LotteryView::Companion companion;
    // Where resultBack() puts the row's buttons after a result. It has to agree with the layout of
    // the scene, or the buttons would jump after the first summon.
    Vec3 home;
};

// Indexed by the row's id in the summon table. Ids start at 1, hence the empty entry 0.
constexpr RowLooks kRowLooks[LotteryView::kRows + 1] = {
    {},
    {1, "UI_lottery_use_key", "summon_free_1", LotteryView::Companion::Clock, {-313, 63, 0}},
    {1, "UI_lottery_use_one", "summon_equipment_1", LotteryView::Companion::Forge, {331, 60, 0}},
    {10, "UI_lottery_use_one", "summon_equipment_10", LotteryView::Companion::Forge, {331, -52, 0}},
    {1, "UI_lottery_use_one", "summon_hero_1", LotteryView::Companion::Heroes, {96, -68, 0}},
    {10, "UI_lottery_use_one", "summon_hero_10", LotteryView::Companion::Heroes, {403, -68, 0}},
    {10, "UI_lottery_use_key", "summon_free_10", LotteryView::Companion::Clock, {-313, -52, 0}},
};

struct CompanionLooks {
    const char* name;
    Vec3 home, inResult;
};

// In the order of LotteryView::Companion, whose values index both this table and companions_.
constexpr CompanionLooks kCompanions[] = {
    {"label_time", {-435, -22, 0}, {-75, -228, 0}},
    {"label_buy_more_1", {322, -29, 0}, {1, -228, 0}},
    {"label_buy_more_2", {169, -199, 0}, {1, -228, 0}},
};

/// A price of the summon table: fields joined by "_", of which the second is the amount and the third, where there is
/// one, the item that pays.
struct Price {
    std::vector<std::string> fields;

    // "3_50_1201" gives the amount 50 and the item 1201, while "1_280" gives 280 and no item.
    explicit Price(std::string_view text) : fields(text::split(text, '_')) {}
    // A missing or unreadable amount counts as 0.
    int amount() const { return fields.size() > 1 ? tryParseInt(fields[1]).value_or(0) : 0; }
    std::optional<int> item() const { return fields.size() > 2 ? tryParseInt(fields[2]) : std::nullopt; }
};

// A price that names no item counts as none held.
int held(std::optional<int> item) {
    return item ? UserModel::instance().GetItemsCount(*item) : 0;
}

/// What analytics are told a summon cost in diamonds: the diamond price with every "1_" taken out.
int diamondsForAnalytics(const config_lottery& cl) {
    // "1_280" becomes "280" and is told as 280. Text that is still no number is told as 0.
    return tryParseInt(text::replaceAll(cl.superPrice, kDiamondPrefix, "")).value_or(0);
}

TutorialGuideController& tutorial() {
    return TutorialGuideController::Instance();
}

bool isFirstLesson() {
    // False while the campaign's progress has not been loaded.
    const auto& progress = DungeonModel::instance().userDungeonVO;
    return progress && progress->dungeon == kFirstLessonProgress;
}

}  // namespace

VELMORA_COMPONENT(LotteryView);

void LotteryView::Init() {
    // Comes first because bindButtons() and the layouts below already reach the labels through
    // companions_.
    keepCompanions();
    caption("btn_return").setKey("UI_common_btn_0");
    onClick("btn_return", &LotteryView::OnClose);
    onClick("btn_addRmb", [] { LotteryController::instance().showLottery(kRechargePage); });

    backdrop().object().require<Button>().setEnabled(false);
    // Kept because revealHero() paints another picture over it; burst() and OnBgClick() put this
    // one back.
    loteryResult_tex_default = backdrop().image();
    _refresh_time = LotteryModel::freeSummonInterval();
    _refresh_time_count = LotteryModel::freeSummonsADay();
    // Read before layOutButtons() runs, which may replace an icon by the diamond and later needs
    // the name of the original.
    for (int row = 1; row <= kRows; ++row)
        itemIcons_[row] = findNamed(group(row), "sprite_icon").require<Sprite>().spriteName();

    onClick("btn_ok", &LotteryView::OnBgClick);
    caption("btn_ok").setKey("UI_message_box_2");
    onClick("btn_desc_n", &LotteryView::showRules);
    bindButtons();

    layOutTopLabels();
    layOutButtons();
    for (int kind = 0; kind < 3; ++kind)
        label(fmt::format("label_type_{}", kind)).setKey(fmt::format("UI_lottery_type_{}", kind));
    // onUpdate() does nothing until this timer exists, so no tick meets a screen that is half laid
    // out. InitByActivity() makes none.
    _gt = std::make_unique<GameTimer>(1);
}

void LotteryView::keepCompanions() {
    // The draw panel has parts of the same names, which a search could find once these have moved into the result.
    for (std::size_t kind = 0; kind < std::size(kCompanions); ++kind)
        companions_[kind] = object(kCompanions[kind].name);
}

void LotteryView::bindButtons() {
    constexpr std::pair<const char*, Kind> kTabs[] = {
        {"tab_heroes", Kind::Heroes}, {"tab_forge", Kind::Forge}, {"tab_featured", Kind::Featured}};
    for (const auto& [name, kind] : kTabs)
        toggle(name).whenChosen(bind(this, [this, kind = kind] { showKind(kind); }));
    // The first lesson asks for a hero straight after the chest.
    toggle("tab_heroes").setValue(true);
    // Called outright, so the pages are right whether or not setting the toggle reported a change.
    showKind(Kind::Heroes);

    onClick("btn_review", &LotteryView::openPreview);
    onClick("btn_exchange", &LotteryView::openExchange);
    RightPartVL& featured = object("page_featured/RightPart").getOrAdd<RightPartVL>();
    featured.host(tables().intConstant("lotteryPanel"));
    // A draw in that panel can spend what the top labels count, so they are written anew after it.
    featured.onDrawn = bind(this, &LotteryView::layOutTopLabels);
}

// Switches just the parts that stand in their usual place. A group or a label that has moved into
// the result keeps its state, and resultBack() calls this again once it has returned. Rows 1 and 6
// and the clock are left alone whatever the tab.
void LotteryView::showKind(Kind kind) {
    const bool isForge = kind == Kind::Forge, isHeroes = kind == Kind::Heroes;
    for (const int row : {2, 3})
        if (group(row).parent() == &object("btn_root")) group(row).setActive(isForge);
    for (const int row : {4, 5})
        if (group(row).parent() == &object("btn_root")) group(row).setActive(isHeroes);
    show("page_forge", isForge);
    show("page_heroes", isHeroes);
    show("page_featured", kind == Kind::Featured);
    for (const auto& [kind, shown] : {std::pair{Companion::Forge, isForge}, {Companion::Heroes, isHeroes}}) {
        SceneObject& words = companion(kind);
        if (words.parent() == &object()) words.setActive(shown);
    }
}

void LotteryView::layOutTopLabels() {
    constexpr std::pair<const char*, int> kHeld[] = {{"label_coin0", 1}, {"label_coin1", 2}, {"label_coin2", 4}};
    for (const auto& [name, row] : kHeld) {
        // The single summons of the box, the forge and the heroes name the three currencies. A
        // price without an item leaves its label as it is.
        const Price price(tables().lotteryDic.at(row)->normalPrice);
        if (price.fields.size() >= 3) label(name).setText(std::to_string(held(price.item())));
    }
    label("label_rmb").setText(std::to_string(UserModel::instance().profile().rmb));
    const LotteryModel& counters = LotteryModel::instance();
    // Counts down to the sure one: after 23 summons 23 % 10 = 3, so 7 are left. After 20 it says
    // 10, and it does not reach 0.
    companion(Companion::Forge)
        .require<Label>()
        .setText(lan("UI_lottery_more_1", kSureEvery - counters.advancedLotteryTimes % kSureEvery));
    companion(Companion::Heroes)
        .require<Label>()
        .setText(lan("UI_lottery_more_2", kSureEvery - counters.superLotteryTimes % kSureEvery));
}

// Decides what a press of the row would pay with now. A row with a normal drop is paid by its
// item, or in diamonds when too few are held. A row without one takes the advanced price, and can
// also fall short by part of it.
LotteryView::Offer LotteryView::offerOf(int row, const config_lottery& cl) const {
    Offer offer;
    if (cl.normalDropId != 0) {
        const Price price(cl.normalPrice);
        // Row 1 is not turned to diamonds even with nothing held, since its summon may be a free
        // one.
        if (row != 1 && held(price.item()) < price.amount()) offer.type = int(Pay::Diamonds);
        return offer;
    }
    offer.type = int(Pay::Advanced);
    // The last row keeps the advanced price whatever is held; neither diamonds nor a shortfall is
    // offered for it.
    if (row == kRows) return offer;
    const Price price(cl.advancePrice);
    const int have = held(price.item());
    // With none held the whole row goes to diamonds. With some, but too few, it stays at the
    // advanced price and the rest is made up. At a price of 10 with 7 held and a diamond price of
    // 2680, the shortfall is 3 and costs 3 × 268 = 804.
    if (have < 1) {
        offer.type = int(Pay::Diamonds);
    } else if (have < price.amount()) {
        offer.shortfall = price.amount() - have;
        // The price of one is a tenth of the diamond price, in whole diamonds, before it is multiplied.
        offer.shortfallPrice = offer.shortfall * (Price(cl.superPrice).amount() / 10);
        offer.shortfallItem = price.item().value_or(0);
    }
    return offer;
}

// Runs again after each successful summon, because what the player holds may now call for another
// way to pay.
void LotteryView::layOutButtons() {
    for (int row = 1; row <= kRows; ++row) {
        const config_lottery& cl = *tables().lotteryDic.at(row);
        const Offer offer = offerOf(row, cl);
        // Kept for press(), so that a tap pays in the way the button shows.
        offers_[row] = offer;
        const bool isInDiamonds = offer.type == int(Pay::Diamonds);
        const SceneObject& buttons = group(row);
        // Set at every layout, so that a row which is again paid in items shows its item again.
        findNamed(buttons, "sprite_icon").require<Sprite>().setSprite(isInDiamonds ? kDiamondSprite : itemIcons_[row]);
        const std::string& shown = isInDiamonds           ? cl.superPrice
                                   : cl.normalDropId != 0 ? cl.normalPrice
                                                          : cl.advancePrice;
        Label& cost = findNamed(buttons, "label_buy_num").require<Label>();
        cost.setText(lan("UI_lottery_cost", Price(shown).amount()));
        findNamed(buttons, "label_buy").require<Label>().setText(lan(kRowLooks[row].buyKey, kRowLooks[row].count));
        // Row 1's price is remembered once, at the first layout. showFreeSummon() writes the word
        // for free over the same label and needs this text to bring the price back.
        if (row == 1 && !label_free) {
            label_free = cost;
            _x1 = cost.text();
        }
        Button& press = findNamed(buttons, "btn_lottery").require<Button>();
        // Without the clearing, each new layout would add a handler and one tap would summon
        // several times.
        press.onClick.clear();
        press.onClick.add(bind(this, [this, row] { this->press(row); }));
    }
    // Must follow the loop, which has just written the plain price into row 1's label.
    showFreeSummon();
}

void LotteryView::press(int row) {
    const Offer& offer = offers_[row];
    // With a shortfall the tap opens the dialog, and the summon waits for the dialog's own button.
    if (offer.shortfall > 0) return showNeedMore(row, offer);
    summon(row, offer.type);
}

void LotteryView::onUpdate() {
    if (_gt && _gt->isTimePast()) tick();
}

void LotteryView::onLateUpdate() {
    // Once the icons are coming, each frame that lays out none makes the next icon ahead, hidden, with its pictures
    // painted, or else reads one piece of the new hero's windows ahead.
    if (iconFrame_ < 0 || Time::frameCount() == iconFrame_ || !layout_.isRunning()) return;
    // At most one icon is made ahead. Its index is iconsLaid_, which is the one layOutDrawn()
    // shows next.
    if (!nextIcon_ && iconsLaid_ < awards.Count()) {
        ItemRender& icon = makeIcon(iconsLaid_);
        for (const Picture* picture : icon.object().getAllInChildren<Picture>())
            picture->paintAhead();
        icon.object().setActive(false);
        nextIcon_ = icon;
    } else if (!gotHeros.empty() && GetSomethingView::readNewHeroAhead(*gotHeros.front(), readAheadTurn_, readAhead_)) {
        // A turn counts when the call says it read something; once it says no, the turn stands
        // still. The first new hero's window is the one read ahead.
        ++readAheadTurn_;
    }
}

void LotteryView::tick() {
    decorate();
    showFreeSummon();
}

void LotteryView::decorate() {
    // Counted in ticks. A wait set to 4 returns at 3, 2, 1 and 0, and the picture changes on the
    // fifth tick.
    if (--_unmeaning_time >= 0 || !has("unmeaning_s")) return;
    _unmeaning_time = kDecorationLeast + RandomUtil::rand(kDecorationMost - kDecorationLeast + 1);
    // Goes round through 5, 6, 7 and back to 5.
    _aaaa = _aaaa >= kDecorationLast ? kDecorationFirst : _aaaa + 1;
    sprite("unmeaning_s").setSprite(fmt::format("diban0{}", _aaaa));
}

// Writes both the clock's label and row 1's price, since the two change at the same moment. It
// runs at each tick and after each layout of the buttons.
void LotteryView::showFreeSummon() {
    const LotteryModel& counters = LotteryModel::instance();
    std::string time, cost = _x1;
    if (counters.todayFreeTime < _refresh_time_count) {
        // With the last free summon at 1000 and an interval of 600, server time 1500 leaves 100
        // seconds to count down, and from 1600 on the summon is free.
        const int left = counters.lastFreeLotteryTime + _refresh_time - TimeFormatUtil::serverTime();
        if (left < 1) {
            time = lan("UI_free_lottery", _refresh_time_count - counters.todayFreeTime, _refresh_time_count);
            cost = lan("UI_free");
        } else {
            time = lan("UI_lottery_free_time", TimeFormatUtil::FormatTimeToHMS(left));
        }
    } else {
        // With the day's free summons used up no countdown is shown, and the cost stays the plain
        // price.
        time = lan("UI_free_lottery", 0, _refresh_time_count);
    }
    companion(Companion::Clock).require<Label>().setText(time);
    if (label_free) label_free->setText(cost);
}

void LotteryView::showRules() {
    const std::optional<std::string> rules = tables().findConstant("lotteryDesc2");
    if (!rules) return;
    MessageBox::showMessage(*rules, MessageBox::kClose).label("label_message").alignment = Alignment::Left;
}

void LotteryView::openPreview() {
    // What the forge yields is what its drop rule lists.
    std::vector<std::string> equips;
    // Row 2 is the single summon of the forge, and its rule also gives the chances.
    const auto& rule = tables().dropDic.at(tables().lotteryDic.at(2)->normalDropId);
    const auto types = text::split(rule->dropType, ','), ids = text::split(rule->dropId, ',');
    for (std::size_t i = 0; i < ids.size() && i < types.size(); ++i)
        if (tryParseInt(types[i]) == int(ItemType::equip)) equips.push_back(ids[i]);
    show("review");
    LotteryReview& preview = component<LotteryReview>("review");
    // The weights go in before the list, because Init() writes the chances while it builds the
    // sections.
    preview.showChances(*rule);
    preview.Init(equips);
}

void LotteryView::openExchange() {
    const JsonData exchange = JsonMapper::ToObject(tables().constant("lotteryExchange"));
    const JsonData common = JsonMapper::ToObject(tables().constant("lotteryCommon"));
    show("exchange");
    LotterActiveAwards& panel = component<LotterActiveAwards>("exchange");
    panel.setDescriptions(exchange, common);
    // The row comes from the constant itself, so another exchange needs a change of configuration
    // and not of code.
    panel.Init(*tables().lotteryDic.at(exchange["lotteryId"].toInt()));
}

void LotteryView::showNeedMore(int row, const Offer& offer) {
    show("need_more");
    SceneObject& dialog = object("need_more");
    Picture& card = findNamed(dialog, "Texture").require<Picture>();
    card.setImage(ResUtil::getUITexture("Textures/UI/dt_01"));
    // Played from the start at each opening, as the dialog is hidden and shown again, not rebuilt.
    if (auto* tween = card.object().get<TweenScale>()) tween->restart();
    // The icon is made at the first shortfall and afterwards just given the new item, so that
    // icons do not pile up on the card.
    if (!_ir_more) {
        _ir_more =
            ItemRender::CreateWithTypeID(card.object(), offer.shortfallItem, kShortfallIconDepth, ItemType::item);
        _ir_more->object().setLocalPosition(kShortfallIconPlace);
    } else {
        _ir_more->SetInfo(offer.shortfallItem, ItemType::item);
    }
    label("need_more/label_more").setText(lan("UI_lottery_need_more", offer.shortfall));
    label("need_more/label_more_desc").setText(tables().itemDic.at(offer.shortfallItem)->str());
    label("need_more/label_more_price").setText(std::to_string(offer.shortfallPrice));
    onClick("need_more/btn_close", [this] { hide("need_more"); });
    caption("need_more/btn_more").setKey("UI_message_box_2");
    // The row goes out with the type its offer had, the advanced price. The diamonds worked out
    // for the shortfall are for display; the request carries the row and the type alone.
    onClick("need_more/btn_more", [this, row, type = offer.type] { summon(row, type); });
}

void LotteryView::summon(int row, int type) {
    // Set before the request, since the reply handler gets no row and reads it from here for the
    // reveal, the analytics and the result.
    _curr_id = row;
    hide("need_more");
    // The tutorial is out of the way during the reveal; afterLayout() brings it back when the
    // lesson goes on over the result.
    tutorial().ToggleView(false);
    LotteryModel::instance().doLottery(row, type, bind(this, &LotteryView::onSummoned));
}

void LotteryView::onSummoned(const Response& reply) {
    // After a refusal the old result, if one shows, stays as it was. The model has already shown
    // the box.
    if (!reply.isSuccess()) return;
    // A summon can be started from the buttons inside a result. That result is cleared and its
    // buttons sent home before the new awards are taken, because this also empties gotHeros.
    resetResult();
    takeDrawn(reply.data);
    trackSummon(_curr_id);
    const int row = _curr_id;
    // Rows 4 and 5 call heroes, 1 and 6 open the box, and 2 and 3 use the forge.
    reveal(row == 4 || row == 5 ? Reveal::Hero : row == 1 || row == kRows ? Reveal::Box : Reveal::Equipment);
    // The counters and the player's things are up to date by now, so prices and labels change
    // while the reveal is still playing over them.
    layOutTopLabels();
    layOutButtons();
}

void LotteryView::takeDrawn(const JsonData& data) {
    // An entry that is no award would stop the reveal halfway, with its mask over the screen.
    awards = drawnAwards(data["del"]);
    for (const JsonData& record : data["heros"].elements()) {
        const auto hero = entryRecord<UserHeroVO>(record);
        // The model has left out and named a hero of no known kind, on which the summon would stop halfway.
        const auto kind = hero ? tables().heroDic.find(hero->heroType) : nullptr;
        if (!kind) continue;
        gotHeros.push_back(hero);
        // A new hero is drawn as its shards, with no count.
        for (int i = 0; i < awards.Count(); ++i) {
            // Entries with a count of 0 are filled and others keep theirs. If the hero's chipId is
            // 501 and its fragment 30, an entry of id 501 with count 0 becomes 30. The change has
            // to reach awards itself, from which makeIcon() later reads the count.
            JsonData entry = awards[i];
            if (entry["count"].toInt() == 0 && entry["id"].toInt() == kind->chipId) entry.set("count", kind->fragment);
        }
    }
}

void LotteryView::trackSummon(int row) const {
    const config_lottery& cl = *tables().lotteryDic.at(row);
    // The box rows report -1. The others report their diamond price even when the summon was paid
    // in items.
    const int diamonds = row == 1 || row == kRows ? kNotFromDiamonds : diamondsForAnalytics(cl);
    PlatformInterface::instance().trackUserDefineEvent_Ex("summon", kRowLooks[row].analyticsName, diamonds);
}

void LotteryView::reveal(Reveal kind) {
    switch (kind) {
        case Reveal::Box: return revealBox();
        case Reveal::Hero: return revealHero();
        case Reveal::Equipment: return revealEquipment();
    }
}

// Gives a reveal one way on that two things can trigger: a tap on the mask, which skips the
// animation, or the animation's own cue through the returned callback.
Callback LotteryView::atMaskOrCue(Callback next) {
    const auto once = std::make_shared<Callback>(std::move(next));
    // All copies share the one stored callback, which is emptied before it runs. Whichever trigger
    // comes second finds an empty one, so burst() cannot start twice.
    const Callback atMostOnce = [once] { std::exchange(*once, {})(); };
    Button& mask = button("effectMask");
    // Drops the handler of the reveal before, which belonged to an effect that is gone.
    mask.onClick.clear();
    mask.onClick.add(bind(this, atMostOnce));
    return atMostOnce;
}

void LotteryView::revealBox() {
    // Keeps OnBgClick() from clearing the result halfway; afterLayout() allows it again.
    isCanClick = false;
    show("effectMask");
    // The backdrop takes no taps while the box opens. burst() turns its collider on again.
    backdrop().object().require<BoxCollider>().setEnabled(false);
    backdrop().setDepth(kRaisedBackdrop);
    const Ref<SceneObject> effect = ResUtil::LoadAndAdd("SpineRes/UIEffects/xiangzi", &object());
    SkeletonAnimation& box = *effect->getInChildren<SkeletonAnimation>();
    box.state().setAnimation(1, "an1", false);
    const int quality = bestQualityOf(awards);
    const Callback next = atMaskOrCue(bind(this, [this, effect, quality] {
        if (effect) effect->destroy();
        burst(quality, true);
    }));
    // The animation was set on track 1, so the end of another track is no cue.
    box.state().onEnd.add([next](int track) {
        if (track == 1) next();
    });
}

void LotteryView::revealHero() {
    isCanClick = false;
    show("effectMask");
    Picture& picture = backdrop();
    picture.object().require<BoxCollider>().setEnabled(false);
    picture.setDepth(kRaisedBackdrop);
    // Loaded at the first hero summon and kept for later ones.
    if (!zhaohuan099) zhaohuan099 = ResUtil::getUITexture("Textures/UI/zhaohuan099");
    picture.setImage(zhaohuan099);
    // The darkening follows shortly after the picture has changed. burst() sets the colour back to
    // white.
    after(kTintDelay, [this] { backdrop().setColor(Color::black()); });
    const Ref<SceneObject> effect = ResUtil::LoadAndAdd("SpineRes/UIEffects/zhaohuandonghua", &object());
    effect->setLocalPosition(kHeroEffectPlace);
    SkeletonAnimation& circle = *effect->getInChildren<SkeletonAnimation>();
    circle.state().setAnimation(1, "chouka", false);
    const Callback next = atMaskOrCue(bind(this, [this, effect] {
        if (effect) effect->destroy();
        burst(kHeroQuality, true);
    }));
    // Here the cue is an event inside the animation, so the burst can begin before the animation
    // has run out.
    circle.state().onEvent.add([next](int, const std::string& event) {
        if (event == "ende") next();
    });
}

void LotteryView::revealEquipment() {
    isCanClick = false;
    // The other two reveals raise the backdrop at once; this one leaves it at the bottom, and
    // burst() raises it when the forge is done.
    backdrop().setDepth(0);
    const Ref<SceneObject> effect = ResUtil::LoadAndAdd("SpineRes/UIEffects/lottery/jmtx3", &object());
    SkeletonAnimation& forge = *effect->getInChildren<SkeletonAnimation>();
    Skeleton& skeleton = forge.skeleton();
    int quality = 1;
    std::string animation;
    // The skeleton holds a slot for each of the qualities 1 to 3 at each place, and those that do
    // not match the drawn piece are hidden. Row 2 has one place and its own animation.
    if (_curr_id == 2) {
        quality = awards.Count() > 0 ? qualityOf(awards[0]) : 1;
        for (int q = 1; q <= 3; ++q)
            if (q != quality) HideSlot(skeleton, fmt::format("one_____{}", q));
        animation = "CJ02";
    } else {
        int k = 0;
        // k is the award's place among the ten: a piece of quality 2 at place 4 hides "ten_4___1"
        // and "ten_4___3". The best quality of all picks the burst.
        for (const JsonData& entry : awards.elements()) {
            const int q = qualityOf(entry);
            quality = std::max(quality, q);
            for (int other = 1; other <= 3; ++other)
                if (other != q) HideSlot(skeleton, fmt::format("ten_{}___{}", k, other));
            ++k;
        }
        animation = "CJ04";
    }
    show("effectMask");
    forge.state().setAnimation(1, animation, false);
    const Callback next = atMaskOrCue(bind(this, [this, effect, quality] {
        if (effect) effect->destroy();
        burst(quality, false);
    }));
    forge.state().onEnd.add([next](int track) {
        if (track == 1) next();
    });
}

// All paths to the icons meet here. With isNew the looping effect and the icons start together;
// otherwise a first animation plays once, and both follow at its end.
void LotteryView::burst(int quality, bool isNew) {
    // An activity's draw has neither mask nor raised backdrop, and InitByActivity() has already
    // set the veil that these lines would undo.
    if (!_is_lua_activity) {
        hide("effectMask");
        Picture& picture = backdrop();
        picture.object().require<BoxCollider>().setEnabled(true);
        picture.setDepth(kRaisedBackdrop);
        // After the box or a hero the picture stays as the reveal left it. After the forge the
        // default is put back, in case an earlier hero summon had changed it.
        if (!isNew) picture.setImage(loteryResult_tex_default);
        picture.setColor(Color::white());
    }
    go2 = ResUtil::LoadAndAdd(fmt::format("SpineRes/UIEffects/{}", kBursts[std::clamp(quality, 1, 4) - 1]),
                              &object("items"));
    go2->setLocalPosition(kBurstPlace);
    SkeletonAnimation& effect = *go2->getInChildren<SkeletonAnimation>();
    if (isNew) {
        if (!_is_lua_activity) effect.zIndex = kBurstZIndex;
        effect.state().addAnimation(0, "ani_1", true);
        layout_ = startRoutine(layOutDrawn());
        return;
    }
    effect.state().addAnimation(0, "ani", false);
    const Ref<SkeletonAnimation> shown = effect;
    // Adding the loop can bring further ends on this skeleton, and the flag lets the icons start
    // once.
    const auto listening = std::make_shared<bool>(true);
    effect.state().onEnd.add(bind(this, [this, shown, listening](int track) {
        // The track is tested first, so the end of another track does not use up the flag. The
        // effect may also have been destroyed by a reset in the meantime.
        if (track != 0 || !std::exchange(*listening, false) || !shown) return;
        shown->state().addAnimation(1, "ani_1", true);
        // The routine is kept so that resetResult() can stop it and onLateUpdate() can tell that
        // it is running.
        layout_ = startRoutine(layOutDrawn());
    }));
}

// Lays out one icon every 0.2 seconds, so ten awards take about 2 seconds. With no awards it goes
// on to afterLayout() after a frame.
Routine LotteryView::layOutDrawn() {
    const int count = awards.Count();
    // The windows that show the new heroes open after the last icon; what they show is read meanwhile, in the frames
    // between the icons, so that the frame that opens them does not read it too.
    for (int i = 0; i < count; ++i) {
        co_await seconds(kBetweenItems);
        // Marks this frame as taken, so that onLateUpdate() adds no work to it.
        iconFrame_ = Time::frameCount();
        // An icon made ahead is just switched on; it was made for index iconsLaid_, which equals i
        // here. Without one, the icon is made now.
        if (nextIcon_) {
            std::exchange(nextIcon_, {})->object().setActive(true);
        } else {
            makeIcon(i);
        }
        iconsLaid_ = i + 1;
    }
    // They open a frame after the last icon, not in the frame that first paints it.
    co_await nextFrame();
    afterLayout();
}

ItemRender& LotteryView::makeIcon(int index) {
    const JsonData entry = awards[index];
    ItemRender& icon = ItemRender::CreateWithDepth(object("items"), 0, drawnItem(entry));
    icon.SetLabel(std::to_string(entry["count"].toInt()));
    icon.AddEquipTips();
    // The place depends on the index and the total alone, so an icon made ahead stands where it
    // would if made in its turn.
    const Vec3 cell = CT::GetPosWithZero(kCell, kCell, kPerLine, awards.Count(), index);
    icon.object().setLocalPosition({cell.x + kItemsOffset.x, cell.y + kItemsOffset.y, 0});
    return icon;
}

void LotteryView::forgetReadAhead() {
    readAhead_.clear();
    readAheadTurn_ = 0;
    // A value below 0 stops onLateUpdate() from working ahead until the next summon lays its first
    // icon.
    iconFrame_ = -1;
    iconsLaid_ = 0;
    // Only the reference is dropped. The icon hangs under "items", which resetResult() empties
    // straight afterwards.
    nextIcon_ = nullptr;
}

void LotteryView::afterLayout() {
    if (isFirstLesson() && !gotHeros.empty()) {
        // In the first lesson the closing of the hero's window takes the place of the OK button,
        // so the buttons are not brought forward.
        GetSomethingView::onHideView = bind(this, &LotteryView::OnBgClick);
    } else {
        resultToFront();
        // The first lesson goes on over the result when the summon called nobody.
        if (LotteryModel::instance().advancedLotteryTimes == 1 || isFirstLesson()) tutorial().ToggleView(true);
    }
    for (const auto& hero : gotHeros)
        GetSomethingView::ShowView(Reward::NewHero, {hero});
    forgetReadAhead();
    // Set last: until the windows are up and the layout is over, OnBgClick() turns taps away.
    isCanClick = true;
}

void LotteryView::resultToFront() {
    // A child under "ui" means that a result is in front already. An activity's view has its own
    // OK and no buttons to bring.
    if (_is_lua_activity || object("ui").childCount() > 0) return;
    show("btn_ok");
    // Beside a single summon's blue button the OK is the gold one, beside a ten's gold it is blue.
    sprite("btn_ok").setSprite(kRowLooks[_curr_id].count == 1 ? "button_gold" : "button_blue");
    SceneObject& layer = object("ui");
    // The real group is moved, not a copy, so a press in the result uses the same handlers and the
    // offers of the latest layout.
    SceneObject& buttons = group(_curr_id);
    buttons.attachTo(&layer);
    buttons.setLocalPosition(kGroupInResult);
    buttons.setActive(true);
    object("top").attachTo(&layer);
    SceneObject& words = companion(kRowLooks[_curr_id].companion);
    words.attachTo(&layer);
    words.setLocalPosition(kCompanions[int(kRowLooks[_curr_id].companion)].inResult);
    words.setActive(true);
}

// Undoes resultToFront(), and does nothing when no part is in front, so each reset may call it.
void LotteryView::resultBack() {
    SceneObject& layer = object("ui");
    if (layer.childCount() == 0) return;
    hide("btn_ok");
    for (int row = 1; row <= kRows; ++row) {
        SceneObject& buttons = group(row);
        // What was moved is found by its parent and not by _curr_id, so the search does not depend
        // on which row was pressed last.
        if (buttons.parent() != &layer) continue;
        buttons.attachTo(&object("btn_root"));
        buttons.setLocalPosition(kRowLooks[row].home);
    }
    object("top").attachTo(&object());
    for (std::size_t kind = 0; kind < std::size(kCompanions); ++kind) {
        SceneObject& words = *companions_[kind];
        if (words.parent() != &layer) continue;
        words.attachTo(&object());
        words.setLocalPosition(kCompanions[kind].home);
    }
    // The moved parts were switched on for the result, whichever tab is chosen. Showing the chosen
    // kind again sets them right; with no tab chosen they stay as they are.
    if (const Toggle* chosen = Toggle::activeIn(toggle("tab_heroes").group, object())) {
        for (const auto& [name, kind] :
             {std::pair{"tab_heroes", Kind::Heroes}, {"tab_forge", Kind::Forge}, {"tab_featured", Kind::Featured}})
            if (&toggle(name) == chosen) showKind(kind);
    }
}

void LotteryView::OnBgClick() {
    if (!_is_lua_activity) {
        // Turned away while a reveal or its layout is running.
        if (!isCanClick) return;
        Picture& picture = backdrop();
        // A depth other than 0 means that a reveal has left the backdrop raised, perhaps with
        // another picture.
        if (picture.depth() != 0) {
            picture.setDepth(0);
            picture.setImage(loteryResult_tex_default);
            picture.setColor(Color::white());
        }
    }
    resetResult();
}

void LotteryView::resetResult() {
    // The routine stops first, or it would go on adding icons to the emptied holder. awards is
    // left alone, since takeDrawn() replaces it before the next layout.
    layout_.stop();
    forgetReadAhead();
    gotHeros.clear();
    object("items").destroyChildren();
    if (go2) go2->destroy();
    go2 = nullptr;
    resultBack();
}

void LotteryView::OnClose() {
    if (!tutorial().IsTutoring()) {
        // Asks the screens behind to show again. The second is asked only if the first says no, so
        // at most one comes back; if neither does, the main page is shown.
        return_show_before = RoleMercenaryController::instance().SetViewVisible(true) ||
                             StrengthController::instance().SetDiffViewVisible(true);
    }
    LotteryController::instance().HideLotteryNew();
    if (!return_show_before) MainPageController::instance().showMainPage(true);
}

void LotteryView::onDestroy() {
    // A screen that OnClose() has just brought back must not be hidden here. Otherwise the hidden
    // ones are put away with this view, except under an activity, which did not ask for them.
    if (return_show_before || _is_lua_activity) return;
    StrengthController::instance().HideDiffView(false);
    RoleMercenaryController::instance().HideView();
}

void LotteryView::InitByActivity(const Response& rep) {
    constexpr int kPanelDepth = 23, kPanelQueue = 3199, kBackdropDepth = -10, kRaise = 70;
    constexpr Color kVeil{0, 0, 0, 200.f / 255};
    // Set before anything else, because burst(), resultToFront() and onDestroy() take another way
    // for an activity.
    _is_lua_activity = true;
    keepCompanions();
    Panel& items = panel("Panel_items");
    // Nothing of the summons is wired here, so nothing of it shows behind the result.
    for (SceneObject* part : object().children())
        if (part != &items.object() && part != &backdrop().object()) part->setActive(false);
    items.setDepth(kPanelDepth);
    items.setStartingRenderQueue(kPanelQueue);
    hide("ui");
    hide("need_more");
    show("btn_ok");
    Picture& picture = backdrop();
    // Moved into the raised panel at a depth below the icons, where it serves as the dark veil
    // behind them.
    picture.object().attachTo(&items.object());
    picture.setColor(kVeil);
    picture.setDepth(kBackdropDepth);
    SceneObject& ok = object("btn_ok");
    ok.setLocalPosition(ok.localPosition() + Vec3{0, kRaise, 0});
    // Alone under an activity's result, it is the view's main action.
    sprite("btn_ok").setSprite("button_gold");
    onClick("btn_ok", [] { LotteryController::instance().HideLotteryNew(); });
    caption("btn_ok").setKey("UI_message_box_2");
    // Switched off and on after the changes, so that the panel starts again with its new depth,
    // queue and contents.
    items.object().setActive(false);
    items.object().setActive(true);
    buyActivity(rep);
}

// Joins the path after the reveal: the draw was made elsewhere, so no row is set and nothing is
// told to analytics. After a refusal the icons stay empty.
void LotteryView::buyActivity(const Response& rep) {
    tutorial().ToggleView(false);
    if (!rep.isSuccess()) return;
    resetResult();
    takeDrawn(rep.data);
    burst(kHeroQuality, true);
}

// Follows the reference unchecked, so keepCompanions() must have run before.
SceneObject& LotteryView::companion(Companion kind) const {
    return *companions_[std::size_t(kind)];
}

SceneObject& LotteryView::group(int row) const {
    return object(fmt::format("gobj{}", row));
}

Picture& LotteryView::backdrop() const {
    return picture("loteryResult");
}

void LotteryView::describe(Members<LotteryView>& members) {
    members.inherit<Component>();
    VELMORA_FIELDS(members, _curr_id, awards, isCanClick, return_show_before, _is_lua_activity);
    VELMORA_METHODS(members, Init);
}

}  // namespace velmora
