#pragma once

#include <memory>
#include <string_view>

#include "player/records/UserEquipVO.h"
#include "screen/View.h"

namespace velmora {

class FightRoleModel;
class UserHeroVO;
struct LotteryHeroVO;
struct config_hero;

/// The limited summon: the featured hero with its shards and skills, one or ten summons for diamonds, and the three
/// chests that the points open.
class LotteryHeroView : public View {
public:
    LotteryHeroView();

    void Init();
    void UpdateBox();
    void UpdateHeroInfo();
    /// The pop-up of a chest: "low", "mid" or "hi".
    void UpdatePopup(std::string_view level);
    void OnClose();
    void OnAddRmb();

    /// The model's record as the screen last took it.
    std::shared_ptr<LotteryHeroVO> lhvo;
    /// The featured hero as a fighter, which owns the skills of the tooltips.
    std::shared_ptr<FightRoleModel> frm;
    EquipList empty_equips;

protected:
    void onUpdate() override;

private:
    void initBtn();
    void buy(std::string_view key, int summons);
    void afterPurchase();
    void UpdateBaseAtt(const std::shared_ptr<UserHeroVO>& hero);
    void showShards(const config_hero& row, const std::shared_ptr<UserHeroVO>& owned);
    void showSkills(const config_hero& row);
    void showDiamonds();
};

}  // namespace velmora
