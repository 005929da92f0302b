/*
 * Drives the settings panel of a logged-in veteran player through simulated taps and checks what
 * the screen shows, what the test server received and what the client's stores hold. The fixture
 * logs in before each test, so a test begins at an idle town and reaches the panel through
 * openSettings, through the controller or by way of another screen. Replies come later than the
 * taps that cause them, so openSettings and answer wait until the game is idle before the next
 * expectation runs. One test stops the game and runs the drive program on the same data folder, to
 * see which settings were kept.
 */
#include <cstdlib>

#include "battle/scene/flow/FightPreferences.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleSignController.h"
#include "heroes/RoleSignView.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"
#include "platform/host/Device.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/UserModel.h"
#include "screen/SoundManager.h"
#include "support/HostRecorder.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class SettingsJourney : public VeteranJourney {
protected:
    // The final wait lets the requests that follow a login finish, so the tests can count requests
    // and look for buttons with nothing still pending.
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
    }

    // Being idle is not taken as proof that the panel is there: the last wait names it, so a panel
    // that does not open fails here and not at some later tap.
    void openSettings() {
        tap("btn_setting");
        untilIdle();
        until("RoleSign");
    }
    // For taps whose effect comes with a reply or a new window. Tests use a bare tap where nothing
    // has to arrive before the next step.
    void answer(std::string_view button) {
        tap(button);
        untilIdle();
    }

    /// What a new process of the game prints, on the same data folder and save.
    std::string restartWith(std::string_view commands) {
        // The running game stops before the second process starts, so the two do not work on the
        // same save at once. The test's own game is gone afterwards, so this belongs at the end of
        // a test.
        stop();
        const auto script = dataFolder.path() / "commands.txt", output = dataFolder.path() / "printed.txt";
        files::write(script, commands);
        // The single quotes keep a path with spaces in one piece, and 2>&1 sends error output to
        // the same file, so a failed run can show it in the message below.
        const std::string line =
            fmt::format("'{}' --veteran --data '{}' < '{}' > '{}' 2>&1", (folders::program() / "drive").string(),
                        dataFolder.path().string(), script.string(), output.string());
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
        // cannot stand in a function that returns a string.
        EXPECT_EQ(std::system(line.c_str()), 0) << files::read(output);
        return files::read(output);
    }

    // Bound when the fixture is built, before SetUp logs in. The tests read its contents only
    // afterwards.
    UserModel& store = UserModel::instance();
};

TEST_F(SettingsJourney, CountersThatDoNotComeLeaveTheTownAndAreAskedForOnce) {
    // A reply without the counters left them unknown, and the panel asked for them again and again.
    const std::size_t asked = posted("UserTimes.getUserTimes");
    // With counters already in the store the panel would have no reason to ask. They are cleared
    // after the count is taken, so requests made during the login do not matter.
    store.timesVO = nullptr;
    // The reply is well formed but its data is null, so what fails is the missing record and not
    // the reading of the reply. The doubled braces are fmt's escape for single ones; only the time
    // is filled in.
    server().replace("UserTimes.getUserTimes",
                     fmt::format(R"({{"code":11,"message":"","currentTime":{},"data":null}})", server().time()), 5);
    RoleSignController::instance().ShowView();
    untilIdle();
    expectLogged("The reply holds no record");
    closeNotTaken();
    EXPECT_EQ(posted("UserTimes.getUserTimes"), asked + 1);
    EXPECT_FALSE(sees("RoleSign"));
    EXPECT_TRUE(canTap("btn_setting"));
}

TEST_F(SettingsJourney, TheSwitchesTakeEffectAndOutlastARestart) {
    openSettings();
    EXPECT_TRUE(sees("btn_audio/mark"));
    EXPECT_TRUE(sees("btn_sound/mark"));
    EXPECT_FALSE(sees("btn_shake/mark")) << "nobody has touched it yet";
    EXPECT_FALSE(sees("btn_push"));

    // Each tap flips its switch: the first two go from on to off, the third from off to on. The
    // expectations then read the sound manager and the fight preference, not just the marks, to
    // show that the change reaches the code that uses it.
    tap("btn_audio");
    tap("btn_sound");
    tap("btn_shake");
    EXPECT_FALSE(SoundManager::Instance().isEffectOn());
    EXPECT_FALSE(SoundManager::Instance().isMusicOn());
    EXPECT_TRUE(fightPreference::kShakeAtFinish.isOn()) << "as the end of a fight reads it";
    EXPECT_FALSE(sees("btn_audio/mark"));
    EXPECT_TRUE(sees("btn_shake/mark"));

    // Only the switches' part of the tree is printed, so marks elsewhere in the panel cannot be
    // mistaken for theirs.
    const std::string printed = restartWith("login\ntap btn_setting\nuntil RoleSign\ntree RoleSign/switches\n");
    // Of the three marks, only vibration's is on.
    EXPECT_GT(printed.find("mark"), printed.find("btn_shake")) << printed;
    EXPECT_EQ(printed.find("mark"), printed.rfind("mark")) << printed;
}

