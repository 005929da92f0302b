#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "driver/LocalServer.h"
#include "driver/RandomPlay.h"

namespace velmora {

class Driver;

/// Answers each action that the local server serves with each shape fault in turn, one fault at a time, wherever random
/// play sends it, and looks after each at what the spoilt reply left behind:
/// - a dead end: a veil that stays, a screen with nothing to tap, or a screen from which no way leads back to the town;
/// - an action asked for more than ten times within a second;
/// - the player's characters, heroes, bag, pieces, runes or currencies shown other than they were just before the
///   spoilt request went and other than the server keeps them.
/// It lists what it finds and plays on, from a fresh login when the player was stuck. It is armed from the login on,
/// and logs in again after each login that a fault spoilt, until the login has had its faults. When the play has not
/// met an action with faults left for a while, it goes where some are sent: to the login's account forms, or by the
/// town's button to the screen that sends them.
class ShapeSweep {
public:
    /// The player need not have logged in: the sweep starts the game afresh at the login.
    ShapeSweep(Driver& driver, std::uint32_t seed);

    /// Logs in, with its faults, at most so many times, and plays so many actions of random play.
    void play(int actions, int logins = kLoginsAtOnce);
    /// The ways it takes lead only to the actions whose names start so, for a look at those alone.
    std::string waysOnlyTo;

    /// How many logins at most a sweep makes at once for the login's faults: at its start, and whenever it comes back
    /// to them.
    static constexpr int kLoginsAtOnce = 40;

    /// Puts the save that the server keeps back once no request is under way, and logs in again; a fault that spoils
    /// that login is tried as one at the login. Throws when the login fails with no fault of the sweep's.
    void putSaveBackAndLogIn();

    /// Lets the game settle after an act: none when its requests and veil end in time, else what went on too long.
    std::optional<std::string> settle();

    /// Goes back to the town as a player would, by the ways back, a box's buttons, the back key and at last any touch,
    /// following a lesson's finger and fighting a fight out; empty when it is back in the town, else what kept it from
    /// it.
    std::string goBackToTheTown();

    /// Takes these steps with the sweep armed, as it takes a way's, and looks after the fault that they met as after
    /// an action: the holdings are held against those after the latest step that met none. False when none met one.
    bool tryOnTheWay(const std::vector<std::function<void()>>& steps);

    /// What went wrong, one line each, with the action, the fault and where it was made.
    const std::vector<std::string>& finds() const { return finds_; }
    /// How many shape faults it has tried.
    int faultsTried() const;
    /// The faults tried by action, the actions that the play did not reach or whose replies had no place for some of
    /// the faults, and the finds, after random play's own summary.
    std::string summary() const;

    /// What a player holds, by name ("stack 12", "hero 1002", "gold"), as the client shows it or the server keeps it.
    using Holdings = std::map<std::string, std::string>;
    static Holdings shownHoldings();
    static Holdings keptHoldings(Driver& driver, int uid);
    /// The same, read from the player's documents by name as the server keeps them.
    static Holdings keptHoldings(const std::function<std::string(std::string_view)>& savedOf);

