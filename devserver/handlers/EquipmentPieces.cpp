// Improving one piece: feeding it others, resonating it with another, and the gems in its sockets.
//
// The gem list travels as text: `UserGem.getUserGem` answers {"data": text} (belongings), and the replies here carry
// it as "gems": {"data": text}. A composition that fails loses all three gems that went into it.

#include <algorithm>

#include "core/Text.h"
#include "game/Feature.h"
#include "player/Equipment.h"
#include "player/Gems.h"

namespace velmora::server {
namespace {

// The `sex` value of a config_equip row that marks a piece as a material; levelUp takes nothing
// else as food.
constexpr int kFodder = 3;
/// Gems that one composition takes.
constexpr int kGemsPerComposition = 3;
/// Sample spares for the veteran to resonate with; the material pieces come with the strengthening.
constexpr std::array kVeteranSpares{40011, 50011, 60011, 10002, 20002, 30002};

const Json& kindOf(const Player& player, const Json& piece) {
    return player.realm.table("config_equip").row(piece.at("equipType").get<int>());
}

double multipleOf(const Player& player, const Json& kind) {
    // With "1,1.5,2" a `lv` of 2 gives 1.5. A `lv` below 1 counts as 1, and one past the end of
    // the list gives 1.0.
    const std::vector<std::string> multiples = split(player.realm.constant("equipExpMultile"), ",");
    const std::size_t grade = std::max(1, kind.value("lv", 1)) - 1;
    return grade < multiples.size() ? std::stod(multiples[grade]) : 1.0;
}

/// As the client counts: a level is reached once the experience is strictly above its threshold.
int levelFor(const Player& player, const Json& kind, int experience, int level) {
    const double multiple = multipleOf(player, kind);
    while (const Json* next = player.realm.table("config_level").find(level + 1)) {
        // With a multiple of 1.5 and an equipExp of 100, 150 experience stays below the level and
        // 151 reaches it. The piece also stops at the player's own level, or where the table ends.
        if (multiple * next->at("equipExp").get<double>() >= experience || level + 1 > player.level()) break;
        ++level;
    }
    return level;
}

Json levelUp(Call& call) {
    const Player player = call.player();
    const int id = call.integer("equipId");
    const std::vector<int> materials = call.integers("materialIds");
    require(!materials.empty(), "Choose some materials first.");
    require(std::ranges::find(materials, id) == materials.end(), "A piece cannot be fed to itself.");
    Json& piece = pieceById(player, id);
    const Json kind = kindOf(player, piece);
    int experience = 0;
    // Every material is checked before any gold or piece is taken. The sum has to be known first,
    // as it is both the price in gold and the experience gained.
    for (const int material : materials) {
        const Json& food = kindOf(player, pieceById(player, material));
        require(food.value("sex", 0) == kFodder, "Only materials can be fed to a piece.");
        require(!isPieceWorn(player, material), "That material is being worn.");
        experience += food.value("exp", 0);
    }
    chargeGold(player, experience);
    for (const int material : materials)
        removePiece(player, material);
    // Looked up again, since removing pieces may move the others in the list and leave `piece`
    // referring to the wrong one.
    Json& fed = pieceById(player, id);
    const int total = addTo(fed["exp"], experience);
    // The count starts at the present level, so one feeding can raise several levels and none
    // lowers it. Experience beyond the player's level cap stays in "exp" and counts at the next
    // feeding.
    fed["level"] = levelFor(player, kind, total, fed.at("level"));
    return {{"exp", fed.at("exp")}, {"level", fed.at("level")}};
}

int highestResonance(const Player& player) {
    return int(split(player.realm.constant("resonateMultiple"), ",").size());
}

/// Of the same kind, or named by the piece's row.
bool resonatesWith(const Json& kind, const Json& material) {
    if (kind.at("id") == material.at("id")) return true;
    // The list is read from the piece being raised, so the link goes one way unless the other's
    // row names it back.
    const std::vector<std::string> named = split(kind.value("resonateIds", std::string()), ",");
    return std::ranges::count(named, std::to_string(material.at("id").get<int>())) > 0;
}

Json takeOutGems(const Player& player, Json& piece) {
    Json sockets = parsed(piece.value("gems", Json("")));
    Json returned = Json::array();
    if (!sockets.is_object()) return returned;
    for (auto& [socket, gem] : sockets.items()) {
        if (gem.value("t", 0) == 0) continue;
        addGems(player, gem.at("t"), gem.at("l"), 1);
        returned.push_back({{"t", gem.at("t")}, {"l", gem.at("l")}, {"n", 1}});
        // A "t" of 0 is the mark of an empty socket, which this loop and insertGem both test.
        gem = {{"t", 0}, {"l", 0}};
    }
    piece["gems"] = jsonText(sockets);
    return returned;
}

/// The client works the new level out for itself; this keeps the same count.
Json resonate(Call& call) {
    const Player player = call.player();
    const int id = call.integer("equipId"), used = call.integer("useEquipId");
    require(id != used, "A piece cannot resonate with itself.");
    const Json kind = kindOf(player, pieceById(player, id));
    const Json material = kindOf(player, pieceById(player, used));
    require(resonatesWith(kind, material), "Those pieces do not resonate.");
    const int most = highestResonance(player);
    require(pieceById(player, id).value("resonateLevel", 0) < most, "That piece resonates as far as it can.");
    // The gems go back to the player before the piece that holds them is removed.
    const Json returned = takeOutGems(player, pieceById(player, used));
    const Json usedUp = removePiece(player, used);
    Json& piece = pieceById(player, id);
    // The used piece's own resonance carries over: 2 on the piece and 1 on the used one make 2 + 1
    // + 1 = 4, cut to `most`, so any excess is lost.
    piece["resonateLevel"] = std::min(most, piece.value("resonateLevel", 0) + usedUp.value("resonateLevel", 0) + 1);
    return returned.empty() ? Json::object() : Json{{"gems", returned}};
}

// Gives a parsed copy, so callers must write their changes back to "gems". A piece with no socket
// record gives an empty object.
Json sockets(const Json& piece) {
    const Json read = parsed(piece.value("gems", Json("")));
    return read.is_object() ? read : Json::object();
}

Json afterSockets(const Player& player, const Json& piece) {
    // `at` needs "gems" to exist, so callers store the sockets before they build this reply.
    return {{"gems", {{"data", jsonText(gems(player))}}}, {"equip", {{"gems", piece.at("gems")}}}};
}

// Null when the player has no such stack. A stack can remain with "n" at 0, so callers test the
// count as well.
Json* stackOf(const Player& player, int kind, int level) {
    for (Json& stack : gems(player))
        if (stack.at("t") == kind && stack.at("l") == level) return &stack;
    return nullptr;
}

Json insertGem(Call& call) {
    const Player player = call.player();
    const int gem = call.integer("gemType"), level = call.integer("gemLevel"), index = call.integer("index");
    Json& piece = pieceById(player, call.integer("equipId"));
    const Json kind = kindOf(player, piece);
    // Sockets count from 1 and are keyed "p1", "p2" and so on, up to the kind's gemNum.
    require(index >= 1 && index <= kind.value("gemNum", 0), "That piece has no such socket.");
    require(player.realm.table("config_gem").row(gem).at("type") == kind.at("type"), "That gem does not fit there.");
    Json held = sockets(piece);
    const std::string socket = "p" + std::to_string(index);
    // A socket is free if it was never filled or was emptied to 0. A taken one is refused, as
    // writing over it would lose its gem.
    require(!held.contains(socket) || held[socket].value("t", 0) == 0, "That socket is taken.");
    Json* stack = stackOf(player, gem, level);
    require(stack && stack->value("n", 0) > 0, "You do not have that gem.");
    addTo((*stack)["n"], -1);
    held[socket] = {{"t", gem}, {"l", level}};
    piece["gems"] = jsonText(held);
    return afterSockets(player, piece);
}

Json takeOutGem(Call& call) {
    const Player player = call.player();
    Json& piece = pieceById(player, call.integer("equipId"));
    Json held = sockets(piece);
    const std::string socket = "p" + std::to_string(call.integer("index"));
    require(held.contains(socket) && held[socket].value("t", 0) != 0, "That socket is empty.");
    addGems(player, held[socket].at("t"), held[socket].at("l"), 1);
    held[socket] = {{"t", 0}, {"l", 0}};
    piece["gems"] = jsonText(held);
    return afterSockets(player, piece);
}

Json composeGems(Call& call) {
    const Player player = call.player();
    const int gem = call.integer("type"), level = call.integer("level");
    // Entry level - 1 holds the chance to raise a gem of that level, so the length of the list is
    // the highest level that can be composed.
    const std::vector<std::string> rates =
        split(player.realm.table("config_gem").row(gem).value("composeSR", std::string()), ",");
    require(level >= 1 && level <= int(rates.size()), "That gem cannot be raised further.");
    Json* stack = stackOf(player, gem, level);
    require(stack && stack->value("n", 0) >= kGemsPerComposition, "Not enough gems.");
    addTo((*stack)["n"], -kGemsPerComposition);
    // A rate is a fraction: "0.35" becomes 35, so a roll of 35 succeeds and 36 fails. Adding 0.5
    // rounds to the nearest percent, since 0.29 * 100 comes out just under 29 and would be cut to
    // 28.
    const bool succeeded = player.realm.random(1, 100) <= int(std::stod(rates[level - 1]) * 100 + 0.5);
    if (succeeded) addGems(player, gem, level + 1, 1);
    return {{"gems", {{"data", jsonText(gems(player))}}}, {"success", succeeded ? 1 : 0}};
}

void seedVeteran(const Player& player) {
    // Nothing here checks what is already held, so each run asks for one more piece of every kind
    // listed.
    for (const int kind : kVeteranSpares)
        addPiece(player, kind);
}

const Registration registration({
    .name = "equipment pieces",
    .order = kVeteranOrder + 1,
    .actions = {{"UserEquip.levelUpOneEquip", levelUp},
                {"UserEquip.resonateOneEquip", resonate},
                {"UserEquip.insertOneGem", insertGem},
                {"UserEquip.unInsertOneGem", takeOutGem},
                {"UserGem.composeGem", composeGems}},
    .seedVeteran = seedVeteran,
});

}  // namespace
}  // namespace velmora::server
