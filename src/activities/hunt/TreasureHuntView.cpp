/*
 * Runs the two treasure hunt screens from one shared base, which differs by a layout and by the
 * hooks initExtras, showExtras and onReturn. Init reads the hunt's configuration into jd and wires
 * the tabs, which fill their panels when chosen. The player's own state is read through entry() at
 * each redraw, so replies stored in the model appear without being copied here. A single draw runs
 * the marker around the board before its prize is shown, while ten draws show theirs at once.
 */
#include "activities/hunt/TreasureHuntView.h"

#include "activities/draws/DrawAwards.h"
#include "activities/hunt/TreasureHuntController.h"
#include "activities/hunt/TreasureHuntModel.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/CT.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

constexpr int kTenDraws = 10;
// One pack of the second hunt needs this many unspent points; it is also the full length of the
// progress bar.
constexpr int kLuckPerPack = 100;
constexpr float kAwardScale = 0.8f;
constexpr int kAwardDepth = 2;
/// The marker's five laps, each quicker or slower than the one before, and the steps of its last partial lap.
constexpr std::array kLapWaits{0.03f, 0.01f, 0.02f, 0.04f, 0.08f};
constexpr float kLastLapWait = 0.2f;
/// Where the highlight of each pack of the pick stands.
constexpr std::array kPackPlaces{-229.0f, -64.0f, 106.0f, 273.0f};
constexpr float kPackPlaceY = 65;

TreasureHuntModel& model() {
    return TreasureHuntModel::instance();
}

// Rows are detached before they are destroyed, so the grid holds just the new rows when it is laid
// out again.
void clearRows(SceneObject& grid) {
    for (SceneObject* row : grid.children()) {
        row->setActive(false);
        row->setParent(nullptr);
        row->destroy();
    }
}

}  // namespace

// Returns the model's own entry by reference, so a caller sees the state of the latest reply.
const JsonData& TreasureHuntScreen::entry() const {
    return model().entryOf(layout_.hunt);
}

void TreasureHuntScreen::Init() {
    wayOut("btn_return", [this] {
        // The marker's routine is stopped before the screen closes, since it moves objects of this
        // screen.
        marker_.stop();
        onReturn();
        MainPageController::instance().showMainPage(true);
    });
    ca = tables().cfgActivityDict.at(layout_.hunt);
    jd = JsonMapper::ToObject(ca->data());

    const SceneObject& board = object("AwardsRoot");
    boxList.clear();
    // The board may have more children than the layout uses or fewer; the smaller number sets the
    // length of boxList, which the draw's laps follow.
    for (int box = 0; box < board.childCount() && box < layout_.boxes; ++box)
        boxList.emplace_back(&board.childAt(box));

    label("label_rmb").setText(std::to_string(UserModel::instance().profile().rmb));
    label("Panel_main/Label_title").setText(lan(layout_.title));
    label("Panel_main/Label_noticeTitle").setText(lan("UI_fullServerNotice"));
    label("Panel_main/Label_desc").setText(jd["desc"].toText());
    caption("btn_return").setText(lan("UI_common_btn_0"));
    caption("btn_one").setText(lan("UI_luckyTurn_buyOne"));
    caption("btn_ten").setText(lan("UI_luckyTurn_buyTen"));
    onClick("btn_one", [this] { offerDraw(1); });
    onClick("btn_ten", [this] { offerDraw(kTenDraws); });

    const auto onTab = [this](const char* name, const char* key, Callback refresh) {
        Toggle& tab = toggle(fmt::format("ToggleRoot/{}", name));
        caption(fmt::format("ToggleRoot/{}", name)).setText(fmt::format("[b]{}[-]", lan(key)));
        // Earlier handlers are cleared, so that running Init again does not refresh a panel twice.
        tab.onChange.clear();
        tab.whenChosen(bind(this, std::move(refresh)));
    };
    onTab("toggle_main", "UI_TreasureHunt", [this] {
        chooseTab("Panel_main", true);
        // The diamonds are read again on return to this tab, as they may have changed while
        // another was open.
        label("label_rmb").setText(std::to_string(UserModel::instance().profile().rmb));
        UpdateMain();
        UpdateBigAward();
    });
    onTab("toggle_jifen", "UI_label_award", [this] {
        chooseTab("Panel_jifen", false);
        UpdateRankPanel();
    });
    onTab("toggle_list", "UI_luckyTurn_rank", [this] {
        chooseTab("Panel_list", false);
        UpdateRankList();
    });
    // The hook runs last because the subclasses read jd, which is loaded above.
    initExtras();
}