    /// Where actions are sent from: the screen that the town's buttons open, tapped from the furthest that can be
    /// tapped (a tray or a folded rail opens first), or, with no buttons, the login's account forms. Within that
    /// screen, the lines of the command language that follow lead on to where the actions are sent, the first that
    /// cannot be done ending the way there; the random play that follows sends what is within reach.
    struct WayIn {
        std::vector<std::string_view> actions;
        std::vector<std::string_view> buttons;
        std::vector<std::string_view> then = {};
        /// Taken only where the local server's players start new, not as veterans.
        bool isForNewcomers = false;
    };

private:
    /// After each action: a trial that came is checked, and the sweep armed again.
    bool afterAction();
    /// The login loads the holdings afresh, and a spoilt entry in what it loads is left out until the next one: there
    /// the holdings are not compared.
    void check(const LocalServer::SweepNews::Trial& trial, bool comparesHoldings = true);
    /// What the player holds before the next action, and the account that holds it, unknown at the login.
    void noteHoldings();
    /// On the way to an action, after each step: the player may spend on the way (a stake laid, a box's button), and
    /// a reply that then leaves the holdings as the client last heard is no loss. Once a fault has come, the holdings
    /// stay as they were just before the step that met it, and the faults are kept for `takeTrialsOfTheWay`.
    void noteHoldingsOnTheWay();
    /// The faults that the way met, at most one.
    std::vector<LocalServer::SweepNews::Trial> takeTrialsOfTheWay();
    /// Looks after a fault, at the login or in the play.
    void judge(const LocalServer::SweepNews::Trial& trial, bool comparesHoldings);
    void compareHoldings(const LocalServer::SweepNews::Trial& trial);
    /// A trial that left the player at the login: anything but the veil must be there to touch. The sweep then logs in
    /// again.
    void checkAtTheLogin(const LocalServer::SweepNews::Trial& trial, bool settles = true);
    /// Logs in with the sweep armed, and again after each login that a fault spoilt, up to so many times; it ends
    /// logged in.
    void logInArmed(int logins);
    /// Starts the game again at the login, as a player who closed it, and logs in; false when the login failed.
    bool logInAgain(std::string* failure = nullptr);
    /// Goes where actions with faults left are sent, by the next way that leads to some; false when none does.
    bool goWhereFaultsAreLeft();
    /// After a way that met no fault: what its actions' replies told decides whether the save is put back and the way
    /// taken again.
    void settleTheWay();
    /// The server's news, with the refusals and the replies without a fault that came on the way kept apart.
    LocalServer::SweepNews takeNewsOnTheWay();
    static bool leadsTo(const WayIn& way, const std::string& action);
    /// The way that leads to the action most nearly: the one that names the longest start of its name.
    static std::optional<std::size_t> wayTo(const std::string& action);
    /// An action with faults left that the server refused, as it refuses an award already taken, a ware sold out or
    /// what is spent: the save is put back as it was kept, the player logs in again, and the way to the action is taken
    /// next. False where none of them is to be tried so.
    bool putSaveBackFor(const std::vector<std::string>& refused);
    /// Runs a way's lines of the command language, up to the first that cannot be done; false when one could not.
    bool leadOn(const std::vector<std::string_view>& lines);
    /// A way that stopped, with no fault on its way: what it went through may be done once (a guild founded, a ware
    /// bought), or what it needs spent, and the save is put back for it to be taken again.
    void putSaveBackForTheWay();
    bool hasFaultsLeft(const std::string& action) const;
    void find(const LocalServer::SweepNews::Trial& trial, const std::string& what);
    void noteNews(const LocalServer::SweepNews& news);

    Driver& driver_;
    RandomPlayer player_;
    std::mt19937 dice_;
    Holdings before_;
    std::optional<std::string> accountBefore_;
    /// Whether the sweep is on its way to an action, and the faults met on it so far.
    bool isOnTheWay_ = false;
    std::vector<LocalServer::SweepNews::Trial> trialsOnTheWay_;
    /// The actions refused on the way, those answered there with no place for the faults they have left, and all
    /// those answered there without a fault.
    std::vector<std::string> refusedOnTheWay_, shapelessOnTheWay_, answeredOnTheWay_;
    std::map<std::string, std::vector<std::string>> tried_, noPlaceFor_;
    std::vector<std::string> finds_;
    int logins_ = 0;
    /// The logins that the sweep made armed, and the ways it took to untried actions.
    int armedLogins_ = 0, waysTaken_ = 0;
    /// How many faults each action that came while armed has left; one that never came has them all.
    std::map<std::string, int> left_;
    /// The actions played since the latest trial, and the next way of the round through them all.
    int sinceTrial_ = 0;
    std::size_t nextWay_ = 0;
    /// The latest way taken, when, and whether it is to be taken again.
    std::size_t lastWay_ = 0;
    int wayTakenAt_ = 0;
    std::optional<std::size_t> wayAgain_;
    /// How often in a row the latest way was taken again for faults that went to actions on its way.
    int wayAgainForOthers_ = 0;
    /// Whether the latest way stopped before its last line, and how often the save was put back for each way since it
    /// last led to one of its own actions.
    bool hasWayStopped_ = false;
    /// Whether the latest way ran a control of the local server that may change the player's holdings.
    bool hasWayChangedTheSave_ = false;
    std::map<std::size_t, int> wayPutBacks_;
    /// Whether the town has shown since the latest login: a new player's opening comes before it.
    bool hasSeenTheTown_ = false;
    /// Whether the server keeps the save as it was when the town first showed, and how often it was put back: in all,
    /// and for each action since its latest fault.
    bool hasKeptTheSave_ = false;
    int savesPutBack_ = 0;
    std::map<std::string, int> putBacks_;
};

}  // namespace velmora
