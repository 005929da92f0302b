/*
 * Lists the commissions and takes each from filling its slots to collecting its award. The view
 * hands the table's rows to the UIList; a cell keeps its slots' piece ids in equip_ids and works
 * out its state from the record in WeiTuoTaskModel, which the cells share. Choosing a piece writes
 * to that record and redraws the slots. OnDoWhat acts on the state, and the model's callbacks lead
 * back to StateUpdate, which reads the record anew. While a commission runs, onUpdate drives its
 * clock, money and bar.
 */
#include "activities/weituo/WeiTuoTaskView.h"

#include <cmath>

#include "activities/WeiTuoTaskModel.h"
#include "activities/weituo/WeiTuoTaskController.h"
#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "lineup/pickers/SelectEquip.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/list/UIList.h"
#include "shop/VIPController.h"
#include "shop/VIPModel.h"

namespace velmora {
namespace {

constexpr float kSlotTouch = 88;
constexpr float kSlotSpacing = 39;
constexpr float kGridY = -141;
constexpr double kRefreshSeconds = 1;
constexpr float kFlySeconds = 0.8f;
constexpr float kFlyRise = 40;

WeiTuoTaskModel& model() {
    return WeiTuoTaskModel::instance();
}

/// The commissions by id; an empty map before the first reply.
JsonData commissions() {
    const auto& record = model().wttVO;
    return record ? record->tasksJsonData() : JsonData::object();
}

// The id "0" marks an empty slot and gives null, as does text that is no number.
std::shared_ptr<UserEquipVO> pieceOf(const std::string& id) {
    const auto number = tryParseInt(id);
    if (!number || *number == 0) return nullptr;
    return UserModel::instance().mainRole().getEquip(*number);
}

// Slots are told apart by position, so an empty one must be "0" and not blank: {"0", "7"} gives
// "0,7", but {"", "7"} would give "7" and move the piece to the first slot.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ",") + part;
    return text;
}

/// The score table: each score with the pieces that earn it, in the table's order; a score that comes again takes
/// the later pieces in the earlier one's place.
std::vector<std::pair<int, std::vector<std::string>>> scoreTable(const std::string& scoreEquips) {
    // "80_101,102;50_103" gives 80 with 101 and 102, then 50 with 103. An entry without an
    // underscore is skipped, and a score that can't be read counts as 0.
    std::vector<std::pair<int, std::vector<std::string>>> table;
    for (const std::string& entry : text::split(scoreEquips, ';')) {
        const auto cut = entry.find('_');
        if (cut == std::string::npos) continue;
        const int score = tryParseInt(entry.substr(0, cut)).value_or(0);
        const auto pieces = text::split(entry.substr(cut + 1), ',');
        const auto same = std::ranges::find(table, score, &std::pair<int, std::vector<std::string>>::first);
        if (same != table.end()) {
            same->second = pieces;
        } else {
            table.emplace_back(score, pieces);
        }
    }
    return table;
}

}  // namespace

// Averages fit and growth over the slots and turns them into money. Say one of two slots holds a
// piece with fit 100 and growth 70: fit is 50 and growth 35, and with base_coin 10 and base_score
// 100 the payout is 1.5 * 10 * 135 = 2025.
WeiTuoPayout weiTuoPayout(const config_weituo_task& row, const std::vector<std::string>& slotIds) {
    const auto table = scoreTable(row.score_equips);
    WeiTuoPayout payout;
    // Starts at the top so that the first score replaces it; it stays there if no slot holds a
    // piece.
    payout.worst = std::numeric_limits<int>::max();
    payout.bestName = payout.worstName = lan("UI_label_ranking");
    int total = 0, growth = 0;
    for (const std::string& id : slotIds) {
        const auto piece = pieceOf(id);
        if (!piece) continue;
        // An evolve level weighs as much as ten levels, a star as much as twenty.
        growth += piece->level + 10 * piece->evolveLevel + 20 * piece->star;
        const std::string rowId = std::to_string(piece->equipType);
        // The first entry that names the piece wins, so the table's order matters when a piece is
        // listed twice.
        const auto found = std::ranges::find_if(
            table, [&](const auto& entry) { return std::ranges::find(entry.second, rowId) != entry.second.end(); });
        const std::string name = piece->name();
        if (found != table.end()) {
            total += found->first;
            if (found->first > payout.best) payout.best = found->first, payout.bestName = name;
            if (found->first < payout.worst) payout.worst = found->first, payout.worstName = name;
            continue;
        }
        // A piece outside the table scores 0. It becomes the worst at once, but is named best only
        // as long as no piece has scored above 0.
        payout.worstName = name;
        if (payout.best == 0) payout.bestName = name;
        payout.worst = 0;
    }
    // At least 1, so a commission without slots doesn't divide by zero. Both averages drop their
    // fraction.
    const int slots = std::max<int>(1, int(slotIds.size()));
    payout.fit = total / slots;
    payout.growth = growth / slots;
    payout.money =
        int((double(payout.fit) / 100 + 1) * (double(row.base_coin) * double(row.base_score + payout.growth)));
    return payout;
}

