#include "activities/ActivityController.h"

#include "activities/ActivityModel.h"
#include "activities/TaskModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Log.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/script/ScriptManager.h"
#include "platform/script/ScriptTable.h"
#include "player/UserModel.h"
#include "screen/Screens.h"
#include "shop/LotteryModel.h"
#include "shop/VIPModel.h"

namespace velmora {
namespace {

constexpr int kRechargeTiers = 2, kLevelUpGifts = 3, kArenaGifts = 4, kGrowthFund = 5;
enum class ActivityType { CumulativeRecharge = 6, DailyClaim = 7 };

/// A function that the script lacks is skipped, and its errors are only logged.
template <class... Args>
void callScript(std::string_view name, const Args&... args) {
    const auto function = ScriptManager::instance().GetLuaFunction(name);
    if (function) log::guarded([&] { (*function)(std::array<Value, sizeof...(Args)>{toValue(args)...}); });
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
    if (!hasScreen()) return featureUnavailable("Events");
    MainPageController::instance().hideMainPage();
    LotteryModel::instance().OnRechargeSuccess.add(bind(this, &ActivityController::PopMonthSuccess));
    callScript("showActivity", TimeFormatUtil::serverTime(), Callback([this] { readSevenDayData(); }),
               Callback([this] { onHidden(); }), page);
}

void ActivityController::onHidden() {
    MainPageController::instance().showMainPage(true);
    std::exchange(OnHideList, CallbackList<>())();
    LotteryModel::instance().OnRechargeSuccess.remove(bind(this, &ActivityController::PopMonthSuccess));
    readSevenDayData();
    readActivityData();
}

void ActivityController::ShowGridIcon(SceneObject& luaIcons) {
    StartLua();
    callScript("showGrid", Ref<SceneObject>(luaIcons), TimeFormatUtil::serverTime());
}

void ActivityController::CheckNewAward() {
    StartLua();
    callScript("getUserSevenDayAward", Callback([this] { readSevenDayData(); }));
    RefreshActivityData();
    LotteryModel::instance().OnRechargeSuccess.add(bind(this, &ActivityController::RefreshActivityData));
}

void ActivityController::RefreshActivityData() {
    callScript("GetUserActivity", Callback([this] { readActivityData(); }));
}

void ActivityController::PopMonthSuccess() {
    callScript("mounthSuccess");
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
    if (std::erase(*_level_list, UserModel::instance().profile().level) > 0) RefreshActivityData();
}

bool ActivityController::activeRedState() const {
    const ActivityModel& states = ActivityModel::instance();
    const auto tiers = activity(kRechargeTiers), levelUp = activity(kLevelUpGifts);
    const bool hasLevelUpGifts = levelUp && TimeFormatUtil::serverTime() < tryParseInt(levelUp->endtime).value_or(0);
    return TaskModel::Instance().wineRed || hasTimedAward() || hasSignInAward() ||
           (tiers && tiers->endtime == "1" && hasUnclaimedRechargeTier()) ||
           (hasLevelUpGifts && IsCanGetAwards(states.luaUserLevelUpAward, levelUp.get())) ||
           IsCanGetAwards(states.luaUserBattleAwards, activity(kArenaGifts).get()) ||
           IsCanGetAwards(states.luaUserJiJinAwards, activity(kGrowthFund).get());
}

bool ActivityController::hasTimedAward() const {
    const int now = TimeFormatUtil::serverTime();
    for (const auto& row : tables().cfgActivityDict.rows()) {
        const JsonData state = _activityData[std::to_string(row->id)];
        if (state.isAbsent()) continue;
        const JsonData data = dataOf(row.get());
        if (now < data["start"].toInt() || now > data["end"].toInt()) continue;
        const auto type = ActivityType(row->type);
        if (type == ActivityType::CumulativeRecharge && hasReachedUnclaimedTier(data["awards"], state)) return true;
        if (type == ActivityType::DailyClaim && !isToday(state["lastGetAwardTime"])) return true;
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
    const std::string claimable = JsonMapper::ToObject(str)["canGet"].toText();
    for (const JsonData& award : dataOf(cfg_act).elements()) {
        const int id = award[award["id"].isPresent() ? "id" : "level"].toInt();
        if (id > 0 && lists(claimable, std::to_string(id))) return true;
    }
    return false;
}

}  // namespace velmora
