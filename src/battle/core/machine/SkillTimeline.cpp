#include "battle/core/machine/SkillTimeline.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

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

/// Which of the blow lists a user reads: any that is not the main character reads them whole.
int blowVariantOf(const FightRoleModel& user) {
    return !user.role() ? 0 : user.sex() == 1 ? 1 : 2;
}

/// What a timeline is made of. A lookup's key views the row's texts; a kept one owns copies of them.
template <class Text>
struct TimelineKey {
    Text blows, added, removed;
    int variant, length;
};
using KeptKey = TimelineKey<std::string>;
using LookupKey = TimelineKey<std::string_view>;

struct TimelineKeyHash {
    using is_transparent = void;
    template <class Text>
    std::size_t operator()(const TimelineKey<Text>& key) const {
        const std::hash<std::string_view> hash;
        std::size_t seed = hash(key.blows);
        for (const std::size_t part :
             {hash(key.added), hash(key.removed), std::size_t(key.variant), std::size_t(key.length)})
            seed ^= part + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2);
        return seed;
    }
};

struct TimelineKeyEqual {
    using is_transparent = void;
    template <class Left, class Right>
    bool operator()(const TimelineKey<Left>& left, const TimelineKey<Right>& right) const {
        return left.length == right.length && left.variant == right.variant &&
               std::string_view(left.blows) == std::string_view(right.blows) &&
               std::string_view(left.added) == std::string_view(right.added) &&
               std::string_view(left.removed) == std::string_view(right.removed);
    }
};

/// Far more than the tables hold; the heroes that fights bring could pass it in time.
constexpr std::size_t kMaxKeptTimelines = 4'096;
/// The rows of a fight's skills, by their place, whose last timeline is found without hashing their texts.
constexpr std::size_t kLastFoundPlaces = 64;

}  // namespace

std::shared_ptr<const SkillTimeline> SkillTimeline::of(const config_skill& skill, const FightRoleModel& user,
                                                       int animationLength) {
    using Kept = std::unordered_map<KeptKey, std::shared_ptr<const SkillTimeline>, TimelineKeyHash, TimelineKeyEqual>;
    static Kept kept;
    // The entry that each row found last with each length, by the row's place: a fight uses the same few rows again
    // and again, and comparing their texts with the entry's costs less than hashing them.
    struct LastFound {
        const config_skill* row = nullptr;
        const Kept::value_type* entry = nullptr;
    };
    static std::array<LastFound, kLastFoundPlaces> lastFound;

    const int variant = blowVariantOf(user);
    const LookupKey key{skill.displayId, skill.time_buffAdd, skill.time_buffDel, variant, animationLength};
    // Heroes of different figures share rows, so a place is chosen by the row and the length together, by the top six
    // bits of their mix.
    static_assert(kLastFoundPlaces == 64);
    LastFound& last =
        lastFound[((std::uintptr_t(&skill) ^ std::uintptr_t(animationLength) << 3) * 0x9e3779b97f4a7c15) >> 58];
    if (last.row == &skill && TimelineKeyEqual()(last.entry->first, key)) return last.entry->second;
    if (const auto found = kept.find(key); found != kept.end()) {
        last = {&skill, &*found};
        return found->second;
    }
    auto made = std::make_shared<const SkillTimeline>(skill, user, animationLength);
    if (kept.size() >= kMaxKeptTimelines) {
        kept.clear();
        lastFound.fill({});
    }
    const auto added =
        kept.emplace(KeptKey{skill.displayId, skill.time_buffAdd, skill.time_buffDel, variant, animationLength}, made)
            .first;
    last = {&skill, &*added};
    return made;
}

const std::shared_ptr<const SkillTimeline>& SkillTimeline::none() {
    static const auto empty = std::make_shared<const SkillTimeline>();
    return empty;
}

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

}  // namespace velmora