VELMORA_COMPONENT(WeiTuoTaskView);

void WeiTuoTaskView::Init() {
    caption("btn_return").setText(lan("UI_common_btn_0"));
    // The way back leads to the map, which lies beneath.
    onClick("btn_return", [] { WeiTuoTaskController::instance().HideView(); });
    onClick("btn_desc", [] {
        MessageBox::showMessage(tables().constant("weituoDesc"), MessageBox::kOk).label("label_message").alignment =
            Alignment::Left;
    });
    label("Label_title").setText(lan("UI_weituo_title"));
    component<UIList>("Scroll View").show(tables().weituoDic.rows());
}

VELMORA_COMPONENT(WeiTuoTaskRender);

void WeiTuoTaskRender::init() {
    onClick("btn_do", &WeiTuoTaskRender::OnDoWhat);
    xiangxingScoreMax = tryParseInt(tables().constant("xiangxingScoreMax")).value_or(0);
}

void WeiTuoTaskRender::installData(const Row<config_weituo_task>& row, bool) {
    if (row == cfg) return;
    cfg = row;
    if (!cfg->img.empty()) picture("tex_bg").setImage(ResUtil::getIconTexture(cfg->img));
    label("label_title").setText(cfg->name());
    const bool isLocked = UserModel::instance().profile().level < cfg->open_level;
    show("label_limit", isLocked);
    if (isLocked) label("label_limit").setText(lan("UI_need_level_0", cfg->open_level));
    // These labels still fly for the commission the cell showed before.
    for (SceneObject* flying : object("spawn_node").children()) {
        flying->setParent(nullptr);
        flying->destroy();
    }
    // The slots come first, because for a running commission StateUpdate scores the equip_ids that
    // ShowGrid loads.
    ShowGrid();
    StateUpdate();
}

void WeiTuoTaskRender::ShowGrid() {
    // One kind per slot, so the text also sets how many slots there are: "1_3" makes two.
    const auto kinds = text::split(cfg->equip_type, '_');
    const int slots = int(kinds.size());
    const JsonData entry = commissions()[std::to_string(cfg->id)];
    equip_ids = entry.isPresent() ? text::split(entry["es"].toText(), ',') : std::vector<std::string>();
    // Fits the saved ids to the slots: with two slots, "15" becomes "15" and "0", and ids beyond
    // the last slot are cut off.
    equip_ids.resize(std::size_t(std::max(slots, 0)), "0");
    for (std::string& id : equip_ids)
        if (id.empty()) id = "0";

    SceneObject& grid = object("items");
    // Old slots leave the grid before they are destroyed, so that reposition below lays out the
    // new ones alone.
    for (SceneObject* slot : grid.children()) {
        slot->setParent(nullptr);
        slot->destroy();
    }
    // One slot puts the grid at x 0, three at -78, which centres a row whose cells are 78 apart.
    grid.setLocalPosition({kSlotSpacing - kSlotSpacing * float(slots), kGridY, 0});
    const SceneObject& pattern = object("slot");
    for (int index = 0; index < slots; ++index) {
        SceneObject& slot = pattern.clone(&grid);
        slot.setActive(true);
        // The bare kind numbers name the digits of the game's number pictures, so the slots' own carry a prefix.
        findNamed(slot, "bg").require<Sprite>().setSprite("slot_kind_" + kinds[std::size_t(index)]);
        const auto piece = pieceOf(equip_ids[std::size_t(index)]);
        findNamed(slot, "not_enough").setActive(!piece);
        ItemRender& icon = findNamed(slot, "piece").require<ItemRender>();
        icon.object().setActive(bool(piece));
        if (piece) icon.initWithVO(piece);
        // Has to come before the Button is added, or the test would find that one. A slot that
        // already has a Button keeps its own touch area.
        if (!slot.get<Button>()) slot.getOrAdd<BoxCollider>().size = {kSlotTouch, kSlotTouch, 5};
        Button& button = slot.getOrAdd<Button>();
        button.onClick.clear();
        button.onClick.add(bind(this, [this, piece, index, kind = tryParseInt(kinds[std::size_t(index)]).value_or(0)] {
            OpenSelectEquip(piece, index, kind);
        }));
    }
    grid.require<Grid>().reposition();
}

