/*
 * Routes posted actions and socket messages to the handlers that the features register. An action
 * runs in its own transaction: a repeated request gets its stored reply; otherwise the handler
 * runs, the reply text is built, and only then is the transaction committed. An exception drops
 * the transaction, and the reply is built on a fresh one that is not committed. Socket messages
 * are committed in the same way but get no reply.
 */
#include "game/Dispatcher.h"

#include <fmt/format.h>

#include "core/Crypto.h"

namespace velmora::server {
namespace {

/// How many of a session's latest serial numbers keep their reply.
constexpr int kRememberedReplies = 64;
/// The oldest client that the servers still serve. An older one is told to fetch the new version from the store.
constexpr int kOldestClient = 116;

int serialOf(const Post& post) {
    // Nine digits fit an int; text that does not begin with a number gives 0.
    return std::atoi(post.field("request_SID").substr(0, 9).c_str());
}

/// The client sends an action again when its reply is lost; it must happen only once.
Json& rememberedReply(Transaction& transaction, const Post& post) {
    // Serial 70 shares slot 6 with serial 6 and overwrites its reply. That bounds the documents
    // per session, and is why a stored reply also carries its `identityOf`.
    return transaction.document(fmt::format("replies/{}/{}", md5Hex(post.cookie), serialOf(post) % kRememberedReplies));
}

bool isOutdated(const Post& post) {
    const std::string version = post.field("version");
    // `atoi` stops at the first character that is no digit, so "115.9" counts as 115 and is
    // refused. An empty version passes.
    return !version.empty() && std::atoi(version.c_str()) < kOldestClient;
}

std::string identityOf(const Post& post) {
    return fmt::format("{}#{}", post.field("act"), serialOf(post));
}

}  // namespace

Dispatcher::Dispatcher(World& world) : world_(world) {
    for (const Feature* feature : Feature::all()) {
        addRoutes(feature->actions, Access::Player);
        addRoutes(feature->newcomerActions, Access::Newcomer);
        addRoutes(feature->openActions, Access::Anybody);
    }
}

void Dispatcher::addRoutes(const Feature::Actions& actions, Access access) {
    // `emplace` leaves an existing route alone and reports it, so two handlers for one name stop
    // the construction.
    for (const auto& [name, action] : actions)
        if (!routes_.emplace(name, Route{action, access}).second) throw std::logic_error(name + " has two handlers");
}

std::vector<std::string> Dispatcher::actions() const {
    std::vector<std::string> names;
    for (const auto& [name, route] : routes_)
        names.push_back(name);
    return names;
}

Reply Dispatcher::answer(const Post& post, const Json& extraSys) {
    try {
        return run(post, extraSys);
    } catch (const Refusal& refusal) {
        return refuse(post, refusal);
    } catch (const std::exception& error) {
        noteFault(post.field("act"), error);
        // Relies on `noteFault` having run: `faults.back()` is the line it just added.
        return refuse(post, Refusal(faults.back(), code::kFault));
    }
}

Reply Dispatcher::refuse(const Post& post, const Refusal& refusal) {
    Transaction unchanged(world_);
    Call call(unchanged, post.form, post.realmId, post.cookie);
    call.code = refusal.code;
    call.message = refusal.what();
    return {replyText(post, call, nullptr)};
}

Reply Dispatcher::run(const Post& post, const Json& extraSys) {
    require(!isOutdated(post), "This version of the game is no longer served.", code::kClientTooOld);
    Transaction transaction(world_);
    Call call(transaction, post.form, post.realmId, post.cookie);
    // The reference stays valid while the handler takes in further documents, because the
    // transaction keeps them in a map.
    Json& remembered = rememberedReply(transaction, post);
    if (call.isLoggedIn() && remembered.value("to", "") == identityOf(post)) return {remembered.at("text")};

    const Json data = perform(post.field("act"), call);
    // After a login the old cookie's player is no longer the one who reads the reply.
    const bool staysLoggedIn = call.isLoggedIn() && call.newCookie().empty();
    if (staysLoggedIn) call.sys.update(call.player().changes());
    if (call.itemsCountedByClient) call.sys.erase("userItems");
    // Merged last, so `extraSys` wins where both have a member of the same name.
    call.sys.update(extraSys);

    const Reply reply{replyText(post, call, data), call.newCookie()};
    // Set before the commit, so that the reply is saved together with the changes it reports. An
    // action that changed nothing is not remembered and simply runs again.
    if (staysLoggedIn && transaction.hasChanges()) remembered = {{"to", identityOf(post)}, {"text", reply.text}};
    transaction.commit();
    return reply;
}

Json Dispatcher::perform(const std::string& action, Call& call) {
    const auto route = routes_.find(action);
    if (route == routes_.end()) throw std::invalid_argument("The local server does not know this action");
    const auto [handler, access] = route->second;
    // An open action needs no session, and a newcomer's needs a session but no character. Neither
    // gets the refresh or the `afterAction` steps below.
    if (access == Access::Anybody) return handler(call);
    const Player player = call.player();
    if (access == Access::Newcomer) return handler(call);

    require(player.exists(), "Create a character first.", code::kLoggedOut);
    player.refresh();
    const Json data = handler(call);
    // These steps see the handler's changes, and are skipped when it throws.
    for (const Feature* feature : Feature::all())
        if (feature->afterAction) feature->afterAction(call);
    return data;
}

std::string Dispatcher::replyText(const Post& post, const Call& call, const Json& data) const {
    Json reply{{"code", call.code},
               {"message", call.inLanguage(call.message)},
               {"currentTime", call.transaction.now},
               {"timeZone", std::to_string(kTimeZone)},
               {"request_SID", serialOf(post)}};
    if (!call.sys.empty()) reply["sys"] = call.sys;
    if (!data.is_null()) reply["data"] = data;
    std::string text = jsonText(reply);
    // Goes in before the closing brace: {"code":1} with the text [2] becomes
    // {"code":1,"data":[2]}. The handler has to return null then, or `data` would appear twice.
    if (call.dataText) text.insert(text.size() - 1, ",\"data\":" + *call.dataText);
    return text;
}

void Dispatcher::receive(int uid, Json message) {
    try {
        Transaction transaction(world_);
        const Player sender = Realm::of(transaction, uid).player(uid);
        // `from` becomes the `uid` passed in, whatever the message claimed; the claim is kept as
        // `statedFrom`.
        message["statedFrom"] = std::exchange(message["from"], uid);
        // Unlike an action, a message id may have handlers in several features, which then run in
        // turn within one transaction.
        for (const Feature* feature : Feature::all())
            if (const auto handler = feature->messages.find(message.at("id")); handler != feature->messages.end())
                handler->second(sender, message);
        transaction.commit();
    } catch (const Refusal&) {
        // The socket has no replies, so a refused message is simply not passed on.
    } catch (const std::exception& error) {
        noteFault("Socket message", error);
    }
}

void Dispatcher::noteFault(const std::string& subject, const std::exception& error) {
    faults.push_back(fmt::format("{}: {}", subject, error.what()));
    fmt::print(stderr, "devserver: {}\n", faults.back());
}

}  // namespace velmora::server
