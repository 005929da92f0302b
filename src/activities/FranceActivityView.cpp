/*
 * Draws the tabs from the model and the activity's config, and carries a draw from its button to
 * the redraw. A normal draw goes straight to the server; a special one first arms the board and
 * waits for a card to be picked. Either reply is copied to drawn_, then a chain of tween and delay
 * callbacks fills a line, turns the large card and the board's card, and ends in UpdateMain, which
 * enables the draw buttons again. Init has to run first, since it loads jd, the source of prices,
 * tiers and the closing time.
 */
#include "activities/FranceActivityView.h"

#include "activities/FranceActivityController.h"
#include "activities/FranceActivityModel.h"
#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeDelayUtil.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

using Draw = FranceActivityModel::Draw;

// Half a turn about the vertical axis. A zero rotation is face up, so the turns below all run from
// this to Vec3{}.
constexpr Vec3 kFaceDown{0, 180, 0};
constexpr float kLineSeconds = 1, kTurnSeconds = 0.5f;
/// The share of the line at which the large card begins to turn.
constexpr float kTurnFrom = 0.78f;
constexpr float kPlainPause = 1, kLinePause = 1.5f;
// Both areaColour, which reads tiers 0 to 3, and the reward rows in UpdateArea depend on this
// count.
constexpr int kTiers = 4;

FranceActivityModel& model() {
    return FranceActivityModel::instance();
}

/// The colour of an area by the highest tier its count reaches, and whether it shows at all.
std::optional<Color> areaColour(int count, const JsonData& tiers) {
    // The needs must rise with the tier, because the tests go from the highest down and the first
    // match wins. With needs of 3, 6, 9 and 12, a count of 7 fails 12 and 9 and takes tier 1's
    // green; a count of 2 reaches no tier and gives nullopt.
    const auto need = [&](int tier) { return tiers[tier]["need"].toInt(); };
    constexpr float kHalf = 128.0f / 255;
    if (count >= need(3)) return Color::fromRgb(0xff2ed5, kHalf);
    if (count >= need(2)) return Color::fromRgb(0x009aff, kHalf);
    if (count >= need(1)) return Color::fromRgb(0x13d45c, kHalf);
    if (count >= need(0)) return Color::fromRgb(0xffffff, kHalf);
    return std::nullopt;
}

}  // namespace

VELMORA_COMPONENT(FranceActivityView);

// A board position is the child's index under CardRoot, so the order of the children in the scene
// matters. There is no range check here; steps that use a position from a reply check it first.
SceneObject& FranceActivityView::card(int position) const {
    return object("CardRoot").childAt(position);
}

// Positions count from 0 and the sprites from 1 with two digits: position 0 gives "tlp_kfm_01",
// position 11 gives "tlp_kfm_12".
std::string FranceActivityView::faceOf(int position) const {
    return fmt::format("tlp_kfm_{:02}", position + 1);
}

void FranceActivityView::Init() {
    wayOut("btn_return", &FranceActivityView::OnReturn);
    // The config holds the activity's data as JSON text; it is parsed once here and kept for the
    // life of the screen.
    jd = JsonMapper::ToObject(tables().cfgActivityDict.at(FranceActivityModel::kActivityId)->data());
    caption("Btn_Special3").setText(lan("UI_chargeCard"));
    caption("Btn_Special1").setText(lan("UI_unlockCard"));
    caption("Btn_Get").setText(lan("UI_getCard"));

    const std::pair<std::string_view, std::string_view> tabs[] = {{"toggle_main", "UI_getCard"},
                                                                  {"toggle_shop", "UI_shop"},
                                                                  {"toggle_area", "UI_area"},
                                                                  {"toggle_rule", "UI_Burning_Crusade_rule"}};
    // Runs parallel to tabs: the same index joins a toggle to its panel and to the method that
    // fills it. The rules have no such method, as their text is set once below.
    const std::pair<std::string_view, void (FranceActivityView::*)()> pages[] = {
        {"Panel_main", &FranceActivityView::UpdateMain},
        {"Panel_shop", &FranceActivityView::UpdateShop},
        {"Panel_area", &FranceActivityView::UpdateArea},
        {"Panel_rule", nullptr}};
    for (int index = 0; index < 4; ++index) {
        label(fmt::format("ToggleRoot/{}/Label", tabs[index].first)).setText("[b]" + lan(tabs[index].second) + "[-]");
        Toggle& tab = toggle(fmt::format("ToggleRoot/{}", tabs[index].first));
        tab.onChange.clear();
        // The handler outlives Init, so it captures the local array pages by value. It refills the
        // page on each choice, which brings in what changed while another tab was open.
        tab.whenChosen(bind(this, [this, index, pages] {
            for (int other = 0; other < 4; ++other)
                show(pages[other].first, other == index);
            if (pages[index].second) (this->*pages[index].second)();
        }));
    }
    caption("btn_return").setText(lan("UI_common_btn_0"));
    label("btn_addRmb/label_rmb").setText(std::to_string(UserModel::instance().profile().rmb));
    label("btn_coin/Label").setText(model().jd1["score"].toText());
    label("Label_rule").setText(lan("UI_cardRule"));
    // Paired with the removal in onDestroy, which passes an equal binding. Change both together,
    // or the user model keeps a handler to a destroyed screen.
    UserModel::instance().userChange.add(bind(this, &FranceActivityView::userChange));
}