TEST_F(SettingsJourney, RenamingCostsTheNextPriceEachTime) {
    openSettings();
    answer("btn_rename");
    EXPECT_EQ(text("RoleChangeName/label_coin"), "x 0");

    // The field still holds the current name, so it is emptied before typing. Twenty presses are
    // plenty for the names typed here, the longest of which has eight letters.
    const auto rename = [&](std::string name) {
        tap("label_sign");
        for (int i = 0; i < 20; ++i)
            key(Key::Backspace);
        type(name);
        answer("btn_ok");
    };
    const int diamonds = store.profile().rmb;
    rename("Roderick");
    expectFloated("Changed!");
    EXPECT_EQ(store.profile().name, "Roderick");
    EXPECT_EQ(text("RoleSign/label_name"), "Roderick");
    EXPECT_EQ(text("RoleChangeName/label_coin"), "x 100") << "the editor shows the price of the next rename";

    rename("Roderick");
    EXPECT_EQ(posted("User.changeName"), 1u) << "the same name is not sent";
    rename("Rory");
    EXPECT_EQ(text("RoleChangeName/label_coin"), "x 200");
    rename("Rodrigo");
    EXPECT_EQ(text("RoleChangeName/label_coin"), "x 200") << "the last price goes on";
    // Three renames went through: Roderick for 0, Rory for 100 and Rodrigo for 200, 300 in all.
    // The repeated Roderick cost nothing.
    EXPECT_EQ(store.profile().rmb, diamonds - 300);

    server().refuse("User.changeName", 1, "That name is taken.");
    rename("Maren");
    EXPECT_EQ(text("label_message"), "That name is taken.");
    // The message box and the editor beneath it both have a btn_ok, so the path says which one is
    // meant.
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(text("RoleChangeName/label_coin"), "x 200");
    EXPECT_EQ(store.profile().name, "Rodrigo");
    tap("RoleChangeName/btn_cancel");
    EXPECT_FALSE(sees("RoleChangeName"));
}

// The player's own card, from the town's portrait, opens the editors of the name and of the portrait over itself.
TEST_F(SettingsJourney, TheOwnCardsEditorsOpenOverIt) {
    // One row for each editor, with the steps in the order they are tapped. An empty typed or
    // closing skips that step: a portrait is picked, not typed, and its window closes by itself.
    // The views point at string literals, so they stay valid through the loop.
    struct Editor {
        std::string_view button, choice, typed, confirm, action, closing;
    };
    for (const Editor& editor : {Editor{"FriendInfo/btn_modify", "RoleChangeName/label_sign", "Roderick",
                                        "RoleChangeName/btn_ok", "User.changeName", "RoleChangeName/btn_cancel"},
                                 Editor{"FriendInfo/sprite_class", "RoleHeadIcon/grid/3", "", "RoleHeadIcon/btn_ok",
                                        "User.changeHeadIcon", ""}}) {
        answer("Sprite_zhiye");
        until("FriendInfo/btn_modify");
        answer(editor.button);
        tap(editor.choice);
        if (!editor.typed.empty()) type(std::string(editor.typed));
        answer(editor.confirm);
        EXPECT_EQ(posted(editor.action), 1u) << editor.button;
        // The name's editor stays, with the price of the next change.
        if (!editor.closing.empty()) tap(editor.closing);
        tap("FriendInfo/btn_return");
        untilIdle();
    }
}

TEST_F(SettingsJourney, APortraitAndAFrameAreChosen) {
    openSettings();
    answer("btn_head");
    EXPECT_TRUE(find("RoleHeadIcon/grid/1").require<Toggle>().value()) << "the portrait in use";
    tap("RoleHeadIcon/grid/3");
    answer("RoleHeadIcon/btn_ok");
    EXPECT_EQ(server().received("User.changeHeadIcon").at(0).at("headIcon"), "3");
    EXPECT_FALSE(sees("RoleHeadIcon")) << "it closes once the portrait is changed";
    EXPECT_EQ(store.profile().headIcon, "3");

    answer("btn_head");
    // This turns the same grid from portraits to frames, so grid/2 no longer means a portrait. The
    // child xx shows on a frame that is still locked.
    tap("btn_2");
    EXPECT_FALSE(sees("RoleHeadIcon/grid/2/xx")) << "level 15 has been reached";
    EXPECT_TRUE(sees("RoleHeadIcon/grid/5/xx"));
    // A locked frame can still be tapped, and answers with its condition. Confirming it leaves the
    // window open, which is why the next choice needs no new tap on btn_head.
    tap("RoleHeadIcon/grid/5");
    EXPECT_THAT(text("Tooltips"), HasSubstr("Reach level 80"));
    answer("RoleHeadIcon/btn_ok");
    EXPECT_EQ(posted("User.changeUseAchievement"), 0u) << "a frame not earned is not sent";

    tap("RoleHeadIcon/grid/2");
    answer("RoleHeadIcon/btn_ok");
    EXPECT_EQ(server().received("User.changeUseAchievement").at(0).at("achievementId"), "2");
    EXPECT_EQ(store.profile().useAchievement, "2");
    EXPECT_FALSE(sees("RoleHeadIcon"));
}

