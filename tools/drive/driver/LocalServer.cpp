/*
 * Runs a development server as a child process and steers it with JSON commands posted to its
 * `/control` address. A typical method fills in the members of one command and sends it through
 * `Command::send`, which blocks until the answer is there. `start` has to run first, since it
 * learns the ports and sets the server's clock. The object also keeps its own view of the server,
 * such as the time, the replies waiting and the messages heard, and drops or renews it when the
 * server's state moves on.
 */
#include "driver/LocalServer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <thread>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Pattern.h"
#include "platform/engine/Folders.h"
#include "platform/network/WebRequest.h"

namespace velmora {
namespace {

using nlohmann::json;

// JSON strings must be UTF-8, so raw bytes travel as a list of numbers: "A" followed by byte 255
// becomes [65, 255]. Going through `uint8_t` keeps bytes above 127 from turning negative.
json numbersOf(std::string_view bytes) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

// Owns a copy of the name, so it does not depend on the text behind the `string_view` that
// `command` was given.
struct LocalServer::Command {
    int port;
    std::string name;

    json send(json members = json::object()) const {
        // Written last, so a member "do" among the caller's own is overwritten.
        members["do"] = name;
        const auto request = WebRequest::post(fmt::format("http://127.0.0.1:{}/control", port), members.dump());
        // Polls in real time and sets no limit of its own; it relies on the request to end by an
        // answer or an error.
        while (!request->isDone())
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        if (!request->error().empty())
            throw IoError(
                fmt::format("The local server could not {}: {} {}", name, request->error(), request->bytes()));
        return json::parse(request->bytes());
    }
};

LocalServer::LocalServer(Options options) : options_(std::move(options)) {
    start();
}

LocalServer::~LocalServer() {
    stop();
}

// Does nothing while a process is there. A new process has no bad line and has heard no messages,
// so these two go back to 0, while `messagesWritten_` stays because it follows the client's own
// count.
void LocalServer::start() {
    if (process_) return;
    misbehaviour_ = 0;
    messagesHeard_ = 0;
    launch();
    const json settings = json::parse(files::read(settingsFile()));
    port_ = parseInt(Pattern(R"(:(\d+)/)").find(settings.at("cdnRoot").get<std::string>()).value()[1]);
    socketPort_ = settings.at("socketPort");
    // The new process does not know the driver's time, and after a `stop` `time_` still has its
    // value. It is set before the commands below change the save, so that they run at the right
    // time.
    sendTime();
    if (options_.seasoned) command("seasonVeterans").send();
    if (options_.chapterEnd) command("startAtChapterEnd").send();
}

void LocalServer::launch() {
    // Both ports are 0 at the first launch, which leaves the choice open. Later launches pass the
    // numbers that `start` read, so clients find the server where it was.
    std::vector<std::string> words{folders::program() / "velmora-devserver", "--controls"};
    words.insert(words.end(), {"--data", options_.dataFolder, "--port", std::to_string(port_)});
    words.insert(words.end(), {"--socket-port", std::to_string(socketPort_)});
    if (options_.veteran) words.push_back("--veteran");
    if (options_.readingDeadline)
        words.insert(words.end(), {"--reading-deadline", std::to_string(options_.readingDeadline->count())});

    process_.emplace(std::move(words));
}

void LocalServer::stop() {
    process_.reset();
    // The count belonged to the process that has just gone.
    waitingKnown_.reset();
}

// The server hears of whole seconds only. From the start time, three steps of 0.4 send nothing,
// nothing, and then the time one second later. While the server is stopped the time just adds up,
// and `start` sends it.
void LocalServer::advance(double seconds) {
    const int before = time();
    time_ += seconds;
    if (time() != before && process_) sendTime();
}

void LocalServer::sendTime() {
    command("setTime").send({{"time", time()}});
    // A delayed reply may have come due with the new time, so the known count could now be too
    // high.
    waitingKnown_.reset();
}

LocalServer::Command LocalServer::command(std::string_view name) const {
    return {port_, std::string(name)};
}

std::vector<LocalServer::Fields> LocalServer::received(std::string_view subject) {
    std::vector<Fields> found;
    // The server answers with the requests of every subject, and the choice is made here.
    for (const json& entry : command("received").send())
        if (entry.at("subject") == subject) found.push_back(entry.at("fields"));
    return found;
}

std::vector<std::string> LocalServer::takeFaults() {
    // Unlike most queries this may be asked of a stopped server, which has no faults to tell.
    if (!process_) return {};
    return command("takeFaults").send();
}

void LocalServer::refuse(std::string_view subject, int code, std::string_view message, int times) {
    command("arrange").send(
        {{"kind", "refuse"}, {"subject", subject}, {"code", code}, {"text", message}, {"times", times}});
}

void LocalServer::drop(std::string_view subject, int times) {
    command("arrange").send({{"kind", "drop"}, {"subject", subject}, {"times", times}});
}

void LocalServer::hold(std::string_view subject, int times) {
    command("arrange").send({{"kind", "hold"}, {"subject", subject}, {"times", times}});
    // `waitingKnown_` can stay as it is: a newly held reply makes it too low at worst, and
    // `waitingRepliesAtLeast` promises no more than a lower bound.
    mayHoldReplies_ = true;
}

void LocalServer::delay(std::string_view subject, int seconds, int times) {
    // The seconds travel as `code`, the member that `refuse` uses for its error code and `reshape`
    // for its seed.
    command("arrange").send({{"kind", "delay"}, {"subject", subject}, {"code", seconds}, {"times", times}});
    mayHoldReplies_ = true;
}

void LocalServer::corrupt(std::string_view subject, int times) {
    command("arrange").send({{"kind", "corrupt"}, {"subject", subject}, {"times", times}});
}

void LocalServer::reshape(std::string_view subject, std::string_view fault, unsigned seed, int times) {
    command("arrange").send(
        {{"kind", "reshape"}, {"subject", subject}, {"text", fault}, {"code", seed}, {"times", times}});
}

void LocalServer::misbehave(double share, unsigned seed, std::string_view spoiling) {
    command("misbehave").send({{"share", share}, {"seed", seed}, {"kind", spoiling}});
    // A share of 0 does not clear the flag, since replies that were held or delayed earlier may
    // still be waiting.
    mayHoldReplies_ = mayHoldReplies_ || share > 0;
    misbehaviour_ = share;
}

void LocalServer::sweepShapes(unsigned seed) {
    command("sweepShapes").send({{"seed", seed}});
}

void LocalServer::armSweep() {
    command("armSweep").send();
}

void LocalServer::keepSave() {
    command("keepSave").send();
}

void LocalServer::putSaveBack() {
    command("putSaveBack").send();
}

LocalServer::SweepNews LocalServer::takeSweepNews() {
    const json sent = command("sweepNews").send();
    SweepNews news;
    // The kinds of entry are told apart by the member that they have; one with none of the three
    // is a trial.
    for (const json& entry : sent.at("faults")) {
        if (entry.contains("noPlaceFor"))
            news.noPlaceFor[entry.at("subject")] = entry.at("noPlaceFor");
        else if (entry.contains("refused"))
            news.refused.push_back(entry.at("subject"));
        else if (entry.contains("shapeless"))
            news.shapeless.push_back(entry.at("subject"));
        else {
            SweepNews::Trial& trial =
                news.trials.emplace_back(entry.at("subject"), entry.at("fault"), entry.at("place"));
            // `value` returns a copy, and the reference keeps it alive to the end of the block.
            // The default is null, so an entry without a player leaves `heldBy` at 0 and
            // `heldBefore` empty.
            const json& held = entry.value("heldBefore", json());
            if (!held.is_object()) continue;
            trial.heldBy = held.at("uid");
            for (const auto& [name, document] : held.at("documents").items())
                trial.heldBefore[name] = document.dump();
        }
    }
    for (const json& flood : sent.at("floods"))
        news.floods.push_back(flood.at("subject"));
    news.left = sent.at("left").get<std::map<std::string, int>>();
    return news;
}

std::vector<std::string> LocalServer::actions() {
    return command("actions").send();
}

int LocalServer::waitingReplies() {
    // Stores the answer and returns it in one step, so that `waitingRepliesAtLeast` can reuse it
    // without a request.
    return *(waitingKnown_ = command("waiting").send().get<int>());
}

int LocalServer::waitingRepliesAtLeast() {
    return waitingKnown_ ? *waitingKnown_ : waitingReplies();
}

void LocalServer::release() {
    command("release").send();
    // Replies have left, so the old count is no longer a lower bound.
    waitingKnown_.reset();
}

void LocalServer::replace(std::string_view subject, std::string_view text, int times) {
    command("arrange").send({{"kind", "replace"}, {"subject", subject}, {"text", text}, {"times", times}});
}

void LocalServer::addSys(std::string_view action, std::string_view members) {
    command("arrange").send({{"kind", "addSys"}, {"subject", action}, {"text", members}});
}

std::string LocalServer::saved(std::string_view document, std::string_view pointer) {
    // The server sends the whole document and the pointer is applied here. An empty pointer gives
    // all of it, and a missing member of an object comes out as "null".
    return command("saved").send({{"name", document}})[json::json_pointer(std::string(pointer))].dump();
}

std::string LocalServer::savedOf(int uid, std::string_view document) {
    return command("saved").send({{"name", document}, {"uid", uid}}).dump();
}

void LocalServer::patchSave(std::string_view document, std::string_view patch) {
    command("patchSave").send({{"name", document}, {"value", json::parse(patch)}});
}

std::string LocalServer::control(std::string_view name, std::string_view fields) {
    return command(name).send(json::parse(fields)).dump();
}

void LocalServer::grant(std::string_view awards) {
    command("grant").send({{"value", json::parse(awards)}});
}

void LocalServer::push(std::string_view message) {
    command("push").send({{"value", json::parse(message)}});
    awaitPushes();
}

void LocalServer::awaitPushes() {
    // On this machine a message that is in the socket has arrived: the client reads it in its next frame, on every run.
    constexpr auto kPatience = std::chrono::seconds(5);
    // After the patience has run out it returns without an error, just as when the messages were
    // written.
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
         command("unwritten").send().get<int>() > 0 && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void LocalServer::awaitMessages(int writtenInAll) {
    // Nothing new was written since the last call, or there is no server to ask.
    if (writtenInAll == messagesWritten_ || !process_) return;
    // Counted from where each stood: a message that a closing line lost only costs the patience once.
    constexpr auto kPatience = std::chrono::seconds(5);
    // If 5 messages were written and 4 heard at the last call, and 7 are written now, it waits for
    // 4 + 2 = 6. Waiting for 7 would use up the full patience at each later call.
    const int heard = messagesHeard_ + (writtenInAll - messagesWritten_);
    messagesWritten_ = writtenInAll;
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience;;) {
        const json told = command("heard").send();
        messagesHeard_ = told.at("heard");
        // Hearing the messages is not enough: what the server sends because of them must have left
        // it too, or the client might miss it in the next frame.
        if ((messagesHeard_ >= heard && told.at("unwritten") == 0) || std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void LocalServer::patchTable(std::string_view table, std::string_view rows) {
    command("patchTable").send({{"name", table}, {"text", rows}});
}

void LocalServer::setContent(std::string_view name, std::string_view bytes) {
    command("setContent").send({{"name", name}, {"bytes", numbersOf(bytes)}});
}

void LocalServer::serve(std::string_view name, std::string_view bytes) {
    command("serve").send({{"name", name}, {"bytes", numbersOf(bytes)}});
}

std::string LocalServer::frame(std::string_view payload) {
    // The reverse of `numbersOf`: the list of numbers becomes a string of raw bytes, which may
    // contain zeros, so its length counts and not a terminator.
    const std::vector<std::uint8_t> numbers = command("frame").send({{"text", payload}});
    return {numbers.begin(), numbers.end()};
}

void LocalServer::sendBytes(std::string_view bytes) {
    command("sendBytes").send({{"bytes", numbersOf(bytes)}});
}

void LocalServer::disconnectSockets() {
    command("disconnect").send();
}

}  // namespace velmora
