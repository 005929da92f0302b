#pragma once

#include "game/Realm.h"

namespace velmora::server {

/// One player's save as one request sees it. A cheap handle.
class Player {
public:
    Player(Realm realm, int uid) : realm(std::move(realm)), uid(uid) {}

    /// False between the first login and the creation of the main character.
    bool exists() const { return !profile().empty(); }
    /// Makes the profile and lets each feature seed its part. `choices` is what the player picked, such as "sex".
    void create(const std::string& name, Json choices) const;
    /// Lets each feature move a newly created player far into the game.
    void makeVeteran() const;
    /// Lets each feature catch up with the clock. Done for the sender of every action.
    void refresh() const;

    /// A feature's own part of the save, by a name of its choosing.
    Json& document(const std::string& name, Json initial = Json::object()) const;
    Json& list(const std::string& name) const { return document(name, Json::array()); }
    /// Whether this request has taken the document in (`Transaction::holds`), and the document as last written
    /// without taking it in (`Transaction::saved`).
    bool holds(const std::string& name) const { return realm.transaction().holds(keyOf(name)); }
    std::shared_ptr<const Json> saved(const std::string& name) const { return realm.transaction().saved(keyOf(name)); }

    /// The client's profile record. The reply carries any change of it, and of the item stacks, by itself.
    Json& profile() const { return document("user"); }
    /// The client's stack records. An emptied stack stays, with `num` 0, so that its id never changes.
    Json& items() const { return list("items"); }
    const Json& choices() const { return document("choices"); }
    int level() const { return profile().at("level"); }

    /// An id for a new record, unique among all records of all players.
    int newRecordId() const { return realm.transaction().nextNumber("record"); }
    /// To the player's socket, once the request has succeeded. Lost while the player is offline.
    void push(Json message) const { realm.transaction().push({uid, std::move(message)}); }

    /// The members of `sys` that tell the client what this request did to the profile and the item stacks.
    Json changes() const;

    Realm realm;
    int uid;

private:
    std::string keyOf(const std::string& name) const;
};

}  // namespace velmora::server
