/*
 * Drives message boxes, floating messages and the notice board the way a player does: a test shows
 * a dialog, finds its widgets by name or text, taps them and lets time pass. The fixture's
 * counter, raised by the callback handed to the dialogs, tells whether and how often they reported
 * back. Timing matters throughout, since dialogs close and messages fly over several frames.
 */
#include "platform/script/ScriptState.h"
#include "platform/widgets/Panel.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/dialogs/PopUpNoticeController.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Dialogs : public Journey {
protected:
    int calls = 0;
    const Callback countCall = [this] { ++calls; };
};

TEST_F(Dialogs, OnlyOkRunsTheCallback) {
    // The ok button comes last on purpose: the check at the top of the round then proves that
    // neither cancel nor close ran the callback before it.
    for (const char* button : {"btn_cancel", "btn_close", "btn_ok"}) {
        EXPECT_EQ(calls, 0);
        MessageBox::showMessage("Sell it?", MessageBox::kOk, countCall, MessageBox::kCancel);
        EXPECT_EQ(text("label_message"), "Sell it?");
        tap(button);
        // A closing box must be gone first, or the next round could read or tap the old one.
        untilGone("label_message");
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(Dialogs, TheOkWordChoosesTheCaption) {
    const std::pair<std::string_view, const char*> cases[] = {
        {MessageBox::kClose, "Close"},           {MessageBox::kLogInAgain, "Log in again"},
        {MessageBox::kViewVip, "View VIP"},      {MessageBox::kRecharge, "Top up"},
        {MessageBox::kGoToStore, "Go to store"}, {MessageBox::kRetry, "OK"},
    };
    for (const auto& [word, caption] : cases) {
        MessageBox::showMessage("Hello", word);
        EXPECT_EQ(text("btn_ok"), caption);
        EXPECT_FALSE(sees("btn_cancel"));
        // Logging in again is the one word here that takes the close button away, so that ok is
        // the only way on.
        EXPECT_EQ(sees("btn_close"), word != MessageBox::kLogInAgain);
        tap("btn_ok");
    }
}

TEST_F(Dialogs, TheButtonsStayWhereTheLessonsPointWhateverTheMessage) {
    // The messages are 8 and 801 characters long (400 + a space + 400). Lessons point at fixed
    // places, so the buttons may not move by more than half a unit between the two.
    for (const std::string& message : {std::string("Sell it?"), std::string(400, 'x') + " " + std::string(400, 'y')}) {
        MessageBox::showMessage(message, MessageBox::kOk, {}, MessageBox::kCancel);
        step();
        const Vec3 ok = find("btn_ok").worldPosition(), cancel = find("btn_cancel").worldPosition();
        EXPECT_NEAR(ok.x, 113, 0.5) << message.size();
        EXPECT_NEAR(ok.y, -193, 0.5) << message.size();
        EXPECT_NEAR(cancel.x, -113, 0.5) << message.size();
        EXPECT_NEAR(cancel.y, -193, 0.5) << message.size();
        tap("btn_cancel");
        untilGone("label_message");
    }
}

TEST_F(Dialogs, ARaisedBoxStaysAboveALaterOne) {
    const Ref<MessageBox> raised = MessageBox::showMessage("Retry?", MessageBox::kRetry, countCall, "", 1200);
    EXPECT_EQ(raised->panel("Scroll View").depth(), raised->object().require<Panel>().depth() + 1);
    MessageBox::showMessage("Later");

    // Both boxes have a button of this name. The tap has to reach the raised box, although the
    // other was shown after it; the callback and the text that is left prove it.
    tap("btn_ok");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text("label_message"), "Later");
    EXPECT_FALSE(MessageBox::msgBox);
}

TEST_F(Dialogs, FloatingMessagesComeOneASecond) {
    // Runs once when the whole queue is done, not once per message: the count at the end is 1
    // after three messages.
    MessageText::OnPopComplete = countCall;
    MessageText::AddMessageText("First");
    // An empty message shows nothing but still takes its turn: "First" is up at 0.5 seconds,
    // nothing at 1.5, "Third" at 2.5, and at 3.5 the object itself is gone.
    MessageText::AddMessageText("");
    MessageText::AddMessageText("Third");

    wait(0.5);
    EXPECT_THAT(texts("MessageText"), ElementsAre("First"));
    wait(1);
    EXPECT_THAT(texts("MessageText"), ElementsAre());
    wait(1);
    EXPECT_THAT(texts("MessageText"), ElementsAre("Third"));
    wait(1);
    EXPECT_FALSE(MessageText::messageText);
    EXPECT_EQ(calls, 1);
}

TEST_F(Dialogs, ANoticeThatComesWhileAnotherStaysRestsBelowIt) {
    for (const char* notice : {"Not yet", "Still not", "Paid"})
        MessageText::AddMessageTextAndFlyTime(notice, 0, 0, 3);
    wait(2);
    // Each flight stays in its own band: the last rises below the second all the way, to the half second after it.
    const auto heightOf = [&](int label) {
        return find(fmt::format("MessageText/Label[{}]", label)).worldPosition().y;
    };
    for (int frame = 0; frame < 15; ++frame, step(1)) {
        // The third label may not be there in the first frames, and its height cannot be asked for
        // before it is.
        if (count("MessageText/Label") < 3) continue;
        EXPECT_GE(heightOf(1) - heightOf(2), 40) << frame;
    }
    EXPECT_THAT(texts("MessageText"), ElementsAre("Not yet", "Still not", "Paid"));
    // The first has come to rest and the second nearly so.
    const float first = find("MessageText/Label[0]").worldPosition().y;
    EXPECT_GE(first - find("MessageText/Label[1]").worldPosition().y, 52)
        << "a band apart, so that neither covers the other";
}

TEST_F(Dialogs, TheBoardListsWellFormedEntriesAndReportsEachClose) {
    auto& board = PopUpNoticeController::instance();
    board.showPopUpNotice("Old@@News", countCall);
    // Three signs part the entries and two part a title from its text. "A@@B" and "C@@D" have
    // exactly two parts and are listed; the empty ends, "no body" with one part and "x@@y@@z" with
    // three are dropped. Showing this board also closes the earlier one, whose callback runs
    // before any tap.
    board.showPopUpNotice("@@@A@@B@@@no body@@@x@@y@@z@@@C@@D@@@", countCall);
    EXPECT_EQ(calls, 1);
    step(2);
    EXPECT_THAT(texts("Table_Notice"), ElementsAre("A", "B", "C", "D"));

    tap("btn_ok");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(board.isViewOpen());
}

TEST_F(Dialogs, ScriptsOpenThemToo) {
    ScriptState scripts;
    scripts.run(R"(
        LoadingController.instance:showLoading(nil, "", false, false, nil, false)
        LoadingController.instance:hideLoading()
        MessageBox.showMessage("Claim?", "ok", function() MessageText.AddMessageText("Claimed", 0, 0) end, "", -1)
    )");
    // The tap runs the script's own function, so the text awaited next proves the way from script
    // to dialog and back.
    tap("btn_ok");
    until("\"Claimed\"");
}

}  // namespace
}  // namespace velmora
