/*
 * Works out what a piece can grow to and why it cannot, and sends the requests that make it grow.
 * The checks read the player's profile, items and the config tables, and report a refusal as text,
 * where empty means allowed. A request changes nothing until its reply arrives; the reply handler
 * then updates the held records, removes what was used up and calls back. Handlers for a single
 * piece's growth also run the check of all equipment, which refreshes badges and open screens.
 * Those for body parts and for decomposing do not run it themselves.
 */
#include "equipment/StrengthModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "equipment/EquipsFilter.h"
#include "equipment/StrengthCheckUtil.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EconomyRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "lineup/pickers/SelectStrength.h"
#include "mainpage/ModuleName.h"
#include "mainpage/ModuleOpenController.h"
#include "net/Post.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

using Piece = StrengthModel::Piece;

/// The first held piece with that id.
Piece pieceById(int id) {
    const EquipList& pieces = UserModel::instance().userEquips;
    const auto found = std::ranges::find(pieces, id, &UserEquipVO::id);
    return found == pieces.end() ? nullptr : *found;
}

EquipList piecesNamed(const std::vector<int>& ids) {
    // A copy of the list, so the player's own list is not cut down here. Ids that are not held are
    // silently passed over.
    EquipList pieces = UserModel::instance().userEquips;
    std::erase_if(pieces, [&](const auto& piece) { return std::ranges::count(ids, piece->id) == 0; });
    return pieces;
}

std::vector<int> idsIn(const std::string& joined) {
    std::vector<int> ids;
    // Empty parts are skipped, so "12,,7" gives 12 and 7, and an empty string gives no ids.
    for (const std::string& id : text::split(joined, ','))
        if (!id.empty()) ids.push_back(parseInt(id));
    return ids;
}

/// Throws `FormatError` before the piece changes when the reply's piece does not read whole: a level or advance that is
/// no count indexed the stages of the piece's kind, in every later check of what it can grow to.
void takeGrowth(UserEquipVO& piece, const JsonData& record) {
    const auto grown = recordIn<UserEquipVO>(record);
    // Experience and stars are not taken over here; `EquipLevelUp` and `StarUp` read those from
    // their replies themselves.
    piece.equipType = grown->equipType;
    piece.evolveLevel = grown->evolveLevel;
    piece.level = grown->level;
}

/// The client takes the items off by itself, as the server does not report these stacks.
void takeOffItems(const std::vector<ItemVO>& need) {
    ItemList changed;
    // Lines of other types are passed over, as are items without a held stack. The changed stacks
    // are gathered and announced together once the loop is done.
    for (const ItemVO& line : need)
        if (line.type == ItemType::item)
            if (auto stack = StrengthCheckUtil::UpdateItemCount(line.id, -line.count)) changed.push_back(stack);
    UserModel::instance().updateItems(changed);
}

void removeUsed(const JsonData& used) {
    if (used.isAbsent()) return;
    std::vector<int> ids;
    for (int index = 0; index < used.Count(); ++index)
        ids.push_back(used[index]["id"].toInt());
    UserModel::instance().delEquips(piecesNamed(ids));
}

void announce() {
    StrengthCheckUtil::instance().CheckAllStrength();
}

const char* stageKeyOf(int pos) {
    switch (pos) {
        case bodySlot::kHair: return "rolePartEvoHair";
        case bodySlot::kTop: return "rolePartEvoTop";
        case bodySlot::kLow: return "rolePartEvoLow";
        // Any position other than the three above is treated as the weapon.
        default: return "rolePartEvoWeapon";
    }
}

}  // namespace

StrengthModel& StrengthModel::instance() {
    static StrengthModel model;
    return model;
}

std::string StrengthModel::GetBodyLevelIcon(int pos, int evolveLevel) {
    if (pos < bodySlot::kHair || pos > bodySlot::kWeapon) return {};
    // The placeholders are swapped: the body part's prefix comes first and the grade after it. The
    // range check above keeps the index into `prefix` from going negative.
    return fmt::format("bodyLv/{1}{0}", evolveLevel, prefix.at(std::size_t(pos - bodySlot::kHair)));
}

