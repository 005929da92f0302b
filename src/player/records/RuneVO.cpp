#include "player/records/RuneVO.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "foundation/config/ConfigManager.h"
#include "platform/base/Members.h"
#include "player/records/LocalPlayer.h"
#include "player/records/RuneTexts.h"
#include "player/records/UserVO.h"

namespace velmora {
namespace {

RuneList runesOwnedBy(int ownerId) {
    const auto player = LocalPlayer::profile();
    return player && player->uid == ownerId ? LocalPlayer::runes() : RuneList();
}

}  // namespace

std::shared_ptr<RuneVO> RuneVO::copy() const {
    auto rune = std::make_shared<RuneVO>(*this);
    rune->is_new = false;
    return rune;
}

std::string RuneVO::fullName() const {
    return GetRuneBeforeName(*this, tables().runesDict.at(t)->name());
}

void RuneVO::describe(Members<RuneVO>& members) {
    VELMORA_FIELDS(members, is_new, t, a, i, l, p, s, c, m, f, e);
    VELMORA_GETTERS(members, fullName);
}

RuneList runesInSlots(const JsonData& slots, const RuneList& delivered, int ownerId) {
    // Every fight's record asks this of every fighter, so neither list is copied, and ids are compared as text
    // without a text of their own.
    const RuneList owned = delivered.empty() ? runesOwnedBy(ownerId) : RuneList();
    const RuneList& known = delivered.empty() ? owned : delivered;
    const auto isNumbered = [](const RuneVO& rune, std::string_view id) {
        char digits[12];
        return std::string_view(digits, std::to_chars(std::begin(digits), std::end(digits), rune.i).ptr) == id;
    };
    RuneList worn;
    if (slots.GetJsonType() == JsonType::Array) worn.reserve(std::size_t(slots.Count()));
    for (const JsonData& slot : slots.elements()) {
        const std::string id = slot.toText();
        const auto found = std::ranges::find_if(known, [&](const auto& rune) { return rune && isNumbered(*rune, id); });
        worn.push_back(id == "0" || found == known.end() ? nullptr : *found);
    }
    return worn;
}

std::shared_ptr<RuneVO> runeInSlot(const RuneList& worn, int slot) {
    return slot >= 0 && slot < std::ssize(worn) ? worn[std::size_t(slot)] : nullptr;
}

}  // namespace velmora