TEST_F(SettingsJourney, TheSecondSexsPortraitsAreMarkedAndSentAHundredHigher) {
    // Set before the panel opens, so its marks are built from these values. The offset is checked
    // both ways: the stored "104" marks grid/4, and grid/1 is sent as "101".
    store.mainRole().sex = 2;
    store.profile().headIcon = "104";
    openSettings();
    answer("btn_head");
    EXPECT_TRUE(find("RoleHeadIcon/grid/4").require<Toggle>().value());
    tap("RoleHeadIcon/grid/1");
    answer("RoleHeadIcon/btn_ok");
    EXPECT_EQ(server().received("User.changeHeadIcon").at(0).at("headIcon"), "101");
}

TEST_F(SettingsJourney, TheGameSpeaksTheChosenLanguage) {
    openSettings();
    answer("btn_change_lan");
    EXPECT_FALSE(find("RoleChangeLan/btn_billboard").require<Button>().isInteractable());
    EXPECT_EQ(find("flag").localPosition().y, 138) << "beside English";

    // The button names do not tell the language: btn_quit picks zh_TW, btn_change_lan simplified
    // Chinese and btn_logout en_US. The path in front of btn_change_lan sets it apart from the
    // settings button of the same name.
    answer("btn_quit");
    EXPECT_EQ(Lan::instance().nowLan, "zh_TW");
    EXPECT_EQ(server().received("User.changeLanguage").at(0).at("language"), "zh_TW");
    // The panel below and the town's buttons are already on screen, so their texts must change in
    // place, without being opened again.
    EXPECT_EQ(text("RoleSign/Label_title"), "設定");
    EXPECT_EQ(text("btn_bag"), "背包");
    EXPECT_EQ(text("btn_zhaomu"), "英雄");
    EXPECT_EQ(find("flag").localPosition().y, -128);

    answer("RoleChangeLan/btn_change_lan");
    EXPECT_EQ(text("RoleSign/Label_title"), "设置");
    answer("btn_logout");
    EXPECT_EQ(Lan::instance().nowLan, "en_US");
    EXPECT_EQ(text("RoleSign/Label_title"), "Settings");
    EXPECT_EQ(find("flag").localPosition().y, 48);
    // The save gives its value as JSON text, so the quotes are part of what is compared.
    EXPECT_EQ(server().saved("user", "/language"), "\"en_US\"");

    // The server may refuse; the device keeps the choice.
    server().refuse("User.changeLanguage", 1, "Not now.");
    answer("btn_quit");
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(Lan::instance().nowLan, "zh_TW");
}

TEST_F(SettingsJourney, TheOtherButtonsAndClosing) {
    openSettings();
    answer("btn_billboard");
    EXPECT_TRUE(sees("PopUpNotice"));
    tap("PopUpNotice/btn_ok");

    // The recorder has to exist before the tap, or the call would not be counted.
    const HostRecorder host;
    tap("btn_evaluate");
    EXPECT_EQ(host.callsOf("openUrl").size(), 1u) << "this channel's button leads to the game's page";

    tap("btn_quit");
    EXPECT_THAT(text("label_message"), HasSubstr("Write to us"));
    tap("MessageBox1/btn_ok");
    EXPECT_FALSE(Device::instance().isQuitting()) << "this channel asks for help instead";

    // A second panel takes the place of the first, and closing slides it away.
    RoleSignController::instance().ShowView();
    step(2);
    EXPECT_EQ(count("RoleSign"), 1);
    tap("RoleSign/btn_close");
    // Closing takes a moment because the panel slides, so its absence is checked only after the
    // wait.
    wait(0.5);
    EXPECT_FALSE(sees("RoleSign"));
    EXPECT_TRUE(sees("MainPage"));

    // The channel is set before the panel opens, because the label and the action of btn_quit both
    // depend on it. Quitting comes last, as it ends the game.
    RoleSignView::channel = "GooglePlay";
    openSettings();
    EXPECT_EQ(text("label_quit"), "Quit game");
    tap("btn_quit");
    EXPECT_TRUE(Device::instance().isQuitting());
}

TEST_F(SettingsJourney, TheCampaignMapHasItsOwnWayIn) {
    tap("btn_fight");
    until("btn_setting");
    tap("btn_setting");
    untilIdle();
    EXPECT_TRUE(sees("RoleSign"));
    tap("RoleSign/btn_close");
    wait(0.5);
    EXPECT_FALSE(sees("RoleSign"));
}

}  // namespace
}  // namespace velmora
