/*
 * Keeps a main character's growth, worn pieces, skills and runes, and works out from them what the
 * character can use and show. The body slots hold piece ids, which `getEquipConfig` resolves
 * through the character's own pieces to a table row; the weapon's row then decides the class and,
 * in `useSkills`, which skills fit. The skill choice and the parsed runes are kept between calls,
 * so changes to what they depend on must drop or outdate them. Slot questions also look at the
 * local player's other characters. The free functions build characters and skills from replies.
 */
#include "player/records/UserRoleVO.h"

#include <algorithm>
#include <utility>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "player/records/AttributeSet.h"
#include "player/records/Growth.h"
#include "player/records/KnownKinds.h"
#include "player/records/LocalPlayer.h"
#include "player/records/UserVO.h"

namespace velmora {
namespace {

using namespace bodySlot;

// The characters have no kinds of their own: `config` gives this one row for each of them.
constexpr int kRoleRow = 1;
constexpr int kMale = 1;
constexpr int kFemale = 2;
constexpr int kFemaleHeadOffset = 100;
constexpr std::string_view kDefaultHead = "1";

bool isRingSlot(int slot) {
    return slot == kRing1 || slot == kRing2;
}

bool isUnlocked(int slot) {
    // Other slots are open from the start. Rings open by the level of the player's profile, not
    // the character's, and stay locked while there is no profile.
    if (!isRingSlot(slot)) return true;
    const auto player = LocalPlayer::profile();
    return player && player->level >= tables().intConstant(slot == kRing1 ? "ring1Level" : "ring2Level");
}

int skillLimit(int breakThrough) {
    if (breakThrough <= 0) return 2;
    // Two skills at break-through 0, three at 1 and 2, four from 3 on.
    return breakThrough < 3 ? 3 : 4;
}

/// Other players choose their `headIcon`, and it becomes part of a resource name.
std::string_view checkedHead(std::string_view headIcon) {
    // The digit test refuses signs, separators and letters, and `tryParseInt` then refuses digits
    // that make no int. `GetHead` relies on this when it parses the result.
    const bool isNumber = headIcon.find_first_not_of("0123456789") == std::string_view::npos && tryParseInt(headIcon);
    return isNumber ? headIcon : kDefaultHead;
}

}  // namespace

void UserRoleVO::setSuperStar(std::string text) {
    // Spares parsing a text again that has not changed.
    if (text == superStar_) return;
    // A reply without the record keeps the one that was read before.
    if (!text.empty()) superStarJson_ = JsonMapper::ToObject(text);
    // Stored only after the parse, so a text that throws leaves both the old text and its parsed
    // form in place.
    superStar_ = std::move(text);
}

void UserRoleVO::setEquips(const EquipList& equips) {
    equips_.clear();
    for (const auto& piece : equips)
        equips_.set(piece->id, piece);
}

void UserRoleVO::setSkills(const SkillList& skills) {
    skills_.clear();
    for (const auto& skill : skills)
        skills_.set(skill->id, skill);
    // `useSkills` may hold a choice made from the former skills.
    forgetUseSkills();
}

// Takes over the worn slots and the growth, but not the identity, the looks, or the pieces and
// skills themselves.
void UserRoleVO::cloneAtt(const JsonData& data) {
    equipHair = data["equipHair"].toInt();
    equipTop = data["equipTop"].toInt();
    equipLow = data["equipLow"].toInt();
    equipWeapon = data["equipWeapon"].toInt();
    equipRing1 = data["equipRing1"].toInt();
    equipRing2 = data["equipRing2"].toInt();
    level = data["level"].toInt();
    runes = data["runes"].toText();
    star = data["star"].toDouble();
    // Goes through the setter so that the parsed form, which the attributes are computed from,
    // follows the text.
    setSuperStar(data["superStar"].toText());
    breakThrough = data["breakThrough"].toInt();
    fuwen = data["fuwen"].toText();
    evolveLv = data["evolveLv"].toInt();
    exp = data["exp"].toInt();
    // The weapon and the break-through grade, both replaced above, decide the usable skills.
    forgetUseSkills();
}

Row<config_role> UserRoleVO::config() {
    return tables().roleDic.at(kRoleRow);
}

int UserRoleVO::starInt() const {
    return growth::wholeStars(star);
}

float UserRoleVO::starFloat() const {
    return growth::starFraction(star);
}

JsonData UserRoleVO::GetRune(int lv) const {
    return growth::evolveRunes(*config(), lv);
}

std::vector<int> UserRoleVO::advanceUsed() const {
    return growth::insertedRunes(*config(), evolveLv, fuwen);
}

JsonData UserRoleVO::GetRoleAttJson() const {
    // Filled by position, and to be kept the same as in `getRoleAtt`, which gives the same growth
    // as a block.
    return growth::attributes(*config(), {level, breakThrough, evolveLv, advanceUsed(), superStarJson_["pro"], star});
}

std::shared_ptr<config_att> UserRoleVO::getRoleAtt() const {
    return growth::attributeBlock(*config(),
                                  {level, breakThrough, evolveLv, advanceUsed(), superStarJson_["pro"], star});
}

std::shared_ptr<UserRoleVO> ownCharacterIn(const JsonData& json) {
    try {
        // Checked before the record is built, and the error is thrown anew with the whole record
        // in its message.
        checkWhole<OwnCharacter>(json);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("The reply's character does not read: {} ({})", json.ToJson(), error.what()));
    }
    return recordIn<UserRoleVO>(json);
}

