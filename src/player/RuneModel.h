#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Callback.h"
#include "player/records/RuneVO.h"

namespace velmora {

class UserHeroVO;
class UserRoleVO;

/// The player's runes, what the rune screens share, and the rune requests. A `position` is a slot counted from 0, one
/// less than a rune's `p`. Requests call back on success only, unless they say otherwise.
class RuneModel {
public:
    using Heroes = std::vector<std::shared_ptr<UserHeroVO>>;
    using Wearer = std::variant<std::shared_ptr<UserRoleVO>, std::shared_ptr<UserHeroVO>>;

    /// The item that divination costs.
    static constexpr int ITEM_DUST_ID = 4;
    static constexpr int kNoSlot = -1;

    static RuneModel& instance();

    /// Awarded runes that may be worth a badge.
    RuneList myNewRune;
    /// Worn or not.
    RuneList myRune;
    int divineLevel = 0;
    int divineExp = 0;
    int divineStatus = 0;
    /// The rune last put on or taken off, whose slot plays an effect.
    int equip_rune_id = 0;
    /// The "progress" of the last divination.
    JsonData divineData;

    // Whose slots are being edited: the hero of `_hero_Type`, or with 0 the main character.
    std::shared_ptr<UserHeroVO> _hero_vo;
    std::shared_ptr<UserRoleVO> _userRoleVO;
    /// Those that the rune panel pages through.
    Heroes hadHeros;
    int _hero_Type = 0;
    int cur_select_Pos = kNoSlot;
    /// The rune of the level-up dialog.
    int _cur_Rune_Id = 0;
    /// The hero whose slots show badges; 0 when none is chosen yet.
    int frist_rune_red_hero = 0;
    /// The level-up dialog's working copy of its rune, on which `BathRunes` shows what was rolled.
    std::weak_ptr<RuneVO> recastPreview;

    /// Null when the player has no such rune.
    std::shared_ptr<RuneVO> rune(int id) const;
    /// Takes an array of rune objects in place of all that are held.
    void replaceRunes(const JsonData& runes);
    void addAwarded(std::shared_ptr<RuneVO> rune);

    /// Whether a new rune outshines the one of its kind that the hero, or else the main character, wears in slot `p`.
    bool GetRuneRed(const UserHeroVO* userHeroVO, const UserRoleVO* userRoleVO, int p) const;
    /// The new runes of that one's kind and slot have been seen.
    void SetRuneRed(const RuneVO* runeVO);
    /// Chooses whose slots the rune panel edits and, if given, the heroes to page through.
    void RefreshHeroRunes(const Wearer& hero_vo, const Heroes* pagedHeroes = nullptr);

    void GetUserRunes(Callback callback = {});
    /// Turns runes, "3,8", to dust.
    void Decompress(const std::string& runesIds, Callback callback = {});
    void AddRunes(int type, int level, int number, int position, int star, int secondAttnum, int prefix,
                  Callback callback = {});
    void EquipRunesToRole(int position, int runesId, Callback callback = {});
    void EquipRunesToHero(int heroType, int position, int runesId, Callback callback = {});
    /// `heroType` 0 is the main character.
    void UnloadRunes(int heroType, int position, int runesId, Callback callback = {});
    void Divine(int divineType, int divineRank, Callback callback = {});
    /// A refusal is a failed attempt: it is not shown, and calls back with false.
    void StrengthRunes(int targetRunes, CallbackOf<bool> callback = {});
    /// Rolls new extra attributes, which only `SaveRunes` makes the rune's own.
    void BathRunes(int targetRunes, Callback callback = {});
    void SaveRunes(int targetRunes, Callback callback = {});
    void EnchantRune(int targetRunes, int attrid, int itemid, Callback callback = {});
    void ChangeSecondAttrRune(int targetRunes, int attrid, int itemid, Callback callback = {});

private:
    void takeRoleSlots(const JsonData& data);
    void takeHeroSlots(int heroType, const JsonData& data);
    /// The divination level, experience and status, of those that the record names.
    void takeDivination(const JsonData& userRunes);
};

}  // namespace velmora
