#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/Row.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/OrderedMap.h"
#include "player/records/PlainRecords.h"
#include "player/records/RuneVO.h"
#include "player/records/UserEquipVO.h"

namespace velmora {

struct config_role;

/// The places on a main character. From `kHair` to `kRing1` they are also the `config_equip::type` that fits.
namespace bodySlot {
inline constexpr int kNone = -1;
inline constexpr int kBigSkill = 0;
inline constexpr int kHair = 4;
inline constexpr int kTop = 5;
inline constexpr int kLow = 6;
inline constexpr int kWeapon = 7;
inline constexpr int kRing1 = 8;
inline constexpr int kRing2 = 9;
}  // namespace bodySlot

using SkillList = std::vector<std::shared_ptr<UserSkillVO>>;

/// The skills of a reply's list (or of its entries with ids) whose kinds the table has. A record that a damaged reply
/// gave an unknown kind is left out and named in the log once: the main character's panel and every fight would fail on
/// it until the next reload.
SkillList skillsOfKnownKinds(const JsonData& records, RecordsIn where = RecordsIn::list);

/// A main character: the player's own, another player's, or one read back from a fight record.
class UserRoleVO : public INotice {
public:
    /// Every character's record that comes in holds these, also those that fights are built from; a reply that replaced
    /// the player's own without one of them left him at level 0, or without his stars.
    static constexpr std::array<std::string_view, 4> kAlwaysSent{"id", "level", "star", "breakThrough"};
    /// Experience and the evolve grade are counts where a record has them: a fight's characters come without.
    static constexpr std::array<std::string_view, 4> kCounts{"level", "breakThrough", "exp", "evolveLv"};

    int id = 0;
    int uid = 0;
    std::string name;
    int sex = 0;  ///< 1 or 2.
    int skin = 0;
    int hair = 0;
    int hairColor = 0;
    int face = 0;

    // The ids of the worn pieces; 0 for none.
    int equipHair = 0;
    int equipTop = 0;
    int equipLow = 0;
    int equipWeapon = 0;
    int equipRing1 = 0;
    int equipRing2 = 0;

    int level = 0;
    int exp = 0;
    double star = 1;  ///< In steps of 0.1.
    int breakThrough = 0;
    int evolveLv = 0;
    std::string fuwen;     ///< The runes inserted towards the next evolve grade, "1,4".
    std::string strength;  ///< How far each body part is strengthened.
    std::string runes;     ///< JSON: the rune id of each slot, "0" for an empty one.
    RuneList myRune;       ///< The runes that came with a foreign or recorded character.
    int bigSkill = 0;
    int atkType = 0;
    int position = 0;
    int weight = 0;
    int score = 0;  ///< Power, as the server reports it.
    bool hasEmptySlot = false;

    /// JSON: the sublimation level "lv" and the points "pro" by attribute.
    const std::string& superStar() const { return superStar_; }
    JsonData superStar_json() const { return superStarJson_; }
    void setSuperStar(std::string text);

    /// Takes every piece of the player's, worn or not. After a change of weapon call `forgetUseSkills` too.
    void setEquips(const EquipList& equips);
    void setSkills(const SkillList& skills);
    /// Takes over what growing can change from the role object of a reply.
    void cloneAtt(const JsonData& data);

    static Row<config_role> config();
    int starInt() const;
    float starFloat() const;
    /// The five runes that complete an evolve grade, or absent.
    JsonData GetRune(int lv) const;
    /// For each rune of the next evolve grade, 1 when it is inserted.
    std::vector<int> advanceUsed() const;
    /// The character's own attributes, without equipment and worn runes.
    JsonData GetRoleAttJson() const;
    /// Null when there are none.
    std::shared_ptr<config_att> getRoleAtt() const;

    /// The skills of the weapon's class, as many as the break-through grade allows. Kept once worked out.
    const SkillList& useSkills() const;
    void forgetUseSkills() { useSkills_.reset(); }
    /// The class of the weapon; 0 without one.
    int getRoleClass() const;
    /// Power is the server's to work out; see `score`.
    int getRolePower(const JsonData& /*starData*/, const JsonData& /*forgeVO*/) const { return 0; }

    RuneList GetRunes() const;
    std::shared_ptr<RuneVO> GetRuneByPos(int pos) const;

    /// Null for a piece that the character was not given.
    std::shared_ptr<UserEquipVO> getEquip(int equipId) const { return equips_.valueOr(equipId); }
    Row<config_equip> getEquipConfig(int equipId) const;
    /// What a slot holds, or -1 when there is no such slot.
    int GetBodySlot(int pos) const;
    /// Where a piece is worn; `kNone` for one that is not, and for a ring.
    int GetSlotBody(const UserEquipVO& piece) const;
    /// Whether the slot is unlocked and empty, and the player has a free piece for it.
    bool isEmptySlot(int slot) const;

    /// The portrait's name under Icons/, round for `whichSize` 1. A `headIcon` that is no number gives the first head.
    static std::string GetHeadIconStr(std::string_view headIcon, int sex, int whichSize);
    /// The portrait's number; women's count from 101.
    static int GetHead(std::string_view headIcon, int sex);

    static void describe(Members<UserRoleVO>& members);

private:
    bool isWornElsewhere(int equipId, int slot) const;

    std::string superStar_;
    JsonData superStarJson_;
    OrderedMap<int, std::shared_ptr<UserEquipVO>> equips_;
    OrderedMap<int, std::shared_ptr<UserSkillVO>> skills_;
    mutable std::optional<SkillList> useSkills_;
    /// The slots as last read from `runes`, and the text that they were read from: a fight asks for the runes as it
    /// builds the character's fighter and again as it writes its record.
    mutable std::optional<std::string> slotsReadFrom_;
    mutable JsonData slotsRead_;
};

/// What a record that replaces one of the player's own characters holds besides what every character's does: without
/// them he was left without his experience, his evolve grade or the runes he wears.
struct OwnCharacter {
    static constexpr std::array<std::string_view, 3> kAlwaysSent{"exp", "evolveLv", "runes"};
    static constexpr std::array<std::string_view, 0> kCounts{};
};

/// The record that a reply holds in place of one of the player's own characters; throws `FormatError` when it holds
/// none, or one that does not read or lacks what his own holds, so that he stays as he was.
std::shared_ptr<UserRoleVO> ownCharacterIn(const JsonData& json);
/// The same for a list that replaces them all, each named once, taken whole or not at all.
std::vector<std::shared_ptr<UserRoleVO>> ownCharactersIn(const JsonData& list);

/// The characters of another player's record: its `roles` list, or its single `role` where the list is absent, each
/// wearing `equips` and knowing `skills`.
std::vector<std::shared_ptr<UserRoleVO>> rolesWearing(const JsonData& roles, const JsonData& role,
                                                      const EquipList& equips, const SkillList& skills);

}  // namespace velmora
