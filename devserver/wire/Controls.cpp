#include "wire/Controls.h"

#include <utility>

namespace velmora::server {
namespace {

const std::map<std::string, Mishap::Kind> kMishapKinds{{"drop", Mishap::Kind::Drop},
                                                       {"hold", Mishap::Kind::Hold},
                                                       {"replace", Mishap::Kind::Replace},
                                                       {"refuse", Mishap::Kind::Refuse},
                                                       {"addSys", Mishap::Kind::AddSys}};

/// Bytes travel as lists of numbers, since a JSON text cannot hold them all.
std::string bytesOf(const std::vector<std::uint8_t>& numbers) {
    return {numbers.begin(), numbers.end()};
}

Json numbersOf(const std::string& bytes) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

Controls::Controls(World& world, Dispatcher& dispatcher, Content& content, PushServer& sockets)
    : world_(world), dispatcher_(dispatcher), content_(content), sockets_(sockets) {}

Json Controls::run(const Json& command) {
    const std::string name = command.at("do");
    if (name == "received") return received_;
    if (name == "takeFaults") return std::exchange(dispatcher_.faults, {});
    if (name == "frame") return numbersOf(sockets_.frame(command.at("text")));

    if (name == "setTime") {
        world_.stoppedClock = command.at("time");
    } else if (name == "arrange") {
        arrange(command);
    } else if (name == "release") {
        release();
    } else if (name == "patchTable") {
        world_.tables.patch(command.at("name"), command.at("text"));
    } else if (name == "setContent") {
        content_.setSource(command.at("name"), bytesOf(command.at("bytes")));
    } else if (name == "serve") {
        content_.setServed(command.at("name"), bytesOf(command.at("bytes")));
    } else if (name == "sendBytes") {
        sockets_.sendBytes(bytesOf(command.at("bytes")));
    } else if (name == "disconnect") {
        sockets_.disconnectAll();
    } else {
        return runOnPlayer(name, command);
    }
    return {};
}

Json Controls::runOnPlayer(const std::string& name, const Json& command) {
    if (latestUid_ == 0) throw std::logic_error("Nobody has logged in yet");
    Transaction transaction(world_);
    const Player player(Realm::of(transaction, latestUid_), latestUid_);
    if (name == "saved") return player.document(command.at("name"), nullptr);

    if (name == "patchSave") {
        player.document(command.at("name"), nullptr).merge_patch(command.at("value"));
    } else if (name == "grant") {
        grant(player, command.at("value"));
    } else if (name == "push") {
        player.push(command.at("value"));
    } else {
        throw std::invalid_argument("There is no command " + name);
    }
    transaction.commit();
    return {};
}

void Controls::arrange(const Json& command) {
    mishaps_.push_back({command.at("subject"), kMishapKinds.at(command.at("kind")), command.value("times", 1),
                        command.value("code", 0), command.value("text", "")});
}

Mishap Controls::note(const std::string& subject, const Form& fields) {
    received_.push_back({{"subject", subject}, {"fields", fields}});
    const auto next = std::ranges::find(mishaps_, subject, &Mishap::subject);
    if (next == mishaps_.end()) return {};
    const Mishap mishap = *next;
    if (--next->times <= 0) mishaps_.erase(next);
    return mishap;
}

void Controls::noteSender(const Post& post, const Reply& reply) {
    Transaction transaction(world_);
    const Call call(transaction, post.form, post.realmId, reply.cookie.empty() ? post.cookie : reply.cookie);
    if (call.isLoggedIn()) latestUid_ = call.player().uid;
}

void Controls::hold(std::unique_lock<std::mutex>& lock) {
    released_.wait(lock, [this, before = releases_] { return releases_ != before; });
}

void Controls::release() {
    mishaps_.remove_if([](const Mishap& mishap) { return mishap.kind == Mishap::Kind::Hold; });
    ++releases_;
    released_.notify_all();
}

}  // namespace velmora::server
