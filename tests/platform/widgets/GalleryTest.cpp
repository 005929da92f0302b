/*
 * Drives one screen, loaded by name, with simulated touches, keys and wheel turns, and checks how
 * its buttons, tabs, fields, list and draggable item answer. Handlers put on the controls append
 * short names to one shared list, so a test compares the order of the calls as well as their
 * number. A handler has to be set before the input it should hear. The list is not cleared within
 * a test, so an expectation covers all that was noted since the test began.
 */
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/DragDropItem.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollBar.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/input/EventListener.h"
#include "platform/widgets/input/Pointer.h"
#include "support/ScreenJourney.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Gallery : public ScreenJourney {
protected:
    Gallery() : ScreenJourney("Gallery/Gallery") {}

    Callback note(std::string event) {
        // The name is copied into the callback while the list is reached through the fixture, so
        // callbacks from separate calls write to one record in the order they run.
        return [this, event] { events.push_back(event); };
    }

    std::vector<std::string> events;
};

TEST_F(Gallery, AButtonDarkensSoundsAndClicksUnlessThePointerLeaves) {
    auto& button = the<Button>("btn_fight");
    button.onPress = note("press");
    button.onRelease = note("release");
    button.onClick = note("click");
    Pointer::instance().clickSound = note("sound");

    press("btn_fight");
    EXPECT_LT(the<Widget>("btn_fight").color().r, 1);
    release();
    EXPECT_EQ(the<Widget>("btn_fight").color(), Color::white());
    // The second touch lets go away from the button, so it adds a press and a release but neither
    // sound nor click.
    drag("btn_fight", {0, -300});
    EXPECT_THAT(events, ElementsAre("press", "release", "sound", "click", "press", "release"));
}

TEST_F(Gallery, ADisabledButtonSwallowsTapsAndADisabledColliderLetsThemThrough) {
    step();
    // The spot is read once and tapped twice, so only the collider differs between the taps: first
    // the grey button takes the touch, then the listener behind it hears the same tap.
    const Vec2 place = find("btn_locked").worldPosition().xy();
    the<Button>("btn_locked").onClick = note("locked");
    find("page_background").add<EventListener>().onClick = note("behind");
    tap(place);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(the<Widget>("btn_locked").isGrey());

    the<BoxCollider>("btn_locked").setEnabled(false);
    tap(place);
    EXPECT_THAT(events, ElementsAre("behind"));
}

TEST_F(Gallery, AHandlerMayDestroyItsScreenInTheMiddleOfATouch) {
    // The screen that holds row1 goes during the press, so the move and the release that follow
    // belong to a touch whose target no longer exists.
    the<Button>("row1").onPress = [this] { screen->destroy(); };
    press("row1");
    moveTo({368, 0});
    release();
    EXPECT_FALSE(screen);
}

TEST_F(Gallery, TabsFireOnceAtTheStartAndThenOffBeforeOn) {
    screen = screen->clone(screen->parent());
    // The handlers go on the fresh clone before its first step; set later, they would miss the
    // "on" that the starting tab reports.
    for (const std::string name : {"tab_heroes", "tab_runes"})
        the<Toggle>(name).onChange = [this, name](bool on) { events.push_back(name + (on ? " on" : " off")); };
    step();
    tap("tab_runes");
    // Tapping the tab that is already on must add nothing, which is why the list ends after three
    // entries.
    tap("tab_runes");
    EXPECT_THAT(events, ElementsAre("tab_heroes on", "tab_heroes off", "tab_runes on"));

    open("Gallery/Gallery");
    step();
    EXPECT_EQ(Toggle::activeIn(1, *screen), &the<Toggle>("tab_runes")) << "another screen's group 1 is its own";
}

