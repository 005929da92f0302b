// The main character and those hired: their records and skills, their growth, equipment, big skill, element and places.

#include "game/Feature.h"
#include "handlers/Growth.h"
#include "player/Equipment.h"
#include "player/Fighter.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

// Creates a new player's main character and answers the requests that read or change it.
// seedPlayer checks the sign-up choices and builds the role with its looks, starting pieces and
// skills; the actions later find that role among the player's saved records, refuse what does not
// fit and edit it in place. Most growth comes from the Growth template, reached through
// mainCharacter. The role stores record ids of pieces and skills, so their table rows are reached
// through those records.
constexpr int kMale = 1, kFemale = 2, kAnySex = 0;
constexpr int kElements = 6;
/// The `sex` of a piece that is only fed to other pieces.
constexpr int kMaterial = 3;

/// What a player can start with; the weapon decides.
struct Outfit {
    int weapon, top, low;
};
constexpr std::array kOutfits{Outfit{10001, 50001, 60001}, Outfit{20001, 50002, 60002}, Outfit{30001, 50003, 60003}};

/// A part of the body, and its `config_equip::type`.
struct Look {
    const char* name;
    int type;
};
constexpr std::array kLooks{Look{"skin", 1}, Look{"hair", 2}, Look{"face", 3}};

/// The first that suits, for a player who made no choice.
int chosenLook(const Player& player, const Look& look, int sex) {
    // A missing choice falls back to the id of the row at hand, so the first suiting row wins. A
    // given id matches only its own row; one of the wrong type or sex matches none and is refused
    // after the loop.
    for (const Json& row : player.realm.table("config_equip").rows()) {
        const bool suits = row.at("type") == look.type && (row.at("sex") == sex || row.at("sex") == kAnySex);
        if (suits && row.at("id") == player.choices().value(look.name, row.at("id"))) return row.at("id");
    }
    throw Refusal("That choice is not possible.");
}

void dress(const Player& player, Json& role) {
    const int weapon = player.choices().value("weapon", kOutfits.front().weapon);
    // Choosing 20001 brings 50002 and 60002 with it; a weapon outside kOutfits is refused before
    // any piece is added.
    const auto outfit = std::ranges::find(kOutfits, weapon, &Outfit::weapon);
    require(outfit != kOutfits.end(), "That choice is not possible.");
    for (const char* slot : kEquipmentSlots)
        role[slot] = 0;
    // The role keeps the id of the new piece record, not the config_equip id, which stays in the
    // record's equipType.
    role["equipWeapon"] = addPiece(player, outfit->weapon).at("id");
    role["equipTop"] = addPiece(player, outfit->top).at("id");
    role["equipLow"] = addPiece(player, outfit->low).at("id");
}

/// Those of every class, since the weapon in hand decides which are used.
void teachSkills(const Player& player) {
    for (const Json& skill : player.realm.table("config_skill").rows()) {
        if (skill.value("group", 0) == 0) continue;
        roleSkills(player).push_back({{"id", player.newRecordId()},
                                      {"uid", player.uid},
                                      {"skillType", skill.at("id")},
                                      {"level", 1},
                                      {"havePoint", 0}});
    }
}

void seedPlayer(const Player& player) {
    const int sex = player.choices().value("sex", kMale);
    require(sex == kMale || sex == kFemale, "That choice is not possible.");
    Json& role = roles(player).emplace_back(untrainedCharacter(player, sex, 1));
    for (const Look& look : kLooks)
        role[look.name] = chosenLook(player, look, sex);
    dress(player, role);
    teachSkills(player);
}

Json getRoles(Call& call) {
    Json records = Json::array();
    for (const Json& role : roles(call.player()))
        records.push_back(roleRecord(call.player(), role));
    return records;
}

Json getSkills(Call& call) {
    return roleSkills(call.player());
}

// Serves as the template argument below, so that the Growth actions work on the fighter of whoever
// calls.
Fighter mainCharacter(Call& call) {
    return Fighter::mainCharacter(call.player());
}

using CharacterGrowth = Growth<mainCharacter>;

Json levelUpSkill(Call& call) {
    const Player player = call.player();
    const Realm& realm = player.realm;
    const int book = call.integer("useItemType");
    require(realm.table("config_role").rows().at(0).at("skillBookId") == book || book == kUniversalBook,
            "That item cannot be used here.");

    // The weapon worn picks the skills that can be raised: its detailType must equal the skill's
    // group.
    const Json& weapon =
        realm.table("config_equip").row(pieceById(player, mainRole(player).at("equipWeapon")).at("equipType"));
    std::vector<Json*> skills, levels;
    std::vector<int> ids;
    for (Json& skill : roleSkills(player)) {
        if (realm.table("config_skill").row(skill.at("skillType")).at("group") != weapon.at("detailType")) continue;
        // The three lists run in step, so the index that studyLowestSkill returns also picks the
        // skill for the reply. The pointers lead into the saved list, so nothing may be added to
        // it while they are in use.
        skills.push_back(&skill);
        levels.push_back(&skill.at("level"));
        ids.push_back(skill.at("skillType"));
    }
    const std::size_t raised = studyLowestSkill(player, book, levels, ids);
    return {{"skills", roleSkills(player)}, {"upSkill", *skills[raised]}};
}

