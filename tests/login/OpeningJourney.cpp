/*
 * Plays a new player's way in, from the slideshow through the spoken show to the character form,
 * and then the player of campaign stories. The tests tap and wait on objects by name, then judge
 * by what is on screen, by the requests the test server received and by counters raised in
 * callbacks. In OpeningJourney a counter takes the place of opening the main page, so a finished
 * creation shows as a number. In StoryJourney the callback given to the story both counts the
 * ending and hides the story, and the tests go forward line by line through readLine.
 */
#include "common/story/StoryController.h"
#include "foundation/text/Lan.h"
#include "login/PreLoaderController.h"
#include "login/creation/CreateModel.h"
#include "login/creation/PianTouController.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class OpeningJourney : public Journey {
protected:
    void reachTheForm() {
        // Set before the login, so that no main page can open uncounted. The hook captures this
        // fixture, and the page itself stays closed because the counter has taken its place.
        PreLoaderController::instance().openMainPage = [this] { ++mainPagesOpened; };
        logIn();
        until("PianTou");
        tap("PianTou/btn_skip");
        // The number of lines is left open: whichever line is up gets a tap, and every half second
        // the loop looks again for the form. The inner check covers the moments when no line is
        // up.
        for (until("ShowLine"); !sees("create_user"); wait(0.5))
            if (sees("ShowLine")) tap("ShowLine");
    }

    int mainPagesOpened = 0;
};

TEST_F(OpeningJourney, ANewPlayerMakesACharacterAfterOneRefusal) {
    reachTheForm();
    // The form arrives with a name already filled in. The test keeps that name and later expects
    // it in the stored profile.
    EXPECT_FALSE(text("Label_name").empty());
    tap("btn_weapon_3");
    tap("btn_boy");
    const std::string hair = text("Sprite_2/label");
    tap("Sprite_2/btn_left");
    EXPECT_NE(text("Sprite_2/label"), hair);
    const std::string name = text("Label_name");

    // The refusal is used up by the first request, so the second tap on the same button gets
    // through.
    server().refuse("Create.createUser", 13, "That name is taken.");
    tap("btn_ok");
    untilIdle();
    EXPECT_EQ(mainPagesOpened, 0);
    EXPECT_FALSE(sees("MessageText")) << "a refused name leaves the form as it was, without a word";
    tap("btn_ok");
    until([&] { return mainPagesOpened == 1; });

    // Entry 0 is the refused request and entry 1 the accepted one. If the second tap had sent
    // nothing, at(1) would throw.
    const auto sent = server().received("Create.createUser").at(1);
    EXPECT_EQ(sent.at("sex"), "1");
    EXPECT_EQ(sent.at("headIcon"), "1");
    EXPECT_EQ(sent.at("weapon"), "30001");
    EXPECT_EQ(UserModel::instance().profile().name, name);

    // A reload has to drop the role just made, or it would still be there at the next login.
    PreLoaderController::instance().reloadGame();
    EXPECT_EQ(CreateModel::instance().createRole, nullptr);
}

TEST_F(OpeningJourney, TapsHurriedThroughTheShowLeaveTheFormAsItCame) {
    // Where the form's "Set out" will stand, inside the box of every line spoken on the left.
    const Vec2 setOut{280, -238};
    // A hurried hand goes on tapping for a moment after the form has come.
    constexpr int kTapsBeforeTheHandStops = 3;
    logIn();
    until("PianTou");
    tap("PianTou/btn_skip");
    // The taps go to one fixed point, not to a named control, so they pass from the show onto the
    // form as soon as it stands there.
    while (!sees("create_user"))
        tap(setOut);

    // Notes what a stray tap could change: the name, the labels of the three parts and the state
    // of the five toggles. Comparing two such lists also tells in a failure which entry moved.
    const auto looks = [this] {
        std::vector<std::string> shown{text("Label_name")};
        for (const char* part : {"Sprite_1/label", "Sprite_2/label", "Sprite_3/label"})
            shown.push_back(text(part));
        for (const char* choice : {"btn_boy", "btn_girl", "btn_weapon_1", "btn_weapon_2", "btn_weapon_3"})
            shown.push_back(fmt::format("{} {}", choice, find(choice).require<Toggle>().value()));
        return shown;
    };
    const auto firstSeen = looks();
    for (int more = 0; more < kTapsBeforeTheHandStops; ++more)
        tap(setOut);
    // A request set off by the last tap needs time to show up, so the count is read only once all
    // is quiet.
    untilIdle();
    EXPECT_EQ(posted("Create.createUser"), 0u) << "a character was made before the player had seen the form";
    ASSERT_TRUE(sees("create_user"));
    EXPECT_EQ(looks(), firstSeen);
    // Ignoring taps for good would also pass the checks above, so the button has to become usable
    // within a second.
    until([this] { return canTap("btn_ok"); }, 1);
}

