#pragma once

#include "core/Transaction.h"

namespace velmora::server {

class Player;

/// Seconds east of UTC. The game's days begin at midnight in this zone.
inline constexpr int kTimeZone = 0;
inline constexpr int kSecondsPerDay = 24 * 60 * 60;

/// One game server as one request sees it: its players and what they share. A cheap handle.
class Realm {
public:
    Realm(Transaction& transaction, std::string id) : transaction_(&transaction), id_(std::move(id)) {}
    /// The one that a player plays on. Throws for a uid that was never given out.
    static Realm of(Transaction& transaction, int uid);

    const std::string& id() const { return id_; }
    Transaction& transaction() const { return *transaction_; }

    /// State that all its players share, such as the ranking.
    Json& document(const std::string& name, Json initial = Json::object()) const;

    /// Refuses unless such a player has been created here.
    Player player(int uid) const;
    std::vector<Player> players() const;
    /// A fresh uid, whose player is yet to be created.
    Player reservePlayer() const;
    /// Lets each feature fill the realm, the first time that anybody logs in.
    void seedOnce() const;

    const Table& table(const std::string& name) const { return transaction_->world.tables[name]; }
    /// The text of a row of `config_base`.
    std::string constant(const std::string& id) const { return transaction_->world.tables.constant(id); }

    /// Unix seconds.
    int now() const { return transaction_->now; }
    /// Days since 1970.
    int today() const { return (now() + kTimeZone) / kSecondsPerDay; }
    /// From `lowest` to `highest`, both possible.
    int random(int lowest, int highest) const;
    /// Takes one of the choices out, by chance.
    int draw(std::vector<int>& choices) const;

    /// To the socket of every player here.
    void broadcast(const Json& message) const;

private:
    Transaction* transaction_;
    std::string id_;
};

/// The socket message by which the server tells a player something; `sender` is the negative code of its kind.
Json serverPush(int sender, const std::string& content = "");

}  // namespace velmora::server
