#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/ChildProcess.h"

namespace velmora {

/// A `velmora-devserver` of one's own on free ports, with its remote control. Its clock moves only when told to.
/// A subject is an action ("User.getUser"), a content file ("bundleInfo") or a socket message's id ("100001").
/// JSON is passed as text. Whatever the server refuses to do throws `IoError`.
class LocalServer {
public:
    using Fields = std::map<std::string, std::string>;

    struct Options {
        std::filesystem::path dataFolder;
        bool veteran = false;
        /// A veteran further still: at the level that opens the inheritance, and in the week of gifts that a hero
        /// evolved a moment ago brings.
        bool seasoned = false;
        /// A new player who has just two fights of the campaign's first chapter left, not a veteran.
        bool chapterEnd = false;
        /// How long a request may take to arrive whole before it gets status 408; the server's own when none.
        std::optional<std::chrono::milliseconds> readingDeadline;
    };

    /// Wednesday 3 January 2024, noon.
    static constexpr int kStartTime = 1'704'283'200;

    /// Starts it.
    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Kills it. `start` brings it back on the same ports, with its save but nothing else that was arranged.
    void stop();
    void start();

    /// What a client is to be given as --settings.
    std::filesystem::path settingsFile() const { return options_.dataFolder / "settings.json"; }

    /// Unix seconds.
    int time() const { return int(time_); }
    void advance(double seconds);

    /// The fields of each time that the subject arrived, oldest first.
    std::vector<Fields> received(std::string_view subject);
    /// Takes the list of what went wrong inside: unknown actions, missing fields and rows.
    std::vector<std::string> takeFaults();

    /// The next action of that name is refused and does not happen. A file is not found.
    void refuse(std::string_view subject, int code, std::string_view message, int times = 1);
    /// It happens, but the line is cut before the reply.
    void drop(std::string_view subject, int times = 1);
    /// It happens, but the reply waits for `release`. The driver goes on meanwhile.
    void hold(std::string_view subject, int times = 1);
    void release();
    /// It happens, and the reply comes once the clock has moved on by whole seconds.
    void delay(std::string_view subject, int seconds, int times = 1);
    /// It happens, and a few bytes of the reply are changed.
    void corrupt(std::string_view subject, int times = 1);
    /// It happens, and the reply stays JSON but gets that shape fault ("null-element", "long-list" ...), at a place
    /// drawn by the seed; if the reply has no place for it, the next fault that it has a place for.
    void reshape(std::string_view subject, std::string_view fault, unsigned seed = 0, int times = 1);
    /// What a bad line does to the replies that it spoils: `bytes` changes a few of them, `shape` makes shape faults,
    /// and `all` does either.
    static constexpr std::string_view kSpoilings[] = {"bytes", "shape", "all"};
    /// From now on, of the replies that nothing is arranged for, this share is dropped, delayed by up to 10 s,
    /// corrupted or refused as busy, in equal parts, by random numbers of their own; with `shape`, each gets a shape
    /// fault instead, and with `all` that is a fifth way.
    void misbehave(double share, unsigned seed, std::string_view spoiling = "bytes");

