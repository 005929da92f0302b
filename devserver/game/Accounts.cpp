/*
 * Turns passwords and login tokens into account ids, and account ids into records of their
 * characters. A password entry holds a random id and a password hash under the name. Social tokens
 * are looked up by MD5 digest in one document, while other tokens must be JSON with a `uid`.
 */
#include "game/Accounts.h"

#include "core/Crypto.h"
#include "core/Refusal.h"

namespace velmora::server {
namespace {

// Counted in bytes, so a name with accented letters reaches the limit before 64 characters.
constexpr std::size_t kLongestName = 64;

Json& socialLinks(Transaction& transaction) {
    return transaction.document("socialLinks");
}

bool isSocialToken(const std::string& token) {
    return token.starts_with("fb");
}

}  // namespace

void PasswordBook::requireFreeName(const std::string& name) const {
    require(!name.empty() && name.size() <= kLongestName, "That name cannot be used.");
    require(!entries_.contains(name), "That name is taken.");
}

void PasswordBook::add(const std::string& name, const std::string& password) {
    requireFreeName(name);
    require(!password.empty(), "Choose a password.");
    entries_[name] = {{"id", randomToken()}, {"hash", hashPassword(password)}};
}

std::string PasswordBook::accountIdOf(const std::string& name, const std::string& password) const {
    // The name is tested first because `[]` on a missing name would add a null entry.
    require(entries_.contains(name) && matchesPassword(entries_[name].at("hash").get<std::string>(), password),
            "Wrong name or password.");
    return entries_[name].at("id");
}

std::string accountIdOfToken(Transaction& transaction, const std::string& token) {
    // Until it is linked, a social token is its own account id.
    if (isSocialToken(token)) return socialLinks(transaction).value(md5Hex(token), token);
    Json parsed = Json::parse(token, nullptr, false);
    require(parsed.is_object() && parsed["uid"].is_string() && parsed["uid"] != "", "This login is not valid.",
            code::kLoggedOut);
    return parsed["uid"];
}

void linkSocialToken(Transaction& transaction, const std::string& token, const std::string& accountId) {
    require(isSocialToken(token), "This login is not valid.");
    const std::string linked = accountIdOfToken(transaction, token);
    // Linking points the token at another account, so it is refused when the present one has
    // characters that the token would no longer reach.
    require(linked == accountId || accountRecord(transaction, linked).at("uids").empty(),
            "That account already has a character.");
    socialLinks(transaction)[md5Hex(token)] = accountId;
}

Json& accountRecord(Transaction& transaction, const std::string& accountId) {
    return transaction.document("accounts/" + accountId, {{"uids", Json::object()}, {"lastLogin", Json::array()}});
}

}  // namespace velmora::server
