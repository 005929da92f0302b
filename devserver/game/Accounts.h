#pragma once

#include "core/Transaction.h"

namespace velmora::server {

/// Names with passwords. Each stands for an account id that cannot be guessed.
class PasswordBook {
public:
    /// The account server and each game server keep a book of their own.
    explicit PasswordBook(Json& entries) : entries_(entries) {}

    /// All three refuse with a message for the player.
    void requireFreeName(const std::string& name) const;
    void add(const std::string& name, const std::string& password);
    std::string accountIdOf(const std::string& name, const std::string& password) const;

private:
    Json& entries_;
};

/// The account that a login token names. Refuses a token of no known form.
std::string accountIdOfToken(Transaction& transaction, const std::string& token);
/// From now on that social token names this account.
void linkSocialToken(Transaction& transaction, const std::string& token, const std::string& accountId);

/// {"uids": the account's player by server id, "lastLogin": server ids, the latest first}
Json& accountRecord(Transaction& transaction, const std::string& accountId);

}  // namespace velmora::server
