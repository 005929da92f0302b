/*
 * Turns a line of text into calls on the driver. The first word is looked up in a table, and the
 * handler found there receives a call object that carries the driver, the words not yet taken and
 * the output to print. Handlers consume their arguments from left to right, so the order in which
 * they take them is the syntax of the command. What they leave untaken is reported as an error
 * once they have run, and failures travel as exceptions, in which case no output is returned.
 */
#include "driver/Commands.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightPreferences.h"
#include "driver/Driver.h"
#include "driver/Ledger.h"
#include "driver/RandomPlay.h"
#include "driver/SampleFights.h"
#include "driver/SceneQuery.h"
#include "driver/ShapeSweep.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/host/Store.h"

namespace velmora {
namespace {

/// What follows a command's name, taken from left to right.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(text::trim(line)) {}

    bool empty() const { return rest_.empty(); }
    // Leaves nothing behind, so a command that ends with this cannot fail for leftover words.
    std::string rest() { return std::exchange(rest_, {}); }

    /// The rest, without the quotes that may enclose it.
    std::string text() {
        std::string line = rest();
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
        return line;
    }

    /// Up to the next blank outside quotes.
    std::string word() {
        // Quotes only keep blanks together and stay in the result: from "Start game" 5, the first
        // word is "Start game" with its quotes, and 5 remains. A quote that is not closed takes
        // everything to the end of the line.
        if (empty()) throw DriveError("an argument is missing");
        std::size_t end = 0;
        for (bool isQuoted = false; end < rest_.size() && (isQuoted || rest_[end] != ' '); ++end)
            isQuoted ^= rest_[end] == '"';
        const std::string line = std::exchange(rest_, text::trim(rest_.substr(end)));
        return line.substr(0, end);
    }

    double number() { return parseDouble(word()); }
    double timeout() { return empty() ? Driver::kDefaultTimeout : number(); }

    // Looks ahead without taking anything. Both words must be numbers: 10 20 is a point, while 10
    // btn_ok is a target named 10 with a word after it.
    bool startsWithPoint() const {
        const auto words = text::withoutEmpty(text::split(rest_, ' '));
        return words.size() >= 2 && tryParseFloat(words[0]) && tryParseFloat(words[1]);
    }
    // Braces evaluate their elements from left to right, which is what makes the first word x and
    // the second y.
    Vec2 point() { return Vec2{parseFloat(word()), parseFloat(word())}; }

private:
    std::string rest_;
};

struct Call {
    Driver& driver;
    Arguments arguments;
    std::string output;

    // A target is waited for until a touch can reach it, for up to the driver's touch timeout, and
    // throws after that.
    Vec2 touchPoint() { return arguments.startsWithPoint() ? arguments.point() : driver.reach(arguments.word()); }
    // A target must be on the screen already, for this does not wait, and it may be covered by
    // something else.
    Vec2 anyPoint() {
        return arguments.startsWithPoint() ? arguments.point() : sceneQuery::aimPoint(driver.find(arguments.word()));
    }
};

Key keyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"escape", Key::Escape}, {"enter", Key::Enter}, {"tab", Key::Tab},     {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},
        {"down", Key::Down},     {"home", Key::Home},   {"end", Key::End}};
    for (const auto& [known, key] : kKeys)
        if (text::equalsIgnoreCase(known, name)) return key;
    throw DriveError(fmt::format("there is no key {}", name));
}

void drag(Call& call) {
    const Vec2 from = call.touchPoint();
    // The peek works on a copy, so that a second place is still whole when the word is not "by".
    // With it, drag 100 200 by 0 50 ends at 100 250.
    const bool isRelative = !call.arguments.empty() && Arguments(call.arguments).word() == "by";
    if (isRelative) call.arguments.word();
    call.driver.drag(from, isRelative ? from + call.arguments.point() : call.anyPoint());
}

/// So many seconds, or up to a moment of the server's clock: nothing passes once that has come.
void skip(Call& call) {
    const std::string first = call.arguments.word();
    if (first != "to") return call.driver.skip(parseDouble(first));
    // At 97.5 on the server's clock, "skip to 100" passes 2.5 seconds. A moment already reached
    // must not go to the driver, which throws on negative time.
    const double moment = call.arguments.number(), now = call.driver.server().time();
    if (moment > now) call.driver.skip(moment - now);
}

void until(Call& call) {
    // Taken in a statement of its own, because the order in which the arguments of a call are
    // evaluated is not fixed, and the timeout has to come second.
    const std::string target = call.arguments.word();
    call.driver.until(target, call.arguments.timeout());
}

void gone(Call& call) {
    const std::string target = call.arguments.word();
    call.driver.untilGone(target, call.arguments.timeout());
}

