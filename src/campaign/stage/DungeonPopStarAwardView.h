#pragma once

#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

struct config_dungeon;

/// Lists what a stage's second and third star ask for, and pays each one's award once.
class DungeonPopStarAwardView : public View {
public:
    void Init(Row<config_dungeon> dungeon);

private:
    void showRow(int index, const JsonData& condition, const std::string& demands);
    void OnClose();

    Row<config_dungeon> _dungeon;
};

}  // namespace velmora