std::vector<std::shared_ptr<UserRoleVO>> ownCharactersIn(const JsonData& list) {
    // The entries are checked before the first record is built, so one bad entry throws and the
    // caller gets no partial list.
    for (const JsonData& entry : listIn(list).elements())
        checkWhole<OwnCharacter>(entry);
    return onceEach(wholeList(list, recordsOf<UserRoleVO>(list)), &UserRoleVO::id);
}

SkillList skillsOfKnownKinds(const JsonData& records, RecordsIn where) {
    return recordsOfKnownKinds(records, tables().skillDic, &UserSkillVO::skillType, "A skill", where);
}

const SkillList& UserRoleVO::useSkills() const {
    // Chosen once and then kept until `forgetUseSkills`. The reference returned is to the kept
    // list, so it should not be held across a change of skills or growth.
    if (useSkills_) return *useSkills_;
    SkillList usable;
    // Without a weapon, or with one whose piece or row is not found, no skill is usable, and that
    // empty list is kept too.
    if (const auto weapon = getEquipConfig(equipWeapon)) {
        for (const auto& [skillId, skill] : skills_) {
            const bool suitsWeapon = tables().skillDic.at(skill->skillType)->group == weapon->detailType;
            // The first fitting skills win, in the order of `skills_`: with five that fit at
            // break-through 1, the first three are taken.
            if (suitsWeapon && std::ssize(usable) < skillLimit(breakThrough)) usable.push_back(skill);
        }
    }
    return useSkills_.emplace(std::move(usable));
}

int UserRoleVO::getRoleClass() const {
    const auto weapon = getEquipConfig(equipWeapon);
    return weapon ? weapon->detailType : 0;
}

RuneList UserRoleVO::GetRunes() const {
    // A damaged reply may leave the text unreadable. The character then wears none until the next reload, where every
    // fight and screen of his would fail on it; the text is named in the log once.
    static std::string unreadable;
    // Parses only when the text differs from the one read last.
    if (slotsReadFrom_ != runes) {
        // Emptied before the attempt, so a text that fails to parse does not leave the slots of
        // the former one.
        slotsRead_ = JsonData();
        try {
            slotsRead_ = JsonMapper::ToObject(runes);
        } catch (const JsonException&) {
            // The exchange stores this text and yields the one logged before, so the same text met
            // again stays silent. The variable is static and thus shared by all characters.
            if (std::exchange(unreadable, runes) != runes)
                log::warning("The runes that a character wears do not read: {}", runes);
        }
        // Set after a failure as well, or the bad text would be parsed again at each call.
        slotsReadFrom_ = runes;
    }
    return runesInSlots(slotsRead_, myRune, uid);
}

std::shared_ptr<RuneVO> UserRoleVO::GetRuneByPos(int pos) const {
    return runes.empty() ? nullptr : runeInSlot(GetRunes(), pos);
}

Row<config_equip> UserRoleVO::getEquipConfig(int equipId) const {
    // Null for an empty slot, for a piece the character does not hold and for a kind the table
    // lacks, so callers need just one check.
    const auto piece = equipId != 0 ? getEquip(equipId) : nullptr;
    return piece ? tables().equipDic.find(piece->equipType) : nullptr;
}

int UserRoleVO::GetBodySlot(int pos) const {
    switch (pos) {
        // This slot holds a skill, not a piece, which is why `isEmptySlot` leaves it out.
        case kBigSkill: return bigSkill;
        case kHair: return equipHair;
        case kTop: return equipTop;
        case kLow: return equipLow;
        case kWeapon: return equipWeapon;
        case kRing1: return equipRing1;
        case kRing2: return equipRing2;
        default: return kNone;
    }
}

