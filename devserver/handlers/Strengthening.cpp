// Strengthening pieces of equipment, once or until it stops, their levels and stars, and the main character's body
// parts.

#include <cmath>

#include "core/Text.h"
#include "game/Awards.h"
#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Heroes.h"

namespace velmora::server {
namespace {

// Raises equipment in three ways: feeding it other pieces for experience, advancing it through
// stages, and adding stars. Feeding runs through `feed`, a coin charge and `raiseLevel`; advancing
// runs through `stageOf`, a level check and `payStage`. Both remove pieces from the player's list,
// which moves the rest, so handlers keep ids and look a piece up again afterwards. Body parts use
// the same steps, but their progress lives in the main character's "strength" text, which must be
// parsed, changed and written back.
constexpr int kFodder = 3;

/// By body position: where the main character wears a piece, and the stages of its advance.
const std::map<int, std::pair<const char*, const char*>> kBodyParts{{4, {"equipHair", "rolePartEvoHair"}},
                                                                    {5, {"equipTop", "rolePartEvoTop"}},
                                                                    {6, {"equipLow", "rolePartEvoLow"}},
                                                                    {7, {"equipWeapon", "rolePartEvoWeapon"}}};

const Json& kindOf(const Player& player, const Json& piece) {
    return player.realm.table("config_equip").row(piece.at("equipType"));
}

/// The experience at which a piece of that grade reaches a level; none past the last level.
std::optional<double> experienceAt(const Player& player, int grade, int level) {
    const Json* row = player.realm.table("config_level").find(level);
    if (!row) return std::nullopt;
    // One multiple for each grade, counted from 1. With "1,1.5,2", grade 2 and an "equipExp" of
    // 100 the result is 150; a grade outside the list uses 1.
    const std::vector<std::string> multiples = split(player.realm.constant("equipExpMultile"), ",");
    const double multiple = grade >= 1 && grade <= std::ssize(multiples) ? std::stod(multiples[grade - 1]) : 1.0;
    return multiple * row->at("equipExp").get<double>();
}

/// Raises the level as far as the experience reaches, but never above the player's own.
void raiseLevel(const Player& player, Json& holder, int grade) {
    // Works on a piece or a body part alike, since both hold "level" and "exp". Experience is a
    // running sum and is not spent on levels, so what the player's level holds back counts again
    // at the next feeding.
    int level = holder.at("level");
    const int experience = holder.at("exp");
    while (level < player.level()) {
        const auto next = experienceAt(player, grade, level + 1);
        if (!next || *next >= experience) break;
        ++level;
    }
    holder["level"] = level;
}

/// Takes the pieces off the player: each of the same part as `target`, and neither it nor worn. Gives their worth.
int feed(const Player& player, const Json& target, const std::vector<int>& ids, Json& used) {
    require(!ids.empty(), "Choose something to feed it first.");
    // Removing pieces moves the others, `target` among them.
    const int type = kindOf(player, target).at("type"), targetId = target.value("id", 0);
    int experience = 0;
    for (const int id : ids) {
        require(id != targetId, "A piece cannot be fed to itself.");
        const Json& kind = kindOf(player, pieceById(player, id));
        require(kind.at("type") == type, "Only pieces of the same part can be fed to it.");
        // `kind` belongs to the configuration table, not to the piece, so removing the piece does
        // not touch it.
        experience += kind.value("exp", 0);
        used.push_back(removePiece(player, id));
    }
    return experience;
}

/// Each stage reads "level_row" in the list.
std::pair<int, const Json*> stageOf(const Player& player, const std::string& stages, int reached) {
    // An empty text and "0" both mean that there are no stages, and the check below then refuses
    // at once.
    const std::vector<std::string> list =
        stages.empty() || stages == "0" ? std::vector<std::string>{} : split(stages, ",");
    require(reached < std::ssize(list), "It cannot advance any further.");
    // `reached` counts the stages done, so it is also the index of the next one. With
    // "10_501,20_502" and 1 reached, the result is level 20 and row 502.
    const std::vector<int> fields = toInts(list[std::size_t(reached)], "_");
    return {fields.at(0), &player.realm.table("config_strength").row(fields.at(1))};
}

/// Charges the coins and items of a stage, and takes the equipment it asks for. Gives the pieces taken.
Json payStage(const Player& player, const Json& stage, int notThisId, const std::vector<int>& offered) {
    Json used = Json::array();
    // A stage has up to four costs. Slots that are empty, "0" or without a count are skipped.
    for (int index = 1; index <= 4; ++index) {
        const std::string notation = stage.value("itemID" + std::to_string(index), "");
        const int count = stage.value("count" + std::to_string(index), 0);
        if (notation.empty() || notation == "0" || count == 0) continue;
        const std::vector<int> fields = toInts(notation, "_");
        if (fields.size() < 2 || fields[1] == 0) continue;
        // A leading 0 marks an ordinary item: "0_3001" with a count of 5 charges five of item
        // 3001. Any other leading number asks for pieces of equipment.
        if (fields[0] == 0) {
            chargeItem(player, fields[1], count);
            continue;
        }
        // The third number is the lowest level accepted: "1_3001_5" with a count of 2 takes two
        // pieces of type 3001 at level 5 or above.
        const int lowest = fields.size() >= 3 ? fields[2] : 1;
        for (int taken = 0; taken < count; ++taken) {
            // The search starts afresh for each piece, since the removal before it has moved the
            // list.
            const Json* chosen = nullptr;
            for (const Json& piece : pieces(player)) {
                const int id = piece.at("id");
                // An empty offer leaves the choice open, and the first fitting piece goes.
                // Otherwise only offered pieces are taken.
                const bool isOffered = offered.empty() || std::ranges::count(offered, id) > 0;
                // The piece being advanced may be of the very type it asks for, so it is left out
                // by id.
                if (piece.at("equipType") == fields[1] && id != notThisId && piece.at("level") >= lowest && isOffered &&
                    !isPieceWorn(player, id)) {
                    chosen = &piece;
                    break;
                }
            }
            require(chosen, "A piece that the advance needs is missing.");
            used.push_back(removePiece(player, chosen->at("id")));
        }
    }
    // The price is for each piece taken, and at least once: 200 coins with three pieces cost 600,
    // and with none 200.
    chargeGold(player, stage.value("needMoney", 0) * std::max<int>(1, int(used.size())));
    return used;
}

/// The main character's "strength": a JSON text of the body parts by position, each with "level", "exp" and "evolve".
Json& bodyPart(Json& strength, int part) {
    // A part never strengthened has no entry yet and starts at level 1. The entry lies in the
    // caller's parsed copy, so the caller has to store the text again.
    Json& entry = strength[std::to_string(part)];
    if (entry.is_null()) entry = {{"level", 1}, {"exp", 0}, {"evolve", 0}};
    return entry;
}

int bodyPartOf(Call& call) {
    const int part = call.integer("part");
    require(kBodyParts.contains(part), "That is no body part.");
    return part;
}

Json strengthOneEquip(Call& call) {
    // The client takes the items off by itself.
    call.itemsCountedByClient = true;
    const Player player = call.player();
    Json& piece = pieceById(player, call.integer("equipId"));
    // Kept because `payStage` may remove pieces, after which `piece` can no longer be relied on.
    const int id = piece.at("id");
    const auto [level, stage] = stageOf(player, kindOf(player, piece).value("evolveCS", ""), piece.at("evolveLevel"));
    require(piece.at("level") >= level, "Strengthen it further first.");
    // Without "equips" in the request, any fitting piece that is not worn may be taken.
    const Json used = payStage(player, *stage, id, call.has("equips") ? call.integers("equips") : std::vector<int>{});
    Json& advanced = pieceById(player, id);
    addTo(advanced["evolveLevel"], 1);
    return {{"newEquip", advanced}, {"useEquip", used}};
}

Json strengthOneEquipUntilStop(Call& call) {
    const Player player = call.player();
    Json& piece = pieceById(player, call.integer("equipId"));
    const int id = piece.at("id"), type = kindOf(player, piece).at("type"), grade = kindOf(player, piece).at("lv");
    // Ids are gathered first, because feeding removes pieces from the very list this loop walks.
    std::vector<int> materials;
    for (const Json& other : pieces(player)) {
        const Json& kind = kindOf(player, other);
        // Only kinds whose "sex" is 3 serve as material here, so ordinary pieces are not swallowed
        // automatically. `equipLevelUp`, where the player chooses, has no such limit.
        if (kind.value("sex", 0) == kFodder && kind.at("type") == type && other.at("id") != id &&
            !isPieceWorn(player, other.at("id")))
            materials.push_back(other.at("id"));
    }
    Json used = Json::array();
    for (const int material : materials) {
        Json& target = pieceById(player, id);
        // Stops at the player's own level and leaves the remaining material alone.
        if (target.at("level") >= player.level()) break;
        // One piece at a time, so that the level is checked again before the next is used up.
        const int gained = feed(player, target, {material}, used);
        // Feeding costs one coin for each point of experience gained.
        chargeGold(player, gained);
        Json& fed = pieceById(player, id);
        addTo(fed["exp"], gained);
        raiseLevel(player, fed, grade);
    }
    // Also reached when the piece already stands at the player's level, as nothing is fed then.
    require(!used.empty(), "There is nothing left to feed it.");
    return {{"newEquip", pieceById(player, id)}, {"useEquip", used}};
}

Json equipLevelUp(Call& call) {
    const Player player = call.player();
    const int id = call.integer("equipId");
    Json used = Json::array();
    const int gained = feed(player, pieceById(player, id), call.integers("equips"), used);
    chargeGold(player, gained);
    // Looked up again, since `feed` has moved the pieces. All chosen pieces are gone by now, even
    // if the level stops at the player's.
    Json& piece = pieceById(player, id);
    addTo(piece["exp"], gained);
    raiseLevel(player, piece, kindOf(player, piece).at("lv"));
    return piece;
}

Json equipAddStar(Call& call) {
    const Player player = call.player();
    Json& piece = pieceById(player, call.integer("equipId"));
    const Json& kind = kindOf(player, piece);
    const std::string steps = kind.value("addStarIds", "");
    require(!steps.empty() && steps != "0" && kind.at("type") != 8, "This piece cannot gain stars.");
    // The star count is the index of the next step: with steps 11, 12 and 13, a piece with one
    // star uses row 12, and one with three is refused.
    const std::vector<int> ids = toInts(steps);
    require(piece.at("star") < std::ssize(ids), "It has every star already.");
    const Json& step = player.realm.table("config_addStar").row(ids.at(piece.at("star").get<std::size_t>()));
    chargeGold(player, step.value("coin", 0));
    if (step.value("itemCount", 0) > 0) chargeItem(player, step.at("itemId"), step.at("itemCount"));
    addTo(piece["star"], 1);
    return piece;
}

Json levelUpOneRolePart(Call& call) {
    const Player player = call.player();
    const int part = bodyPartOf(call);
    Json& role = mainRole(player);
    // The worn piece only settles which part the fodder must fit; the experience goes to the body
    // part's own entry.
    const Json& worn = pieceById(player, role.at(kBodyParts.at(part).first));
    Json used = Json::array();
    const int gained = feed(player, worn, call.integers("equips"), used);
    chargeGold(player, gained);
    Json strength = parsed(role.value("strength", Json("{}")));
    Json& entry = bodyPart(strength, part);
    addTo(entry["exp"], gained);
    // Body parts have no grade of their own and use the first multiple.
    raiseLevel(player, entry, 1);
    mainRole(player)["strength"] = jsonText(strength);
    return mainRole(player);
}

Json evoloveOneRolePart(Call& call) {
    // The client takes the items off by itself.
    call.itemsCountedByClient = true;
    const Player player = call.player();
    const int part = bodyPartOf(call);
    const auto [slot, stagesKey] = kBodyParts.at(part);
    const int pieceId = mainRole(player).at(slot);
    require(pieceId != 0, "Wear something there first.");
    const Json& worn = pieceById(player, pieceId);
    // The stages come from a constant for the body part, while the level and the stages done are
    // those of the piece worn there.
    const auto [level, stage] = stageOf(player, player.realm.constant(stagesKey), worn.at("evolveLevel"));
    require(worn.at("level") >= level, "Strengthen the piece worn there further first.");
    // The empty list lets any fitting piece be taken; the worn one is excluded by its id.
    payStage(player, *stage, pieceId, {});
    Json& piece = pieceById(player, pieceId);
    addTo(piece["evolveLevel"], 1);

    Json& role = mainRole(player);
    Json strength = parsed(role.value("strength", Json("{}")));
    // The body part copies the piece's new stage instead of counting its own.
    bodyPart(strength, part)["evolve"] = piece.at("evolveLevel");
    role["strength"] = jsonText(strength);
    // A copy, so that "newEquip" goes to the client without being saved in the character.
    Json reply = role;
    reply["newEquip"] = piece;
    return reply;
}

/// Materials for every body part: six plain ones and two finer.
void seedVeteran(const Player& player) {
    constexpr int kFirstMaterial = 95001, kPlain = 6, kFine = 2;
    for (const auto& [part, where] : kBodyParts) {
        // Part 4 gives 95401 for the plain kind and 95402 for the finer one, part 7 gives 95701
        // and 95702. Each part gets eight pieces.
        const int plain = kFirstMaterial + 100 * part;
        for (int made = 0; made < kPlain + kFine; ++made)
            addPiece(player, made < kPlain ? plain : plain + 1);
    }
}

const Registration registration({
    .name = "strengthening",
    .actions = {{"Strength.strengthOneEquip", strengthOneEquip},
                {"Strength.strengthOneEquipUntilStop", strengthOneEquipUntilStop},
                {"Strength.equipLevelUp", equipLevelUp},
                {"Strength.equipAddStar", equipAddStar},
                {"Strength.levelUpOneRolePart", levelUpOneRolePart},
                {"Strength.evoloveOneRolePart", evoloveOneRolePart}},
    .seedVeteran = seedVeteran,
});

}  // namespace
}  // namespace velmora::server