void FranceActivityView::onDestroy() {
    UserModel::instance().userChange.remove(bind(this, &FranceActivityView::userChange));
}

void FranceActivityView::userChange(UserChangeType changed) {
    if (changed == UserChangeType::info)
        label("btn_addRmb/label_rmb").setText(std::to_string(UserModel::instance().profile().rmb));
}

void FranceActivityView::onUpdate() {
    // Both countdowns are the target time less the server's time, and each is written only while
    // its tab is chosen. With an end of 5000 and a server time of 4400, the remaining 600 is
    // formatted.
    const int now = TimeFormatUtil::serverTime();
    if (toggle("ToggleRoot/toggle_main").value())
        label("Label_time")
            .setText(lan("UI_guild_closeTime", "[4efc00]" + TimeFormatUtil::FormatTimeToHMS(jd["end"].toInt() - now)));
    if (toggle("ToggleRoot/toggle_shop").value())
        label("Panel_shop/Label")
            .setText(lan("UI_mystery_shop_next_refreshTime") + " [4efc00]" +
                     TimeFormatUtil::FormatTimeToHMS(model().nextRefreshTime - now));
}

// Switched off when a draw's reply arrives. Only UpdateMain switches the buttons on again, so each
// path through the effect has to end there.
void FranceActivityView::setDrawButtons(bool enabled) {
    for (const char* name : {"Btn_Get", "Btn_Special1", "Btn_Special3"})
        button(name).setInteractable(enabled);
}

void FranceActivityView::showCount() {
    // Shows items held against the cost of a draw: 5 held at a cost of 1 reads "5/1".
    const JsonData cost = jd["costitem"];
    label("Label_Count")
        .setText(fmt::format("{}/{}", UserModel::instance().GetItemsCount(cost["id"].toInt()), cost["count"].toInt()));
}

void FranceActivityView::showCharges() {
    const int charges = model().chargenum;
    // The pips are named from 1. With 2 charges, pips 1 and 2 are lit, pip 3 is not, and the
    // circle is filled to two thirds.
    for (int pip = 1; pip <= FranceActivityModel::kFullCharge; ++pip)
        sprite(fmt::format("Btn_Special3/{}", pip)).setSprite(pip <= charges ? "tlp_anniu_06" : "tlp_anniu_04");
    sprite("Btn_Special3/circle").setFillAmount(float(charges) / FranceActivityModel::kFullCharge);
}

