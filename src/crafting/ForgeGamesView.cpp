/*
 * Runs the timing game in two modes: a series of kTurns turns sold together for coins, or one turn
 * whose grade goes to a callback. In a series, RandomGame picks a row of the game table,
 * pressForge starts and stops the bar, and turnResult stores a multiplier in pow and starts the
 * next turn; after the last turn sendSeries sells the sum. _press_index holds the stage, and a
 * filled _graded marks the one-turn mode. gameCount and pow are static, so an unfinished series
 * outlives the screen.
 */
#include "crafting/ForgeGamesView.h"

#include <fmt/format.h>

#include <cmath>

#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "crafting/BarGame.h"
#include "crafting/ForgeController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EconomyRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "foundation/util/RandomUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/engine/resources/Resources.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "shop/GoldenTouchModel.h"
#include "shop/LotteryController.h"
#include "shop/VIPController.h"
#include "shop/VIPModel.h"

namespace velmora {
namespace {

// Widths of the full experience and countdown bars, scaled down by the share earned or the time
// left.
constexpr float kExpBarWidth = 258, kCountdownWidth = 562;
constexpr int kCoinItem = 4;
/// Blue, gold and red, in the order of their worth.
constexpr int kStretchKinds = 3;
/// The coin table: free plays, then the multipliers of the three kinds of stretch, then the bonus thresholds.
constexpr std::size_t kFreePlays = 0, kFirstMultiplier = 2, kFirstThreshold = 5;
constexpr int kDiamondPage = 2;
constexpr int kIconCell = 120, kIconsPerRow = 5, kIconsRaised = 200, kIconDepth = 10;

}  // namespace

VELMORA_COMPONENT(ForgeGamesView);

void ForgeGamesView::Init() {
    caption("btn_return").setText(lan("UI_common_btn_0"));
    onClick("btn_return", &ForgeGamesView::leave);
    onClick("btn_forge", &ForgeGamesView::pressForge);
    onClick("btn_buy_energy", [] { LotteryController::instance().showLottery(kDiamondPage); });
    label("label_remain").setText(lan("UI_remain_time"));
    // Must be split before StartUp, whose start page works out the series left from it.
    config = text::split(tables().constant("buyCoin"), ',');
    // The count is shown as it stands and not reset, so a series broken off earlier goes on from
    // there.
    label("label_count").setText(fmt::format("{}/{}", gameCount, kTurns));
    label("label_energy").setText(std::to_string(UserModel::instance().profile().rmb));
    RefreshMoneyItems();
    StartUp();
    blink();
}

void ForgeGamesView::InitSuffix(CallbackOf<int> graded) {
    // Stored first because showLegend, called below, chooses between grades and multipliers by it.
    _graded = std::move(graded);
    caption("btn_return").setText(lan("UI_common_btn_0"));
    // Returning closes the screen without calling graded. No turn has to be given back, since this
    // mode takes none from gameCount.
    onClick("btn_return", [] { ForgeController::instance().HideGamesView(); });
    onClick("btn_forge", &ForgeGamesView::pressForge);
    config = text::split(tables().constant("buyCoin"), ',');
    hide("go_start");
    show("go_play");
    show("BarGame");
    hide("label_count");
    hide("count_plate");
    hide("items");
    label("label_energy").setText(std::to_string(UserModel::instance().profile().rmb));
    label("label_remain").setText(lan("UI_remain_time"));
    label("label_desc").setText(lan("UI_forge_tips_0"));
    label("label_start").setText(lan("UI_start"));
    // Row 1 is used when the table has at least two rows; with a single row, min(1, 0) falls back
    // to row 0.
    _jd = games()[std::min(1, games().Count() - 1)];
    bar().showGame(_jd);
    showLegend();
    _press_index = kReady;
    _cd = kCountdown;
    showCountdown();
}

// Loads the table on first use and keeps it in jd. A missing file becomes an empty array, so
// callers can still ask for its Count.
const JsonData& ForgeGamesView::games() {
    if (jd.isAbsent()) {
        const auto file = ResUtil::getTextAsset("Forge/smallGame");
        jd = file ? JsonMapper::ToObject(file->text) : JsonData::array();
    }
    return jd;
}

BarGame& ForgeGamesView::bar() const {
    return component<BarGame>("BarGame");
}

// Free and bought series less the used ones. With 3 free, buyTime 2, buyCoinTime 3 and useBuyTime
// 1, the result is 3 + 2 - 3 - 1 = 1. Without a record it is 0.
int ForgeGamesView::seriesLeft() const {
    const auto& gold = GoldenTouchModel::instance().goldVO;
    const int free = config.size() > kFreePlays ? parseInt(config[kFreePlays]) : 0;
    return gold ? free + gold->buyTime - gold->buyCoinTime - gold->useBuyTime : 0;
}

int ForgeGamesView::coinBase() const {
    const auto& gold = GoldenTouchModel::instance().goldVO;
    const auto row = gold ? tables().levelDic.find(gold->jobLevel) : nullptr;
    return row ? row->jobCoin : 0;
}

// Type 2 reads config[4]. A negative type, or one past the end of the row, counts as 0, so such a
// turn still adds an entry to pow. The sign has to be tested before the index is used, because a
// negative type wraps around when converted to std::size_t.
int ForgeGamesView::multiplierOf(int type) const {
    const std::size_t at = kFirstMultiplier + std::size_t(type);
    return type >= 0 && at < config.size() ? parseInt(config[at]) : 0;
}

void ForgeGamesView::StartUp() {
    // Clearing first keeps a single handler on each button if StartUp runs again.
    button("btn_start").onClick.clear();
    button("btn_tips").onClick.clear();
    onClick("btn_start", &ForgeGamesView::start);
    onClick("btn_tips", [] {
        MessageBox::showMessage(tables().constant("weituoDesc"), MessageBox::kOk).label("label_message").alignment =
            Alignment::Left;
    });
    label("label_title").setText(lan("UI_forge_level"));
    label("btn_start/label_btn").setText(lan("UI_start"));
    fillStartPage();
}

// Hooked by seriesSold to the closing of the reward window. In the kStartPage stage pressForge
// ignores presses.
void ForgeGamesView::BackToStart() {
    fillStartPage();
    hide("BarGame");
    _press_index = kStartPage;
}

void ForgeGamesView::fillStartPage() {
    show("go_start");
    hide("go_play");
    const auto gold = GoldenTouchModel::instance().goldVO;
    label("label_desc").setText(fmt::format("{} : {}", lan("UI_fight_dungeon_count"), seriesLeft()));
    label("label_lv").setText(lan("UI_role_level", gold ? gold->jobLevel : 0));
    const auto level = gold ? tables().levelDic.find(gold->jobLevel) : nullptr;
    const auto next = gold ? tables().levelDic.find(gold->jobLevel + 1) : nullptr;
    Widget& bar = widget("sprite_bar");
    if (level && next) {
        // jobExp is a running total, so the level's own threshold is taken off first. With
        // thresholds 100 and 300 and a total of 150, the bar is 50 * 258 / 200 = 64.5, cut to 64
        // wide.
        const int start = level->jobExp, end = next->jobExp;
        const int earned = gold->jobExp - start;
        // A level whose threshold equals the next's would divide by nothing: the bar is full.
        bar.setWidth(end > start ? std::trunc(double(earned) * kExpBarWidth / double(end - start)) : kExpBarWidth);
        bar.object().setActive(earned > 0);
    } else {
        bar.setWidth(kExpBarWidth);
        bar.object().setActive(false);
    }
}

void ForgeGamesView::start() {
    // A purchase is offered when no series is left and none is under way. Once a turn has been
    // used, gameCount is below kTurns and the series may be finished even if seriesLeft is 0.
    if (seriesLeft() < 1 && gameCount == kTurns) return BuyEnergy();
    hide("go_start");
    show("go_play");
    show("BarGame");
    RandomGame();
    bar().showGame(_jd);
    showLegend();
    _press_index = kReady;
    label("label_desc").setText(lan("UI_forge_tips_0"));
    label("label_start").setText(lan("UI_start"));
    _cd = kCountdown;
    showCountdown();
}

void ForgeGamesView::showLegend() {
    for (int type = 0; type < kStretchKinds; ++type) {
        const std::string key = fmt::format("legend/key{}", type);
        label(key + "/worth").setText(_graded ? "" : fmt::format("×{}", multiplierOf(type)));
        show(key + "/grade", bool(_graded));
    }
}

// Picks the next row from a window that moves up by one row for each turn used, so it depends on
// gameCount being up to date. If kTurns were 5 and the table had 11 rows, a fresh series would
// have the bounds 1 and 3, and after two turns 3 and 5.
void ForgeGamesView::RandomGame() {
    const int n = games().Count();
    int low = kTurns + 1 - gameCount;
    int high = low + (n - 1) / kTurns;
    low = std::min(low, n);
    high = std::min(high, n);
    // With equal bounds the row is fixed, and rand is not asked for a number from an empty range.
    _chosen = high == low ? low : low + RandomUtil::rand(high - low);
    _jd = games()[_chosen];
}

void ForgeGamesView::pressForge() {
    switch (_press_index) {
        case kReady:
            // After a time-out the stage is already kReady while the marker is still slowing down.
            // This check keeps a press from starting another turn before the result of the last
            // one is in.
            if (bar().isRunning()) return;
            if (_graded) {
                label("label_start").setText(lan("UI_stop"));
                _cd = kCountdown;
                _start_tick = true;
                _press_index = kRunning;
                bar().initGame(_jd);
                return;
            }
            // A series whose sale was refused is offered again, as it stands.
            if (gameCount == 0 && !pow.empty()) return sendSeries();
            if (gameCount <= 0 || _jd.isAbsent()) return;
            // Taken off before the bar starts; leave adds it back if the turn is not finished.
            --gameCount;
            label("label_count").setText(fmt::format("{}/{}", gameCount, kTurns));
            label("label_start").setText(lan("UI_stop"));
            _cd = kCountdown;
            _start_tick = true;
            showCountdown();
            _press_index = kRunning;
            bar().initGame(_jd);
            break;
        case kRunning: bar().stop(bind(this, &ForgeGamesView::turnResult)); break;
        default: break;
    }
}

void ForgeGamesView::turnResult(int type) {
    if (_graded) {
        // The callback is moved into a local first, because closing the screen may end the life of
        // its members. It runs after the close, so it can open another screen.
        const CallbackOf<int> graded = std::exchange(_graded, {});
        ForgeController::instance().HideGamesView();
        return graded(type);
    }
    const int multiplier = multiplierOf(type);
    pow.push_back(multiplier);
    RefreshMoneyItems();
    // Has to precede the pressForge call below, which in the kRunning stage would stop the bar
    // instead of starting the next turn.
    _press_index = kReady;
    label("label_start").setText(lan("UI_start"));
    _start_tick = false;
    // gameCount was already lowered when this turn began, so this picks the row for the next one.
    // It must come before pressForge, which hands _jd to the bar.
    RandomGame();
    MessageText::AddMessageText(lan(fmt::format("UI_forge_level_{}", type), multiplier * 100));
    if (gameCount >= 1) return pressForge();
    sendSeries();
}

void ForgeGamesView::sendSeries() {
    int sum = 0;
    for (const int won : pow)
        sum += won;
    // Read before the request, so the coins shown later rest on the job level at the time of
    // sending, even if the reply changes the record.
    const int base = coinBase();
    const Ref<ForgeGamesView> self = this;
    // The lambda does not capture this: gameCount and pow are static and can be reset after the
    // screen has closed. Because pow is emptied here and not before the call, a refused series
    // keeps its winnings for another try.
    GoldenTouchModel::instance().BuyCoin(sum, [self, sum, base](const JsonData& awards) {
        // The series is sold whether or not the screen is still there to tell of it.
        gameCount = kTurns;
        pow.clear();
        if (isOpen(self)) self->seriesSold(awards, sum, base);
    });
}

void ForgeGamesView::seriesSold(const JsonData& awards, int sum, int base) {
    RefreshMoneyItems();
    label("label_count").setText(fmt::format("{}/{}", gameCount, kTurns));
    GetSomethingView::onHideView = bind(this, &ForgeGamesView::BackToStart);
    GetSomethingView::Objs shown;
    for (const JsonData& award : awards.elements()) {
        if (award["type"].toInt() == 1)
            if (auto piece = entryRecord<UserEquipVO>(award["data"])) shown.emplace_back(Goods(std::move(piece)));
        if (award["type"].toInt() == 0)
            if (auto item = entryRecord<UserItemVO>(award["data"])) shown.emplace_back(Goods(std::move(item)));
    }
    // The coins are not read from the awards but worked out here: a sum of 12 at a base of 500
    // shows 6000.
    shown.emplace_back(Goods(ItemVO{.id = kCoinItem, .count = sum * base}));
    std::string description;
    // Looks for any threshold that the sum has reached; the text is the same for each, so the
    // first hit ends the search. With entries starting 10 and 20 and a sum of 12, 20 fails and 10
    // matches.
    for (std::size_t at = config.size(); at > kFirstThreshold; --at) {
        if (parseInt(text::split(config[at - 1], '_').front()) <= sum) {
            description = lan("UI_jjc_toggle_0");
            break;
        }
    }
    shown.emplace_back(description);
    GetSomethingView::ShowView(Reward::AwardsAndText, shown);
}

// Shows one coin icon per finished turn, reusing the children of the items object and creating
// those that are lacking. With a base of 500, pow holding 2 and 3 gives icons of 1000 and 1500.
void ForgeGamesView::RefreshMoneyItems() {
    SceneObject& items = object("items");
    const int base = coinBase();
    const int count = int(pow.size());
    std::vector<SceneObject*> icons = items.children();
    for (int i = 0; i < count; ++i) {
        const ItemVO coins{.id = kCoinItem, .count = base * pow[std::size_t(i)]};
        ItemRender* icon = nullptr;
        if (i < int(icons.size())) {
            icons[std::size_t(i)]->setActive(true);
            icon = &icons[std::size_t(i)]->require<ItemRender>();
            icon->initWithVO(coins);
        } else {
            icon = &ItemRender::CreateWithDepth(items, kIconDepth, coins);
        }
        icon->SetLabel(std::to_string(coins.count));
        Vec3 at = CT::GetPosWithZero(kIconCell, kIconCell, kIconsPerRow, count, i);
        at.y += kIconsRaised;
        icon->object().setLocalPosition(at);
    }
    icons = items.children();
    // Surplus icons are hidden and kept for reuse. After a sale pow is empty, so this loop hides
    // them all.
    for (int i = count; i < int(icons.size()); ++i)
        icons[std::size_t(i)]->setActive(false);
}

// Chooses one of three boxes. With a negative levelNeeded, 5 purchases a day and 2 made, it offers
// to buy and tells that 3 remain; with 5 made, it points to the VIP screen. Otherwise it names the
// VIP level needed.
void ForgeGamesView::BuyEnergy() {
    const auto& gold = GoldenTouchModel::instance().goldVO;
    const int c = gold ? gold->buyTime : 0;
    const Allowance allowance = VIPModel::instance().GoldenCount(c);
    const std::string name = lan("UI_label_vip_buy_name_7");
    const Callback toVip =
        bind(this, [this] { VIPController::instance().ShowView(bind(this, &ForgeGamesView::leave)); });
    if (allowance.levelNeeded < 0 && c < allowance.timesPerDay) {
        MessageBox::showMessage(
            lan("UI_label_vip_buy_new_2", allowance.price, allowance.timesPerDay - c, name), MessageBox::kOk,
            bind(this,
                 [this] {
                     GoldenTouchModel::instance().BuyTime(bind(this, [this] {
                         label("label_energy").setText(std::to_string(UserModel::instance().profile().rmb));
                         // The bought series begins with full turns and no winnings. The line of
                         // series left is written again below because it depends on buyTime.
                         gameCount = kTurns;
                         pow.clear();
                         label("label_count").setText(fmt::format("{}/{}", gameCount, kTurns));
                         RefreshMoneyItems();
                         label("label_desc")
                             .setText(fmt::format("{} : {}", lan("UI_fight_dungeon_count"), seriesLeft()));
                     }));
                 }),
            MessageBox::kCancel);
    } else if (allowance.levelNeeded < 0) {
        MessageBox::showMessage(lan("UI_label_vip_buy_new_3", c, name), MessageBox::kViewVip, toVip);
    } else {
        MessageBox::showMessage(lan("UI_label_vip_buy_new_1", allowance.levelNeeded), MessageBox::kViewVip, toVip);
    }
}

// The two sprites need exactly one digit each, so 7 becomes "07" and a negative time "00". If
// kCountdown were 10, 7 seconds would give a bar of 7 * 562 / 10 = 393.4, cut to 393.
void ForgeGamesView::showCountdown() {
    const std::string digits = _cd > 9 ? std::to_string(_cd) : "0" + std::to_string(std::max(_cd, 0));
    sprite("num_10").setSprite(std::string(1, digits[0]));
    sprite("num_0").setSprite(std::string(1, digits[1]));
    widget("sprite_process").setWidth(std::trunc(float(std::max(_cd, 0)) * kCountdownWidth / kCountdown));
}

void ForgeGamesView::onUpdate() {
    if (!_start_tick) return;
    // Unscaled time keeps the countdown at its pace when the game's time scale changes. A long
    // frame still takes off just one second.
    const double now = Time::unscaledNow();
    if (now - _interval > 1) {
        _interval = now;
        --_cd;
        showCountdown();
    }
    if (_cd > 0) return;
    _start_tick = false;
    // A game that does not stop by itself keeps its stop button, so that the turn can still end.
    if (_jd["type"].toInt() != 1) return;
    _press_index = kReady;
    bar().stop(bind(this, &ForgeGamesView::turnResult));
    label("label_start").setText(lan("UI_start"));
}

void ForgeGamesView::leave() {
    // A turn that was started and not finished is given back, also one whose marker is still slowing down after
    // its time ran out.
    if (!_graded && (_press_index == kRunning || bar().isRunning())) ++gameCount;
    // Opened from the forge, the game goes back to it; elsewhere, to the town.
    const bool beneath = backBeneath || ForgeController::instance().isShowingForge();
    // The way back is settled before this call, since backBeneath belongs to the screen that is
    // being closed.
    ForgeController::instance().HideGamesView();
    if (!beneath) MainPageController::instance().showMainPage(true);
}

void ForgeGamesView::blink() {
    after(1.5f + RandomUtil::rand() * 2.f, bind(this, [this] {
              hide("sprite_eyes/open");
              after(0.15f, bind(this, [this] {
                        show("sprite_eyes/open");
                        blink();
                    }));
          }));
}

}  // namespace velmora
