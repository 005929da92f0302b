#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/items/ItemVO.h"
#include "platform/base/Callback.h"
#include "player/records/UserRoleVO.h"

namespace velmora {

struct config_weituo_task;

/// Works out what the player can afford to improve, and holds the badges that say so.
///
/// A material is written "0_" and an item, or "1_" and a kind of equipment, with perhaps "_" and its lowest level and
/// "_" and its advance grade.
class StrengthCheckUtil {
public:
    static constexpr const char* NEED_MONEY = "0_4";

    static StrengthCheckUtil& instance();

    // Why a piece cannot be strengthened or advanced, in the current language.
    static std::string STRENGTH_1();
    static std::string STRENGTH_2();
    static std::string STRENGTH_3();
    static std::string STRENGTH_4();
    static std::string ADVANCE_0();
    static std::string ADVANCE_1();
    static std::string ADVANCE_2();
    static std::string ADVANCE_3();

    bool role_state = false, tower_state = false, talent_state = false, weituo_state = false;
    bool mainpage_state = false, other_equip_state = false;
    /// By role id, the empty slots that a spare piece would fit.
    std::map<int, std::vector<int>> roleRedPoints;
    /// What a step needs, by "kind_equipType_step": kind 2 is an advance grade and 3 a star.
    std::map<std::string, std::vector<ItemVO>> equipMaterialsCache;
    /// The open screens that show what can be afforded.
    CallbackList<> CheckComplete;

    /// The player's items, gold or equipment have changed: looks at every piece again, so that the badges light and
    /// clear with what can be done now, and tells the open screens.
    void CheckAllStrength();
    void CheckRoleRedPoint();
    void CheckWeituoState();
    /// Whether a commission is free to start or ready to collect.
    static bool IsWeituoOk(const config_weituo_task& cfg);
    /// The tower has no badge of this kind.
    void CheckTowerState() {}
    void CheckTalentState();
    /// Refreshes every piece's `stateAdvance`, and lights the roles that wear one which can advance.
    void CheckAllEquips();

    /// Leaves the reason for a refusal in the piece's `stateAdvance`.
    bool isCanAdvance(UserEquipVO& vo, const config_equip& cfg);
    bool isCanStar(UserEquipVO& vo, const config_equip& cfg);
    /// -1 when the material is short, else 0. Notes it under `key`. The piece `userEquipId` is no material.
    int CheckNeedMaterial(const std::string& needItem, int needCount, const std::string& key, int userEquipId);

    /// The first role that wears it, or null.
    static std::shared_ptr<UserRoleVO> isEquiped(const UserEquipVO& item);
    /// Spare pieces that add up to one of that advance grade, where two of a grade are worth one of the next.
    static std::optional<EquipList> EquipsWithRingAdvance(int equipID, int level, int advanceLv, int notThisID);
    /// The candidates for that, highest grade first. Only worn rings are left out.
    static EquipList FilterSameTypeRings(int equipID, int level, int advanceLv, int notThisID);
    /// The pieces of exactly that grade that no role wears.
    static EquipList NotOnMyBodyEquips(int equipID, int level, int advanceLv, int notThisID);
    static int NotOnMyBodySkills(int needSkillID);
    /// Changes the held stack without announcing it. Null when there is none.
    static std::shared_ptr<UserItemVO> UpdateItemCount(int itemID, int changeNum);
};

}  // namespace velmora
