/*
 * Sends sweeps to the server and books what they bring, and works out whether an activity chapter
 * is open. A sweep's reply passes through in a fixed order: progress, the awards of each round,
 * the final item counts, and then the caller, who gets the list of rounds with the drops that did
 * not come blanked out. A chapter has two separate gates: its dates, weekdays and hours by the
 * server's clock, and the feature that unlocks it.
 */
#include "campaign/DungeonMainModel.h"

#include <algorithm>
#include <map>

#include "campaign/DungeonModel.h"
#include "common/items/ItemVO.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/ModuleOpenController.h"
#include "net/Post.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

/// These come through the profile, and so are never among a reply's awards.
constexpr int kExperience = 3, kGold = 4;
constexpr std::string_view kEveryDay = "7";

// A chapter that is not listed here has no feature to wait for.
const std::map<int, std::string_view> kFeatureOfChapter{
    {1, "CoinDungeon"},      {2, "BreakThroughDungeon"}, {11, "EquipDungeon"},  {12, "GemDungeon"},
    {13, "StrengthDungeon"}, {14, "GodDungeon"},         {15, "ElementDungeon"}};

// The id sits under a different key for each type. Types without a row id give nullopt, which
// equals no drop's id in `hasCome`.
std::optional<int> rowIdOf(const JsonData& award) {
    switch (ItemType(award["type"].toInt())) {
        case ItemType::item: return award["data"]["itemType"].toInt();
        case ItemType::equip: return award["data"]["equipType"].toInt();
        case ItemType::skill: return award["data"]["skillType"].toInt();
        default: return std::nullopt;
    }
}

// Experience and gold count as come without a look at the awards, or they would be blanked out in
// every round.
bool hasCome(int id, const JsonData& awards) {
    return id == kExperience || id == kGold ||
           std::ranges::any_of(awards.elements(), [id](const JsonData& award) { return rowIdOf(award) == id; });
}

bool isWithinHours(const std::string& pairs, int hour) {
    const std::vector<std::string> bounds = text::split(pairs, ',');
    // Each pair includes its start and excludes its end. With "9,12,18,21", hour 9 is open, 12 is
    // closed and 18 is open again. A last bound without a partner is ignored, and a pair has to
    // lie within one day: "22,2" matches no hour.
    for (std::size_t start = 0; start + 1 < bounds.size(); start += 2)
        if (parseInt(bounds[start]) <= hour && hour < parseInt(bounds[start + 1])) return true;
    return false;
}

double stampOf(const std::string& date) {
    return TimeFormatUtil::DateTimeToStamp(DateTime::parse(date));
}

}  // namespace

DungeonMainModel& DungeonMainModel::instance() {
    static DungeonMainModel model;
    return model;
}

void DungeonMainModel::DungeonClean(int dungeonId, int times, CallbackOf<JsonData> cb) {
    post(ActionConfig::USERDUNGEON_SAODANG, {{"dungeonId", dungeonId}, {"times", times}},
         [this, cb](const Response& reply) {
             DungeonModel::instance().takeProgress(reply.data["dungeon"]);
             // Has to run before `cb`, which shows the list that this changes.
             DealWithAwards(reply.data["saodangData"]);
             // A ticket that an early round brought back would count the tickets of the later rounds as still held.
             UserModel::instance().settleItems(reply);
             cb(reply.data["saodangData"]);
         });
}

void DungeonMainModel::DealWithAwards(const JsonData& saodangData) {
    for (const JsonData& round : saodangData.elements()) {
        UserModel::instance().doWithAward(round["finishRet"]);
        JsonData drops = round["startRet"]["commonAward"];
        // A drop is replaced by null and not removed, so the others keep their index while the
        // loop goes on. If 1002 and 1003 were announced and only 1003 was awarded, the list
        // becomes null, 1003.
        for (int index = 0; index < drops.Count(); ++index)
            if (!hasCome(drops[index]["id"].toInt(), round["finishRet"]["awards"])) drops.set(index, JsonData());
    }
}

bool DungeonMainModel::IsActivityOpen(const std::string& p1, const std::string& p2, const std::string& weeks,
                                      const std::string& hour) const {
    const int now = TimeFormatUtil::serverTime();
    // The begin belongs to the activity and the end does not: at the very second of `p2` it is
    // closed.
    if (stampOf(p1) > now || stampOf(p2) <= now) return false;

    const DateTime local = TimeFormatUtil::StampToDateTime(now);
    // The weekday is looked up as a digit in the text, so "0,6" is open on Sunday and Saturday,
    // and a 7 anywhere opens all days.
    if (!text::contains(weeks, kEveryDay) && !text::contains(weeks, std::to_string(local.dayOfWeek()))) return false;
    // No hours means the whole day.
    return hour.empty() || isWithinHours(hour, local.hour());
}

bool DungeonMainModel::IsActivityOpen(const config_chapter& chapter) const {
    return IsActivityOpen(chapter.beginTime, chapter.endTime, chapter.week, chapter.hour);
}

std::string DungeonMainModel::ActivityOpenCondition(const config_chapter& ca) const {
    const auto feature = kFeatureOfChapter.find(ca.id);
    if (feature == kFeatureOfChapter.end()) return "";
    return ModuleOpenController::instance().ModelOpenCondition(feature->second);
}

}  // namespace velmora
