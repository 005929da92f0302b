/*
 * Works out which pieces can be advanced or starred, what they lack, and which notice flags to
 * raise. CheckAllEquips passes each known piece to isCanAdvance, which reads the stage from the
 * configuration, has CheckNeedMaterial compare every need with the store, and leaves the reason
 * for a refusal in the piece's stateAdvance. CheckNeedMaterial also notes the needs in
 * equipMaterialsCache. Equipment needs are met by EquipsWithRingAdvance, which adds up spare
 * pieces of lower grades; during CheckAllEquips its candidate lists are shared through
 * gatheredRings.
 */
#include "equipment/StrengthCheckUtil.h"

#include "activities/WeiTuoTaskModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/ModuleOpenController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr int kGoldItem = 4, kTalentItem = 12;
/// One set of spare pieces meets a need for any number.
constexpr int kPlenty = 10000;

enum class Step { Advance = 2, Star = 3 };

// One need, read from a text of type, id, level and advance joined by underscores: "1_205_3_2"
// asks for equipment 205 of at least level 3, worth grade 2. Level and advance may be missing and
// then stay 1 and 0.
struct Material {
    ItemType type = ItemType::item;
    int id = 0;
    int level = 1;
    int advance = 0;

    /// Its id is 0 for a text that asks for nothing.
    static Material parse(const std::string& notation) {
        const std::vector<std::string> fields = text::split(notation, '_');
        if (fields.size() < 2) return {};
        Material material{ItemType(parseInt(fields[0])), parseInt(fields[1])};
        if (fields.size() >= 3) material.level = parseInt(fields[2]);
        // Read only when there are exactly four fields.
        if (fields.size() == 4) material.advance = parseInt(fields[3]);
        return material;
    }

    std::optional<EquipList> sparePieces(int notThisID) const {
        return StrengthCheckUtil::EquipsWithRingAdvance(id, level, advance, notThisID);
    }

    // For equipment the answer is all or nothing, since a set of spare pieces either reaches the
    // grade or does not. Gold comes from the profile, other items from the item count, and any
    // other type counts as not owned.
    int owned(int notThisID) const {
        if (type == ItemType::equip) return sparePieces(notThisID) ? kPlenty : 0;
        if (type != ItemType::item) return 0;
        return id == kGoldItem ? UserModel::instance().profile().coin : UserModel::instance().GetItemsCount(id);
    }
};

// Star level 1 of kind 305 gives "3_305_1". Pieces of one kind at the same stage share the key and
// therefore the noted materials.
std::string keyOf(Step step, const UserEquipVO& piece, int reached) {
    return fmt::format("{}_{}_{}", int(step), piece.equipType, reached);
}

std::array<std::pair<std::string, int>, 4> materialsOf(const config_strength& row) {
    return {
        {{row.itemID1, row.count1}, {row.itemID2, row.count2}, {row.itemID3, row.count3}, {row.itemID4, row.count4}}};
}

/// Gold is due for each of the pieces that make up the first equipment material.
int advanceCost(const config_strength& row, const UserEquipVO& piece) {
    for (const auto& [notation, count] : materialsOf(row)) {
        if (!notation.starts_with("1_")) continue;
        const auto used = Material::parse(notation).sparePieces(piece.id);
        // With needMoney 500 and three spare pieces making up the material the price is 1500. When
        // the pieces do not suffice, the single price stands. Only the first equipment entry
        // counts.
        return used ? row.needMoney * int(used->size()) : row.needMoney;
    }
    return row.needMoney;
}

bool wearsAsRing(const UserRoleVO& role, int id) {
    return role.equipRing1 == id || role.equipRing2 == id;
}

/// The spare rings of one kind, of at least one level and at most one grade, highest grade first.
struct RingsWanted {
    int equipType = 0, lowestLevel = 0, highestGrade = 0;
    // The default comparison over all three fields is what lets this serve as a map key.
    auto operator<=>(const RingsWanted&) const = default;
};

/// While every piece is looked at, the candidates of each material are gathered once, for all the pieces that need it:
/// gathered again for each piece, the look took a time that grows with the square of the pieces held.
std::map<RingsWanted, EquipList>* gatheredRings = nullptr;

