#include "activities/ActivityController.h"

#include <utility>

#include "activities/ActivityModel.h"
#include "activities/ActivityVL.h"
#include "activities/TaskModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeDelayUtil.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Log.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/script/ScriptManager.h"
#include "platform/script/ScriptTable.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "shop/LotteryModel.h"
#include "shop/VIPModel.h"

namespace velmora {
namespace {

constexpr int kRechargeTiers = 2, kLevelUpGifts = 3, kArenaGifts = 4, kGrowthFund = 5;
enum class ActivityType { CumulativeRecharge = 6, DailyClaim = 7 };
/// How long the orders credited after one wait for each other before the events' state is asked for.
constexpr float kPurchasesTogether = 0.5f;

/// Errors of the script are only logged. Tells whether the function ran to its end; one that the script lacks is
/// skipped, and logged unless the script may leave it out.
template <class... Args>
bool runScript(bool mayLack, std::string_view name, const Args&... args) {
    const auto function = ScriptManager::instance().GetLuaFunction(name);
    if (!function) {
        if (!mayLack) log::error("The activity script has no function {}", name);
        return false;
    }
    return log::guarded([&] { (*function)(std::array<Value, sizeof...(Args)>{toValue(args)...}); });
}

template <class... Args>
bool callScript(std::string_view name, const Args&... args) {
    return runScript(false, name, args...);
}

template <class... Args>
void callIfDefined(std::string_view name, const Args&... args) {
    runScript(true, name, args...);
}

/// A value of the script's tables that is not what it should be gives no badge, and must not stop the town's tick.
template <class Test>
bool holdsSafely(Test&& test) {
    try {
        return test();
    } catch (const std::exception&) {
        return false;
    }
}

/// With every scalar as its text, and cut off where a table that contains itself would go on for ever.
JsonData copyOf(const Value& value, int levelsLeft = 6) {
    if (value.isAbsent() || levelsLeft == 0) return {};
    if (const auto* list = value.getIf<Value::List>()) {
        std::vector<JsonData> elements;
        for (const Value& element : *list)
            elements.push_back(copyOf(element, levelsLeft - 1));
        return JsonData::array(std::move(elements));
    }
    const auto* object = value.getIf<Instance>();
    if (!object || object->type != &typeOf<ScriptTable>()) return value.toText();
    const auto table = fromValue<std::shared_ptr<ScriptTable>>(value);
    JsonData members = JsonData::object();
    for (const Value& key : table->keys())
        members.set(key.toText(), copyOf(table->get(key), levelsLeft - 1));
    return members;
}

JsonData published(std::string_view global) {
    return copyOf(ScriptManager::instance().state().global(global));
}

JsonData dataOf(const config_activity* row) {
    return row ? JsonMapper::ToObject(row->data()) : JsonData();
}

Row<config_activity> activity(int id) {
    return tables().cfgActivityDict.find(id);
}

bool lists(const std::string& commaSeparated, const std::string& entry) {
    return std::ranges::count(text::split(commaSeparated, ','), entry) > 0;
}

bool isToday(const JsonData& time) {
    const auto dateOf = [](int stamp) { return TimeFormatUtil::StampToDateTime(stamp).toText("yyyy-MM-dd"); };
    return dateOf(time.toInt()) == dateOf(TimeFormatUtil::serverTime());
}

bool hasReachedUnclaimedTier(const JsonData& tiers, const JsonData& state) {
    const float total = tryParseFloat(state["totalMoney"].toText()).value_or(0);
    for (const JsonData& tier : tiers.elements())
        if (total >= tier["money"].toFloat() && !lists(state["gotAward"].toText(), tier["money"].toText())) return true;
    return false;
}

}  // namespace

ActivityController& ActivityController::instance() {
    static ActivityController controller;
    // What the script published belongs to the player it was published for.
    [[maybe_unused]] static const bool enrolled = (PlayerScope::onChange([] {
                                                       controller._json_userSevenData = {};
                                                       controller._activityData = {};
                                                   }),
                                                   true);
    return controller;
}

void ActivityController::StartLua() {
    if (std::exchange(_init, true)) return;
    log::guarded([] { ScriptManager::instance().state().runModule("Activity.ActivityVL"); });
    const std::pair<std::string, const std::string&> configs[] = {{"config_sevenDayAward", tables().sevenDayAwardJson},
                                                                  {"config_monthAward", tables().monthDayAwardJson},
                                                                  {"config_activity", VIPModel::activeConfig},
                                                                  {"config_base", tables().baseJson}};
    for (const auto& [name, json] : configs)
        callScript("setConfig", name, json);
}

bool ActivityController::hasScreen() const {
    return ScriptManager::instance().IsFuncExists("showActivity");
}

void ActivityController::showActivity(int page) {
    // The town shows no events button until the scripts that draw the screen are in; a door elsewhere keeps its place.
    if (!hasScreen()) {
        log::missing("script", "showActivity");
        return runWhatWaitsForTheScreen();
    }
    MainPageController::instance().hideMainPage();
    LotteryModel::instance().OnRechargeSuccess.add(bind(this, &ActivityController::tellOfPurchase));
    const bool shown = callScript("showActivity", TimeFormatUtil::serverTime(),
                                  Callback([this] { readSevenDayData(); }), Callback([this] { onHidden(); }), page);
    if (shown) return;
    // The script broke off, before it had a screen or with one half drawn: what it made goes, and the town must not
    // stay hidden. It comes back once the frame is over, when the town's own door has finished with the old one.
    if (SceneObject* anchor = SceneObject::findActive("anchor_main"))
        for (ActivityVL* screen : anchor->getAllInChildren<ActivityVL>())
            screen->object().destroy();
    LotteryModel::instance().OnRechargeSuccess.remove(bind(this, &ActivityController::tellOfPurchase));
    TimeDelayUtil::instance().delaySeconds(0, [this] {
        if (!MainPageController::instance().isShowing()) MainPageController::instance().showMainPage(true);
        runWhatWaitsForTheScreen();
    });
}

void ActivityController::runWhatWaitsForTheScreen() {
    // A screen that does not open will not close: what waits for its closing (the rating's request at the end of the
    // first chapter, the heroes' awards after a login) comes now, and not at some later closing of another.
    std::exchange(OnHideList, CallbackList<>())();
}

void ActivityController::closeStoppedScreen(SceneObject& screen) {
    screen.destroy();
    onHidden();
}

void ActivityController::onHidden() {
    MainPageController::instance().showMainPage(true);
    runWhatWaitsForTheScreen();
    LotteryModel::instance().OnRechargeSuccess.remove(bind(this, &ActivityController::tellOfPurchase));
    readSevenDayData();
    readActivityData();
}

void ActivityController::ShowGridIcon(SceneObject& luaIcons) {
    StartLua();
    callScript("showGrid", Ref<SceneObject>(luaIcons), TimeFormatUtil::serverTime());
}

void ActivityController::CheckNewAward() {
    StartLua();
    callIfDefined("getUserSevenDayAward", Callback([this] { readSevenDayData(); }));
    RefreshActivityData();
    LotteryModel::instance().OnRechargeSuccess.add(bind(this, &ActivityController::refreshAfterPurchase));
}

void ActivityController::RefreshActivityData() {
    callIfDefined("GetUserActivity", Callback([this] { readActivityData(); }));
}

void ActivityController::PopMonthSuccess() {
    callScript("mounthSuccess");
}

void ActivityController::refreshAfterPurchase() {
    onceSoon(_refreshDue, &ActivityController::RefreshActivityData);
}

void ActivityController::tellOfPurchase() {
    onceSoon(_tellingDue, &ActivityController::PopMonthSuccess);
}

void ActivityController::onceSoon(bool& due, void (ActivityController::*work)()) {
    if (std::exchange(due, true)) return;
    TimeDelayUtil::instance().delaySeconds(kPurchasesTogether, [this, &due, work] {
        due = false;
        // Not for a player who has left meanwhile.
        if (_init) (this->*work)();
    });
}

void ActivityController::readSevenDayData() {
    _json_userSevenData = published("json_userSevenData");
}

void ActivityController::readActivityData() {
    _activityData = published("activityData");
}

void ActivityController::UpdateLevelChangedData() {
    if (!_level_list) {
        _level_list.emplace();
        for (const JsonData& gift : dataOf(activity(kLevelGifts).get())["lvs"].elements())
            _level_list->push_back(gift["lv"].toInt());
    }
    // Each entry of the list is good for one refresh.
    const auto listed = std::ranges::find(*_level_list, UserModel::instance().profile().level);
    if (listed == _level_list->end()) return;
    _level_list->erase(listed);
    RefreshActivityData();
}

bool ActivityController::activeRedState() const {
    const ActivityModel& states = ActivityModel::instance();
    const auto tiers = activity(kRechargeTiers), levelUp = activity(kLevelUpGifts);
    const auto hasLevelUpGifts = [&] {
        return levelUp && TimeFormatUtil::serverTime() < tryParseInt(levelUp->endtime).value_or(0) &&
               IsCanGetAwards(states.luaUserLevelUpAward, levelUp.get());
    };
    return TaskModel::Instance().wineRed || hasTimedAward() || holdsSafely([this] { return hasSignInAward(); }) ||
           (tiers && tiers->endtime == "1" && holdsSafely(&hasUnclaimedRechargeTier)) || holdsSafely(hasLevelUpGifts) ||
           holdsSafely([&] { return IsCanGetAwards(states.luaUserBattleAwards, activity(kArenaGifts).get()); }) ||
           holdsSafely([&] { return IsCanGetAwards(states.luaUserJiJinAwards, activity(kGrowthFund).get()); });
}

bool ActivityController::hasTimedAward() const {
    const int now = TimeFormatUtil::serverTime();
    for (const JsonMember& entry : _activityData.members()) {
        const bool isWaiting = holdsSafely([&] {
            const auto row = tables().cfgActivityDict.find(tryParseInt(entry.key).value_or(0));
            if (!row) return false;
            const JsonData data = dataOf(row.get());
            if (now < data["start"].toInt() || now > data["end"].toInt()) return false;
            const auto type = ActivityType(row->type);
            if (type == ActivityType::CumulativeRecharge) return hasReachedUnclaimedTier(data["awards"], entry.value);
            return type == ActivityType::DailyClaim && !isToday(entry.value["lastGetAwardTime"]);
        });
        if (isWaiting) return true;
    }
    return false;
}

bool ActivityController::hasSignInAward() const {
    const JsonData& state = _json_userSevenData;
    if (state.isAbsent()) return false;
    const bool hasWeeklyAward = state["awardDays"].toText() != "7" && !isToday(state["lastGetAwardTime"]);
    return hasWeeklyAward || !isToday(state["lastMonthAwardTime"]);
}

bool ActivityController::hasUnclaimedRechargeTier() {
    const VIPModel& vip = VIPModel::instance();
    for (const JsonData& tier : dataOf(activity(kRechargeTiers).get()).elements()) {
        const std::string claim = fmt::format("{}_{}", kRechargeTiers, tier["id"].toText());
        if (vip.perVipExp >= tier["money"].toFloat() && !lists(vip.userRechargeAwards, claim)) return true;
    }
    return false;
}

bool ActivityController::IsCanGetAwards(const std::string& str, const config_activity* cfg_act) {
    if (str.empty()) return false;
    const JsonData state = JsonMapper::ToObject(str);
    if (!state.Contains("canGet")) return false;
    const JsonData awards = dataOf(cfg_act);
    for (const std::string& piece : text::split(state["canGet"].toText(), ',')) {
        const int claimable = tryParseInt(piece).value_or(0);
        if (claimable <= 0) continue;
        for (const JsonData& award : awards.elements()) {
            const JsonData id = award.Contains("id") ? award["id"] : award["level"];
            if (tryParseInt(id.toText()) == claimable) return true;
        }
    }
    return false;
}

}  // namespace velmora
