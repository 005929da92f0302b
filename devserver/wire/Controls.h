#pragma once

#include <condition_variable>
#include <list>
#include <map>
#include <random>
#include <set>

#include "game/Dispatcher.h"
#include "wire/Content.h"
#include "wire/KeptSave.h"
#include "wire/PushServer.h"
#include "wire/ShapeFaults.h"

namespace velmora::server {

/// What a test has arranged for the next requests of one action or file.
struct Mishap {
    enum class Kind {
        /// Answered as it is: arranged, it keeps the sweep's fault and a bad line's mishaps from the next such reply.
        None,
        /// The action happens, and the line is cut before the reply.
        Drop,
        /// The action happens, and its reply waits for the test's word.
        Hold,
        /// `text` is sent in place of the reply, and the action does not happen.
        Replace,
        /// Refused with `code` and `text`.
        Refuse,
        /// `text` is a JSON object that joins the side channel.
        AddSys,
        /// The action happens, and its reply waits until the server's clock has moved on by `code` seconds.
        Delay,
        /// The action happens, and a few bytes of its reply are changed on the way, by the random numbers of `code`.
        Corrupt,
        /// The action happens, and its reply stays JSON but gets the shape fault that `text` names, at a place that
        /// `code` draws; another one where the reply has no place for it. With no name, the sweep's next fault.
        Reshape,
    };

    std::string subject;
    Kind kind = Kind::None;
    int times = 1;
    int code = 0;
    std::string text;
};

/// The test driver's remote control, served only with --controls. The caller holds the world's mutex.
class Controls {
public:
    Controls(World& world, Dispatcher& dispatcher, Content& content, PushServer& sockets);

    /// Runs the command that the member "do" names. Throws for one that is wrong.
    Json run(const Json& command);

    /// Notes an action, a file or a socket message, and says what is to befall it. Only a request that is answered
    /// may go wrong by chance.
    Mishap note(const std::string& subject, const Form& fields, bool isAnswered);
    /// Returns once the test has let the held replies go.
    void hold(std::unique_lock<std::mutex>& lock);
    /// Returns once the server's clock has moved on by that many seconds.
    void delay(std::unique_lock<std::mutex>& lock, int seconds);
    /// Changes a few of the bytes, drawn by the seed.
    static std::string corrupt(std::string bytes, int seed);
    /// What the mishap does to a reply's text or a file on its way: a few bytes changed, or a shape fault made.
    std::string spoil(const std::string& subject, std::string text, const Mishap& mishap);
    /// Before the request that may get the sweep's fault is answered, what its sender holds, told with the fault: other
    /// requests of the same moment may rightly have changed it since the test last looked, as an order credited.
    void noteHoldingsBefore(const Post& post, const Mishap& mishap);
    /// The commands about a player concern the one that "uid" names, else the one who posted last.
    void noteSender(const Post& post, const Reply& reply);

private:
    Json runOnPlayer(const std::string& name, const Json& command);
    void arrange(const Json& command);
    void release();
    void misbehave(const Json& command);
    void sweepShapes(const Json& command);
    /// What came of the sweep's faults and which requests came too often since the test last asked.
    Json takeSweepNews();
    /// Notes a request on the server's clock, and one that came more than ten times in one second.
    void countRequest(const std::string& subject, Form fields);
    /// Of the requests that nothing was arranged for, one in so many goes wrong in one of the ways of a bad line.
    Mishap mishapByChance(const std::string& subject);
    /// Replies held back that the clock has not yet set free.
    int waitingReplies() const;

    World& world_;
    Dispatcher& dispatcher_;
    Content& content_;
    PushServer& sockets_;
    std::list<Mishap> mishaps_;
    Json received_ = Json::array();
    std::condition_variable released_;
    int releases_ = 0;
    int latestUid_ = 0;
    /// The share of requests that go wrong by chance, the seed of their dice, and how often each subject came since.
    double misbehaviour_ = 0;
    unsigned misbehaviourSeed_ = 0;
    /// What a bad line does: a few bytes changed, shape faults, or both, besides drops, delays and refusals.
    enum class Spoiling { Bytes, Shapes, All };
    Spoiling spoiling_ = Spoiling::Bytes;
    /// The shape sweep: while it is armed, the next request of an action that has faults left gets the first of them
    /// that its reply has a place for, and disarms it until the test has looked.
    bool isSweeping_ = false, isSweepArmed_ = false;
    unsigned sweepSeed_ = 0;
    std::map<std::string, std::vector<ShapeFault>> faultsLeft_;
    /// How many replies of each action had no place for the faults that it had left.
    std::map<std::string, int> shapeless_;
    /// The save as a test kept it, to be put back.
    KeptSave keptSave_;
    Json sweepNews_ = Json::array();
    /// The sender's documents that hold what he owns, as they were before the request now being answered.
    Json heldBefore_;
    /// Requests by subject in the current second of the server's clock, and those that came too often.
    int countedSecond_ = 0;
    std::map<std::string, int> inThisSecond_;
    Json floods_ = Json::array();
    std::map<std::string, int> noted_;
    /// When each of the delayed replies may go; those held by the test have none.
    std::multiset<int> delayedUntil_;
    int heldReplies_ = 0;
};

}  // namespace velmora::server