Json changeElement(Call& call) {
    const Player player = call.player();
    mainRole(player)["atkType"] = call.count("targetAtkType", kElements);
    chargeDiamonds(player, toInt(player.realm.constant("roleChangeAtkTypePrice")));
    return {};
}

/// The member of the main character in which that piece is worn.
const char* slotFor(const Player& player, int pieceId) {
    constexpr int kFirstWornType = 4;
    const Json& row = player.realm.table("config_equip").row(pieceById(player, pieceId).at("equipType"));
    // Type 4 gives the first slot and type 5 the second. The looks, types 1 to 3, come out
    // negative and are refused.
    const int slot = row.at("type").get<int>() - kFirstWornType;
    require(slot >= 0 && slot < std::ssize(kEquipmentSlots), "That choice is not possible.");
    return kEquipmentSlots[slot];
}

/// The main character, which the client names in its changes.
Json& namedRole(Call& call) {
    Json& role = mainRole(call.player());
    require(call.integer("roleId") == role.at("id"), "That choice is not possible.");
    return role;
}

Json changeEquipment(Call& call) {
    const Player player = call.player();
    Json& role = namedRole(call);
    // Pieces come off before others go on, so one freed here can be worn again in the same
    // request.
    for (const int id : call.integers("downEquips")) {
        // A weapon can be replaced through upEquips but not taken off, since levelUpSkill reads
        // the skill group from it.
        require(role.at("equipWeapon") != id, "That choice is not possible.");
        for (const char* slot : kEquipmentSlots)
            if (role.at(slot) == id) role[slot] = 0;
    }
    for (const int id : call.integers("upEquips")) {
        require(!isPieceWorn(player, id), "That choice is not possible.");
        const Json& kind = player.realm.table("config_equip").row(pieceById(player, id).at("equipType"));
        require(kind.value("sex", 0) != kMaterial, "That choice is not possible.");
        role[slotFor(player, id)] = id;
    }
    return roleRecord(player, role);
}

/// The skill in the main character's place of the big skill: one that it has learnt, or none.
Json changeBigSkill(Call& call) {
    const Player player = call.player();
    Json& role = namedRole(call);
    // A wanted skill wins over downSkill and is named by its record id, not its skillType. With
    // upSkill 0 the place is cleared only if downSkill is what stands there; otherwise the role
    // comes back unchanged.
    if (const int up = call.integer("upSkill"); up != 0) {
        require(findBy(roleSkills(player), "id", up), "That choice is not possible.");
        role["bigSkill"] = up;
    } else if (role.at("bigSkill") == call.integer("downSkill")) {
        role["bigSkill"] = 0;
    }
    return roleRecord(player, role);
}

/// A break-through lifts the level cap and starts the main character again from level 1.
Json breakThrough(Call& call) {
    // The shared step goes first: if it throws, level and experience stay as they are. Its reply
    // is dropped because the role changes again below.
    CharacterGrowth::breakThrough(call);
    const Player player = call.player();
    Json& role = mainRole(player);
    role["level"] = 1;
    role["exp"] = player.realm.table("config_level").row(1).at("heroExp");
    return roleRecord(player, role);
}

Json swapPositions(Call& call) {
    Json* first = findBy(roles(call.player()), "id", call.integer("roleId1"));
    Json* second = findBy(roles(call.player()), "id", call.integer("roleId2"));
    require(first && second, "That choice is not possible.");
    // Only the places are traded, not the order of the list.
    first->at("position").swap(second->at("position"));
    return {};
}

// The breakThrough registered here is the wrapper above; CharacterGrowth::breakThrough in its
// stead would lose the return to level 1.
const Registration registration({
    .name = "mainCharacter",
    .order = kMainCharacterOrder,
    .actions = {{"UserRole.getUserRoles", getRoles},
                {"UserSkill.getUserSkills", getSkills},
                {"UserRole.levelUp", CharacterGrowth::levelUp},
                {"UserRole.addStar", CharacterGrowth::addStar},
                {"UserRole.composeRune", CharacterGrowth::setCharm},
                {"UserRole.doEvolve", CharacterGrowth::evolve},
                {"UserRole.breakThrough", breakThrough},
                {"UserRole.sublimation", CharacterGrowth::sublimate},
                {"UserRole.addOneSublimationAtta", CharacterGrowth::placePoint},
                {"UserRole.resetSublimation", CharacterGrowth::resetSublimation},
                {"UserRole.levelupOneSkill", levelUpSkill},
                {"UserRole.changeEquip", changeEquipment},
                {"UserRole.changeBigSkill", changeBigSkill},
                {"UserRole.changeRoleAtkType", changeElement},
                {"UserRole.changeRolePosition", swapPositions}},
    .seedPlayer = seedPlayer,
});

}  // namespace
}  // namespace velmora::server
