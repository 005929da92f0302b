#pragma once

#include "screen/View.h"

namespace velmora {

/// Helps a designer to place stages by hand: it lays nodes out on the chapter map, and logs where they have been moved
/// to in a form that can be pasted into the stage table. The game never calls it.
class StagePlacer : public View {
public:
    /// Lays out the chapter `chapterId` as the table has it.
    void PrintAAA();
    /// Makes `mainStageCount` blank main stages, each with its three sub-stages.
    void PrintXY3();
    /// Logs the main stages. `PrintA` puts the sub-stages that each one carries before it.
    void PrintXX() { logPlaces(false); }
    void PrintA() { logPlaces(true); }

    int chapterId = 0, mainStageCount = 0;

    static void describe(Members<StagePlacer>& members);

private:
    SceneObject& addNode(std::string name, SceneObject& parent, bool isMain);
    void logPlaces(bool withSubStages);
};

}  // namespace velmora
