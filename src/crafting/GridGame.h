#pragma once

#include <map>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"
#include "platform/widgets/input/Control.h"

namespace velmora {

/// The forge's tracing game: a shape on a 30 by 30 grid, traced in one stroke, graded 0, 1 or 2 by how well the
/// traced cells cover it. Its host starts it with a configuration ("img" names the shape) and a callback for the grade.
class GridGame : public Control {
public:
    static constexpr int GRID_WIDTH = 13;
    static constexpr float GRID_HALF = 6.5f;
    /// The diagonal of a cell: a larger gap between two samples is filled.
    static constexpr float GRID_SQIT = 18.3848f;
    static constexpr int kCells = 30;

    void Init(const JsonData& conf, CallbackOf<int> cb);
    void LoadBlack();
    void OnPress(bool press);
    int CalculateRate();

    /// Of the cell at a point in the game's own units, from its lower left corner.
    static int keyOf(int column, int row) { return row + 100 * column; }
    /// 2 × the traced cells of the shape over the cells of both, as single precision holds it.
    static float scoreOf(int hits, int shapeCells, int tracedCells);
    static int gradeOf(float score);
    /// Marks the cell under a point of the game, with those on the way from the last one.
    void trace(Vec3 local);

    const std::vector<int>& shape() const { return black; }
    const std::map<int, bool>& traced() const { return record; }
    bool isPress = false;
    bool start = false;

protected:
    void onUpdate() override;
    void handlePress(bool isDown) override { OnPress(isDown); }

private:
    void mark(int key);

    JsonData conf;
    CallbackOf<int> cb;
    std::map<int, bool> record;
    std::vector<int> black;
    Vec3 lastPos{};
};

}  // namespace velmora
