#include "player/records/RuneVO.h"

#include <algorithm>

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
    const RuneList known = delivered.empty() ? runesOwnedBy(ownerId) : delivered;
    RuneList worn;
    for (const JsonData& slot : slots.elements()) {
        const std::string id = slot.toText();
        const auto found =
            std::ranges::find_if(known, [&](const auto& rune) { return rune && std::to_string(rune->i) == id; });
        worn.push_back(id == "0" || found == known.end() ? nullptr : *found);
    }
    return worn;
}

std::shared_ptr<RuneVO> runeInSlot(const RuneList& worn, int slot) {
    return slot >= 0 && slot < std::ssize(worn) ? worn[std::size_t(slot)] : nullptr;
}

}  // namespace velmora
