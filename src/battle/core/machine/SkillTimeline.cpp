#include "battle/core/machine/SkillTimeline.h"

#include <algorithm>

#include "battle/core/Battle.h"
#include "battle/core/model/FightRoleModel.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

using Events = std::vector<SkillTimeline::Event>;

int timeOf(float seconds) {
    return castToInt(seconds * float(Battle::TIME_SCALE));
}

/// "seconds_seconds_display,seconds_display". Of two blows at the same time the first holds.
Events blowsOf(const RuleText& list, int animationLength) {
    Events blows;
    const std::vector<RuleText>& pieces = list.split(',');
    int ordinal = 0;
    for (const RuleText& piece : pieces) {
        if (piece.text().empty()) continue;
        ++ordinal;
        for (int field = 0, last = piece.fieldCount() - 1; field < last; ++field) {
            // A blow without a proper time gets its share of the length as seconds, and so falls after the end.
            float seconds = piece[field].tryFloat().value_or(INFINITY);
            if (seconds > float(animationLength)) seconds = float(ordinal * animationLength) / float(pieces.size() + 1);
            const int time = timeOf(seconds);
            if (std::ranges::count(blows, time, &SkillTimeline::Event::time) == 0)
                blows.push_back({time, piece[last].toInt()});
        }
    }
    return blows;
}

/// "seconds_buff,buff;seconds_buff"
Events buffEventsOf(const std::string& list) {
    Events events;
    for (const RuleText& entry : RuleText::of(list).split(';')) {
        if (entry.fieldCount() < 2) continue;
        for (const RuleText& buffId : entry[1].split(','))
            events.push_back({timeOf(entry[0].toFloat()), buffId.toInt()});
    }
    return events;
}

const RuleText& blowListOf(const config_skill& skill, const FightRoleModel& user) {
    const RuleText& lists = RuleText::of(skill.displayId);
    if (!user.role()) return lists;
    return lists.value(user.sex() == 1 || lists.split(';').size() == 1 ? 0 : 1);
}

}  // namespace

SkillTimeline::SkillTimeline(const config_skill& skill, const FightRoleModel& user, int animationLength)
    : timeAndDisplayId(blowsOf(blowListOf(skill, user), animationLength)),
      timeAddBuff(buffEventsOf(skill.time_buffAdd)),
      timeDelBuff(buffEventsOf(skill.time_buffDel)) {
    for (const Events* events : {&timeAndDisplayId, &timeAddBuff, &timeDelBuff}) {
        for (const Event& event : *events) {
            if (timeCount_ == kIndexedTimes) {
                areTimesIndexed_ = false;
                return;
            }
            times_[timeCount_++] = float(event.time);
        }
    }
    std::sort(times_.begin(), times_.begin() + std::ptrdiff_t(timeCount_));
}

bool SkillTimeline::hasEventIn(float from, float to) const {
    if (!areTimesIndexed_) return true;
    const auto end = times_.begin() + std::ptrdiff_t(timeCount_);
    const auto first = std::lower_bound(times_.begin(), end, from);
    return first != end && *first < to;
}

}  // namespace velmora
