#pragma once

#include "campaign/expedition/ExpeditionVO.h"
#include "screen/View.h"

namespace velmora {

/// The pop-up of the selected expedition level: its enemies, or what its box holds.
class ExpeditionSubView : public View {
public:
    void Init();

private:
    void showEmblem(std::string_view spriteName, float scale);
    void showBox(const ExpeditionLevel& level);
    void showEnemies(const ExpeditionLevel& level, const CarriedHp& wounds);
    SceneObject& addMonster(const ExpeditionLevel::Monster& monster, float health);
    void OnHandler();

    ExpeditionLevelType type = ExpeditionLevelType::Fight;
};

}  // namespace velmora
