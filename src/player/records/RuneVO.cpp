#include "player/records/RuneVO.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <system_error>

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

/// The number whose digits are `text`, as `std::to_chars` writes it.
std::optional<int> numberWrittenAs(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    if (const auto read = std::from_chars(text.data(), end, number); read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    char digits[12];
    if (std::string_view(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr) != text)
        return std::nullopt;
    return number;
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
    // Every fight's record asks this of every fighter, so neither list is copied.
    const RuneList owned = delivered.empty() ? runesOwnedBy(ownerId) : RuneList();
    const RuneList& known = delivered.empty() ? owned : delivered;
    const int count = slots.IsArray() ? slots.Count() : 0;
    RuneList worn;
    worn.reserve(std::size_t(count));
    for (int place = 0; place < count; ++place) {
        const std::string id = slots[place].toText();
        // Most slots are empty. A slot names the rune whose number is written as its text, so the text is read once
        // as a number, and one that no number is written as ("012", "+5") names none.
        const std::optional<int> number = id == "0" ? std::nullopt : numberWrittenAs(id);
        const auto found =
            !number ? known.end()
                    : std::ranges::find_if(known, [&](const auto& rune) { return rune && rune->i == *number; });
        worn.push_back(found == known.end() ? nullptr : *found);
    }
    return worn;
}

std::shared_ptr<RuneVO> runeInSlot(const RuneList& worn, int slot) {
    return slot >= 0 && slot < std::ssize(worn) ? worn[std::size_t(slot)] : nullptr;
}

}  // namespace velmora
