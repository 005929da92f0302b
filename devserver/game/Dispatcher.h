#pragma once

#include "game/Feature.h"

namespace velmora::server {

struct Post {
    /// Empty for the account server.
    std::string realmId;
    std::string cookie;
    Form form;

    std::string field(const std::string& name) const { return form.contains(name) ? form.at(name) : ""; }
};

struct Reply {
    /// JSON, not yet enciphered.
    std::string text;
    /// Set by a login.
    std::string cookie;
};

/// Runs each post and socket message in a transaction of its own. The caller holds the world's mutex.
class Dispatcher {
public:
    /// Throws when two features claim one action.
    explicit Dispatcher(World& world);

    /// `extraSys` is merged into the side channel.
    Reply answer(const Post& post, const Json& extraSys = Json::object());
    Reply refuse(const Post& post, const Refusal& refusal);
    void receive(int uid, Json message);
    /// The names of the actions that it serves.
    std::vector<std::string> actions() const;

    /// What went wrong that no player could cause: unknown actions, missing fields and rows.
    std::vector<std::string> faults;

private:
    enum class Access { Anybody, Newcomer, Player };
    struct Route {
        Feature::Action action;
        Access access;
    };

    void addRoutes(const Feature::Actions& actions, Access access);
    Reply run(const Post& post, const Json& extraSys);
    Json perform(const std::string& action, Call& call);
    std::string replyText(const Post& post, const Call& call, const Json& data) const;
    void noteFault(const std::string& subject, const std::exception& error);

    World& world_;
    std::map<std::string, Route> routes_;
};

}  // namespace velmora::server
