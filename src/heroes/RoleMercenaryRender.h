#pragma once

#include <memory>

#include "foundation/config/Row.h"
#include "screen/list/UIListRender.h"

namespace velmora {

class UserHeroVO;
struct config_hero;

/// A card of the hero list: an owned hero with its level, grade, stars and the items of its next advance, or a locked
/// one with the shards gathered towards it. A tap chooses the hero, recruits it once its shards are all there, or
/// tells where its shards are found.
class RoleMercenaryRender : public ListCell<Row<config_hero>> {
public:
    static constexpr int STAR_MAX = 5;

    void init() override;
    void initSelectCallBack() override;

    /// The pop-up that greets a new hero.
    static void GetHeroEff(std::shared_ptr<UserHeroVO> hero);

protected:
    void installData(const Row<config_hero>& row, bool onlyRefreshData) override;

private:
    void StarAdvanceEtc();
    void showStars(double star, int needed, int owned);
    void showRuneSlots();
    void OnTap();
    void unlock();

    Row<config_hero> _config;
    std::shared_ptr<UserHeroVO> _hero_vo;
    bool unlockHero = false;
};

}  // namespace velmora