EquipList otherPiecesOfKind(int equipType, int lowestLevel, int notThisID) {
    // A copy of the list, so the erasing below does not touch the store.
    EquipList pieces = UserModel::instance().userEquips;
    std::erase_if(pieces, [&](const auto& piece) {
        return piece->equipType != equipType || piece->id == notThisID || piece->level < lowestLevel;
    });
    return pieces;
}

}  // namespace

StrengthCheckUtil& StrengthCheckUtil::instance() {
    return perPlayer<StrengthCheckUtil>();
}

std::string StrengthCheckUtil::STRENGTH_1() {
    return lan("UI_strength_1");
}

std::string StrengthCheckUtil::STRENGTH_2() {
    return lan("UI_strength_2");
}

std::string StrengthCheckUtil::STRENGTH_3() {
    return lan("UI_strength_3");
}

std::string StrengthCheckUtil::STRENGTH_4() {
    return lan("UI_strength_4");
}

std::string StrengthCheckUtil::ADVANCE_0() {
    return lan("UI_advance_0");
}

std::string StrengthCheckUtil::ADVANCE_1() {
    return lan("UI_advance_1");
}

std::string StrengthCheckUtil::ADVANCE_2() {
    return lan("UI_advance_2");
}

std::string StrengthCheckUtil::ADVANCE_3() {
    return lan("UI_advance_3");
}

void StrengthCheckUtil::CheckAllStrength() {
    CheckAllEquips();
    CheckComplete();
}

void StrengthCheckUtil::CheckRoleRedPoint() {
    // The flags and the lists are reset first because the loop only adds to them. A role without
    // empty slots still gets an entry, with an empty list.
    role_state = false;
    roleRedPoints.clear();
    for (const auto& role : UserModel::instance().userRoles) {
        std::vector<int>& slots = roleRedPoints[role->id];
        for (int slot = bodySlot::kHair; slot <= bodySlot::kRing2; ++slot)
            if (role->isEmptySlot(slot)) slots.push_back(slot);
        role->hasEmptySlot = !slots.empty();
        role_state |= role->hasEmptySlot;
    }
}

void StrengthCheckUtil::CheckWeituoState() {
    const int level = UserModel::instance().profile().level;
    weituo_state = std::ranges::any_of(
        tables().weituoDic.rows(), [level](const auto& row) { return level >= row->open_level && IsWeituoOk(*row); });
}

bool StrengthCheckUtil::IsWeituoOk(const config_weituo_task& cfg) {
    const auto record = WeiTuoTaskModel::instance().wttVO;
    const JsonData started = record ? record->tasksJsonData()[std::to_string(cfg.id)]["st"] : JsonData();
    // Ready when nothing was started or the needed time has passed: started at 1000 with need_time
    // 600, it is ready from 1600 on.
    return started.isAbsent() || TimeFormatUtil::serverTime() - started.toLong() >= cfg.need_time;
}

void StrengthCheckUtil::CheckTalentState() {
    if (ModuleOpenController::instance().IsModelOpen(ModuleName::Talent, true))
        talent_state = UserModel::instance().GetItemsCount(kTalentItem) > 0;
}

void StrengthCheckUtil::CheckAllEquips() {
    std::map<RingsWanted, EquipList> gathered;
    // The destructor resets the pointer even when a check throws, for example on a missing row;
    // otherwise it would point to a map that no longer exists.
    struct Gathering {
        explicit Gathering(std::map<RingsWanted, EquipList>& rings) { gatheredRings = &rings; }
        ~Gathering() { gatheredRings = nullptr; }
    } const gathering(gathered);
    // Cleared before the loop, which can only raise them.
    mainpage_state = other_equip_state = false;
    for (const auto& role : UserModel::instance().userRoles)
        role->state = false;
    for (const auto& piece : UserModel::instance().userEquips) {
        const auto row = tables().equipDic.find(piece->equipType);
        if (!row) continue;
        const auto wearer = isEquiped(*piece);
        // isCanAdvance stands first on purpose: it writes stateAdvance, which pieces that nobody
        // wears need as well. With the operands swapped they would be skipped.
        if (isCanAdvance(*piece, *row) && wearer) wearer->state = mainpage_state = true;
    }
}