void TreasureHuntScreen::chooseTab(const char* panel, bool showsDiamonds) {
    // The panels are tested with has, so a screen that lacks one of them, such as the shop, can
    // share this method.
    for (const char* each : {"Panel_main", "Panel_jifen", "Panel_list", "Panel_shop"})
        if (has(each)) show(each, std::string_view(each) == panel);
    show("btn_addRmb", showsDiamonds);
}

// Writes the total earned into the same label that UpdateEnableScore uses for the unspent points,
// so the last call decides which is seen.
void TreasureHuntScreen::showTotalScore() {
    label("Label_Score").setText(fmt::format("{}[FDE100]{}", lan("UI_guild_myJifen"), entry()["score"].toInt()));
}

void TreasureHuntScreen::UpdateEnableScore() {
    // Spending raises "costscore" and leaves "score" alone: 500 earned and 120 spent leave 380.
    const int available = entry()["score"].toInt() - entry()["costscore"].toInt();
    label("Label_Score").setText(fmt::format("{}[FDE100]{}", lan("UI_enableScore"), available));
}

void TreasureHuntScreen::UpdateMain() {
    const JsonData prizes = jd["award"];
    // The loop ends with the shorter of the two lists, so boxes without a configured prize keep
    // their look.
    for (int box = 0; box < int(boxList.size()) && box < prizes.Count(); ++box) {
        if (!boxList[std::size_t(box)]) continue;
        drawAwards::show(boxList[std::size_t(box)]->require<ItemRender>(), prizes[box]);
    }
    showTotalScore();
    showExtras();
}

void TreasureHuntScreen::UpdateBigAward() {
    std::string notices;
    for (const JsonData& notice : entry()["bigAwdNotice"].elements()) {
        const JsonData award = notice["award"];
        std::string name;
        if (award["type"].toInt() == int(ItemType::item)) {
            if (const auto row = tables().itemDic.find(award["id"].toInt())) name = row->name();
        } else if (award["type"].toInt() == int(ItemType::equip)) {
            if (const auto row = tables().equipDic.find(award["id"].toInt())) name = row->name();
        }
        // Only items and equipment are looked up here, so a notice of another type, or with an
        // unknown id, is left out.
        if (name.empty()) continue;
        notices += lan("UI_awardsNotice", notice["name"].toText(), name, award["count"].toInt()) + "\n";
    }
    label("Panel_main/Label_notice").setText(notices);
    // The placeholder depends on the text built, so it also appears when notices came but none
    // could be named.
    show("Panel_main/label_notice_empty", notices.empty());
}

// Words the confirmation by the tickets held, and sends the draw once it is confirmed. The request
// carries just the number of draws and the hunt; the count of tickets serves the message alone.
void TreasureHuntScreen::offerDraw(int draws) {
    const int held = UserModel::instance().GetItemsCount(layout_.ticket);
    std::string text;
    if (held < 1) {
        // With no ticket the full price is quoted: the first "price" entry is for one draw, the
        // second for ten.
        text = lan("UI_luckyTurn_DoLottery", jd["price"][draws == 1 ? 0 : 1]["cost"].toText());
    } else if (draws == 1) {
        text = lan(layout_.oneKey, 1);
    } else if (held < kTenDraws) {
        const auto parts = text::split(jd["volumecost"].toText(), '_');
        // The part after the underscore is the cost of one missing ticket. With 7 held and a cost
        // of 50, the message quotes (10 - 7) * 50 = 150. A missing or unreadable part counts as 0.
        const int each = parts.size() > 1 ? tryParseInt(parts[1]).value_or(0) : 0;
        text = lan(layout_.tenKey, held, (kTenDraws - held) * each);
    } else {
        text = lan(layout_.oneKey, kTenDraws);
    }
    const Callback draw = bind(this, [this, draws] {
        model().doActivityLotteryDraw(
            draws, layout_.hunt, bind(this, [this, draws] {
                // These lines run in the reply, after the model has stored the new entry, so they
                // show the state after the draw.
                label("label_rmb").setText(std::to_string(UserModel::instance().profile().rmb));
                UpdateBigAward();
                showTotalScore();
                showExtras();
                if (draws == 1) {
                    // getawdidx counts from 0 and chooseIndex takes a number of boxes, hence the
                    // added 1. It must run before StartLuckyDraw, whose routine walks the list it
                    // fills.
                    chooseIndex(model().getawdidx + 1);
                    return StartLuckyDraw();
                }
                showDrawn();
            }));
    });
    MessageBox::showMessage(std::move(text), MessageBox::kOk, draw);
}