TEST_F(Gallery, CheckBoxesFlipAndTheSliderFollowsThePointer) {
    tap("check_music");
    EXPECT_FALSE(sees("check_music/checkmark"));
    drag(find("slider_thumb").worldPosition().xy(), {-368 - 73, -200});
    EXPECT_NEAR(the<Slider>("volume").value(), 0.25, 0.001);
}

TEST_F(Gallery, FieldsLimitMaskAndEnd) {
    auto& name = the<InputField>("field_name");
    name.onSubmit = note("submit");
    name.onEnd = note("end");
    EXPECT_EQ(text("field_name"), "Name your hero");
    tap("field_name");
    // Nine characters are typed, as "[b]" counts for three and is shown as plain text. Seven
    // remain after one Backspace, so the field had stopped at eight.
    type("[b]勇者传说之路");
    key(Key::Backspace);
    EXPECT_EQ(text("field_name"), "[b]勇者传说");

    tap("field_secret");
    type("密码ab");
    // One star stands for each character, not each byte: two Chinese characters and two letters
    // give four.
    EXPECT_EQ(text("field_secret"), "****");
    EXPECT_EQ(the<InputField>("field_secret").value(), "密码ab");
    // Moving to the other field has already ended the first one without a submit. Coming back and
    // pressing Enter then gives "submit" followed by "end".
    tap("field_name");
    key(Key::Enter);
    EXPECT_THAT(events, ElementsAre("end", "submit", "end"));
    EXPECT_FALSE(Input::instance().isEnteringText());
}

TEST_F(Gallery, TheListScrollsFromItsRowsCoastsAndSpringsBack) {
    auto& view = the<ScrollView>("Scroll View");
    the<Button>("row3").onClick = note("click");
    step();
    view.resetPosition();
    const Rect window = view.panel().worldClip()->area;
    EXPECT_FALSE(canTap("row6"));

    drag("row3", {0, 30});
    EXPECT_TRUE(events.empty()) << "a drag is no tap";
    EXPECT_NEAR(view.getDragAmount().y * 446, 24, 1);

    press("row4");
    moveTo({368, 300});
    // The release leaves the list moving, and the wait gives it time to coast and settle at its
    // lower end.
    release();
    wait(3);
    EXPECT_TRUE(view.m_isBottom);
    // At rest the last row stops above the window's lower edge by the softness, so the soft border
    // does not cover it. The next check shows that the window itself stayed in place while its
    // content moved.
    EXPECT_NEAR(the<Widget>("row10").worldRect().min.y, window.min.y + view.panel().softness.y, 0.1);
    EXPECT_NEAR(view.panel().worldClip()->area.max.y, window.max.y, 0.01);
    EXPECT_NEAR(the<ScrollBar>("scroll_bar").value(), 1, 0.001);

    drag("scroll_thumb", {0, 400});
    EXPECT_TRUE(canTap("row1"));
    // The pointer is placed first because the drag left it at the scroll bar's thumb; the wheel
    // then turns with the pointer at the list's x of 368.
    Input::instance().post(Input::PointerMove{{368, 0}});
    Input::instance().post(Input::Wheel{-20});
    step(3);
    EXPECT_TRUE(canTap("row10"));
}

TEST_F(Gallery, ADraggedItemIsDroppedOnWhatLiesUnderItAndGoesHome) {
    auto& socket = the<EventListener>("socket");
    socket.onDragOver = [this](SceneObject& dragged) { events.push_back("over " + dragged.name()); };
    socket.onDrop = [this](SceneObject& dragged) { events.push_back("drop " + dragged.name()); };
    the<DragDropItem>("rune").onDropped = [this](SceneObject* surface) { events.push_back("on " + surface->name()); };
    const Vec2 home = reach("rune");

    drag(home, reach("socket"));
    // The surface hears of the drop before the item does, and hovering is reported once.
    EXPECT_THAT(events, ElementsAre("over rune", "drop rune", "on socket"));
    EXPECT_EQ(reach("rune"), home);
}

}  // namespace
}  // namespace velmora
