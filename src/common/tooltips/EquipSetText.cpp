// The tooltip's lines about a piece's sets: each member, green where it is worn, and what the whole set gives.

#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr std::string_view kOwned = "00ff00", kLacking = "888888";

// Matches by the coordinatesId that both configs carry and returns the name of the worn piece, not
// of the member. Ids without a piece in the main role are skipped, and the first match wins.
std::optional<std::string> wornByHero(const UserHeroVO& hero, const config_equip& member) {
    for (const int id : hero.getEquips()) {
        const auto piece = UserModel::instance().mainRole().getEquip(id);
        if (piece && piece->config()->coordinatesId == member.coordinatesId) return piece->name();
    }
    return std::nullopt;
}

// Unlike wornByHero, compares the piece's coordinatesId with the member's own id. A null piece
// counts as not owned.
std::optional<std::string> nameIfMember(const UserEquipVO* piece, const config_equip& member) {
    if (piece && piece->config()->coordinatesId == member.id) return piece->name();
    return std::nullopt;
}

/// The name of the piece that stands for this member of a set, if one does.
std::optional<std::string> ownedName(const config_equip& member, const UserRoleVO* role, const UserEquipVO& equip) {
    const RoleMercenaryModel& roster = RoleMercenaryModel::instance();
    // The selected hero takes precedence over role. If nothing is selected or the roster has no
    // such hero, the search goes on below.
    if (const auto hero = roster.currSelected ? roster.hero(roster.currSelected->id) : nullptr)
        return wornByHero(*hero, member);
    if (!role) return nameIfMember(&equip, member);

    auto worn = role->getEquip(role->GetBodySlot(member.type));
    // With the first ring slot empty, a ring may still be worn in the second.
    if (!worn && member.type == bodySlot::kRing1) worn = role->getEquip(role->GetBodySlot(bodySlot::kRing2));
    return nameIfMember(worn.get(), member);
}

}  // namespace

// Builds one block per set. With two of four members found, the heading ends in (2/4), two lines
// are green and two grey, and the set's description stays grey. It turns green only at 4/4.
Tooltips::SetText Tooltips::coordinateToString(const UserRoleVO* urvo, const UserEquipVO& equip) {
    SetText result;
    std::vector<std::string> blocks;
    for (const auto& set : tables().getCoordinateByEquipType(equip.config()->id)) {
        const std::vector<std::string> members = text::split(set->coordinates, ',');
        std::string lines;
        std::size_t owned = 0;
        for (const std::string& id : members) {
            const Row<config_equip> member = tables().equipDic.at(parseInt(id));
            const std::optional<std::string> name = ownedName(*member, urvo, equip);
            lines += fmt::format("[{}]•{}[-]\n", name ? kOwned : kLacking, name.value_or(member->name()));
            owned += name.has_value();
        }
        const bool isComplete = owned == members.size();
        // If several sets are complete, the last one in table order is reported.
        if (isComplete) result.completedSet = set->id;
        // Each member line already ends in a line break, so the description follows directly; join
        // adds breaks only between blocks.
        blocks.push_back(fmt::format("[cd763c]{} · {}({}/{})[-]\n{}[{}]•{}[-]", lan("UI_equip_spec"), set->name(),
                                     owned, members.size(), lines, isComplete ? kOwned : kLacking, set->desc()));
    }
    result.text = text::join(blocks, "\n");
    return result;
}

}  // namespace velmora