std::string StrengthModel::GetBodyLevelIcon(const UserEquipVO* piece, const UserRoleVO& role) {
    if (!piece) return {};
    return GetBodyLevelIcon(role.GetSlotBody(*piece), piece->evolveLevel);
}

int StrengthModel::LevelReached(const UserEquipVO& piece, int addedExp) {
    const int exp = piece.exp + addedExp;
    int level = piece.level;
    // The experience is a running total, not a remainder per level, and a level is reached only
    // when the total exceeds its threshold. If level 2 needs 100 and level 3 needs 250, a level 1
    // piece with 60 stays at 1 when 40 is added and reaches 2 with 41. The last level in the table
    // ends the loop.
    while (const auto next = tables().levelDic.find(level + 1)) {
        if (next->equipExp >= exp) break;
        ++level;
    }
    return level;
}

std::string StrengthModel::StrengthRefusal(const UserEquipVO& piece, int addedExp) {
    // The dash is a refusal without a sentence to show; callers that test for an empty string
    // still see it as refused.
    if (!ModuleOpenController::instance().IsModelOpen(ModuleName::Strength, false)) return "-";
    const UserVO& profile = UserModel::instance().profile();
    // Feeding costs one coin per point of experience, so 500 points need 500 coins.
    if (profile.coin < addedExp) return StrengthCheckUtil::STRENGTH_3();
    if (LevelReached(piece, addedExp) > profile.level) return StrengthCheckUtil::STRENGTH_1();
    // Tested last, so a piece already above the player's level reports that reason even when
    // nothing has been chosen.
    if (addedExp == 0) return StrengthCheckUtil::STRENGTH_2();
    return {};
}

EquipList StrengthModel::SparePieces(const UserEquipVO& piece) {
    EquipList spare = EquipsFilter::FilterEquipsByType(UserModel::instance().userEquips, piece.config()->type);
    // Nothing is fed to itself, nor is a ring that somebody wears.
    std::erase_if(spare,
                  [&](const auto& other) { return other->id == piece.id || StrengthCheckUtil::isEquiped(*other); });
    spare = EquipsFilter::FilterHerosEquips(EquipsFilter::FilterEquips(std::move(spare)), nullptr);
    // False sorts before true, so pieces whose `sex` is 3 come first, and among them those with
    // the least experience, then the lower row level and the lower level. `QuickChoice` takes them
    // in this order, so the cheapest are spent first.
    const auto keys = [](const auto& other) {
        const auto row = other->config();
        return std::tuple(row->sex != 3, other->exp, row->lv, other->level);
    };
    std::ranges::stable_sort(spare, [&](const auto& a, const auto& b) { return keys(a) < keys(b); });
    return spare;
}

void StrengthModel::QuickChoice(const UserEquipVO& piece) {
    SelectStrength::Materials& chosen = SelectStrength::selectDict;
    // The trial growth happens on a copy; the real piece changes only when a reply arrives. The
    // choice itself is written straight into the picker's shared selection.
    UserEquipVO copy = piece;
    for (const auto& candidate : SparePieces(piece)) {
        if (candidate->config()->sex != 3) continue;
        if (int(chosen.size()) >= SelectStrength::kMaxMaterials) break;
        if (chosen.contains(candidate->id)) continue;
        copy.exp += candidate->config()->exp;
        copy.level = LevelReached(copy, 0);
        // The candidate that would push the piece past the limit is left out and ends the choice,
        // unless nothing is chosen yet: then it is taken, so that one press always yields
        // something when a usable piece exists.
        if (copy.level > kQuickChoiceTop) {
            if (chosen.empty()) chosen.set(candidate->id, candidate);
            break;
        }
        chosen.set(candidate->id, candidate);
    }
}

