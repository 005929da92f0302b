/*
 * Checks widgets by what they draw and where they lie: panel order, clipping, anchors, fitting to
 * content, sliced pictures and sprite animation. Small drawables write their names to a shared
 * list as they are drawn, so the order of a frame can be read from it. drawFrame empties that list
 * first and also returns the vertices, from which the picture tests measure their extent. Widgets
 * have their pivot at the centre unless a test changes it, so most expected rectangles are
 * symmetrical about a position.
 */
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/resources/Resources.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteAnimation.h"
#include "platform/widgets/layout/FitContent.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::ElementsAre;

std::vector<std::string> drawn;

class Marker : public Widget {
    void draw(DrawList&, const Affine&, Color) const override { drawn.push_back(object().name()); }
};

// Stands for something drawn among the panels without being a widget: it joins the frame's drawing
// once enabled and is ordered by its queue alone.
class Figure : public Component, public Drawable {
public:
    int queue = 0;

private:
    void onEnable() override { setShown(true); }
    DrawOrder drawOrder() const override { return {queue}; }
    void draw(DrawList&) override { drawn.push_back(object().name()); }
};

template <class T>
T& make(std::string name, const Component* parent = nullptr) {
    return SceneObject::create(std::move(name), parent ? &parent->object() : nullptr).add<T>();
}

/// A panel with one widget of the same name.
Panel& makePanel(std::string name, const Component* parent) {
    // The marker makes the panel visible in the list, since it is the marker that writes the name
    // when drawn.
    auto& panel = make<Panel>(name, parent);
    make<Marker>(name, &panel);
    return panel;
}

DrawList drawFrame() {
    drawn.clear();
    DrawList list;
    Drawable::drawAll(list);
    return list;
}

/// In its parent's space.
Rect placed(const Widget& widget) {
    // Adds the position only, so the result holds for widgets that are neither scaled nor turned.
    const Vec2 at = widget.object().localPosition().xy();
    return {widget.localRect().min + at, widget.localRect().max + at};
}

Rect extentOf(const DrawList& list) {
    // Starting from the first vertex keeps the origin out of the result when nothing is drawn
    // there. The list must therefore hold at least one vertex.
    Rect extent{list.vertices().front().position, list.vertices().front().position};
    for (const auto& vertex : list.vertices())
        extent = extent.including(vertex.position);
    return extent;
}

TEST(Panel, DrawsByDepthAndThenInTreeOrder) {
    auto& panel = make<Panel>("panel");
    auto& raised = make<Marker>("raised", &panel);
    make<Marker>("its child", &raised);
    auto& first = make<Marker>("first", &panel);
    make<Marker>("second", &panel);
    make<Marker>("faded", &panel).setAlpha(0);
    raised.setDepth(1);
    drawFrame();
    // The raised widget was made first but is drawn after its siblings and takes its child along,
    // whose own depth was never set. The widget with alpha 0 is not drawn at all.
    EXPECT_THAT(drawn, ElementsAre("first", "second", "raised", "its child"));

    Widget::shiftDepths(first.object(), 2'000'000);
    drawFrame();
    EXPECT_EQ(drawn.back(), "first");
}

TEST(Panel, StacksScreensWholeAndFiguresByQueue) {
    auto& root = make<Panel>("root");
    root.holdsScreens = true;
    Panel& dialog = makePanel("dialog", &root);
    dialog.setDepth(500);
    // Queue and depth put the dialog above the later screens although it was made first.
    dialog.setStartingRenderQueue(3600);
    Panel& page = makePanel("page", &root);
    makePanel("name plate", &page).setStartingRenderQueue(3150);
    make<Figure>("hero", &page).queue = 3130;
    makePanel("pop-up", &root);
    make<Figure>("loose effect", &root).queue = 3500;
    makePanel("floating", &root).setDepth(6000);
    drawFrame();
    // The page is finished, with its figure (3130) under its name plate (3150), before the pop-up
    // begins, though the pop-up has no queue set. The loose effect at 3500 falls between the
    // pop-up and the dialog at 3600, and depth 6000 lifts the last panel above them all.
    EXPECT_THAT(drawn, ElementsAre("page", "hero", "name plate", "pop-up", "loose effect", "dialog", "floating"));
}

TEST(Panel, ClipsToEveryWindowAboveAndFadesWhatItHolds) {
    auto& outer = make<Panel>("outer");
    auto& inner = make<Panel>("inner", &outer);
    outer.clipSize = inner.clipSize = {100, 100};
    inner.object().setLocalPosition({60, 0});
    // The inner window spans x from 10 to 110 and the outer one ends at 50, so their overlap is 10
    // to 50.
    EXPECT_EQ(inner.worldClip()->area, (Rect{{10, -50}, {50, 50}}));

    auto& widget = make<Marker>("widget", &inner);
    outer.setAlpha(0.5f);
    widget.setAlpha(0.5f);
    EXPECT_EQ(widget.finalAlpha(), 0.25f);
    // The widget now lies at x = 260, counting the inner panel's 60, which is outside the window,
    // so it is skipped.
    widget.object().setLocalPosition({200, 0});
    drawFrame();
    EXPECT_THAT(drawn, ElementsAre());
}

