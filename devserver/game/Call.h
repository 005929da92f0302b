#pragma once

#include "core/Refusal.h"
#include "game/Player.h"

namespace velmora::server {

/// The fields of a post. Of a repeated field, the first.
using Form = std::map<std::string, std::string>;

/// One posted action: what the client sent, who sent it, and the parts of the reply beside `data`.
class Call {
public:
    /// `realmId` is empty on the account server, and `cookie` before the login.
    Call(Transaction& transaction, const Form& form, std::string realmId, std::string cookie);

    bool has(const std::string& field) const { return form_.contains(field); }
    /// A missing or malformed field ends the action as a fault.
    const std::string& text(const std::string& field) const;
    std::string text(const std::string& field, const std::string& fallback) const {
        return has(field) ? text(field) : fallback;
    }
    int integer(const std::string& field) const;
    int integer(const std::string& field, int fallback) const { return has(field) ? integer(field) : fallback; }
    /// An integer from 1 to `most`: how many of something.
    int count(const std::string& field, int most = 9999) const;
    std::vector<int> integers(const std::string& field, std::string_view separator = ",") const;

    Realm realm() const;
    bool isLoggedIn() const;
    /// The sender. Refuses with the code that sends the client back to the login when there is none.
    Player player() const;

    /// The player's language; before they have one, the one the client says it shows, else the device's.
    std::string language() const;
    /// A text of the server's own, such as a sample letter or the name of a guild that the realm starts with, in
    /// that language. What the server has no translation of, such as anything a player wrote, stays as it is.
    std::string inLanguage(const std::string& english) const;

    /// From the next request on, the client is this player.
    void logIn(const Player& player);
    void logOut();
    /// Set by `logIn`.
    const std::string& newCookie() const { return newCookie_; }

    Transaction& transaction;
    int code = code::kSuccess;
    std::string message;
    /// What the reply's side channel carries beyond the profile and the item stacks.
    Json sys = Json::object();
    /// The client lowers the item stacks by itself for this action, so the side channel leaves them out.
    bool itemsCountedByClient = false;
    /// When set, this JSON text is sent as `data`: for the few replies in which the order of members counts.
    std::optional<std::string> dataText;

private:
    Json& session(const std::string& cookie) const;

    const Form& form_;
    std::string realmId_;
    std::string cookie_;
    std::string newCookie_;
};

}  // namespace velmora::server