// Puts the whole page back to rest from the model. It runs when the tab is chosen and at the end
// of each effect, so it has to undo whatever the effect's steps leave behind.
void FranceActivityView::UpdateMain() {
    // The result is cleared with the notice, otherwise coming back to this tab would announce the
    // same reset again.
    if (model().jdGetCard["reset"].toInt() != 0) {
        MessageText::AddMessageText(lan("UI_resetCards"));
        model().jdGetCard = "";
    }
    setDrawButtons(true);
    // The large card gets its back again, ready for the next effect to turn it over.
    sprite("Line/card0").setSprite("tlp_kzm_01");
    object("Line/card0").setLocalRotation(kFaceDown);
    label("btn_coin/Label").setText(model().jd1["score"].toText());
    for (const char* line : {"5", "3", "1"})
        sprite(fmt::format("Line/{}", line)).setFillAmount(0);
    hide("Line/card1");
    showCount();

    const int positions = object("CardRoot").childCount();
    for (int position = 0; position < positions; ++position) {
        SceneObject& board = card(position);
        Sprite& face = board.require<Sprite>();
        // Undoes any fading that the blinks of lineStep have left on the card.
        face.setColor(face.color().withAlpha(1));
        findNamed(board, "Sprite_light").setActive(model().isGold(position));
        Button& pick = board.require<Button>();
        // This runs on every redraw. Without the clearing, handlers would pile up and one tap
        // would send several requests.
        pick.onClick.clear();
        pick.onClick.add(bind(this, [this, position] { onPickCard(position); }));
        // Until a special draw is armed a card takes no touch; it stays in colour all the same. A redraw ends an armed
        // draw: the next special button arms it anew.
        pick.setEnabled(false);
        // Rotation and sprite have to agree: a turned card has its own face at zero rotation, any
        // other the common back at half a turn.
        const bool turned = model().isTurned(position);
        board.setLocalRotation(turned ? Vec3{} : kFaceDown);
        face.setSprite(turned ? faceOf(position) : "tlp_kzm_01");
    }

    const int charges = model().chargenum;
    show("Btn_Special3/Selected", charges >= 1);
    if (charges >= 1) hide("Btn_Special3/circle");
    showCharges();
    show("Btn_Special1/Selected", model().unlocknum == 1);
    if (model().unlocknum == 1) hide("Btn_Special1/circle");

    onClick("Btn_Get", &FranceActivityView::onNormalDraw);
    onClick("Btn_Special1", &FranceActivityView::onUnlockDraw);
    onClick("Btn_Special3", &FranceActivityView::onChargeDraw);
}

// The words of these two look the wrong way round beside their rules, and are kept as they are; both say that a
// special draw waits to be used.
void FranceActivityView::onNormalDraw() {
    if (model().chargenum == FranceActivityModel::kFullCharge)
        return MessageText::AddMessageText(lan("UI_useUnlockFirst"));
    if (model().unlocknum != 0) return MessageText::AddMessageText(lan("UI_useChargeFirst"));
    // Reached only when neither a full charge nor an unlock is waiting; the server is not asked
    // otherwise.
    model().extractOneCard(bind(this, [this] {
        setDrawButtons(false);
        showCount();
        // Copies the result into drawn_ and starts the effect. The notices below still read the
        // model's result, so they must come before anything clears it.
        afterDraw(int(Draw::Normal));
        getCardType = 0;
        if (model().jdGetCard["addunlocknum"].toInt() != 0) MessageText::AddMessageText(lan("UI_getUnlocknum"));
        if (model().jdGetCard["addchargenum"].toInt() != 0) MessageText::AddMessageText(lan("UI_getChargenum"));
        // The new charge count shows at once, without waiting for the effect to end.
        showCharges();
    }));
}

// Sets the kind before the cards take touches, as onPickCard ignores a tap while the kind is 0.
// The next UpdateMain disables the cards again.
void FranceActivityView::armBoard(int kind) {
    getCardType = kind;
    const int positions = object("CardRoot").childCount();
    for (int position = 0; position < positions; ++position)
        card(position).require<Button>().setEnabled(true);
}

void FranceActivityView::onChargeDraw() {
    if (model().chargenum != FranceActivityModel::kFullCharge)
        return MessageText::AddMessageText(lan("UI_notEnoughThree"));
    show("Btn_Special3/circle");
    armBoard(int(Draw::Charge));
}

void FranceActivityView::onUnlockDraw() {
    if (model().chargenum == FranceActivityModel::kFullCharge)
        return MessageText::AddMessageText(lan("UI_useChargeFirst"));
    // With exactly one unlock in hand the board is armed at once. Otherwise the player is offered
    // one, and the board is armed only after the purchase's reply.
    if (model().unlocknum != 1) {
        const Callback buy = bind(this, [this] {
            model().buyCardActUnlockNum(bind(this, [this] {
                showCount();
                // No UpdateMain follows the purchase, so the button's marks are set by hand here.
                show("Btn_Special1/Selected");
                show("Btn_Special1/circle");
                armBoard(int(Draw::Unlock));
            }));
        });
        MessageBox::showMessage(lan("UI_buyUnlockNum", jd["unlockprice"].toText()), MessageBox::kOk, buy);
        return;
    }
    show("Btn_Special1/circle");
    armBoard(int(Draw::Unlock));
}

void FranceActivityView::onPickCard(int position) {
    if (getCardType == 0) return;
    // The kind is kept for the reply, so the effect matches the request even if getCardType
    // changes in between.
    const int kind = getCardType;
    model().useSpecialEffects(position, kind, bind(this, [this, kind] {
                                  setDrawButtons(false);
                                  afterDraw(kind);
                                  getCardType = 0;
                              }));
}