// The outcome is returned and also left in vo.stateAdvance, where an empty text means that the
// piece can advance.
bool StrengthCheckUtil::isCanAdvance(UserEquipVO& vo, const config_equip& cfg) {
    const auto refuse = [&vo](std::string reason) {
        vo.stateAdvance = std::move(reason);
        return false;
    };
    if (cfg.evolveCS.empty() || cfg.evolveCS == "0") return refuse(ADVANCE_0());
    // Stages are separated by commas, each a needed level and a strengthDic id: with
    // "10_301,20_302", evolveLevel 1 needs level 20 and row 302, and evolveLevel 2 is past the
    // last stage.
    const std::vector<std::string> stages = text::split(cfg.evolveCS, ',');
    if (vo.evolveLevel >= std::ssize(stages)) return refuse(ADVANCE_1());

    const std::vector<std::string> stage = text::split(stages.at(std::size_t(vo.evolveLevel)), '_');
    const std::string& neededLevel = stage.at(0);
    const auto row = tables().strengthDic.at(parseInt(stage.at(1)));
    const std::string key = keyOf(Step::Advance, vo, vo.evolveLevel);

    // Gold and materials are all checked before the first refusal, so the cache lists every need
    // even when the level is too low.
    const bool lacksGold = CheckNeedMaterial(NEED_MONEY, advanceCost(*row, vo), key, 0) < 0;
    bool lacksMaterial = false;
    for (const auto& [notation, count] : materialsOf(*row))
        lacksMaterial |= CheckNeedMaterial(notation, count, key, vo.id) < 0;

    // A ring is measured by the player's level, other pieces by their own.
    const int level = cfg.type == bodySlot::kRing1 ? UserModel::instance().profile().level : vo.level;
    if (lacksGold) return refuse(ADVANCE_2());
    // The refusal is the bare number, which the panel turns into a sentence. Lack of gold is
    // reported before it, lack of materials after it.
    if (parseInt(neededLevel) > level) return refuse(neededLevel);
    if (lacksMaterial) return refuse(ADVANCE_3());
    vo.stateAdvance.clear();
    return true;
}

bool StrengthCheckUtil::isCanStar(UserEquipVO& vo, const config_equip& cfg) {
    vo.stateStar.clear();
    if (cfg.addStarIds.empty() || cfg.type == bodySlot::kRing1) return false;
    const std::vector<std::string> steps = text::split(cfg.addStarIds, ',');
    // The star count is also the index of the next step, so a piece with as many stars as steps is
    // finished.
    if (vo.star >= std::ssize(steps)) return false;

    const auto row = tables().addStar.at(parseInt(steps.at(std::size_t(vo.star))));
    const std::string key = keyOf(Step::Star, vo, vo.star);
    const bool hasGold = CheckNeedMaterial(NEED_MONEY, row->coin, key, 0) == 0;
    // Kept apart from the return so that both needs are noted; joined with &&, a lack of gold
    // would skip the item.
    const bool hasItem = CheckNeedMaterial("0_" + std::to_string(row->itemId), row->itemCount, key, 0) == 0;
    return hasGold && hasItem;
}

// Gives 0 when the need is met or nothing is asked for, and -1 when the store holds too little. On
// the way it records the need under the key.
int StrengthCheckUtil::CheckNeedMaterial(const std::string& needItem, int needCount, const std::string& key,
                                         int userEquipId) {
    const Material material = Material::parse(needItem);
    if (needCount == 0 || material.id == 0) return 0;

    const int owned = material.owned(userEquipId);
    ItemVO line{.type = material.type, .id = material.id, .count = needCount};
    if (material.type == ItemType::equip) {
        // Equipment lines carry the grade and no total, because the owned figure for pieces is
        // only a yes or no and not a real count.
        line.evolve = material.advance;
    } else {
        line.total = owned;
    }

    std::vector<ItemVO>& lines = equipMaterialsCache[key];
    // A line of the same type and id is overwritten, so repeated checks refresh the list instead
    // of lengthening it.
    const auto noted = std::ranges::find_if(
        lines, [&](const ItemVO& other) { return other.type == line.type && other.id == line.id; });
    (noted == lines.end() ? lines.emplace_back() : *noted) = line;
    return owned < needCount ? -1 : 0;
}

// Searches the slots of every role and gives the wearer, or null when nobody wears the piece.
std::shared_ptr<UserRoleVO> StrengthCheckUtil::isEquiped(const UserEquipVO& item) {
    for (const auto& role : UserModel::instance().userRoles)
        for (int slot = bodySlot::kHair; slot <= bodySlot::kRing2; ++slot)
            if (role->GetBodySlot(slot) == item.id) return role;
    return nullptr;
}