/// Taps the target whenever it can be tapped, as a player taps through a story's lines, until the other one shows.
void tapsUntil(Call& call) {
    constexpr double kBetweenTaps = 0.5;
    const std::string tapped = call.arguments.word();
    if (call.arguments.word() != "until") throw DriveError("taps wants TARGET until TARGET");
    const std::string goal = call.arguments.word();
    const double timeout = call.arguments.timeout();
    // Only the waits count towards the timeout, not the frames that a tap itself takes. The goal
    // is looked for before the time is checked, so with a timeout of 1 it is sought at 0, 0.5 and
    // 1 before this gives up.
    for (double waited = 0; !call.driver.sees(goal); waited += kBetweenTaps) {
        if (waited >= timeout) throw DriveError(fmt::format("{} did not appear within {} s", goal, timeout));
        if (call.driver.canTap(tapped)) call.driver.tap(tapped);
        call.driver.wait(kBetweenTaps);
    }
}

void refuse(Call& call) {
    const std::string action = call.arguments.word();
    const int code = parseInt(call.arguments.word());
    // The message is the rest of the line, blanks included, and loses the quotes around it.
    call.driver.server().refuse(action, code, call.arguments.text());
}

void fight(Call& call) {
    const std::string left = call.arguments.word();
    const std::string right = call.arguments.word();
    // Optional arguments go by position, so a seed can only be given after a kind.
    const std::string kind = call.arguments.empty() ? "Main" : call.arguments.word();
    const auto type = enumNamed<FightType>(kind);
    if (!type) throw DriveError(fmt::format("there is no kind of fight {}", kind));
    FightPlan plan = sampleFight(left, right, *type);
    plan.dropItems = 3;
    if (!call.arguments.empty()) plan.seed = parseInt(call.arguments.word());
    call.driver.fight(std::move(plan));
}

/// The fight under way fights itself to its end, as a player who turns its automatic play on and waits: until its
/// battle is over and its result shows, or it has closed.
void fightItOut(Call& call) {
    constexpr double kLongestFight = 300, kStep = 1;
    const double longest = call.arguments.empty() ? kLongestFight : call.arguments.number();
    FightController& fights = FightController::instance();
    if (!fights.isFighting()) throw DriveError("no fight is under way");
    // The battle may not have opened yet when this is called. Without this flag, the first pass
    // would take that for a battle already over.
    bool hasBegun = false;
    for (double fought = 0; fights.isFighting(); fought += kStep) {
        const bool isBattling = fights.fsvl && fights.fsvl->isFighting();
        if (hasBegun && !isBattling) return;
        hasBegun |= isBattling;
        // Checked after the end of the battle, so a fight that finishes during its last permitted
        // second still succeeds.
        if (fought >= longest) throw DriveError(fmt::format("the fight went on for {:.0f} s", longest));
        // Tried again on each pass until the preference is on, since the button may be out of
        // reach at first; after that it is left alone.
        if (!fightPreference::kAutoUseSkill.isOn() && call.driver.canTap("btn_autoFight"))
            call.driver.tap("btn_autoFight");
        call.driver.wait(kStep);
    }
}

void playAtRandom(Call& call) {
    const int actions = parseInt(call.arguments.word());
    // A fixed default seed rather than a random one, so that a plain run draws the same numbers
    // each time.
    const auto seed = std::uint32_t(call.arguments.empty() ? 1 : parseInt(call.arguments.word()));
    RandomPlayer player(call.driver, seed);
    player.stopsAtFault = !call.driver.server().mayHoldReplies();
    // On a bad line the store misbehaves too.
    if (call.driver.server().misbehaviour() > 0) player.makeStoreMisbehave(seed);
    player.play(actions);
    call.output = player.summary();
}

void misbehave(Call& call) {
    const double share = call.arguments.number();
    const auto seed = unsigned(call.arguments.empty() ? 1 : parseInt(call.arguments.word()));
    const std::string spoiling = call.arguments.empty() ? "bytes" : call.arguments.word();
    // Checked before the server is touched, so a mistyped word changes nothing.
    if (std::ranges::find(LocalServer::kSpoilings, spoiling) == std::end(LocalServer::kSpoilings))
        throw DriveError(fmt::format("a bad line spoils bytes, shape or all, not \"{}\"", spoiling));
    call.driver.server().misbehave(share, seed, spoiling);
}

void sweepShapes(Call& call) {
    const int actions = parseInt(call.arguments.word());
    const auto seed = std::uint32_t(call.arguments.empty() ? 1 : parseInt(call.arguments.word()));
    // By position again: sweep 50 7 plays 50 actions with seed 7 and the default number of logins,
    // and an action to narrow the sweep to needs all three numbers before it.
    const int logins = call.arguments.empty() ? ShapeSweep::kLoginsAtOnce : parseInt(call.arguments.word());
    ShapeSweep sweep(call.driver, seed);
    if (!call.arguments.empty()) sweep.waysOnlyTo = call.arguments.word();
    sweep.play(actions, logins);
    call.output = sweep.summary();
    // Finds make the command fail. The summary goes into the exception, because output set on the
    // call is lost when a handler throws.
    if (!sweep.finds().empty()) throw DriveError(call.output);
}

