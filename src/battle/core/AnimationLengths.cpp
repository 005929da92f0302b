/*
 * Keeps one table of animation lengths in seconds and answers from it in whole time units. The
 * table is installed or read at first need, and either raises the revision, by which callers know
 * that kept answers are out of date.
 */
#include "battle/core/AnimationLengths.h"

#include "battle/core/Battle.h"
#include "foundation/json/JsonParse.h"
#include "platform/base/Numbers.h"
#include "platform/engine/resources/Resources.h"

namespace velmora::animationLengths {
namespace {

JsonData lengths;
std::uint64_t revision_ = 0;

}  // namespace

JsonData role_ani_time() {
    if (lengths.isAbsent()) {
        const auto asset = Resources::instance().load<TextAsset>("SpineRes/spine.json");
        // A missing file leaves an empty object, so that loading is not tried again at each
        // look-up.
        lengths = asset ? JsonParse::decode(asset->text) : JsonData::object();
        ++revision_;
    }
    return lengths;
}

void install(JsonData table) {
    lengths = std::move(table);
    ++revision_;
}

std::uint64_t revision() {
    return revision_;
}

std::optional<int> find(std::string_view skeleton, std::string_view animation) {
    if (lengths.isAbsent()) role_ani_time();
    const JsonData seconds = lengths[skeleton][animation];
    if (seconds.isAbsent()) return std::nullopt;
    return truncateToInt(seconds.toDouble() * Battle::TIME_SCALE);
}

std::string animationFor(std::string_view skeleton, const std::string& action) {
    // If "hit_2" is lacking, this gives "hit"; a name without "_" comes back whole.
    return find(skeleton, action) ? action : action.substr(0, action.rfind('_'));
}

}  // namespace velmora::animationLengths