TEST(Widget, FollowsItsAnchorsAndAddsUpToBounds) {
    auto& frame = make<Widget>("frame");
    frame.setSize({100, 40});
    frame.setPivot(Pivot::BottomLeft);
    // The frame is scaled to nothing, yet the anchors must still give sizes in its own units.
    frame.object().setLocalScale({});
    auto& band = make<Widget>("band", &frame);
    band.setHeight(10);
    // Each side takes a share of the target's size plus an offset: left is 0 - 5, right is 100 +
    // 5, and the bottom sits on the frame's top edge at 40. The width becomes 110, while the
    // height stays 10 as no top is set.
    band.anchors = {.left = Vec2{0, -5}, .right = Vec2{1, 5}, .bottom = Vec2{1, 0}};
    band.applyAnchors();
    EXPECT_EQ(band.size(), (Vec2{110, 10}));
    EXPECT_EQ(Widget::boundsOf(frame.object(), frame.object()), (Rect{{-5, 0}, {105, 50}}));
    // An inactive child no longer counts towards the bounds.
    band.object().setActive(false);
    EXPECT_EQ(Widget::boundsOf(frame.object(), frame.object()), frame.localRect());
}

TEST(FitContent, CoversItsContentWithinLimitsAndKeepsTheWindowCentred) {
    auto& window = make<Widget>("window");
    auto& frame = make<Widget>("frame", &window);
    frame.setSize({400, 300});
    SceneObject& held = SceneObject::create("held", &window.object());
    auto& line = SceneObject::create("line", &held).add<Widget>();
    line.setSize({100, 20});
    line.object().setLocalPosition({50, 30});
    auto& button = make<Widget>("button", &window);
    button.setSize({80, 40});
    button.anchors = {.target = frame, .bottom = Vec2{0, 10}};

    auto& fitting = frame.object().add<FitContent>();
    fitting.content = held;
    // The line covers (0, 20) to (100, 40). The first pair widens it to the left and below, the
    // second to the right and above, which gives (-20, -40) to (120, 50).
    fitting.margin = {{20, 60}, {20, 10}};
    fitting.fit();
    EXPECT_EQ(placed(frame), (Rect{{-20, -40}, {120, 50}}));
    EXPECT_EQ(button.object().localPosition().y, -40 + 10 + 20) << "what is anchored to it follows at once";

    // A zero leaves that side without a limit. The content with its margins is 140 by 90, so the
    // width is raised to 200 and the height cut to 50.
    fitting.minSize = {200, 0};
    fitting.maxSize = {0, 50};
    fitting.keepCentred = window.object();
    fitting.fit();
    EXPECT_EQ(frame.size(), (Vec2{200, 50}));
    // The fitted frame has its centre at (50, 5) within the window, so the window moves by the
    // opposite amount.
    EXPECT_EQ(window.object().localPosition().xy(), (Vec2{-50, -5})) << "the frame's centre is back where it began";
    fitting.staysPut = true;
    fitting.maxSize = {};
    line.object().setLocalPosition({300, 30});
    fitting.fit();
    // The line now lies around x = 300, but the frame keeps its centre at (50, 5) and takes only
    // its size from the content: 200 by the minimum, and 20 + 60 + 10 = 90 in height.
    EXPECT_EQ(placed(frame), (Rect{{-50, -40}, {150, 50}})) << "a frame that holds its content grows where it is";
    line.object().setActive(false);
    fitting.fit();
    // Without content the margins do not count either, and just the minimum size is left.
    EXPECT_EQ(frame.size(), (Vec2{200, 0})) << "nothing to hold";
}

TEST(Picture, SlicesAndFills) {
    auto& picture = make<Picture>("picture", &make<Panel>("panel"));
    picture.setImage(
        std::make_shared<Image>("frame", Vec2{30, 30}, Borders{10, 10, 10, 10}, [](float) { return Pixels(30, 30); }));
    picture.setWidth(100);
    EXPECT_EQ(picture.object().clone().require<Picture>().size(), (Vec2{100, 30}));
    // Borders on all four sides cut the image into three by three patches of four vertices each.
    EXPECT_EQ(drawFrame().vertices().size(), 9u * 4);

    picture.setFillAmount(0.25f);
    // A quarter of the 100 units is 25, counted from the left edge; flipping moves the filled part
    // to the right edge.
    EXPECT_EQ(extentOf(drawFrame()), (Rect{{-50, -15}, {-25, 15}}));
    picture.flip = Flip::Horizontal;
    EXPECT_EQ(extentOf(drawFrame()), (Rect{{25, -15}, {50, 15}}));

    picture.flip = Flip::None;
    picture.fillDirection = FillDirection::Radial;
    picture.fillInverted = true;
    // The filled quarter is the upper right one, 0 to 50 by 0 to 15, whose centre is (25, 7.5).
    // The small tolerance allows for rounding in the radial cut.
    EXPECT_LT((extentOf(drawFrame()).center() - Vec2{25, 7.5f}).length(), 0.01f);
}

TEST(SpriteAnimation, RunsThroughItsFramesAndFinishesOnce) {
    const TemporaryFolder folder;
    for (const char* name : {"spark_01.svg", "spark_02.svg"})
        files::write(folder.path() / "Sprites" / name, R"(<svg width="4" height="4"></svg>)");
    Resources::instance().addRoot(folder.path());
    const auto clock = std::make_shared<ManualClock>();
    Time::useClock(clock);

    auto& sprite = make<Sprite>("spark");
    auto& animation = sprite.object().add<SpriteAnimation>();
    animation.setNamePrefix("spark_");
    animation.loop = false;
    std::vector<std::string> seen;
    // The handler runs inside the step, before the loop notes the sprite's name, so "finished"
    // stands ahead of the third name.
    animation.onFinished = [&] { seen.push_back("finished"); };
    for (int frame = 0; frame < 4; ++frame) {
        clock->advance(0.07);
        Scene::instance().step();
        seen.push_back(sprite.spriteName());
    }
    // Without looping the last sprite stays, and the fourth step does not report the end again.
    EXPECT_THAT(seen, ElementsAre("spark_01", "spark_02", "finished", "spark_02", "spark_02"));
}

}  // namespace
}  // namespace velmora
