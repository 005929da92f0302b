// Logging in to a game server by token, by name and password or by device, logging out, and the names and passwords of
// players.

#include "game/Accounts.h"
#include "game/Feature.h"
#include "handlers/ChapterEnd.h"
#include "handlers/Purchases.h"

namespace velmora::server {
namespace {

PasswordBook passwords(Call& call) {
    return PasswordBook(call.realm().document("passwords"));
}

Player playerOf(Json& account, const Realm& realm) {
    Json& uid = account["uids"][realm.id()];
    if (uid.is_null()) uid = realm.reservePlayer().uid;
    return {realm, uid};
}

void noteLastLogin(Json& account, const Realm& realm) {
    std::vector<std::string> played = account["lastLogin"];
    std::erase(played, realm.id());
    played.insert(played.begin(), realm.id());
    account["lastLogin"] = played;
}

/// Whose player each is, for the tests' control below.
Json& accountsOfPlayers(const Realm& realm) {
    return realm.document("accountsOfPlayers");
}

Json enter(Call& call, const std::string& accountId) {
    const Realm realm = call.realm();
    Json& account = accountRecord(call.transaction, accountId);
    const Player player = playerOf(account, realm);
    accountsOfPlayers(realm)[std::to_string(player.uid)] = accountId;
    realm.seedOnce();
    noteLastLogin(account, realm);
    if (!player.exists() && call.transaction.world.veterans) {
        player.create("Roderic", {{"sex", 1}});
        player.makeVeteran();
    } else if (!player.exists() && call.transaction.world.chapterEnders) {
        player.create("Elowen", {{"sex", 2}});
        bringToChapterEnd(player);
    }

    if (player.exists()) {
        player.profile()["lastLogin"] = realm.now();
        payMonthCardDay(player);
    } else {
        call.code = code::kNewPlayer;
    }
    call.logIn(player);
    return {{"uid", player.uid}};
}

Json loginWithToken(Call& call) {
    return enter(call, accountIdOfToken(call.transaction, call.text("sid")));
}

Json loginWithPassword(Call& call) {
    return enter(call, passwords(call).accountIdOf(call.text("userName"), call.text("passWord")));
}

Json loginWithDevice(Call& call) {
    return enter(call, call.text("imei"));
}

Json logout(Call& call) {
    call.logOut();
    return {};
}

Json checkUserName(Call& call) {
    passwords(call).requireFreeName(call.text("userName"));
    return {};
}

Json registerUser(Call& call) {
    passwords(call).add(call.text("userName"), call.text("passWord"));
    call.message = "Your account has been created.";
    return {};
}

/// The tests' control: the account of the player who posted last comes back to this server as one who never played
/// on it, so that its next login makes a new character, after the opening, where there are no veterans. The player
/// stays, without an account.
void startAfresh(const Player& player) {
    const Json& accounts = accountsOfPlayers(player.realm);
    const std::string uid = std::to_string(player.uid);
    require(accounts.contains(uid), "That player has not logged in.");
    accountRecord(player.realm.transaction(), accounts.at(uid))["uids"].erase(player.realm.id());
}

const Registration registration({
    .name = "login",
    .openActions = {{"Login.loginWithSid", loginWithToken},
                    {"Login.loginWithUsernameAndPassword", loginWithPassword},
                    {"Login.login", loginWithDevice},
                    {"Login.logout", logout},
                    {"UserPass.checkUserName", checkUserName},
                    {"UserPass.regUser", registerUser}},
    .controls = {{"startAfresh", startAfresh}},
});

}  // namespace
}  // namespace velmora::server
