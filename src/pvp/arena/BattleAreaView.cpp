/*
 * Draws the arena's home and turns its taps into calls on the arena's and the tournament's
 * controllers. Init binds the buttons and opens the panel that cur_PanelState names. SetRoleTitle
 * keeps the top three for later taps, builds their figures and ends in MyRoleInfo, which draws the
 * player's own part from UserModel and BattleAreaModel. onUpdate runs two separate clocks: the
 * pause after a fight, taken from the server time once a second and checked by OnBtnChallage
 * through _cd_time, and the wait for new opponents, counted down by frame time.
 */
#include "pvp/arena/BattleAreaView.h"

#include <fmt/format.h>

#include "battle/scene/FightController.h"
#include "campaign/DungeonController.h"
#include "common/figures/RoleCreate.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ModeRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "lineup/FightParterController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "player/records/RankVO.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleAreaModel.h"
#include "pvp/arena/BattleSkyAreaController.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "shop/VIPController.h"
#include "shop/VIPModel.h"

namespace velmora {
namespace {

// kTierRow is the award row whose start score opens the tiers by rank; rows with ids up to
// kRankTiers show a bare score instead of a progress bar.
constexpr int kTopThree = 3, kTierRow = 4, kLowestTierIcon = 4, kRankTiers = 3;
constexpr float kFigureScale = 0.45f, kOwnScale = 0.5f;

BattleAreaModel& model() {
    return BattleAreaModel::instance();
}

BattleAreaControl& control() {
    return BattleAreaControl::instance();
}

// Rows 1 to 4 share icon_4, since lower ids are raised to kLowestTierIcon; row 7 gets icon_7.
std::string tierIcon(int rowId) {
    return fmt::format("Icons/jjc/icon_{}", std::max(rowId, kLowestTierIcon));
}

/// Mirrored, so that the figure faces the challengers.
SceneObject& figureOf(const UserRoleVO& role, const EquipList& equips, SceneObject& parent, bool mirrored,
                      float scale = kFigureScale) {
    SceneObject& figure = RoleCreate::createRole(role, equips, &parent);
    figure.setLocalScale({mirrored ? -scale : scale, scale, scale});
    return figure;
}

}  // namespace

// Rows are tried in table order and the first match wins, so the order of the table matters. Rows
// of type 1 compare the rank, the others the score, both with inclusive ends. Returns null when no
// row fits, which callers must check.
Row<config_arenaAward> BattleAreaView::tierOf(int rank, int score, bool byRankToo) {
    const auto master = tables().areaAwardDic.find(kTierRow);
    for (const auto& row : tables().areaAwardDic.rows()) {
        if (row->type == 1) {
            // If row 4 is not in the table, master is null and no row by rank can match.
            if (byRankToo && row->start <= rank && rank <= row->end && master && score >= master->start) return row;
        } else if (row->start <= score && score <= row->end) {
            return row;
        }
    }
    return nullptr;
}

// Days from Monday to Sunday of one week give the same number: day 10 of the year on a Wednesday
// is 10 - 3 = 7, the Sunday after it 14 - 7 = 7, and the next Monday 15 - 1 = 14. The result is
// meant for comparing, not for reading back as a date.
std::string BattleAreaView::weekKey(int serverTime) {
    const DateTime day = TimeFormatUtil::StampToDateTime(serverTime);
    const int weekday = day.dayOfWeek() == 0 ? 7 : day.dayOfWeek();
    const int dayOfYear = int((day.date() - DateTime(day.year(), 1, 1)).totalDays()) + 1;
    return fmt::format("{0}-{1}", day.year(), dayOfYear - weekday);
}

void BattleAreaView::Init() {
    label("AreaBattle/btn_challage/label_btn").setText(lan("UI_battle_challenge_2"));
    caption("AreaBattle/btn_defend").setText(lan("UI_jjc_btn_defend"));
    caption("AreaBattle/btn_shop").setText(lan("UI_jjc_shop_0"));
    caption("AreaBattle/tog_rank").setText(lan("UI_jjc_btn_rank"));
    caption("AreaBattle/tog_record").setText(lan("UI_jjc_btn_record_fr"));
    caption("AreaBattle/tog_desc").setText(lan("UI_jjc_btn_desc"));
    label("AreaBattle/Label").setText(lan("UI_season_award"));

    onClick("btn_return", &BattleAreaView::OnClickReturn);
    onClick("AreaBattle/btn_challage", &BattleAreaView::OnBtnChallage);
    onClick("AreaBattle/btn_addCount", &BattleAreaView::OnBtnAddCount);
    onClick("AreaBattle/btn_defend", &BattleAreaView::OnBtnDefend);
    onClick("AreaBattle/btn_shop", &BattleAreaView::OnBtnShop);
    onClick("AreaBattle/btn_refresh", &BattleAreaView::OnBtnRefresh);
    onClick("AreaBattle/tog_rank", &BattleAreaView::OnBtnRank);
    onClick("AreaBattle/tog_record", &BattleAreaView::OnBtnRecord);
    onClick("AreaBattle/tog_desc", &BattleAreaView::OnBtnDesc);
    onClick("btn_change", &BattleAreaView::OnBtnChangeClick);
    onClick("btn_sky", [this] {
        cur_PanelState = 1;
        InitPanel();
    });
    onClick("btn_arena", [this] {
        cur_PanelState = 0;
        InitPanel();
    });
    // Only code switches the panels by this one.
    button("btn_change").setEnabled(false);
    hide("Panel");
    InitPanel();
    restartRefreshCountdown();
}

void BattleAreaView::restartRefreshCountdown() {
    // May come out zero or negative when the time has already passed; onUpdate then enables the
    // refresh button at once.
    dt = float(model().nextRefreshTime - TimeFormatUtil::serverTime());
}

// Exactly one of the two controllers is told to show and the other to hide, so this can be called
// again after any change of cur_PanelState.
void BattleAreaView::InitPanel() {
    const bool isSky = cur_PanelState == 1;
    sprite("icon_battlearea").setSprite(isSky ? "jjc_anniu_01" : "jjc_anniu_02");
    sprite("icon_serverbattle").setSprite(isSky ? "jjc_anniu_04" : "jjc_anniu_03");
    if (isSky) {
        BattleSkyAreaController::instance().ShowPanel();
        control().HidePanel();
    } else {
        BattleSkyAreaController::instance().HidePanel();
        control().ShowPanel();
    }
}

void BattleAreaView::SetRoleTitle(const JsonData& topThree) {
    // Kept because the tap handlers carry only an index and look the entry up here when tapped.
    topThree_ = topThree;
    for (int index = 0; index < std::min(topThree.Count(), kTopThree); ++index) {
        const JsonData entry = topThree[index];
        const auto role = entryRecord<UserRoleVO>(entry["firstRole"]);
        // An entry without a readable role leaves its stand without a new figure, name or tap
        // handler, and the remaining entries are still drawn.
        if (!role) continue;
        // Pieces that cannot be read are left out, so the list handed to the figure holds no
        // nulls.
        const EquipList equips = [&] {
            EquipList pieces;
            for (const JsonData& piece : entry["equips"].elements())
                if (auto record = entryRecord<UserEquipVO>(piece)) pieces.push_back(std::move(record));
            return pieces;
        }();
        role->setEquips(equips);
        SceneObject& stand = object(fmt::format("roles/stand_{}", index));
        SceneObject& figure = figureOf(*role, equips, stand, role->getRoleClass() != 0);
        // The class number becomes the suffix of the animation names: class 2 plays "Idle2" and
        // "win2". Class 0 is not entered, so tapTopThree never animates such a figure.
        if (const int kind = role->getRoleClass()) anim_weapon[&figure] = std::to_string(kind);
        label(fmt::format("roles/stand_{}/label_top", index)).setText(entry["name"].toText());
        onClick(fmt::format("roles/stand_{}/btn_top", index), [this, index] { tapTopThree(index); });
    }
    // The notice for an empty ranking appears only when there is no entry at all; with one or two
    // entries the spare stands are simply hidden below.
    show("Sprite_none", topThree.Count() == 0);
    for (int index = 0; index < kTopThree; ++index) {
        label(fmt::format("Sprite_none/label_name_{}", index)).setText(lan("UI_battle_no_rank"));
        show(fmt::format("roles/stand_{}", index), index < topThree.Count());
    }
    MyRoleInfo();
}

// The first tap on a stand selects it and plays its cheer; a second tap on the same entry opens
// that player's details. Tapping another stand moves the selection there.
void BattleAreaView::tapTopThree(int index) {
    const JsonData entry = topThree_[index];
    if (_selectVO.isPresent() && _selectVO == entry) {
        return DungeonController::instance().ShowOtherRoleInfoVL(entry["uid"].toInt(), 0);
    }
    _selectVO = entry;
    const SceneObject* stand = &object(fmt::format("roles/stand_{}", index));
    // Every figure is visited, not just the chosen one, so that the one cheering before goes back
    // to its idle loop. The chosen figure is recognised by the stand it hangs under.
    for (const auto& [figure, weapon] : anim_weapon) {
        auto* skeleton = figure->get<SkeletonAnimation>();
        const std::string cheer = "win" + weapon, idle = "Idle" + weapon;
        if (!skeleton || !skeleton->hasAnimation(idle)) continue;
        if (figure->parent() != stand || !skeleton->hasAnimation(cheer)) {
            skeleton->play(idle, true);
            continue;
        }
        // The chosen one cheers once, then keeps up its winning pose.
        skeleton->play(cheer, false);
        // Queued behind the cheer on the same track; without a "_1" animation nothing follows the
        // single cheer.
        if (skeleton->hasAnimation(cheer + "_1")) skeleton->state().addAnimation(0, cheer + "_1", true);
    }
}

// Can be called again on its own to redraw the player's part, as it reads everything from the
// models. It returns early for a player without a standing and for one that no tier fits.
void BattleAreaView::MyRoleInfo() {
    UserModel& store = UserModel::instance();
    const auto& roles = store.userRoles;
    if (!roles.empty()) {
        // The role with the smallest id stands for the player, whatever order the list is in.
        const auto lowest = std::ranges::min_element(roles, {}, [](const auto& role) { return role->id; });
        // Cleared before the new figure is made, or repeated calls would pile figures on the same
        // stand.
        RoleCreate::clearStand(object("roles/stand_own"));
        figureOf(**lowest, store.userEquips, object("roles/stand_own"), false, kOwnScale);
    }
    const DateTime now = TimeFormatUtil::StampToDateTime(TimeFormatUtil::serverTime());
    const int weekday = now.dayOfWeek() == 0 ? 7 : now.dayOfWeek();
    // Days left including today: Tuesday gives 8 - 2 = 6 and Sunday 8 - 7 = 1. Monday shows
    // nothing.
    label("AreaBattle/label_myname").setText(weekday == 1 ? "" : lan("UI_common_remain", 8 - weekday));
    label("AreaBattle/label_count").setText(std::to_string(store.profile().arenaCT));
    label("label_roleName").setText(fmt::format("[00ffff]{0}[-]", store.profile().name));
    label("label_roleLv").setText(" " + std::to_string(store.GetTop5Power()));
    // Hidden first, because only the branch for tiers by score shows it again.
    hide("sprite_rate");

    const auto& mine = model().myrank;
    if (!mine) {
        label("AreaBattle/label_group").setText(lan("UI_jjc_unranked"));
        label("AreaBattle/label_mypower").setText(lan("UI_jjc_unranked_award"));
        label("label_rate").setText("");
        hide("sprite_group");
        hide("sprite_coin_0");
        return;
    }
    // Comes before the tier lookup, so last week's result is told even when the present standing
    // falls in no tier.
    ShowLastWeekBattle(mine->lastWeekId, TimeFormatUtil::serverTime());
    const auto tier = tierOf(mine->rank, mine->score, mine->first != 0);
    if (!tier) return;
    show("sprite_group");
    picture("sprite_group").setPicture(tierIcon(tier->id));
    label("AreaBattle/label_group").setText(tier->name());
    // Only the first reward of the row's award list is shown, by its count.
    label("AreaBattle/label_mypower")
        .setText(lan("UI_jjc_awards", JsonMapper::ToObject(tier->award)[0]["count"].toInt()));
    show("sprite_coin_0");
    if (tier->id <= kRankTiers) {
        label("label_rate").setText(std::to_string(mine->score));
    } else {
        show("sprite_rate");
        // A tier that ends at 0 would leave the bar empty rather than divide by nothing.
        picture("sprite_rate/fill").setFillAmount(tier->end > 0 ? float(mine->score) / float(tier->end) : 0.0f);
        // The end of a tier is inclusive, so the next one begins a point later: with an end of
        // 899, a score of 450 reads "450/900".
        label("label_rate").setText(fmt::format("{0}/{1}", mine->score, tier->end + 1));
    }
}

// The key of the current week is stored once the panel is due, and a stored key equal to it ends
// the call, which is how the panel appears once a week.
void BattleAreaView::ShowLastWeekBattle(int lastWeekId, int serverTime) {
    // Leaving before the key is stored means that a tutorial does not use up the week's notice.
    if (lastWeekId == 0 || TutorialGuideController::Instance().IsTutoring()) return;
    const auto row = tables().areaAwardDic.find(lastWeekId);
    if (!row) return;
    const std::string key = weekKey(serverTime);
    // The uid in the name keeps players on one device from hiding each other's notice.
    const std::string storeKey = fmt::format("battle_lastWeekId{}", UserModel::instance().profile().uid);
    Preferences& store = Preferences::instance();
    const std::string shown = store.getString(storeKey);
    log::info("battle_lastWeekId_get:{}", shown);
    if (shown == key) return;
    store.setString(storeKey, key);
    log::info("battle_lastWeekId_save:{}", key);

    label("Panel/label_1").setText(lan("UI_battle_1"));
    label("Panel/label_2").setText(lan("UI_battle_2", row->name()));
    label("Panel/label_3").setText(lan("UI_battle_3"));
    picture("Panel/sprite_last").setPicture(tierIcon(row->id));
    onClick("Panel/btn_close", [this] { hide("Panel"); });
    show("Panel");
}

void BattleAreaView::OnClickReturn() {
    control().HideBattle();
    MainPageController::instance().showMainPage(true);
}

// The checks run in order: the pause after a fight, then the challenges left, then the target.
// With no challenges left the tap offers to buy some, even if an opponent is already chosen.
void BattleAreaView::OnBtnChallage() {
    if (_cd_time > 0) return MessageText::AddMessageText(lan("UI_cd_warn"));
    if (UserModel::instance().profile().arenaCT == 0) return OnBtnAddCount();
    // The main view's own button comes here with nobody chosen: that is what the list of opponents is for.
    if (!model().challageTarget) return control().ShowSelect();
    // Set before the lineup screen opens, as OnBtnDefend opens the same screen with
    // FightType::Defend.
    FightController::instance().currFightType = FightType::Battle;
    control().HideSelect();
    FightParterController::instance().ShowView();
}

// Four outcomes: an offer while purchases remain, a plain notice when the limit is the same for
// everyone, a way to the VIP screen when the limit is reached otherwise, and the level needed when
// buying is not open yet.
void BattleAreaView::OnBtnAddCount() {
    const int bought = UserModel::instance().profile().arenaBT;
    const Allowance offer = VIPModel::instance().BuyArenaChallageMoney(bought);
    const std::string what = lan("UI_label_vip_buy_name_2");
    // kNone and kSameForAll are markers rather than levels; any other value is the VIP level to
    // reach first.
    const bool canBuy = offer.levelNeeded == Allowance::kNone || offer.levelNeeded == Allowance::kSameForAll;
    if (canBuy && bought < offer.timesPerDay) {
        // With 2 bought of 5 a day, the box offers the remaining 3 at the given price.
        MessageBox::showMessage(lan("UI_label_vip_buy_new_2", offer.price, offer.timesPerDay - bought, what),
                                MessageBox::kOk,
                                bind(this,
                                     [this] {
                                         model().BuyChallageCount(bind(this, [this] {
                                             // The count is read again from the profile when the
                                             // purchase reports back, not worked out here.
                                             label("AreaBattle/label_count")
                                                 .setText(std::to_string(UserModel::instance().profile().arenaCT));
                                         }));
                                     }),
                                MessageBox::kCancel);
    } else if (offer.levelNeeded == Allowance::kSameForAll) {
        std::string text = lan("UI_label_vip_buy_new_3", bought, what);
        // In Chinese the text is cut from its last line break to the end, which drops the final
        // line; a text without a break stays whole.
        if (Lan::instance().getLannguage() == "zh_CN" && text.find('\n') != text.npos) text.erase(text.rfind('\n'));
        MessageBox::showMessage(text, MessageBox::kOk);
    } else if (canBuy) {
        // Reached only with kNone and the day's purchases used up, since kSameForAll was handled
        // above.
        MessageBox::showMessage(lan("UI_label_vip_buy_new_3", bought, what), MessageBox::kViewVip,
                                [] { VIPController::instance().ShowView(); });
    } else {
        MessageBox::showMessage(lan("UI_label_vip_buy_new_1", offer.levelNeeded), MessageBox::kViewVip,
                                [] { VIPController::instance().ShowView(); });
    }
}

void BattleAreaView::OnBtnDefend() {
    FightController::instance().currFightType = FightType::Defend;
    FightParterController::instance().ShowView();
    control().HideSelect();
}

void BattleAreaView::OnBtnShop() {
    control().ShowShop();
}

void BattleAreaView::OnBtnRefresh() {
    control().RefreshChallengeList();
}

void BattleAreaView::OnBtnChangeClick() {
    // t_delay starts at 1 and is counted down in onUpdate, so the first second of the view ignores
    // this handler.
    if (t_delay > 0) return;
    cur_PanelState = 1 - cur_PanelState;
    InitPanel();
}

void BattleAreaView::OnBtnRank() {
    MessageText::msgQueue.clear();
    control().ShowRank();
}

void BattleAreaView::OnBtnRecord() {
    control().ShowRecords();
}

void BattleAreaView::OnBtnDesc() {
    MessageText::msgQueue.clear();
    control().ShowAward();
    control().HideSelect();
}

// Goes through InitPanel rather than the controllers, so that the icons and both panels follow the
// state.
void BattleAreaView::OnBackSkyBattleDefend() {
    cur_PanelState = 1;
    InitPanel();
}

void BattleAreaView::onUpdate() {
    // _update_delay starts at -1, so the very first frame already fills in the label. Real time is
    // used, which keeps the beat to about a second whatever the frame rate.
    if (Time::realtime() - _update_delay >= 1) {
        _update_delay = Time::realtime();
        const auto pause = tables().findConstant("areanFightDel");
        // Seconds of the pause still to run: with a pause of 300 and a last fight 120 seconds ago,
        // 180 are left. A missing constant gives -1, which means no pause and a blank label.
        const int left = pause ? tryParseInt(*pause).value_or(0) -
                                     (TimeFormatUtil::serverTime() - UserModel::instance().profile().areanLastFightTime)
                               : -1;
        _cd_time = std::max(left, 0);
        label("AreaBattle/btn_challage/label_time").setText(left >= 0 ? TimeFormatUtil::FormatTimeToMS(left) : "");
    }
    // Keeps falling below zero once the wait is over; restartRefreshCountdown sets it again.
    dt -= Time::delta();
    button("AreaBattle/btn_refresh").setInteractable(dt <= 0);
    show("AreaBattle/btn_refresh/label_btn", dt > 0);
    // The fraction is dropped, so 59.9 seconds show as 59.
    if (dt > 0) label("AreaBattle/btn_refresh/label_btn").setText(TimeFormatUtil::FormatTimeToMS(int(dt)));
    if (t_delay > 0) t_delay -= Time::delta();
}

/// What the arena had to say goes with it. Its figures give their art back as they go.
void BattleAreaView::onDestroy() {
    MessageText::msgQueue.clear();
}

}  // namespace velmora
