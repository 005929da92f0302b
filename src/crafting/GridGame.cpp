/*
 * Runs a tracing game: the opaque pixels of an image become target cells, the pointer's path
 * becomes traced cells, and the overlap of the two sets decides a grade. Init stores the
 * configuration and callback, then LoadBlack clears the last round and samples the image. While
 * isPress holds, onUpdate feeds the pointer to trace, which marks cells in record. OnPress ends
 * the stroke and calls CalculateRate, which reports the grade through the callback. Both sets use
 * the key row + 100 * column, so they can be compared directly.
 */
#include "crafting/GridGame.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/Lan.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/input/Input.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "screen/ResUtil.h"
#include "screen/View.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

/// A pixel of the shape is one whose alpha is above this.
constexpr float kInShape = 0.5f;
constexpr float kPassing = 0.35f, kExcellent = 0.7f;

}  // namespace

VELMORA_COMPONENT(GridGame);

void GridGame::Init(const JsonData& configuration, CallbackOf<int> graded) {
    conf = configuration;
    cb = std::move(graded);
    findNamed(object(), "grids");
    findNamed(object(), "Sprite");
    // Its own screen's close button leaves the game ungraded.
    if (Panel* screen = object().getInParents<Panel>(); screen && screen->object().find("btn_close")) {
        SceneObject& root = screen->object();
        findNamed(root, "btn_close").getOrAdd<Button>().onClick = [&root] { root.destroy(); };
    }
    LoadBlack();
}

// Also resets a played game: the old marks go, and record and lastPos are emptied so that a new
// stroke can begin. Without an image it returns before start is set, so a newly created game
// ignores presses.
void GridGame::LoadBlack() {
    record.clear();
    black.clear();
    lastPos = {};
    isPress = false;
    for (SceneObject* mark : findNamed(object(), "grids").children()) {
        mark->setParent(nullptr);
        mark->destroy();
    }
    const std::shared_ptr<Image> picture = ResUtil::getIconTexture(conf["img"].toText());
    if (Picture* shown = object().get<Picture>()) shown->setImage(picture);
    if (!picture) return;
    // Pixel i is column i mod 30 of row i div 30, counted from the bottom row up.
    const Vec2 size = picture->size();
    for (int i = 0; i < kCells * kCells; ++i) {
        const int column = i % kCells, row = i / kCells;
        const Vec2 centre{(float(column) + 0.5f) * size.x / kCells, (float(row) + 0.5f) * size.y / kCells};
        // This is the same key as keyOf gives. Pixel 65 is column 5 of row 2, so its key is 502.
        if (picture->alphaAt(centre) > kInShape) black.push_back(i / kCells + (i % kCells) * 100);
    }
    start = true;
}

// While nothing is traced, isPress just follows the button, so a press and release outside the
// grid costs nothing. Once graded, isPress is false and record is not empty, so further events do
// nothing until LoadBlack runs again.
void GridGame::OnPress(bool press) {
    if (!start) return;
    if (record.empty()) {
        isPress = press;
        return;
    }
    // A game is one stroke: the first press event after a traced cell ends it.
    const bool wasPressed = std::exchange(isPress, false);
    if (wasPressed) CalculateRate();
}

void GridGame::onUpdate() {
    if (!isPress) return;
    const Vec2 pointer = Input::instance().pointer();
    trace(object().worldToLocal({pointer.x, pointer.y, 0}));
}

void GridGame::trace(Vec3 local) {
    // Floor, not a plain cast, keeps points just left of or below the grid out: -5 / 13 becomes -1
    // and is rejected, where truncation would give cell 0.
    const int column = int(std::floor(local.x / GRID_WIDTH)), row = int(std::floor(local.y / GRID_WIDTH));
    if (column < 0 || column >= kCells || row < 0 || row >= kCells) return;
    const Vec3 centre{float(column) * GRID_WIDTH + GRID_HALF, float(row) * GRID_WIDTH + GRID_HALF, 0};
    // Zero can stand for "no last point" because a cell centre is never below 6.5 on either axis.
    if (lastPos != Vec3{}) {
        // Fills the cells that a fast pointer skipped, one cell width at a time, snapping to a
        // centre after each step. From column 0 to column 3 of row 0 the gap is 39: columns 1 and
        // 2 are marked here, then the gap is 13 and the loop ends. Diagonal neighbours lie just
        // within GRID_SQIT and need no filling.
        while ((centre - lastPos).length() > GRID_SQIT) {
            const Vec3 towards = (centre - lastPos) / (centre - lastPos).length();
            lastPos += towards * float(GRID_WIDTH);
            const int passedColumn = int(std::floor(lastPos.x / GRID_WIDTH));
            const int passedRow = int(std::floor(lastPos.y / GRID_WIDTH));
            lastPos = {float(passedColumn) * GRID_WIDTH + GRID_HALF, float(passedRow) * GRID_WIDTH + GRID_HALF, 0};
            mark(keyOf(passedColumn, passedRow));
        }
    }
    lastPos = centre;
    mark(keyOf(column, row));
}

// Places the new mark at lastPos, so trace must move lastPos to the cell before calling this. A
// cell crossed twice keeps its single mark and counts once.
void GridGame::mark(int key) {
    if (record.contains(key)) return;
    record[key] = true;
    SceneObject& red = findNamed(object(), "Sprite").clone(&findNamed(object(), "grids"));
    red.setActive(true);
    red.setLocalPosition(lastPos);
}

// Stray cells lower the score as missed ones do. With 40 hits, 50 shape cells and 50 traced cells
// it is 80 / 100 = 0.8. Two empty sets give 0 instead of a division by zero.
float GridGame::scoreOf(int hits, int shapeCells, int tracedCells) {
    const int all = shapeCells + tracedCells;
    return all == 0 ? 0.f : 2.f * float(hits) / float(all);
}

// Each threshold belongs to the higher grade: 0.35 already gives 1 and 0.7 gives 2.
int GridGame::gradeOf(float score) {
    if (score < kPassing) return 0;
    return score < kExcellent ? 1 : 2;
}

int GridGame::CalculateRate() {
    int hits = 0;
    for (const int cell : black)
        hits += record.contains(cell) ? 1 : 0;
    const float score = scoreOf(hits, int(black.size()), int(record.size()));
    const int grade = gradeOf(score);
    // The keys do not follow the grades: 1 shows the second text and 2 the first.
    constexpr std::array<const char*, 3> kTexts{"UI_forge_level_0", "UI_forge_level_2", "UI_forge_level_1"};
    MessageText::AddMessageText(lan(kTexts[std::size_t(grade)], score));
    TutorialGuideController::Instance().HideView();
    cb(grade);
    return grade;
}

}  // namespace velmora
