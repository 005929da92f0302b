#pragma once

#include "foundation/config/Row.h"
#include "screen/View.h"

namespace velmora {

struct config_hero_relationship;

/// Announces one bond: its heroes' portraits fly into a row and flash, and its name slides in beneath them.
class HeroRelationShipShowView : public View {
public:
    Routine installRelations(Row<config_hero_relationship> ch);

private:
    void addSeparator(float x);
    SceneObject& flyIn(const std::string& heroId, int index);
    void showName(std::string name, int heroCount);
};

}  // namespace velmora
