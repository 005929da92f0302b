/*
 * Turns the server's JSON into the records of the mine war and answers questions about them: how
 * far a holding has run, how often a pit was robbed, which heroes guard it. Pit lists pass through
 * addPits into dictionaries by id, both for the player's own record and for opponents. Another
 * player's heroes, equipment and runes are kept raw and parsed when first asked for. Some answers
 * depend on the pit now chosen in MineData, so the same record can answer differently after
 * another choice.
 */
#include "pvp/mine/MineRecords.h"

#include <algorithm>

#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/DatatimeHelper.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "pvp/mine/MineData.h"

namespace velmora {
namespace {

/// A guild, a robbery count or a pit list in shorter text than this says nothing.
constexpr std::size_t kShortestGuild = 4, kShortestPlunder = 4, kLongestEmptyPits = 5;
constexpr const char* kNoTime = "00:00:00";

int selectedPit() {
    return MineData::instance().Cur_Pit_Config().id;
}

bool guards(const pit_info& pit, int heroType) {
    return std::ranges::count(pit.guardTypes(), heroType) > 0;
}

}  // namespace

bool pit_info::hasTimer() const {
    // The start time is text; one that is no number means that no clock runs. Callers test this
    // before they ask for the progress.
    return tryParseInt(occupytime).has_value();
}

float pit_info::progress() const {
    return DatatimeHelper::GetTimeSliderValue(occupytime, needTime());
}

std::string pit_info::remainingTime() const {
    // Asks the same progress that the bars use, so the text reaches zero when the bar is full.
    return progress() >= 1 ? kNoTime : DatatimeHelper::GetRemainTimeStr(occupytime, needTime());
}

int pit_info::GetRobTimes() const {
    // Text this short is not parsed at all. {"num":2} gives 2, and anything but an object with
    // that member gives 0.
    if (plunder.size() < kShortestPlunder) return 0;
    const JsonData robberies = JsonMapper::ToObject(plunder);
    return robberies.IsObject() && robberies.Contains("num") ? robberies["num"].toInt() : 0;
}

int pit_info::GetItemVoById(int /*itemId*/) const {
    return GetRobTimes();
}

std::vector<int> pit_info::guardTypes() const {
    std::vector<int> types;
    for (const std::string& entry : text::split(heros, ','))
        if (const auto type = tryParseInt(entry)) types.push_back(*type);
    return types;
}

void pit_info::describe(Members<pit_info>& members) {
    // The id belongs to the base, so its member pointer has the base's type and must be cast to
    // fit the fields of this record.
    members.field("id", static_cast<int pit_info::*>(&base_info::id));
    VELMORA_FIELDS(members, status, index, sex, type, uid, zhandouli, maxtime, name, headIcon, heros, occupytime,
                   endtime, plunder, defence);
}

void addPits(PitDict& pits, const JsonData& json) {
    for (auto& pit : recordsOf<pit_info>(json, RecordsIn::withIds)) {
        // The first record of an id wins, and pits already in the dictionary are not replaced.
        if (pits.contains(pit->id)) continue;
        // Read before the call, since the pointer is moved from there and the order of arguments
        // is not fixed.
        const int id = pit->id;
        pits.add(id, std::move(pit));
    }
}

PitDict opponent_info::GetKuangDict() const {
    PitDict pits;
    // An empty list reads "json array", so only a missing or blank value is this short.
    if (kuangdata.toText().size() <= kLongestEmptyPits) return pits;
    addPits(pits, kuangdata);
    return pits;
}

void opponent_info::describe(Members<opponent_info>& members) {
    members.field("id", static_cast<int opponent_info::*>(&base_info::id));
    VELMORA_FIELDS(members, uid, sex, kid, name, headIcon, kuangdata, maxlvkuang);
}

std::shared_ptr<my_pit_info> my_pit_info::from(const JsonData& data) {
    auto record = std::make_shared<my_pit_info>();
    // Without this member the list of opponents stays empty; the counters below are read in either
    // case.
    if (data.Contains("opponent")) record->opponent = recordsOf<opponent_info>(data["opponent"]);
    record->maxkuangnum = data["maxkuangnum"].toInt();
    record->maxoccupynum = data["maxoccupynum"].toInt();
    record->buyoccupynum = data["buyoccupynum"].toInt();
    // The counts left are read through text, so a number and a number in quotes both work;
    // anything else counts as 0.
    record->remain_occupy_times = tryParseInt(data["user"]["occupy"].toText()).value_or(0);
    record->remain_plunder_times = tryParseInt(data["user"]["plunder"].toText()).value_or(0);
    record->time = data["time"].toText();
    record->uid = data["uid"].toInt();
    if (data.Contains("kuangdata")) addPits(record->kuangdata, data["kuangdata"]);
    return record;
}

std::shared_ptr<pit_info> my_pit_info::GetPitInfoById(int pitId) const {
    return kuangdata.valueOr(pitId);
}

std::shared_ptr<pit_info> my_pit_info::GetPitInfoByHeroId(int heroId) const {
    for (const auto& [id, pit] : kuangdata)
        if (id != selectedPit() && guards(*pit, heroId)) return pit;
    return nullptr;
}

std::string my_pit_info::GetAllHerosStr() const {
    std::vector<std::string> all;
    for (const auto& [id, pit] : kuangdata)
        all.push_back(pit->heros);
    return text::join(all, ",");
}

const PitList& my_pit_info::GetAllPitInfo() {
    // The list is built again at each call, so an earlier reference shows the new content and
    // iterators into it no longer hold.
    list_p_info = kuangdata.values();
    std::ranges::stable_sort(list_p_info, {}, &pit_info::id);
    return list_p_info;
}

bool my_pit_info::IsMyEnemy(int userId) const {
    return std::ranges::any_of(opponent, [userId](const auto& entry) { return entry->uid == userId; });
}

std::shared_ptr<player_pit_info> player_pit_info::from(const JsonData& data) {
    auto record = std::make_shared<player_pit_info>();
    addPits(record->kuangdata, data["kuangdata"]);
    record->uid = data["uid"].toInt();
    record->userInfo = data["userInfo"].GetType<UserVO>();
    record->roles = data["roles"];
    record->role = data["role"];
    record->equips = data["equips"];
    record->skills = data["skills"];
    // Kept as JSON text and parsed in GetUserHeros.
    record->heros = data["heros"].isPresent() ? data["heros"].ToJson() : "";
    // Runes may come as ready text or as plain JSON; both end up as text for GetAllRunes. An
    // absent value is cleared afterwards.
    record->runes = data["runes"].IsString() ? data["runes"].toText() : data["runes"].ToJson();
    if (data["runes"].isAbsent()) record->runes.clear();
    record->guild = data["guild"].IsString() ? data["guild"].toText() : "";
    return record;
}

std::shared_ptr<pit_info> player_pit_info::GetPitInfoById(int pitId) const {
    return kuangdata.valueOr(pitId);
}

std::string player_pit_info::GetHerosStrByPitId(int pitId) const {
    const auto pit = GetPitInfoById(pitId);
    return pit ? pit->heros : "";
}

bool player_pit_info::isInFormation(int heroType) const {
    // False as well when this player doesn't hold the chosen pit.
    const auto pit = GetPitInfoById(selectedPit());
    return pit && guards(*pit, heroType);
}

bool player_pit_info::IsAllReadyFight(int heroType) const {
    return std::ranges::any_of(kuangdata, [heroType](const auto& entry) {
        // The counterpart of isInFormation: it looks at the pits other than the chosen one.
        return entry.first != selectedPit() && guards(*entry.second, heroType);
    });
}

const player_pit_info::RoleList& player_pit_info::GetUserRoles() const {
    if (userRoles_) return *userRoles_;
    // Parsed once and then kept, so later changes to the raw fields don't show. Equipment and
    // skills come through their getters, which fill their own stores on the way.
    return userRoles_.emplace(rolesWearing(roles, role, GetUserEquips(), GetUserSkills()));
}

const EquipList& player_pit_info::GetUserEquips() const {
    return userEquips_ ? *userEquips_ : userEquips_.emplace(piecesOfKnownKinds(equips, RecordsIn::withIds));
}

const SkillList& player_pit_info::GetUserSkills() const {
    return userSkills_ ? *userSkills_ : userSkills_.emplace(skillsOfKnownKinds(skills, RecordsIn::withIds));
}

const player_pit_info::HeroList& player_pit_info::GetUserHeros() const {
    return heros_ ? *heros_ : heros_.emplace(heroesOfKnownKinds(JsonMapper::ToObject(heros)));
}

const RuneList& player_pit_info::GetAllRunes() const {
    return runes_ ? *runes_ : runes_.emplace(recordsOf<RuneVO>(JsonMapper::ToObject(runes)));
}

player_pit_info::HeroList player_pit_info::GetAllHerosList() const {
    HeroList guarding;
    // Not stored, because the result follows the chosen pit.
    for (const auto& hero : GetUserHeros())
        if (isInFormation(hero->heroType)) guarding.push_back(hero);
    return guarding;
}

int player_pit_info::SortPosition(const UserRoleVO& a, const UserRoleVO& b) {
    // Gives -1, 0 or 1: positions 2 and 5 give 0 - 1 = -1. Unlike a subtraction of the positions,
    // it can't overflow.
    return (a.position > b.position) - (a.position < b.position);
}

bool player_pit_info::hasGuild() const {
    return guild.size() >= kShortestGuild;
}

std::string player_pit_info::GetGuildName() const {
    // A player without a guild gets a fixed text in place of the name.
    return hasGuild() ? JsonMapper::ToObject(guild)["name"].toText() : lan("UI_mine_dialog_label_5");
}

bool player_pit_info::SetGuildIcon(std::string& background, std::string& icon) const {
    // Both strings stay untouched when there is no guild, so the caller must look at the result.
    if (!hasGuild()) return false;
    const int number = JsonMapper::ToObject(guild)["icon"].toInt();
    // One number holds both parts: 23 gives "d_02" for the background and "b_03" for the icon.
    background = "d_0" + std::to_string(number / 10);
    icon = "b_0" + std::to_string(number % 10);
    return true;
}

}  // namespace velmora
