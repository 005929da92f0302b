#pragma once

#include <memory>
#include <string>

#include "foundation/config/rows/ItemRows.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "screen/badges/RedPointState.h"

namespace velmora {

/// The player's forge: energy, today's forges by recipe, and every piece ever forged with its count.
struct ForgeVO {
    int uid = 0;
    int forgeEnergy = 0;
    int lastForgeTime = 0;
    /// JSON text: [{"id": recipe, "t": forges today}], where a "t" of -1 counts as 0.
    std::string todayForge;
    int todayBuyTime = 0;
    /// JSON text: [{"i": piece kind, "t": times forged}].
    std::string forgeListForAtt;

    /// The material that the next forge of the recipe costs; `forgeTime` gets the times it was forged before.
    int GetCompCount(const config_forge* cfg, int& forgeTime);
    /// Forges of the recipe today.
    int forgedToday(int recipe) const;

    static void describe(Members<ForgeVO>& members);

private:
    /// Parsed on first use, for the life of the record.
    JsonData _forgeListForAtt;
    bool parsed_ = false;
};

/// The forge's requests and state. A suffix roll is a pre-forge, which issues a token, and then the roll itself with
/// the grade of the timing game and that token.
class ForgeModel {
public:
    static ForgeModel& instance();

    /// The recipe chosen on the forge screen; null when none.
    Row<config_forge> currSelected;
    /// Null until a reply brings it; every reply and the side channel replace it.
    std::shared_ptr<ForgeVO> forgeVO;
    /// The token of the last pre-forge.
    std::string kord;

    int tutorialID() const { return _tutoId; }
    /// A negative value clears it; otherwise the recipe at that place of "tutorialForgeWeapon".
    void setTutorialID(int value);

    void GetUserForge(Callback cb = {});
    void Preforge(int forgeId, Callback cb = {});
    void BuyForgeTime(int forgeId, Callback cb = {});
    void ForgeOneEquip(int forgeId, Callback cb = {});
    void Doforgesuffix(int type, Callback cb = {});
    void BuyForgeEnergy(Callback cb = {});

    /// The pre-forge was refused for want of money; nothing is said.
    void NeedMoney(int /*forgeId*/, Callback /*cb*/) {}

private:
    int _tutoId = 0;
    int _before_exp = 0;
};

/// The forge's badges: one for each body slot whose recipe the player has the material for, and one for any.
class ForgeRedState : public RedPointState {
public:
    void Init() override {}
    void Update() override;
    bool isLit(RedPointFunction what) const override;

    bool weapon = false, top = false, hair = false, low = false;

private:
    void UpdateForgeEquip();
};

}  // namespace velmora