void FranceActivityView::afterDraw(int kind) {
    // Writing the result out and parsing it again builds a document that shares nothing with the
    // model's.
    drawn_ = JsonMapper::ToObject(model().jdGetCard.ToJson());
    UpdateCardsStatus(kind);
}

void FranceActivityView::UpdateCardsStatus(int kind) {
    // Indexed by kind: normal fills line "5", charge line "1" and unlock line "3". The names are
    // those of the sprites that UpdateMain empties.
    static constexpr std::string_view kLines[] = {"5", "1", "3"};
    if (kind < 0 || kind > 2) return;
    // Has to be set before the tween starts, since OnUpdate builds the sprite's name from it.
    type = kLines[kind];
    TweenValue::begin(object(), kLineSeconds, 0, 1, bind(this, &FranceActivityView::OnUpdate)).ease =
        Ease::ExponentialOut;
}

void FranceActivityView::OnUpdate(float value) {
    sprite("Line/" + type).setFillAmount(value);
    // Up to 0.78 only the line grows: a value of 0.5 fills half of it and stops here.
    if (value <= kTurnFrom) return;
    show("Line/card1");
    ShowCard();
}

void FranceActivityView::ShowCard() {
    SceneObject& large = object("Line/card0");
    large.setLocalRotation(kFaceDown);
    TweenRotation& turn = TweenRotation::begin(large, kTurnSeconds, Vec3{});
    // ShowCard is called on each tween step past kTurnFrom. Clearing first keeps a single turnOver
    // waiting at the end of the turn.
    turn.onFinished.clear();
    turn.onFinished.add(bind(this, &FranceActivityView::turnOver));
}

// Second half of the effect: the large card has finished turning, so it takes the drawn face, the
// score is announced and the board's card starts its own turn.
void FranceActivityView::turnOver() {
    const int position = drawn_["cardid"].toInt();
    sprite("Line/card0").setSprite(faceOf(position));
    const int score = drawn_["addscore"].toInt();
    if (score != 0) MessageText::AddMessageText(lan("UI_getScore", std::to_string(score)));
    // A position outside the board has no card to turn. plainStep checks the range again, skips
    // the card and still schedules the redraw.
    if (position < 0 || position >= object("CardRoot").childCount()) return plainStep();
    // The model took in the new lists before the effect began, so isGold already knows the card
    // just drawn.
    if (model().isGold(position)) findNamed(card(position), "Sprite_light").setActive(true);
    TweenRotation& turn = TweenRotation::begin(card(position), kTurnSeconds, Vec3{});
    turn.onFinished.clear();
    // A score without a new line to show goes the plain way, so that the buttons come back.
    const bool showsLine = score != 0 && drawn_["newline"].Count() > 0;
    // For example, a score of 20 with five positions in "newline" goes to lineStep; the same score
    // with an empty "newline" goes to plainStep.
    turn.onFinished.add(bind(this, showsLine ? &FranceActivityView::lineStep : &FranceActivityView::plainStep));
}

void FranceActivityView::plainStep() {
    const int position = drawn_["cardid"].toInt();
    if (position >= 0 && position < object("CardRoot").childCount()) {
        // Sets the end state outright. Coming from lineStep this has been done already, and doing
        // it twice changes nothing.
        card(position).setLocalRotation({});
        card(position).require<Sprite>().setSprite(faceOf(position));
    }
    TimeDelayUtil::instance().delaySeconds(kPlainPause, bind(this, &FranceActivityView::UpdateMain));
}

// Blinks the cards of a completed line, then redraws. The drawn position needs no check here,
// because turnOver chooses this step only after testing it.
void FranceActivityView::lineStep() {
    const int position = drawn_["cardid"].toInt();
    card(position).setLocalRotation({});
    card(position).require<Sprite>().setSprite(faceOf(position));
    const JsonData line = drawn_["newline"];
    std::vector<TweenAlpha*> blinks;
    for (const JsonData& listed : line.elements()) {
        const int lit = listed.toInt();
        // Positions off the board are skipped, and so are cards without a TweenAlpha, so blinks
        // holds only tweens that can be played.
        if (lit < 0 || lit >= object("CardRoot").childCount()) continue;
        if (TweenAlpha* blink = card(lit).get<TweenAlpha>()) blinks.push_back(blink);
    }
    // A line of no card on the board still ends in the redraw that brings the buttons back.
    if (blinks.empty()) return plainStep();
    for (TweenAlpha* blink : blinks) {
        // The blinks are collected before this loop because the handler needs to know which is
        // last: only that one schedules UpdateMain, so a line of five cards causes one redraw and
        // not five.
        blink->onFinished.clear();
        const bool isLast = blink == blinks.back();
        blink->onFinished.add(bind(this, [this, blink, isLast] {
            // The handler removes itself before the reverse run; otherwise the end of that run
            // would call it again and the card would go on blinking.
            blink->onFinished.clear();
            blink->playReverse();
            if (isLast) TimeDelayUtil::instance().delaySeconds(kLinePause, bind(this, &FranceActivityView::UpdateMain));
        }));
        blink->playForward();
    }
}