TEST_F(OpeningJourney, AChineseNameWithABannedWordIsRefusedBeforeItIsSent) {
    Lan::instance().setLan(Lan::kSimplifiedChinese);
    reachTheForm();
    tap("Label_name");
    // Backspace removes what stands before the cursor, so the cursor has to go to the end first.
    key(Key::End);
    // The size is in bytes and is read once. A Chinese character takes three bytes in UTF-8, so a
    // name of three characters gets nine presses, and the last six find an empty field.
    for (std::size_t left = text("Label_name").size(); left > 0; --left)
        key(Key::Backspace);
    // The banned word is only the last two of these three characters, so comparing the whole name
    // with a list of words would not find it.
    type("卖外挂");
    tap("btn_ok");
    EXPECT_THAT(text("label_message"), HasSubstr("外挂"));
    untilIdle();
    EXPECT_TRUE(server().received("Create.createUser").empty());
}

TEST_F(OpeningJourney, TheSlideshowEndsByItself) {
    logIn();
    until("PianTou");
    // Nothing is tapped. The slideshow must still be up after 100 seconds and gone within about
    // nine more.
    wait(100);
    until("PianTou", 1);
    untilGone("PianTou", 8);
}

TEST_F(OpeningJourney, ASkipDuringTheZoomStillFadesIntoTheTitle) {
    int endings = 0;
    bool wasShowing = false;
    PianTouController::instance().showPianTou([&] {
        ++endings;
        // Looked up inside the callback, because afterwards the slideshow is gone whichever of the
        // two came first.
        wasShowing = sees("PianTou");
    });
    wait(0.2);
    tap("PianTou/btn_skip");
    const auto& title = find("PianTou/Texture_back(Clone)").require<Picture>();
    // 0.2 and 1.6 seconds make 1.8, just short of the zoom's end at two seconds, so the ending
    // must not have been reported yet.
    wait(1.6);
    EXPECT_EQ(title.pictureName(), "PianTou/09");
    EXPECT_EQ(endings, 0);
    // The zoom ends two seconds in, after the title has faded in: it must stay up to the end.
    for (; sees("PianTou"); step())
        ASSERT_GT(title.alpha(), 0.9);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(wasShowing) << "the caller hears of the end before the slideshow goes";
}

class StoryJourney : public Journey {
protected:
    void play(int story) {
        // Hiding the story is left to this callback, so a test that waits for the story to go
        // depends on the ending having been reported.
        StoryController::instance().playStory(story, [this] {
            ++endings;
            StoryController::instance().hideStory();
        });
    }

    /// Holds the opening text until it has risen out of sight and the first line is there.
    void playPastTheOpening() {
        play(1001);
        press("Texture_scroll");
        until("Story/Label_say", 3);
        release();
    }

    /// One tap hurries the line, and the next goes on.
    void readLine() {
        tap("Story/Label_say");
        // The arrow shows that the line is written out. Without this wait the second tap might
        // only hurry the same line again.
        until("Sprite_downArrow", 0.5);
        tap("Story/Label_say");
    }

    int endings = 0;
};

TEST_F(StoryJourney, TheOpeningTextRisesFasterWhileHeld) {
    play(1001);
    const auto risenIn = [this](int frames) {
        const float before = find("label_scroll").localPosition().y;
        step(frames);
        return find("label_scroll").localPosition().y - before;
    };
    // Left alone the text rises 0.8 units a frame, and held it rises 10. The 740 units therefore
    // take 925 frames or 74.
    EXPECT_NEAR(risenIn(10), 8, 0.01);
    press("Texture_scroll");
    EXPECT_NEAR(risenIn(10), 100, 0.01);
    // From below the screen to above it, 740 units at 10 a frame.
    until("Story/Label_say", 3);
    release();
    EXPECT_FALSE(sees("label_scroll"));
}