BodyPartStage StrengthModel::CheckBodyPartStage(UserEquipVO& piece, int pos) {
    BodyPartStage stage;
    // Cleared first, because an empty `stateAdvance` at the end is what says that the piece can
    // advance.
    piece.stateAdvance.clear();
    const std::string stages = tables().findConstant(stageKeyOf(pos)).value_or("");
    const std::vector<std::string> list = stages.empty() ? std::vector<std::string>{} : text::split(stages, ',');
    // A list of three stages serves grades 0, 1 and 2. A piece at 3 has finished and gets back an
    // empty stage with no cost.
    if (piece.evolveLevel >= std::ssize(list)) {
        piece.stateAdvance = StrengthCheckUtil::ADVANCE_1();
        return stage;
    }
    // A stage is written as the required level, "_" and the row of its costs, so "20_7" asks for
    // level 20 and takes row 7.
    const std::vector<std::string> fields = text::split(list.at(std::size_t(piece.evolveLevel)), '_');
    const int required = parseInt(fields.at(0));
    const auto row = tables().strengthDic.at(parseInt(fields.at(1)));
    // The page turns to 1 on the level alone, so a piece at the right level shows its advance page
    // even while coins or materials are short.
    if (piece.level == required) {
        stage.page = 1;
    } else {
        piece.stateAdvance = lan("UI_advance_need_strength", required);
    }
    piece.strengthStateStr = std::to_string(required);
    stage.needMoney = row->needMoney;
    // A later reason overwrites an earlier one: missing coins replace the level message, and a
    // missing material replaces both.
    if (UserModel::instance().profile().coin < row->needMoney) piece.stateAdvance = StrengthCheckUtil::ADVANCE_2();
    for (const auto& [notation, count] : {std::pair(row->itemID1, row->count1), std::pair(row->itemID2, row->count2),
                                          std::pair(row->itemID3, row->count3), std::pair(row->itemID4, row->count4)}) {
        // An empty notation, "0", a count of 0 or an id of 0 marks an unused slot, and adds no
        // line to the stage.
        if (notation.empty() || notation == "0" || count == 0) continue;
        const std::vector<std::string> parts = text::split(notation, '_');
        if (parts.size() < 2 || parseInt(parts[1]) == 0) continue;
        ItemVO line{.type = ItemType(parseInt(parts[0])), .id = parseInt(parts[1]), .count = count};
        line.total = line.type == ItemType::item ? UserModel::instance().GetItemsCount(line.id) : 0;
        if (line.total < line.count) piece.stateAdvance = StrengthCheckUtil::ADVANCE_3();
        stage.materials.push_back(line);
    }
    return stage;
}

void StrengthModel::StrengthOneEquip(int equipId, int isEvolve, const std::vector<ItemVO>& need,
                                     CallbackOf<Piece> callback, const std::string& equips) {
    WebForm form{{"equipId", equipId}, {"isEvolve", isEvolve}};
    if (!equips.empty()) form.AddField("equips", equips);
    post(ActionConfig::STRENGTH_STRENGTHONEEQUIP, form, [equipId, need, callback](const Response& reply) {
        // Looked up again by id, because the piece may have gone while the request was under way.
        // The callback then receives null and must allow for it.
        const Piece piece = pieceById(equipId);
        // Comes before the removals, so a reply that does not read whole throws while items and
        // pieces are still untouched.
        if (piece) takeGrowth(*piece, reply.data["newEquip"]);
        takeOffItems(need);
        removeUsed(reply.data["useEquip"]);
        // Here the callback runs before the check of all equipment; in the other requests for a
        // piece it runs after.
        if (callback) callback(piece);
        announce();
    });
}

void StrengthModel::StrengthOneEquipUntilStop(int equipId, CallbackOf<Piece> callback) {
    post(ActionConfig::STRENGTH_STRENGTHONEEQUIPUNTILSTOP, {{"equipId", equipId}},
         [equipId, callback](const Response& reply) {
             const Piece piece = pieceById(equipId);
             if (piece) takeGrowth(*piece, reply.data["newEquip"]);
             removeUsed(reply.data["useEquip"]);
             announce();
             if (callback) callback(piece);
         });
}