    /// What the sweep of shape faults has done since it was last asked.
    struct SweepNews {
        struct Trial {
            std::string action, fault, place;
            /// The player who sent the spoilt request, and his documents that hold what he owns ("user", "items"), as
            /// the server kept them before it answered; none when he had not logged in.
            int heldBy = 0;
            std::map<std::string, std::string> heldBefore;
        };
        /// At most one, since each disarms the sweep.
        std::vector<Trial> trials;
        /// The actions whose replies had no place for the faults that they had left, with those faults.
        std::map<std::string, std::vector<std::string>> noPlaceFor;
        /// The actions that came more than ten times within one second of the server's clock.
        std::vector<std::string> floods;
        /// The actions with faults left that were refused while the sweep was armed, as an award already taken is.
        std::vector<std::string> refused;
        /// The actions with faults left whose replies came through with no place for any of them, too seldom yet for
        /// the faults to be given up.
        std::vector<std::string> shapeless;
        /// How many faults each action that came while the sweep was armed has left.
        std::map<std::string, int> left;
    };
    /// From now on, while it is armed, the next request of an action that has shape faults left gets the first of them
    /// that its reply has a place for, and disarms it. Every action starts with all of them.
    void sweepShapes(unsigned seed);
    void armSweep();
    SweepNews takeSweepNews();
    /// Keeps the whole save as it is now, in place of any copy kept before; `putSaveBack` puts that copy in its place,
    /// so that what has been taken, bought or done once since can be done again. The client learns of it when it asks.
    void keepSave();
    void putSaveBack();
    /// Every action that the server serves.
    std::vector<std::string> actions();
    /// Whether a reply may be waiting on the server's side, by `hold`, `delay` or `misbehave`.
    bool mayHoldReplies() const { return mayHoldReplies_; }
    /// The share of replies that go wrong by chance, as `misbehave` set it last.
    double misbehaviour() const { return misbehaviour_; }
    /// How many replies are held or delayed and not yet due.
    int waitingReplies();
    /// The same as the server told it last, without asking, unless its clock has moved or replies were let go since:
    /// until then more may have been held, but none has left. It asks when it does not know.
    int waitingRepliesAtLeast();
    /// It does not happen, and this text is the reply.
    void replace(std::string_view subject, std::string_view text, int times = 1);
    /// Its next reply has these members in `sys` too.
    void addSys(std::string_view action, std::string_view members);

    /// These four concern the player who posted last. `saved("user", "/coin")` gives JSON text.
    std::string saved(std::string_view document, std::string_view pointer = "");
    /// Of the player with that uid.
    std::string savedOf(int uid, std::string_view document);
    /// Objects are merged and lists replaced. The client learns of it only when it asks.
    void patchSave(std::string_view document, std::string_view patch);
    /// `grant(R"([{"type": 0, "id": 62, "count": 5}])")`
    void grant(std::string_view awards);
    /// Returns once the message is in the client's socket, if it has one, so that the client takes it in the next
    /// frame.
    void push(std::string_view message);

    /// Runs a control by name with these fields: one that a feature offers (`gatherGuild`) or one of those above
    /// (`control("patchTable", R"({"name": "config_item", "text": "{}"})")`).
    /// It gives what the control answers, as JSON text.
    std::string control(std::string_view name, std::string_view fields = "{}");
    /// `patchTable("config_item", R"({"62": {"rank": 3}})")`
    void patchTable(std::string_view table, std::string_view rows);
    /// Adds or replaces a file named as below devserver/data/content; bundles and the manifest follow.
    void setContent(std::string_view name, std::string_view bytes);
    /// Serves exactly these bytes as that content file.
    void serve(std::string_view name, std::string_view bytes);

    /// The bytes of a socket frame with this payload, to split or join for `sendBytes`.
    std::string frame(std::string_view payload);
    void sendBytes(std::string_view bytes);
    void disconnectSockets();
    /// Returns once the server has heard the messages that the client wrote into its socket since it was last asked,
    /// however many it wrote in all, and what they made it send is in the client's socket, or after a few seconds of
    /// real time; so that the client takes the answer in the next frame, however busy the machine.
    void awaitMessages(int writtenInAll);

private:
    struct Command;

    void launch();
    void sendTime();
    /// Until the socket messages sent are written, or for a few seconds of real time.
    void awaitPushes();
    Command command(std::string_view name) const;

    Options options_;
    std::optional<ChildProcess> process_;
    int port_ = 0;
    int socketPort_ = 0;
    double time_ = kStartTime;
    bool mayHoldReplies_ = false;
    double misbehaviour_ = 0;
    std::optional<int> waitingKnown_;
    /// The client's messages, as it counted them, and the server's, when it was last asked.
    int messagesWritten_ = 0, messagesHeard_ = 0;
};

}  // namespace velmora
