#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "driver/LocalServer.h"
#include "platform/base/Errors.h"
#include "platform/engine/graphics/Pixels.h"
#include "platform/engine/input/Input.h"

namespace velmora {

class Client;
class ManualClock;
class SceneObject;
class Window;
struct FightPlan;

/// Something that a player could not have done or did not get to see.
struct DriveError : Error {
    using Error::Error;
};

/// Plays the real client off screen, on a virtual clock, as a player would. Nothing is drawn until a picture is asked
/// for. Objects are named by targets (docs/drive.md). Whatever cannot be done throws `DriveError`.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;
    static constexpr double kDefaultTimeout = 30;
    /// How long a touch waits for its target, as a player waits for a window to open.
    static constexpr double kTouchTimeout = 3;

    /// Time is virtual from here on.
    Driver();
    ~Driver();

    /// A seasoned veteran is one further on, as random play starts: past the inheritance's level, and in the week of
    /// a hero's evolve gifts. A chapter's ender is a new player two wins before the end of the campaign's first
    /// chapter, whose lessons are still to come.
    enum class Progress { Newcomer, Veteran, SeasonedVeteran, ChapterEnder };

    /// Starts the client in an empty scene. Unless the options name settings, it plays against a local server of its
    /// own, whose save is in the data folder.
    void start(Options options, Progress progress = Progress::Newcomer);
    /// How far into the game the local server's players start.
    Progress progress() const { return progress_; }
    /// Quits the client, and logs the server's faults as errors.
    void stop();
    LocalServer& server();
    /// Whether it plays against a local server of its own, rather than one that the options name.
    bool hasLocalServer() const { return server_ != nullptr; }

    /// Starts the login scene, as the real client does first, unless it is already there.
    void showLogin();
    /// Gives the login scene up for the empty one, so that a screen can be shown without logging in.
    void skipLogin();
    /// Sits out the logos, taps its way in as this device's guest, and waits until everything has loaded. A new player
    /// is then at role creation, and a known one on the main page. A chapter's ender finds on this device the
    /// campaign's line-up that he won the chapter's stages with.
    void logIn();
    /// Until no request is under way and the veil has gone.
    void untilIdle(double timeout = kDefaultTimeout);

    void step(int frames = 1);
    void wait(double seconds);
    /// Lets time pass in one stalled frame.
    void skip(double seconds);
    SceneObject& until(std::string_view target, double timeout = kDefaultTimeout);
    void until(const std::function<bool()>& condition, double timeout = kDefaultTimeout);
    void untilGone(std::string_view target, double timeout = kDefaultTimeout);

    /// Of several objects that fit, the first that a touch can reach.
    void tap(std::string_view target) { tap(reach(target)); }
    void tap(Vec2 point);
    void press(std::string_view target) { press(reach(target)); }
    void press(Vec2 point);
    /// Moves the pointer there over several frames.
    void moveTo(Vec2 point);
    void release();
    /// Comes to rest before it lets go, so nothing is flung.
    void drag(Vec2 from, Vec2 to);
    void drag(std::string_view target, Vec2 distance);
    /// Into the field that has the keyboard.
    void type(std::string text);
    void key(Key key);

    /// Shows a template under "anchor_main", with no controller involved.
    SceneObject& open(std::string_view templateName);
    /// Starts a fight (see SampleFights.h), and runs until its first wave has opened.
    void fight(FightPlan plan);

    bool sees(std::string_view target) const { return count(target) > 0; }
    int count(std::string_view target) const;
    bool canTap(std::string_view target) const;
    /// The first visible object that fits.
    SceneObject& find(std::string_view target) const;
    /// The point at which a touch reaches the target.
    Vec2 reach(std::string_view target);
    /// Of the first label at or below the target, without markup.
    std::string text(std::string_view target) const;
    /// Of all labels at or below everything that fits.
    std::vector<std::string> texts(std::string_view target) const;
    /// Of the whole scene when there is no target.
    std::string tree(std::string_view target = {}) const;

    /// Draws the frame off screen, as the window of a played client would show it.
    void draw();
    /// Draws the frame as it looks once its pictures are painted.
    Pixels capture();
    void shot(const std::filesystem::path& file);

    /// For how long, in real time, one piece of `PendingWork` may hold the clock. A reply that the local server holds
    /// back does not.
    std::chrono::duration<double> patience = std::chrono::seconds(20);

private:
    bool runUntil(const std::function<bool()>& condition, double timeout);
    /// Draws a frame that nobody sees, so that what it starts to paint is ready for the next one.
    void settlePictures();
    /// Until every request and worker has finished, but for the replies that the server holds back; warns of work that
    /// outlasted the patience.
    void awaitWork();
    void awaitWorkOrTire();
    void send(Input::Event event);
    Window& window();
    void keepTheChapterLineUp();

    std::shared_ptr<ManualClock> clock_;
    /// The work under way that had outlasted the patience, when last counted.
    int overdue_ = 0;
    std::unique_ptr<LocalServer> server_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Client> client_;
    Progress progress_ = Progress::Newcomer;
};

}  // namespace velmora