// Derives the state from the record's start time "st". An entry alone doesn't mean the commission
// has started, since ModifyJsonData creates one with just "es" when the first piece is chosen.
void WeiTuoTaskRender::StateUpdate() {
    start_time = 0;
    const JsonData entry = commissions()[std::to_string(cfg->id)];
    Sprite& face = sprite("btn_do");
    if (entry.isPresent() && entry.Contains("st")) {
        start_time = entry["st"].toInt();
        // With a need_time of 3600, 3599 seconds elapsed is still running and 3600 is done.
        if (TimeFormatUtil::serverTime() - start_time < cfg->need_time) {
            state = Running;
            face.setSprite("lijiwancheng");
            label("btn_do/label_do").setText(lan("UI_weituo_do_1"));
            // Sets the _money that the tick each second multiplies, so it runs as soon as the
            // state is Running.
            XiangXin();
            ToggleTime();
            return;
        }
        state = Done;
        face.setSprite("lingqujiangli");
        label("btn_do/label_do").setText(lan("UI_weituo_do_2"));
    } else {
        state = NotStarted;
        face.setSprite("tijiaofangan");
        label("btn_do/label_do").setText(lan("UI_weituo_do_0"));
    }
    // Reached when not running: puts back the description and key words that the running display
    // writes over, and clears its figures.
    label("label_desc").setText(cfg->desc());
    label("label_key").setText(formatText("[ffc600]{1}:[-]\n{0}", cfg->keys(), lan("UI_key_word")));
    label("label_money").setText("");
    label("label_xx").setText("");
    ToggleTime();
}

void WeiTuoTaskRender::XiangXin() {
    const WeiTuoPayout payout = weiTuoPayout(*cfg, equip_ids);
    _money = payout.money;
    // The gain per second shown on the flying label: 7200 over 3600 seconds is 2.0. Without a
    // duration the old rate stays, as there is nothing to divide by.
    if (cfg->need_time != 0) increase_money = float(_money) / float(cfg->need_time);
    label("label_fly_money").setText("+" + formatText("{0:N1}", increase_money));
    const std::string fit = std::to_string(payout.fit);
    label("label_xx").setText(fit);
    // The description gets two spaces for each digit of the fit after the first: 7 adds none, 85
    // two, 100 four.
    const int spaces = std::max(0, 2 * int(fit.size()) - 2);
    // When one name is both best and worst, as with a single piece, the worst is shown as "--".
    label("label_desc")
        .setText(lan("UI_weituo_equip", payout.worstName == payout.bestName ? "--" : payout.worstName, payout.bestName,
                     xiangxingScoreMax, std::string(std::size_t(spaces), ' ')));
}

void WeiTuoTaskRender::ToggleTime() {
    show("sprite_bar", state == Running);
}

// Called far more often than the display needs, so real time holds it to about one refresh a
// second, while the progress itself comes from the server's clock. The need_time test guards the
// division in refreshEachSecond.
void WeiTuoTaskRender::onUpdate() {
    if (state != Running || !cfg || cfg->need_time == 0) return;
    const float now = float(Time::realtime());
    if (now - _last_time <= kRefreshSeconds) return;
    _last_time = now;
    refreshEachSecond();
}

void WeiTuoTaskRender::refreshEachSecond() {
    const int elapsed = TimeFormatUtil::serverTime() - start_time;
    label("label_key")
        .setText(formatText("{1}[00ff00]({0})[-]",
                            TimeFormatUtil::FormatTimeToHMS(std::max(0, cfg->need_time - elapsed)), lan("UI_doing")));
    const double share = double(elapsed) / double(cfg->need_time);
    // A quarter of the time with a payout of 7200 shows 1800. Rounding up makes the first coin
    // appear as soon as any time has passed.
    label("label_money").setText(lan("UI_leiji_got_coin", int(std::ceil(share * _money))));

    SceneObject& flying = object("label_fly_money").clone(&object("spawn_node"));
    flying.setActive(true);
    Vec3 place = flying.localPosition();
    place.y += kFlyRise;
    // The label may be gone before its flight ends, since installData clears the spawn node; the
    // Ref tells.
    TweenPosition::begin(flying, kFlySeconds, place).onFinished.add([ref = Ref<SceneObject>(&flying)] {
        if (!ref) return;
        ref->setParent(nullptr);
        ref->destroy();
    });
    picture("sprite_bar/fill").setFillAmount(float(std::min(share, 1.0)));
    // The change to Done happens here from the clock, without a request to the model.
    if (share >= 1) StateUpdate();
}