int UserRoleVO::GetSlotBody(const UserEquipVO& piece) const {
    // Ring slots are not searched, so a ring gives `kNone` even while it is worn.
    for (const int slot : {kHair, kTop, kLow, kWeapon}) {
        if (GetBodySlot(slot) == piece.id) return slot;
    }
    return kNone;
}

bool UserRoleVO::isEmptySlot(int slot) const {
    // True takes more than an empty slot: it must be unlocked, and a fitting piece must be there
    // that is not in use.
    if (slot == kBigSkill || GetBodySlot(slot) != 0 || !isUnlocked(slot)) return false;
    return std::ranges::any_of(equips_, [&](const auto& entry) {
        const auto kind = tables().equipDic.find(entry.second->equipType);
        // Rings for either finger carry the type of the first ring slot, so the second slot
        // accepts that type as well.
        const bool fits = kind && (kind->type == slot || (slot == kRing2 && kind->type == kRing1));
        return fits && !isWornElsewhere(entry.first, slot);
    });
}

bool UserRoleVO::isWornElsewhere(int equipId, int slot) const {
    return std::ranges::any_of(LocalPlayer::roles(), [&](const auto& role) {
        // The same slot counts only on other characters.
        if (role->id != id && role->GetBodySlot(slot) == equipId) return true;
        // A ring can sit on either finger, so the opposite ring slot is checked too, this time on
        // this character as well; otherwise a ring on one hand would be offered for the other.
        return isRingSlot(slot) && role->GetBodySlot(slot == kRing1 ? kRing2 : kRing1) == equipId;
    });
}

std::string UserRoleVO::GetHeadIconStr(std::string_view headIcon, int sex, int whichSize) {
    const std::string_view head = checkedHead(headIcon);
    const std::string_view folder = whichSize == 1 ? "PlayerHeadIconY/" : "PlayerHeadIconF/";
    // A three-digit head is already a full picture number. A shorter one gets its leading digits
    // from the sex: "5" gives "zhujuetouxiang005" for a male and "zhujuetouxiang105" otherwise.
    const std::string_view family = head.size() == 3 ? "zhujuetouxiang"
                                    : sex == kMale   ? "zhujuetouxiang00"
                                                     : "zhujuetouxiang10";
    return fmt::format("{}{}{}", folder, family, head);
}

int UserRoleVO::GetHead(std::string_view headIcon, int sex) {
    const int head = parseInt(checkedHead(headIcon));
    // Head "5" of a female becomes 105, while "105" is left as it is, so the offset is not added
    // twice.
    return head < kFemaleHeadOffset && sex == kFemale ? head + kFemaleHeadOffset : head;
}

void UserRoleVO::describe(Members<UserRoleVO>& members) {
    VELMORA_FIELDS(members, id, uid, name, sex, skin, hair, hairColor, face, equipHair, equipTop, equipLow, equipWeapon,
                   equipRing1, equipRing2, level, exp, star, breakThrough, evolveLv, fuwen, strength, runes, myRune,
                   bigSkill, atkType, position, weight, score, state, hasEmptySlot);
    // Registered with its setter and not as a plain field, so that a value read in is parsed too.
    members.property("superStar", &UserRoleVO::superStar, &UserRoleVO::setSuperStar);
    VELMORA_GETTERS(members, superStar_json, config, starInt, starFloat, advanceUsed, getRoleAtt, useSkills);
    VELMORA_METHODS(members, cloneAtt, GetRune, GetRoleAttJson, getRoleClass, GetRunes, GetRuneByPos, getEquip,
                    getEquipConfig, GetBodySlot, GetSlotBody, isEmptySlot, GetHeadIconStr, GetHead);
}

std::vector<std::shared_ptr<UserRoleVO>> rolesWearing(const JsonData& roles, const JsonData& role,
                                                      const EquipList& equips, const SkillList& skills) {
    // A present list takes precedence; otherwise the single record is wrapped into a list of one.
    auto characters = recordsOf<UserRoleVO>(roles.isPresent() ? roles : JsonData::array({role}));
    for (const auto& character : characters) {
        character->setEquips(equips);
        // Comes after the pieces, because it drops the kept skill choice and the next one is then
        // made with the weapon in place.
        character->setSkills(skills);
    }
    return characters;
}

}  // namespace velmora