void TreasureHuntScreen::showDrawn() {
    // The last draw may have had nothing to show; the model then holds no jd1, and no reward
    // window opens.
    if (model().jd1.isAbsent()) return;
    GetSomethingView::showAwards(TreasureHuntModel::awardList(model().jd1, model().awardsJD));
}

// Collects the boxes of the last partial lap, which ends on the prize. On a board of 12, index 5
// gives boxes 0 to 4. Index 12 gives none, because the fifth full lap already ends on box 11, the
// last one.
void TreasureHuntScreen::chooseIndex(int index) {
    chooseBoxList.clear();
    if (boxList.empty()) return;
    const int first = index % int(boxList.size());
    for (int box = 0; box < first; ++box)
        chooseBoxList.push_back(boxList[std::size_t(box)]);
}

void TreasureHuntScreen::StartLuckyDraw() {
    show("sprite_mark");
    // An earlier run is stopped first, so two routines never move the same marker.
    marker_.stop();
    marker_ = startRoutine(Move());
}

// Moves the marker over the board as a coroutine, five full laps and then the chosen boxes. The
// five waits add up to 0.18 seconds per box, so 12 boxes take about 2.16 seconds, and a last lap
// of 5 steps adds one more second.
Routine TreasureHuntScreen::Move() {
    // Both draw buttons stay disabled while the marker runs, so no second draw replaces the result
    // it is heading for.
    button("btn_one").setEnabled(false);
    button("btn_ten").setEnabled(false);
    const auto placeOn = [this](const Ref<SceneObject>& box) {
        if (box) object("sprite_mark").setWorldPosition(box->worldPosition());
    };
    for (const float wait : kLapWaits) {
        for (const Ref<SceneObject>& box : boxList) {
            placeOn(box);
            co_await seconds(wait);
        }
    }
    for (std::size_t step = 0; step < chooseBoxList.size(); ++step) {
        // chooseBoxList is the front part of boxList, so the same step finds the same box in both.
        placeOn(boxList[step]);
        co_await seconds(kLastLapWait);
    }
    button("btn_one").setEnabled(true);
    button("btn_ten").setEnabled(true);
    // The prize is shown after the last step, so the window does not give the result away early.
    showDrawn();
}