namespace {

EquipList sameTypeRings(const RingsWanted& wanted, int notThisID) {
    EquipList pieces = otherPiecesOfKind(wanted.equipType, wanted.lowestLevel, notThisID);
    std::erase_if(pieces, [&wanted](const auto& piece) {
        const auto wearsIt = [&](const auto& role) { return wearsAsRing(*role, piece->id); };
        // A piece above the wanted grade is worth more than the whole need, so it can never be
        // part of it.
        return piece->evolveLevel > wanted.highestGrade ||
               std::ranges::any_of(UserModel::instance().userRoles, wearsIt);
    });
    // Highest grade first is what the greedy choice in EquipsWithRingAdvance depends on.
    std::ranges::stable_sort(pieces, std::greater(), &UserEquipVO::evolveLevel);
    return pieces;
}

}  // namespace

std::optional<EquipList> StrengthCheckUtil::EquipsWithRingAdvance(int equipID, int level, int advanceLv,
                                                                  int notThisID) {
    const RingsWanted wanted{equipID, level, advanceLv};
    std::optional<EquipList> single;
    // Outside CheckAllEquips the list is made for this call and kept alive by single. During it,
    // the shared list is gathered with id 0, leaving out no piece, so that it fits all askers; the
    // asking piece is skipped in the loop instead.
    const EquipList& candidates = !gatheredRings ? single.emplace(sameTypeRings(wanted, notThisID))
                                  : gatheredRings->contains(wanted)
                                      ? gatheredRings->at(wanted)
                                      : gatheredRings->emplace(wanted, sameTypeRings(wanted, 0)).first->second;
    EquipList chosen;
    // A piece of grade g is worth 2 to the power g. Grade 2 needs 4, which grades 1, 0 and 0 meet
    // as 2 + 1 + 1. Since the worths are powers of two taken in falling order, taking each one
    // that fits finds a full set whenever there is one.
    double missing = std::exp2(advanceLv);
    // The look ends once the need is met, however many candidates follow.
    for (const auto& piece : candidates) {
        if (missing == 0) break;
        const double worth = std::exp2(piece->evolveLevel);
        if (piece->id == notThisID || worth > missing) continue;
        chosen.push_back(piece);
        missing -= worth;
    }
    // A partial set is dropped: the caller gets either pieces that meet the need exactly or
    // nothing.
    return missing == 0 ? std::optional(chosen) : std::nullopt;
}

EquipList StrengthCheckUtil::FilterSameTypeRings(int equipID, int level, int advanceLv, int notThisID) {
    return sameTypeRings({equipID, level, advanceLv}, notThisID);
}

// Unlike the ring search, this wants exactly the given grade and leaves out pieces worn in any
// slot, not only as rings.
EquipList StrengthCheckUtil::NotOnMyBodyEquips(int equipID, int level, int advanceLv, int notThisID) {
    EquipList pieces = otherPiecesOfKind(equipID, level, notThisID);
    std::erase_if(pieces,
                  [advanceLv](const auto& piece) { return piece->evolveLevel != advanceLv || isEquiped(*piece); });
    return pieces;
}

int StrengthCheckUtil::NotOnMyBodySkills(int needSkillID) {
    const UserModel& store = UserModel::instance();
    // Counts the owned copies of the skill that no role has set as its bigSkill.
    return int(std::ranges::count_if(store.userSkills, [&](const auto& skill) {
        return skill->skillType == needSkillID &&
               std::ranges::count(store.userRoles, skill->id, &UserRoleVO::bigSkill) == 0;
    }));
}

// Changes the store's own record and returns it; without a stack of that item nothing is created
// and the result is null. The sum is formed in 64 bits and then clamped, so 3 with a change of -5
// becomes 0 and a huge gain stops at the largest int.
std::shared_ptr<UserItemVO> StrengthCheckUtil::UpdateItemCount(int itemID, int changeNum) {
    const ItemList& stacks = UserModel::instance().userItems;
    const auto stack = std::ranges::find(stacks, itemID, &UserItemVO::itemType);
    if (stack == stacks.end()) return nullptr;
    (*stack)->num = int(std::clamp<std::int64_t>(std::int64_t{(*stack)->num} + changeNum, 0, INT32_MAX));
    return *stack;
}

}  // namespace velmora