/// How the local store answers the next purchases.
void store(Call& call) {
    static const std::map<std::string, LocalStore::Outcome, std::less<>> outcomes{
        {"pays", LocalStore::Outcome::Pays},
        {"fails", LocalStore::Outcome::Fails},
        {"cancels", LocalStore::Outcome::Cancels},
        {"pays-twice", LocalStore::Outcome::PaysTwice},
        {"fails-to-start", LocalStore::Outcome::FailsToInitialise}};
    const std::string word = call.arguments.word();
    const auto found = outcomes.find(word);
    if (found == outcomes.end()) throw DriveError(fmt::format("The store cannot do \"{}\"", word));
    LocalStore::instance().outcome = found->second;
}

/// One of the local server's controls, with its fields; what it answers is printed.
void serverControl(Call& call) {
    // Declarators are initialised in order, so the name is taken before the rest. Without fields
    // the server gets an empty JSON object, and an answer of "null" prints nothing.
    const std::string name = call.arguments.word(), fields = call.arguments.rest();
    if (const std::string answer = call.driver.server().control(name, fields.empty() ? "{}" : fields); answer != "null")
        call.output = answer + '\n';
}

// The argument text serves the help alone. What a command accepts is decided by what its handler
// takes, so the two have to be changed together.
struct Command {
    std::string_view name, arguments;
    void (*run)(Call&);
};

// Names are matched exactly, case included, and the help lists them in this order.
constexpr Command kCommands[] = {
    {"login", "", [](Call& c) { c.driver.logIn(); }},
    {"tap", "PLACE", [](Call& c) { c.driver.tap(c.touchPoint()); }},
    {"press", "PLACE", [](Call& c) { c.driver.press(c.touchPoint()); }},
    {"move", "PLACE", [](Call& c) { c.driver.moveTo(c.anyPoint()); }},
    {"release", "", [](Call& c) { c.driver.release(); }},
    {"drag", "PLACE PLACE | PLACE by DX DY", drag},
    {"type", "TEXT", [](Call& c) { c.driver.type(c.arguments.rest()); }},
    {"key", "NAME", [](Call& c) { c.driver.key(keyNamed(c.arguments.word())); }},
    {"wait", "SECONDS", [](Call& c) { c.driver.wait(c.arguments.number()); }},
    {"skip", "SECONDS | to TIME", skip},
    {"until", "TARGET [SECONDS]", until},
    {"gone", "TARGET [SECONDS]", gone},
    {"taps", "TARGET until TARGET [SECONDS]", tapsUntil},
    {"open", "TEMPLATE", [](Call& c) { c.driver.open(c.arguments.word()); }},
    {"fight", "LEFT RIGHT [KIND [SEED]]", fight},
    {"autofight", "[SECONDS]", fightItOut},
    {"text", "TARGET", [](Call& c) { c.output = c.driver.text(c.arguments.word()) + '\n'; }},
    {"tree", "[TARGET]", [](Call& c) { c.output = c.driver.tree(c.arguments.rest()); }},
    {"grant", "JSON", [](Call& c) { c.driver.server().grant(c.arguments.rest()); }},
    {"push", "JSON", [](Call& c) { c.driver.server().push(c.arguments.rest()); }},
    {"server", "CONTROL [JSON]", serverControl},
    {"refuse", "ACTION CODE MESSAGE", refuse},
    {"misbehave", "SHARE [SEED] [bytes|shape|all]", misbehave},
    {"store", "pays|fails|cancels|pays-twice|fails-to-start", store},
    {"random", "ACTIONS [SEED]", playAtRandom},
    {"sweep", "ACTIONS [SEED [LOGINS [ACTION]]]", sweepShapes},
    {"ledger", "", [](Call& c) { c.output = checkLedger(c.driver); }},
    {"shot", "FILE.png", [](Call& c) { c.driver.shot(c.arguments.rest()); }},
};

}  // namespace

std::string runCommand(Driver& driver, std::string_view line) {
    Call call{driver, Arguments(line)};
    if (call.arguments.empty()) return {};
    const std::string name = call.arguments.word();
    // A comment line ends here, before the lookup and before the check for leftover words, both of
    // which would reject it.
    if (name.starts_with('#')) return {};

    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw DriveError(fmt::format("there is no command {}", name));
    command->run(call);
    // The command has already run by now and its effects stay: "wait 2 3" waits two seconds and
    // then throws over the 3.
    if (!call.arguments.empty()) throw DriveError(fmt::format("\"{}\" is left over", call.arguments.rest()));
    return call.output;
}

std::string commandHelp() {
    std::string help;
    for (const Command& command : kCommands)
        help += fmt::format("  {} {}\n", command.name, command.arguments);
    return help + "A PLACE is a TARGET (a name, a path, or a \"text\") or X Y.\n";
}

}  // namespace velmora