// Rebuilds the rows from the configuration and the player's rank. It is also the callback of a
// claim, so the new "gotrank" turns the claim button into the claimed label.
void TreasureHuntScreen::UpdateRankPanel() {
    showTotalScore();
    show("Panel_jifen/Sprite_bottom");
    const int rank = entry()["rank"].toInt();
    drawAwards::showOwnRank(label("Panel_jifen/Sprite_bottom/Label_myRank"), rank);
    SceneObject& grid = object("Panel_jifen/Grid");
    clearRows(grid);
    // The rows' handlers share this number. The loop sets it when it meets the player's band, and
    // a touch reads it afterwards, so it holds the final value by then.
    auto claimType = std::make_shared<int>(0);
    // Claims open once the server's time has passed "rankstart"; the server's clock is used, not
    // the device's.
    const bool isOver = TimeFormatUtil::serverTime() > jd["rankstart"].toInt();
    const bool isClaimed = entry()["gotrank"].toInt() == 1;
    const JsonData bands = jd["rankaward"];
    for (int index = 0; index < bands.Count(); ++index) {
        const JsonData band = bands[index];
        SceneObject& row = object("Panel_jifen/render").clone(&grid);
        row.setActive(true);
        findNamed(row, "Label_index").require<Label>().setText("");
        findNamed(row, "Label_desc").require<Label>().setText(lan("UI_jjc_rank"));
        SceneObject& places = findNamed(row, "AwardsPos");
        const JsonData awards = band["awards"];
        // Awards beyond the places of a row are not shown.
        for (int k = 0; k < awards.Count() && k < places.childCount(); ++k) {
            // Unlike the board's, a rank award's rune tells what it is like any other award.
            ItemRender& icon =
                ItemRender::CreateWithDepth(places.childAt(k), kAwardDepth, drawAwards::goodsOf(awards[k]));
            icon.SetLabel(awards[k]["count"].toText());
            icon.object().setLocalScale({kAwardScale, kAwardScale, 1});
            icon.AddEquipTips();
        }
        SceneObject& claim = findNamed(row, "btn_get");
        SceneObject& done = findNamed(row, "Label_got");
        findNamed(claim, "Label").require<Label>().setText(lan("UI_task_btn_1"));
        Button& button = claim.require<Button>();
        // The row is cloned from a template, so handlers that came with it are cleared before its
        // own is added.
        button.onClick.clear();
        button.onClick.add(bind(this, [this, claimType] {
            model().getActivityRankAward(*claimType, layout_.hunt, bind(this, &TreasureHuntScreen::UpdateRankPanel));
        }));
        const std::string rankneed = band["rankneed"].toText();
        bool hasClaim = false;
        if (rank > drawAwards::kLastRanked) {
            hasClaim = true;
            *claimType = drawAwards::kBeyondTheRanks;
        } else if (rank > 0 && drawAwards::bandOf(rankneed).holds(rank)) {
            hasClaim = true;
            *claimType = band["index"].toInt();
        }
        // The button needs a matching band, an unclaimed award and the claim time reached. The
        // claimed label does not depend on the time.
        claim.setActive(hasClaim && !isClaimed && isOver);
        done.setActive(hasClaim && isClaimed);
        if (hasClaim && isClaimed) done.require<Label>().setText(fmt::format("[b]{}", lan("UI_got")));
        findNamed(row, "Label_num").require<Label>().setText(drawAwards::bandText(rankneed));
    }
    // The grid is laid out after the last row is added, and the scroll then returns to its start.
    grid.require<Grid>().reposition();
    scrollView("Panel_jifen/Scroll View").resetPosition();
}

void TreasureHuntScreen::UpdateRankList() {
    showTotalScore();
    label("Panel_list/Label_rank").setText(lan("UI_jjc_rank"));
    label("Panel_list/Label_icon").setText(lan("UI_head_0"));
    label("Panel_list/Label_name").setText(lan("UI_group_112"));
    // The score column is titled as points for the hunt with a shop and as luck for the other.
    label("Panel_list/Label_score").setText(lan(layout_.hasShop ? "UI_label_honor" : "UI_TreasureHuntLuckValue"));
    show("Panel_list/Sprite_bottom");
    drawAwards::showOwnRank(label("Panel_list/Sprite_bottom/Label_myRank"), entry()["rank"].toInt());
    std::vector<JsonData> rows;
    for (const JsonData& row : entry()["ranklist"].elements())
        rows.push_back(row);
    // The rows are handed to the list in the order the server sent them; nothing is sorted here.
    component<UIList>("Panel_list/Scroll View").show(std::move(rows));
}

VELMORA_COMPONENT(TreasureHuntView);

TreasureHuntView::TreasureHuntView()
    : TreasureHuntScreen(
          {TreasureHuntModel::kHunt, 18, 74, "UI_TreasureHunt", "UI_WeaponLotteryOne", "UI_WeaponLotteryTen", true}) {}

// Adds the shop's tab to the shared three. The shared chooseTab hides Panel_shop again when one of
// those is chosen.
void TreasureHuntView::initExtras() {
    Toggle& tab = toggle("ToggleRoot/toggle_shop");
    caption("ToggleRoot/toggle_shop").setText(fmt::format("[b]{}[-]", lan("UI_shop")));
    tab.onChange.clear();
    tab.whenChosen(bind(this, [this] {
        for (const char* each : {"Panel_main", "Panel_jifen", "Panel_list"})
            hide(each);
        show("Panel_shop");
        hide("btn_addRmb");
        UpdateShop();
        // Set after the first filling, so UpdateShop builds the list once for this screen.
        isUpdateShop = true;
    }));
}

void TreasureHuntView::UpdateShop() {
    // The points are redrawn before the early return, so they are current each time the shop is
    // opened. The cells update their own counts after a purchase.
    UpdateEnableScore();
    if (isUpdateShop) return;
    std::vector<JsonData> goods;
    for (const JsonData& good : jd["shop"].elements())
        goods.push_back(good);
    component<UIList>("Panel_shop/Scroll View").show(std::move(goods));
}

