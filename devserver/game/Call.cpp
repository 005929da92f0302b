/*
 * Wraps one posted action: typed access to its fields, the session behind its cookie and the
 * language of its texts. Being logged in means that the cookie's session document is not empty;
 * `logIn` fills one under a fresh cookie and `logOut` empties the current one. Both changes sit in
 * the transaction, so they last only if it is committed.
 */
#include "game/Call.h"

#include "core/Crypto.h"
#include "core/Text.h"
#include "core/World.h"

namespace velmora::server {

// `form` is kept by reference and has to outlive the call.
Call::Call(Transaction& transaction, const Form& form, std::string realmId, std::string cookie)
    : transaction(transaction), form_(form), realmId_(std::move(realmId)), cookie_(std::move(cookie)) {}

const std::string& Call::text(const std::string& field) const {
    if (!has(field)) throw std::invalid_argument("The field " + field + " is missing");
    return form_.at(field);
}

int Call::integer(const std::string& field) const {
    return toInt(text(field));
}

int Call::count(const std::string& field, int most) const {
    const int number = integer(field);
    require(number >= 1 && number <= most, "That amount is not possible.");
    return number;
}

std::vector<int> Call::integers(const std::string& field, std::string_view separator) const {
    return toInts(text(field), separator);
}

Realm Call::realm() const {
    if (realmId_.empty()) throw std::logic_error("This action belongs to a game server");
    return {transaction, realmId_};
}

bool Call::isLoggedIn() const {
    // The realm id is checked first because `session` throws without one.
    return !realmId_.empty() && !session(cookie_).empty();
}

Player Call::player() const {
    require(isLoggedIn(), "Your session has ended. Please log in again.", code::kLoggedOut);
    return {realm(), session(cookie_).at("uid")};
}

std::string Call::language() const {
    // `player()` refuses when nobody is logged in, and refusals are themselves translated through
    // here, hence the test.
    std::string chosen = isLoggedIn() ? player().profile().value("language", "") : "";
    if (chosen.empty()) chosen = has("language") ? text("language") : Messages::ofThisMachine();
    return chosen;
}

std::string Call::inLanguage(const std::string& english) const {
    return transaction.world.messages.translate(english, language());
}

void Call::logIn(const Player& player) {
    // `cookie_` keeps its value, so for the rest of this call `isLoggedIn` and `player` still
    // answer for the old session.
    newCookie_ = randomToken();
    session(newCookie_) = {{"uid", player.uid}};
}

void Call::logOut() {
    session(cookie_).clear();
}

Json& Call::session(const std::string& cookie) const {
    // The save holds digests only, so that reading it logs nobody in.
    return realm().document("sessions/" + md5Hex(cookie));
}

}  // namespace velmora::server
