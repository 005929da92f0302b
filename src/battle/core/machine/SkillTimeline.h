#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "battle/core/Forward.h"

namespace velmora {

struct config_skill;

/// What happens when in one run of a skill's animation. Events of the same step happen in the order of their list.
struct SkillTimeline {
    struct Event {
        /// In time units from the start of the run.
        int time;
        int id;
    };

    SkillTimeline() = default;
    /// The main character's skills have one list of blows for a man and, after a ";", one for a woman.
    SkillTimeline(const config_skill& skill, const FightRoleModel& user, int animationLength);
    /// The same, shared by every use with the same lists, the same kind of user and the same length.
    static std::shared_ptr<const SkillTimeline> of(const config_skill& skill, const FightRoleModel& user,
                                                   int animationLength);
    /// No events at all.
    static const std::shared_ptr<const SkillTimeline>& none();

    /// Display rows to fire, and buffs that the attacker gains and loses.
    std::vector<Event> timeAndDisplayId, timeAddBuff, timeDelBuff;

    /// Whether any of the three lists may have an event in [from, to); when it has few events, exactly so. Asked at
    /// every step of an attack, most of which fall between its events.
    bool hasEventIn(float from, float to) const {
        if (!areTimesIndexed_) return true;
        const auto end = times_.begin() + std::ptrdiff_t(timeCount_);
        const auto first = std::lower_bound(times_.begin(), end, from);
        return first != end && *first < to;
    }
    /// The first time from `from` on at which an event may fall, for as long as none has fallen in between: an
    /// event falls in [from, to) exactly when it is below `to`.
    float nextEventFrom(float from) const {
        if (!areTimesIndexed_) return -std::numeric_limits<float>::infinity();
        const auto end = times_.begin() + std::ptrdiff_t(timeCount_);
        const auto first = std::lower_bound(times_.begin(), end, from);
        return first != end ? *first : std::numeric_limits<float>::infinity();
    }

private:
    static constexpr std::size_t kIndexedTimes = 16;
    /// The times of all events, in order, when there are no more than `kIndexedTimes`.
    std::array<float, kIndexedTimes> times_{};
    std::size_t timeCount_ = 0;
    bool areTimesIndexed_ = true;
};

}  // namespace velmora