void TreasureHuntView::onReturn() {
    TreasureHuntController::instance().HideView();
}

VELMORA_COMPONENT(TreasureHuntView2);

TreasureHuntView2::TreasureHuntView2()
    : TreasureHuntScreen({TreasureHuntModel::kLanternHunt, 12, 78, "UI_TreasureHunt2", "UI_HeroLotteryOne",
                          "UI_HeroLotteryTen", false}) {}

// Prepares the pick of a pack, which is paid with luck. The panel's toggles store the choice in
// awardIndex, and the confirm button sends it.
void TreasureHuntView2::initExtras() {
    label("Panel_main/Label_noticeGet").setText(lan("UI_TreasureHuntTip"));
    label("Panel_main/Label_jifen").setText(lan("UI_TreasureHuntLuckValue"));
    caption("btn_get").setText(lan("UI_group_57"));
    label("Panel/Label_4in1").setText(lan("UI_TreasureHunt41"));
    caption("btn_confirm").setText(lan("UI_group_57"));

    const JsonData packs = jd["shop"];
    SceneObject& choices = object("Panel/packs");
    for (int pack = 0; pack < packs.Count() && pack < choices.childCount(); ++pack) {
        const JsonData awards = packs[pack]["awards"];
        SceneObject& holder = choices.childAt(pack);
        // A pack shows at most two awards, and fewer when the configuration or the holder has
        // fewer.
        for (int k = 0; k < 2 && k < awards.Count() && k < holder.childCount(); ++k)
            drawAwards::show(holder.childAt(k).require<ItemRender>(), awards[k]);
    }
    for (int pack = 0; pack < int(kPackPlaces.size()); ++pack) {
        // The toggles are named from 1 while packs count from 0: toggle1 stores pack 0 and places
        // the highlight at the first x.
        Toggle& choice = toggle(fmt::format("toggle{}", pack + 1));
        choice.onChange.clear();
        choice.whenChosen(bind(this, [this, pack] {
            show("btn_confirm");
            show("Sprite_mark");
            object("Sprite_mark").setLocalPosition({kPackPlaces[std::size_t(pack)], kPackPlaceY, 0});
            awardIndex = pack;
        }));
    }
    onClick("btn_get", [this] {
        // Opening the panel hides the highlight and the confirm button, which come back when a
        // pack is chosen, so a pick from an earlier visit is not offered for confirmation.
        hide("Sprite_mark");
        show("Panel");
        hide("btn_confirm");
    });
    onClick("btn_close", [this] { hide("Panel"); });
    onClick("btn_confirm", [this] {
        // awardIndex is read at the touch, so the last pack chosen is the one sent.
        model().doActivityShopAward(
            awardIndex, layout_.hunt, bind(this, [this] {
                hide("Panel");
                label("Label_Score")
                    .setText(fmt::format("{}[FDE100]{}", lan("UI_myLuckValue"), entry()["score"].toInt()));
                // The pack has used up luck, so the bar and the claim button are computed again
                // from the new entry.
                showLuck();
            }));
    });
    showLuck();
}

void TreasureHuntView2::showExtras() {
    // The base calls this hook after a draw and when the main tab is refreshed, which keeps the
    // luck in step with the score.
    showLuck();
}

void TreasureHuntView2::showLuck() {
    const int luck = entry()["score"].toInt() - entry()["costscore"].toInt();
    label("Panel_main/Label_jifenCount").setText(fmt::format("{}/{}", luck, kLuckPerPack));
    // A luck of 40 fills 0.4 of the bar, and 100 or more fills it whole. The text above is not
    // capped, so 250 reads "250/100".
    const float fill = luck >= kLuckPerPack ? 1.0f : float(std::fmod(double(luck), kLuckPerPack) / kLuckPerPack);
    picture("Panel_main/sprite_progress").setFillAmount(fill);
    UpdateGetBtn();
}

void TreasureHuntView2::UpdateGetBtn() {
    const int luck = entry()["score"].toInt() - entry()["costscore"].toInt();
    // The limit is inclusive: 99 keeps the button disabled and 100 enables it.
    button("btn_get").setInteractable(luck >= kLuckPerPack);
}

void TreasureHuntView2::onReturn() {
    TreasureHuntController::instance().HideView2();
}

}  // namespace velmora