void StrengthModel::EquipLevelUp(int equipId, const std::string& equips, CallbackOf<Piece> callback) {
    // The pieces sent are the ones used up, whatever the choice holds when the reply comes.
    std::vector<int> fed = idsIn(equips);
    // The piece being fed must never be among those deleted, even if its own id is in the list.
    std::erase(fed, equipId);
    post(ActionConfig::STRENGTH_EQUIPLEVELUP, {{"equipId", equipId}, {"equips", equips}},
         [equipId, fed, callback](const Response& reply) {
             const Piece piece = pieceById(equipId);
             if (piece) {
                 // This reply is the piece's record itself, not wrapped in "newEquip" as in the
                 // two requests above.
                 takeGrowth(*piece, reply.data);
                 piece->exp = reply.data["exp"].toInt();
             }
             UserModel::instance().delEquips(piecesNamed(fed));
             // Emptied before the check is announced, so screens that redraw then do not count
             // pieces that are already spent.
             SelectStrength::selectDict.clear();
             announce();
             if (callback) callback(piece);
         });
}

void StrengthModel::StarUp(int equipId, CallbackOf<Piece> callback) {
    post(ActionConfig::STRENGTH_EQUIPADDSTAR, {{"equipId", equipId}}, [equipId, callback](const Response& reply) {
        const Piece piece = pieceById(equipId);
        if (piece) piece->star = reply.data["star"].toInt();
        announce();
        if (callback) callback(piece);
    });
}

void StrengthModel::InheritEquip(const Piece& equip, const Piece& material, CallbackOf<Piece> callback) {
    post(ActionConfig::USEREQUIP_INHERITEQUIP, {{"equipId", equip->id}, {"fromId", material->id}},
         [equip, material, callback](const Response& reply) {
             // Both pieces are read before either changes.
             struct Growth {
                 Piece piece;
                 int level, evolveLevel, star;
             };
             std::vector<Growth> grown;
             for (const Piece& piece : {equip, material}) {
                 // The reply is keyed by piece id, so pieces 12 and 40 are found under "12" and
                 // "40". One that is missing keeps its values.
                 const JsonData& record = reply.data[std::to_string(piece->id)];
                 if (record.isAbsent()) continue;
                 grown.push_back(
                     {piece, record["level"].toInt(), record["evolveLevel"].toInt(), record["star"].toInt()});
             }
             for (const Growth& each : grown) {
                 each.piece->level = each.level;
                 each.piece->evolveLevel = each.evolveLevel;
                 each.piece->star = each.star;
             }
             announce();
             if (callback) callback(equip);
         });
}

void StrengthModel::LevelUpOneRolePart(int part, const std::string& equips, Callback callback) {
    const std::vector<int> fed = idsIn(equips);
    post(ActionConfig::STRENGTH_LEVELUPONEROLEPART, {{"part", part}, {"equips", equips}},
         [fed, callback](const Response& reply) {
             // The progress of body parts is kept as text on the main role, and the server's text
             // replaces it whole.
             UserModel::instance().mainRole().strength = reply.data["strength"].toText();
             UserModel::instance().delEquips(piecesNamed(fed));
             if (callback) callback();
         });
}

void StrengthModel::EvoloveOneRolePart(int part, const std::vector<ItemVO>& need, Callback callback) {
    post(ActionConfig::STRENGTH_EVOLOVEONEROLEPART, {{"part", part}}, [need, callback](const Response& reply) {
        // The piece worn there advances with its body part; it comes first, since a piece that does not read changes
        // nothing.
        if (const JsonData& advanced = reply.data["newEquip"]; !advanced.isAbsent())
            if (const Piece piece = pieceById(advanced["id"].toInt())) takeGrowth(*piece, advanced);
        UserModel::instance().mainRole().strength = reply.data["strength"].toText();
        takeOffItems(need);
        if (callback) callback();
    });
}

void StrengthModel::DecomposeEquip(const Piece& equip, CallbackOf<JsonData> callback) {
    // The captured pointer keeps the record alive until the reply, and the piece leaves the
    // player's list only then, just before the award is handled.
    post(ActionConfig::USEREQUIP_DECOMPOSEONEEQUIP, {{"equipId", equip->id}}, [equip, callback](const Response& reply) {
        UserModel::instance().delEquips({equip});
        UserModel::instance().doWithAward(reply.data, "");
        if (callback) callback(reply.data);
    });
}

}  // namespace velmora