// Also the callback of a claimed award, so it has to read jd1 afresh and redraw everything from
// it.
void FranceActivityView::UpdateArea() {
    const JsonData area = model().jd1["areadata"];
    if (area.isAbsent()) return;
    label("Panel_area/Label_title").setText(lan("UI_sky_tower_award"));
    const JsonData tiers = jd["areaaward"];
    SceneObject& numbers = object("NumRoot");
    for (int index = 0; index < numbers.childCount(); ++index) {
        // One index joins three things: the count in "allarea", the number label by its order
        // under NumRoot, and the shade by its name under AreaRoot.
        const int count = area["allarea"][index].toInt();
        numbers.childAt(index).require<Label>().setText(std::to_string(count));
        Sprite& shade = findNamed(object("AreaRoot"), std::to_string(index)).require<Sprite>();
        const auto colour = areaColour(count, tiers);
        // Below the lowest tier the shade stays active and is only made fully transparent, so a
        // later redraw can colour it again.
        shade.setColor(colour ? *colour : shade.color().withAlpha(0));
    }

    SceneObject& rewards = object("AwardsRoot");
    for (int tier = 0; tier < std::min(rewards.childCount(), kTiers); ++tier) {
        SceneObject& row = rewards.childAt(tier);
        // The tier's text is split at '_': the second field is the state and the third the
        // progress, so "0_1_6" gives state "1" and progress "6". If fields are missing, the state
        // is empty and the progress "0"; an empty state leaves the button as it is.
        const std::vector<std::string> fields = text::split(area["userdata"][tier].toText(), '_');
        const std::string state = fields.size() > 1 ? fields[1] : "", progress = fields.size() > 2 ? fields[2] : "0";
        row.child("Label")->require<Label>().setText(lan("UI_allAreaNum") + progress + "/" +
                                                     tiers[tier]["need"].toText());
        const JsonData awards = tiers[tier]["award"];
        for (int slot = 0; slot < int(awards.Count()) && slot < row.childCount(); ++slot) {
            SceneObject& icon = row.childAt(slot);
            ItemRender* render = icon.get<ItemRender>();
            // The icons have to come first among the row's children: the first child without an
            // ItemRender ends the loop, even if awards remain.
            if (!render) break;
            const auto item = entryRecord<ItemVO>(awards[slot]);
            // An award without an item record hides its icon, and the loop goes on with the next
            // slot.
            icon.setActive(bool(item));
            if (!item) continue;
            render->showAward(item);
            render->SetLabel(awards[slot]["count"].toText());
            render->AddEquipTips();
        }
        SceneObject& claim = *row.child("btn_get");
        Button& press = claim.require<Button>();
        Label& caption = claim.child("Label")->require<Label>();
        // States "0" and "2" both disable the button and differ only in the caption; "1" can be
        // claimed. The handler is cleared in either case, so a row that has been claimed keeps no
        // old one.
        if (state == "0" || state == "2") {
            claim.require<Sprite>().setSprite("tlp_anniu_02");
            press.setInteractable(false);
            caption.setText(lan(state == "0" ? "UI_group_57" : "UI_got"));
            press.onClick.clear();
        } else if (state == "1") {
            claim.require<Sprite>().setSprite("tlp_anniu_01");
            press.setInteractable(true);
            caption.setText(lan("UI_group_57"));
            press.onClick.clear();
            // The tier's index goes to the server as idx. The reply renews jd1, then UpdateArea
            // draws the new state.
            press.onClick.add(bind(this, [this, tier] {
                model().getUserCardAreaAward(tier, bind(this, &FranceActivityView::UpdateArea));
            }));
        }
    }
}

