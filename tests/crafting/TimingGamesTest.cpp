/*
 * Plays two crafting mini-games on their loaded screens: one grades how well a drawn stroke covers
 * a shape of grid cells, the other judges where a sliding marker halts. The tracing tests send
 * touches frame by frame, or hand local points to the game, and read the grades its callback
 * collects. The bar tests configure a run and advance its time themselves, so that positions can
 * be worked out by hand.
 */
#include <set>

#include "crafting/BarGame.h"
#include "crafting/GridGame.h"
#include "foundation/json/JsonMapper.h"
#include "support/ScreenJourney.h"

namespace velmora {
namespace {

class TracingGame : public ScreenJourney {
protected:
    TracingGame() : ScreenJourney("Forge/GridGame") {}

    void SetUp() override {
        ScreenJourney::SetUp();
        game().Init(JsonMapper::ToObject(R"({"img":"forge/blade"})"), [this](int grade) { grades.push_back(grade); });
    }

    GridGame& game() { return the<GridGame>("GridGame"); }
    /// The centre of a cell on the screen.
    Vec2 cell(int column, int row) {
        const Vec3 at = game().object().localToWorld({float(column) * GridGame::GRID_WIDTH + GridGame::GRID_HALF,
                                                      float(row) * GridGame::GRID_WIDTH + GridGame::GRID_HALF, 0});
        return at.xy();
    }
    /// One stroke along a row, a cell per frame.
    void stroke(int row, int from, int to) {
        // The press and the first move land on the same cell, which so gets a frame of its own.
        // The step after the release gives the game one more frame before the grades are read.
        press(cell(from, row));
        for (int column = from; column <= to; ++column) {
            moveTo(cell(column, row));
            step();
        }
        release();
        step();
    }

    std::vector<int> grades;
};

TEST_F(TracingGame, TheShapeIsReadFromTheBottomRowUp) {
    // The blade lies on the sixteenth row from the top: the fifteenth from the bottom, columns 3 to 26.
    std::set<int> expected;
    for (int column = 3; column <= 26; ++column)
        expected.insert(GridGame::keyOf(column, 14));
    EXPECT_EQ(std::set<int>(game().shape().begin(), game().shape().end()), expected);
}

TEST_F(TracingGame, ATraceIsGradedByHowWellItCoversTheShape) {
    stroke(14, 3, 26);
    EXPECT_EQ(grades, std::vector<int>{2});
    expectFloated("Excellent! (1)");

    // A game takes one stroke, so it is loaded again before another can be graded.
    game().LoadBlack();
    stroke(14, 3, 14);  // half of it: 2 × 12 / 36
    EXPECT_EQ(grades.back(), 1);

    game().LoadBlack();
    stroke(20, 3, 26);
    EXPECT_EQ(grades.back(), 0);
    EXPECT_EQ(grades.size(), 3u);
}

TEST_F(TracingGame, TheGradesAndTheirBorders) {
    struct Case {
        int hits, shape, traced;
        float score;
        int grade;
    };
    // The score is twice the hits over shape and traced cells together: 2 × 7 / (20 + 10) = 14 /
    // 30. A border belongs to the higher grade: 0.7 already gives 2. Nothing traced on an empty
    // shape scores 0.
    for (const Case& c : {Case{20, 20, 20, 1.f, 2}, Case{0, 20, 10, 0.f, 0}, Case{7, 20, 10, 14.f / 30, 1},
                          Case{7, 10, 10, 0.7f, 2}, Case{7, 30, 10, 0.35f, 1}, Case{0, 0, 0, 0.f, 0}}) {
        EXPECT_FLOAT_EQ(GridGame::scoreOf(c.hits, c.shape, c.traced), c.score);
        EXPECT_EQ(GridGame::gradeOf(GridGame::scoreOf(c.hits, c.shape, c.traced)), c.grade) << c.hits << "/" << c.shape;
    }
}

TEST_F(TracingGame, AFastStrokeLeavesNoHolesAndOneOutsideMarksNothing) {
    game().trace({GridGame::GRID_HALF, GridGame::GRID_HALF, 0});
    game().trace({3 * GridGame::GRID_WIDTH + GridGame::GRID_HALF, GridGame::GRID_HALF, 0});
    EXPECT_EQ(game().traced().size(), 4u) << "the two cells between are marked";
    game().trace({4 * GridGame::GRID_WIDTH + GridGame::GRID_HALF, GridGame::GRID_WIDTH + GridGame::GRID_HALF, 0});
    EXPECT_EQ(game().traced().size(), 5u) << "a diagonal neighbour needs nothing between";
    // Neither point is marked, nor are the cells on the line between them.
    game().trace({-5, 40, 0});
    game().trace({400, 40, 0});
    EXPECT_EQ(game().traced().size(), 5u);
}

TEST_F(TracingGame, AReleaseBeforeAnyCellGradesNothingAndAGameIsOneStroke) {
    // An empty press does not use up the game: the first stroke after it is still graded.
    game().OnPress(true);
    game().OnPress(false);
    EXPECT_TRUE(grades.empty());
    stroke(14, 3, 26);
    stroke(14, 3, 26);
    EXPECT_EQ(grades.size(), 1u);
}

class TimingBar : public ScreenJourney {
protected:
    TimingBar() : ScreenJourney("Forge/ForgeGames") {}

    BarGame& bar() { return the<BarGame>("BarGame"); }
    void play(std::string_view segments, int speed, int deceleration) {
        screen->find("BarGame")->setActive(true);
        // A segment is written from_to_type; the doubled braces are fmt's escape for literal ones.
        bar().initGame(JsonMapper::ToObject(
            fmt::format(R"({{"speed":{},"deceleration":{},"segment":"{}","type":1}})", speed, deceleration, segments)));
    }
};

TEST_F(TimingBar, TheMarkerTurnsAtTheEndsAndHaltsWhereItsSpeedRunsOut) {
    play("0_100_0,100_150_1,150_200_2", 100, 100);
    EXPECT_FLOAT_EQ(bar().max, 200);
    bar().advance(1.5f);
    EXPECT_FLOAT_EQ(bar().markerX(), 150);
    bar().advance(1.f);
    EXPECT_FLOAT_EQ(bar().markerX(), 150) << "200 less the 50 beyond";
    EXPECT_FALSE(bar().isright);

    int halted = -1;
    bar().stop([&](int type) { halted = type; });
    // The speed drops before the move: 100 - 100 × 0.5 = 50, and 50 × 0.5 = 25 leftwards from 150.
    bar().advance(0.5f);
    EXPECT_EQ(halted, -1) << "still moving at half speed";
    EXPECT_FLOAT_EQ(bar().markerX(), 125);
    // The speed reaches 0, so the marker stays at 125, within 100_150_1, whose type the callback
    // gets.
    bar().advance(0.5f);
    EXPECT_EQ(halted, 1) << "judged where the frame began";
    EXPECT_FALSE(bar().isRunning());
}

TEST_F(TimingBar, ASlowMarkerCreepsOnlyLeftwards) {
    play("0_100_0", 1, 0);
    bar().advance(0.5f);
    EXPECT_FLOAT_EQ(bar().markerX(), 0) << "the half unit is cut away";
    bar().isright = false;
    // Moving the object moves the marker, and the game goes on from there: 50 - 0.5 = 49.5, cut to
    // 49.
    find("BarGame/xuanzhong").setLocalPosition({50, 0, 0});
    bar().advance(0.5f);
    EXPECT_FLOAT_EQ(bar().markerX(), 49);
}

}  // namespace
}  // namespace velmora
