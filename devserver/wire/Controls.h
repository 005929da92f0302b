#pragma once

#include <condition_variable>
#include <list>

#include "game/Dispatcher.h"
#include "wire/Content.h"
#include "wire/PushServer.h"

namespace velmora::server {

/// What a test has arranged for the next requests of one action or file.
struct Mishap {
    enum class Kind {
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

    /// Notes an action, a file or a socket message, and says what is to befall it.
    Mishap note(const std::string& subject, const Form& fields);
    /// Returns once the test has let the held replies go.
    void hold(std::unique_lock<std::mutex>& lock);
    /// The commands about a player concern the one who posted last.
    void noteSender(const Post& post, const Reply& reply);

private:
    Json runOnPlayer(const std::string& name, const Json& command);
    void arrange(const Json& command);
    void release();

    World& world_;
    Dispatcher& dispatcher_;
    Content& content_;
    PushServer& sockets_;
    std::list<Mishap> mishaps_;
    Json received_ = Json::array();
    std::condition_variable released_;
    int releases_ = 0;
    int latestUid_ = 0;
};

}  // namespace velmora::server