void WeiTuoTaskRender::OnDoWhat() {
    switch (state) {
        case NotStarted: {
            // One filled slot is enough to start; the empty ones are sent as "0". A commission
            // with no slots is turned away here too.
            if (std::ranges::all_of(equip_ids, [](const std::string& id) { return id == "0"; }))
                return void(MessageBox::showMessage(lan("UI_put_equip"), MessageBox::kClose));
            model().StartOneTask(cfg->id, joined(equip_ids), bind(this, &WeiTuoTaskRender::StateUpdate));
            return;
        }
        case Running: return Buy();
        case Done:
            model().GetTaskAward(cfg->id, bind(this, [this] {
                                     // The slots are loaded again as well, so that equip_ids
                                     // follows the record after the award.
                                     StateUpdate();
                                     ShowGrid();
                                 }));
            return;
        default: return;
    }
}

void WeiTuoTaskRender::Buy() {
    const VIPModel& vip = VIPModel::instance();
    const int bought = model().wttVO ? model().wttVO->today_buy_time : 0;
    const Allowance factor = vip.WeiTuoCount(bought);
    // No price means that no purchase is on offer, so the box leads to the VIP screen instead,
    // with a callback that closes the commissions.
    if (factor.price == Allowance::kNone) {
        MessageBox::showMessage(lan("UI_label_vip_buy_weituo_1"), MessageBox::kViewVip, [] {
            VIPController::instance().ShowView([] { WeiTuoTaskController::instance().HideView(); });
        });
        return;
    }
    const double elapsed = double(TimeFormatUtil::serverTime() - start_time);
    // The price falls in step with the time left: with finish_rmb 100, a factor of 1.5 and a
    // quarter elapsed, 0.75 * 150 = 112.5 is cut to 112. It serves the message; the request
    // carries just the id.
    const int price = int((1 - elapsed / double(cfg->need_time)) * (double(cfg->finish_rmb) * factor.price));
    // Copied now, because the cell may show another commission by the time the box is answered.
    const int id = cfg->id;
    MessageBox::showMessage(
        lan("UI_label_vip_buy_weituo_0", 1, price, vip.myVipLv, factor.timesPerDay - bought), MessageBox::kOk,
        bind(this, [this, id] { model().FinishWithRMB(id, bind(this, &WeiTuoTaskRender::StateUpdate)); }),
        MessageBox::kCancel);
}

void WeiTuoTaskRender::OpenSelectEquip(std::shared_ptr<UserEquipVO> uevo, int index, int type) {
    // Once started, the pieces are fixed.
    if (state != NotStarted) return;
    EquipList candidates;
    // Leaves out pieces placed in any commission, this one's other slots included. The piece now
    // in this slot is left out as well and travels separately as `uevo`.
    for (const auto& piece : UserModel::instance().userEquips)
        if (piece->config()->type == type && !IsWeiTuoIng(piece->id)) candidates.push_back(piece);
    // One handler shared by the whole picker, so it is set anew for this slot before the picker
    // opens. Closing without a choice changes nothing.
    SelectEquip::onChosen = bind(this, [this, index](std::shared_ptr<UserEquipVO> piece) {
        if (piece) ModifyJsonData(*piece, index);
    });
    SelectEquip::ShowView(std::move(uevo), std::move(candidates), SelectEquip::Mode::Commission);
}

void WeiTuoTaskRender::ModifyJsonData(const UserEquipVO& piece, int index) {
    if (index < 0 || index >= int(equip_ids.size())) return;
    equip_ids[std::size_t(index)] = std::to_string(piece.id);
    if (!model().wttVO) model().wttVO = std::make_shared<WeiTuoTaskVO>();
    JsonData map = model().wttVO->tasksJsonData();
    const std::string key = std::to_string(cfg->id);
    // The new entry has no "st", so the commission still counts as not started.
    if (!map.Contains(key)) map.set(key, JsonData::object({{"es", ""}}));
    JsonData entry = map[key];
    entry.set("es", joined(equip_ids));
    // Must precede ShowGrid, which loads equip_ids from the record and would otherwise lose the
    // choice.
    model().wttVO->setTasksJsonData(map);
    ShowGrid();
}

// Compares whole ids, so 12 doesn't match "112". Pieces placed in a commission that hasn't started
// count too, which keeps one piece from being offered for two slots.
bool WeiTuoTaskRender::IsWeiTuoIng(int id) {
    const std::string wanted = std::to_string(id);
    for (const auto& [key, entry] : commissions().members()) {
        const auto parts = text::split(entry["es"].toText(), ',');
        if (std::ranges::find(parts, wanted) != parts.end()) return true;
    }
    return false;
}

}  // namespace velmora