void FranceActivityView::UpdateShop() {
    label("Label_refresh").setText(lan("UI_refresh"));
    label("Panel_shop/label_rmb").setText(model().jd1["score"].toText());
    // The refresh is requested only once the box is confirmed, and its reply comes back to
    // UpdateShop with the new list.
    onClick("btn_refresh", [this] {
        MessageBox::showMessage(
            lan("UI_refreshShopItems", jd["refreshmoney"].toText()), MessageBox::kOk,
            bind(this, [this] { model().refreshCardActShop(bind(this, &FranceActivityView::UpdateShop)); }),
            MessageBox::kCancel);
    });
    SceneObject& cells = object("ItemRoot");
    // Cells beyond the list are hidden: with 8 cells and 6 items, cells 6 and 7 go. Items beyond
    // the last cell are not drawn.
    for (int index = 0; index < cells.childCount(); ++index)
        cells.childAt(index).setActive(index < int(model().shopItems.size()));
    for (int index = 0; index < std::min(cells.childCount(), int(model().shopItems.size())); ++index)
        drawShopCell(index);
}

void FranceActivityView::drawShopCell(int index) {
    const ShopVO& entry = *model().shopItems.at(std::size_t(index));
    // Cells are found by name here but by child order in UpdateShop, so Item0, Item1 and so on
    // must stand in that order under ItemRoot.
    SceneObject& cell = object(fmt::format("ItemRoot/Item{}", index));
    ItemRender& icon = findNamed(cell, "icon").require<ItemRender>();
    icon.showAward(ShopVO::ConvertItemVO(entry));
    icon.SetLabel(std::to_string(entry.count));
    icon.AddEquipTips();

    const std::vector<std::string> price = text::split(entry.price, '_');
    // The amount is the second field: "2_300" gives "300". A price without '_' is taken whole.
    const std::string amount = price.size() > 1 ? price[1] : entry.price;
    findNamed(cell, "Sprite_off").setActive(entry.saleOff != 0);
    Label& cost = findNamed(cell, "label_rmb").require<Label>();
    // saleOff is the number of tenths still to pay, and 0 means no sale. At 8, a price of 300
    // becomes 300 * 8 / 10 = 240; the badge gets "8" in Simplified Chinese and "-20%" elsewhere.
    // The division drops fractions, so 45 at 7 costs 31, and an unreadable amount counts as 0.
    if (entry.saleOff != 0) {
        const std::string off = Lan::instance().nowLan == Lan::kSimplifiedChinese
                                    ? std::to_string(entry.saleOff)
                                    : fmt::format("-{}%", 100 - entry.saleOff * 10);
        findNamed(cell, "label_off").require<Label>().setText(lan("UI_saleOff", off));
        cost.setText(std::to_string(tryParseInt(amount).value_or(0) * entry.saleOff / 10));
    } else {
        cost.setText(amount);
    }
    findNamed(cell, "Label_name").require<Label>().setText(icon.itemName);
    // Any value of have other than 1 shows the entry as sold out and disables the cell.
    const bool onSale = entry.have == 1;
    cell.require<Button>().setInteractable(onSale);
    findNamed(cell, "sellout").setActive(!onSale);
    if (!onSale) findNamed(cell, "label_sellout").require<Label>().setText(lan("UI_mystery_shop_sellout"));
    cell.require<Button>().onClick.clear();
    // The name is captured as a copy, so the question names the item that was drawn when the
    // handler was set.
    cell.require<Button>().onClick.add(bind(this, [this, index, name = icon.itemName] {
        MessageBox::showMessage(lan("UI_label_vip_buy_smsd_2", name), MessageBox::kOk,
                                bind(this, [this, index] { buyShopItem(index); }), MessageBox::kCancel);
    }));
}

void FranceActivityView::buyShopItem(int index) {
    model().cardActBuyItem(index, bind(this, [this, index](const JsonData& data) {
                               label("Panel_shop/label_rmb").setText(model().jd1["score"].toText());
                               // The reply's list has already replaced shopItems and may be
                               // shorter, hence the check. Setting have to 0 must come before
                               // UpdateShop, which then draws the entry as sold out.
                               if (index < int(model().shopItems.size()))
                                   model().shopItems[std::size_t(index)]->have = 0;
                               UpdateShop();
                               GetSomethingView::showAwards(awardEntries(data["del"]));
                               MessageText::AddMessageText(lan("UI_buy_sucess"));
                           }));
}

// Mirrors ShowView, which hides the town just before it opens this screen.
void FranceActivityView::OnReturn() {
    FranceActivityController::instance().HideView();
    MainPageController::instance().showMainPage(true);
}

}  // namespace velmora
