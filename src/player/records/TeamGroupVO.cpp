/*
 * Keeps a guild's JSON parsed however it arrives, and works out what its science adds to
 * attributes. Incoming values pass through the setters registered in `describe`, which parse text
 * before storing it. The member list has a setter of its own, as a partial update must not lose
 * the "infos" already held.
 */
#include "player/records/TeamGroupVO.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/json/EntriesThatRead.h"
#include "player/records/AttributeSet.h"
#include "player/records/UserVO.h"

namespace velmora {
namespace {

// The science rules are read from this row whatever the guild's own level.
constexpr int kGuildRow = 1;

}  // namespace

void TeamGroupVO::setMembers(const JsonData& value) {
    // Parsed before anything else, as the tests for "infos" need an object. A value that is no
    // object replaces the old one whole.
    JsonData parsed = parsedIfText(value);
    if (parsed.IsObject() && !parsed.Contains("infos") && members.Contains("infos"))
        parsed.set("infos", members["infos"]);
    // Every page of the guild reads its members' fields: one that is no record would fail them all.
    else if (parsed.IsObject() && parsed.Contains("infos"))
        parsed.set("infos", entriesThatRead<UserVO>(parsed["infos"]));
    members = parsed;
}

bool TeamGroupVO::IsOwnAuthority(int userId) const {
    for (const JsonData& manager : members["manager"].elements()) {
        if (manager.toInt() == userId) return true;
    }
    return false;
}

void TeamGroupVO::describe(Members<TeamGroupVO>& table) {
    const auto jsonMember = [&table](std::string_view key, JsonData TeamGroupVO::*member) {
        // The setter captures the member pointer by value, as it outlives this call.
        table.property(key, member,
                       [member](TeamGroupVO& guild, const JsonData& value) { guild.*member = parsedIfText(value); });
    };
    VELMORA_FIELDS(table, id, icon, name, notice, level, exp);
    table.property("members", &TeamGroupVO::members, &TeamGroupVO::setMembers);
    jsonMember("joinCondition", &TeamGroupVO::joinCondition);
    jsonMember("science", &TeamGroupVO::science);
    jsonMember("joinRequest", &TeamGroupVO::joinRequest);
    jsonMember("hongbao", &TeamGroupVO::hongbao);
    jsonMember("dailyExp", &TeamGroupVO::dailyExp);
    jsonMember("boss", &TeamGroupVO::boss);
    VELMORA_METHODS(table, IsOwnAuthority, GetJoinLevel, GetJoinResponse);
}

double scienceValue(const JsonData& rules, std::string_view attribute, int level) {
    // With "a" 0.02 and "b" 0.01, level 3 gives 0.02 + 0.01 * 3 = 0.05.
    return attributeValue(rules[attribute]["a"]) + attributeValue(rules[attribute]["b"]) * level;
}

JsonData scienceAttributes(const JsonData& science) {
    const JsonData rules = tables().guildDict.at(kGuildRow)->science_Json();
    JsonData set = JsonData::object();
    for (const auto& [attribute, progress] : science.members()) {
        // An attribute without a rule is passed over, so it adds no entry to the set.
        if (rules.Contains(attribute)) set.set(attribute, scienceValue(rules, attribute, progress["lv"].toInt()));
    }
    return set;
}

}  // namespace velmora