TEST_F(StoryJourney, StandsThePortraitsAtTheEdgesAndShakesTheOneNamed) {
    playPastTheOpening();
    wait(0.6);
    const auto& speaker = find("texture_role1").require<Picture>();
    const auto& listener = find("texture_role3").require<Picture>();
    // The stage reaches 568 units to either side of its centre. A portrait 300 wide stands at 150
    // - 568 = -418 on the left and at 418 on the right, so its outer edge touches the border. The
    // height works the same way, with the lower edge at -175.
    EXPECT_EQ(speaker.object().localPosition().x, std::floor(speaker.width() / 2) - 568);
    EXPECT_EQ(speaker.object().localPosition().y, std::floor(speaker.height() / 2) - 175);
    EXPECT_EQ(listener.object().localPosition().x, 568 - std::floor(listener.width() / 2));
    EXPECT_EQ(listener.object().localScale().x, -1) << "the right-hand portrait faces inwards";
    EXPECT_EQ(speaker.color(), Color::white());
    EXPECT_NEAR(listener.color().r, 0.4, 1e-6);
    EXPECT_FALSE(sees("texture_role2"));

    for (int line = 0; line < 2; ++line)
        readLine();
    // Nobody stands for the player, who is never drawn.
    wait(0.6);
    EXPECT_EQ(speaker.alpha(), 0);
    EXPECT_EQ(listener.alpha(), 0);
    readLine();
    // The wolf growls from the right, somewhere within a short reach of where it stands.
    const auto& wolf = find("texture_role3").require<Picture>();
    const float standing = 568 - std::floor(wolf.width() / 2);
    for (int frame = 0; frame < 10; ++frame) {
        step();
        // The shake goes one way only, outwards from the standing place by up to 40 units, so both
        // bounds are checked in each frame.
        EXPECT_GE(wolf.object().localPosition().x, standing);
        EXPECT_LE(wolf.object().localPosition().x, standing + 40);
    }
    // Lit, while it fades back in after the player's line, which stands nobody on the stage.
    EXPECT_EQ(wolf.color().withAlpha(1), Color::white());
    until([&] { return text("Label_name") == "Ember"; }, 1);
    tap("Story/Label_say");
    until("Sprite_downArrow", 0.5);
    EXPECT_THAT(text("Label_say"), HasSubstr("Wolves"));
    // Compared exactly: once the next line is written out, no remainder of the shake may be left
    // in the position.
    EXPECT_EQ(wolf.object().localPosition().x, standing);
}

TEST_F(StoryJourney, BranchesAtAChoiceAndChainsOnWithOneLog) {
    playPastTheOpening();
    for (int line = 0; line < 3; ++line)
        readLine();
    // After the third line the growl comes before the next speaker's words, so the fourth line may
    // need up to a second.
    wait(1);
    readLine();
    EXPECT_FALSE(canTap("btn_log")) << "the log would close onto a dialogue panel without the answers";
    tap("option2");
    readLine();

    tap("btn_log");
    EXPECT_THAT(text("label_history"),
                testing::AllOf(HasSubstr("you're alive"), HasSubstr("how I learned"), HasSubstr("Weapons out"),
                               testing::Not(HasSubstr("Three nights"))));
    tap("btn_log_back");
    EXPECT_EQ(endings, 0);
    until("Sprite_downArrow");
    tap("Story/Label_say");
    EXPECT_EQ(endings, 1);
}

TEST_F(StoryJourney, OnlyTheFirstFileTakesTheChangeAndFrenchAnswersAreCentred) {
    Lan::instance().nowLan = "fr_FR";
    StoryController::instance().playStory(
        9001,
        [this] {
            ++endings;
            StoryController::instance().hideStory();
        },
        "la torche");
    const auto wholeLine = [this] {
        tap("Story/Label_say");
        until("Sprite_downArrow", 0.5);
        return text("Label_say");
    };
    // The text handed to playStory appears in the first file's line, while the file that follows
    // shows its {skill} as written.
    EXPECT_EQ(wholeLine(), "Prends la torche !");
    tap("Story/Label_say");
    EXPECT_EQ(wholeLine(), "Encore {skill}");
    tap("Story/Label_say");

    // "Oui" is three letters shorter than "Jamais", which leaves one and a half spaces for each
    // side. One goes before and two go after, so both answers are six characters long.
    EXPECT_EQ(text("Label_option1"), " Oui  ") << "a half space goes to the even side";
    EXPECT_EQ(text("Label_option2"), "Jamais");
    tap("option1");
    EXPECT_EQ(endings, 1) << "the answer leads to a story that is not there";
}

TEST_F(StoryJourney, EndsAtOnceWhenSkippedOrMissing) {
    play(1001);
    tap("btn_skip");
    EXPECT_EQ(endings, 1);
    // There is no story 404, yet the ending is reported before playStory returns, so a caller is
    // not left waiting for it.
    play(404);
    EXPECT_EQ(endings, 2);
    untilGone("Story", 0.1);
}

}  // namespace
}  // namespace velmora
