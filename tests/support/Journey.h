#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "foundation/text/Lan.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace velmora {

/// A test that plays the real client with a fresh data folder. It fails on any missing resource, error or exception in
/// the log, and a failed one prints what was on the screen. It begins in an empty scene: `logIn()` enters the game.
class Journey : public testing::Test, public Driver {
protected:
    void SetUp() override { start({.dataFolder = dataFolder.path()}); }

    void TearDown() override {
        if (HasFailure()) std::cerr << "On the screen:\n" << tree();
        stop();
        for (const log::Entry& entry : faults_.entries)
            ADD_FAILURE() << "The client logged: " << entry.message << '\n' << entry.stack;
    }

    /// How many times the client has posted this action to the local server.
    std::size_t posted(std::string_view action) { return server().received(action).size(); }

    /// Expects that the client has logged a fault with this in its message, and forgives it.
    void expectLogged(std::string_view part) {
        const auto mentions = [part](const log::Entry& entry) { return entry.message.find(part) != part.npos; };
        EXPECT_GT(std::erase_if(faults_.entries, mentions), 0u) << "Nothing was logged about " << part;
    }

    /// Expects the floating message with these words, and waits until it has gone.
    void expectFloated(std::string_view words) {
        until(fmt::format("\"{}\"", words), 5);
        untilGone("MessageText");
    }

    /// From the account panel of the log-in screen, registers a new account with this name and password, and waits
    /// until the game has taken it.
    void registerAccount(std::string_view word) {
        until("btn_reg");
        tap("btn_reg");
        for (const char* field : {"Label_user", "Label_pass", "Label_pass1"}) {
            tap(field);
            type(std::string(word));
        }
        tap("btn_reg");
        untilIdle();
    }

    /// Opens the town's timed events, which lie behind one button, unless they are open already.
    void openTownEvents() {
        if (sees("Tray_events")) return;
        until("btn_events", 3);
        tap("btn_events");
    }

    /// Whether the box is up that tells the player that an answer of the server could not be read.
    bool seesNotTaken() { return sees("label_message") && text("label_message") == lan("UI_reply_not_taken"); }

    /// Expects that box, and closes it.
    void closeNotTaken() {
        until("label_message");
        EXPECT_EQ(text("label_message"), lan("UI_reply_not_taken"));
        tap("MessageBox1/btn_ok");
        untilGone("label_message");
    }

    /// Forgives whatever the client has logged so far.
    void forgiveLogged() { faults_.entries.clear(); }

    const TemporaryFolder dataFolder;

private:
    LogCapture faults_;
};

/// A journey whose player, once logged in, is far into the game.
class VeteranJourney : public Journey {
protected:
    void SetUp() override { start({.dataFolder = dataFolder.path()}, Progress::Veteran); }
};

}  // namespace velmora
