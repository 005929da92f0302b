#include "wire/Controls.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <utility>
#include <vector>

#include "game/Feature.h"

namespace velmora::server {
namespace {

const std::map<std::string, Mishap::Kind> kMishapKinds{
    {"drop", Mishap::Kind::Drop},       {"hold", Mishap::Kind::Hold},       {"replace", Mishap::Kind::Replace},
    {"refuse", Mishap::Kind::Refuse},   {"addSys", Mishap::Kind::AddSys},   {"delay", Mishap::Kind::Delay},
    {"corrupt", Mishap::Kind::Corrupt}, {"reshape", Mishap::Kind::Reshape}, {"pass", Mishap::Kind::None}};

/// What a bad line does to a reply, drawn by chance: changed bytes (as it always did), shape faults, or both.
constexpr std::array kByteMishaps{Mishap::Kind::Drop, Mishap::Kind::Delay, Mishap::Kind::Corrupt, Mishap::Kind::Refuse};
constexpr std::array kShapeMishaps{Mishap::Kind::Reshape};
constexpr std::array kAllMishaps{Mishap::Kind::Drop, Mishap::Kind::Delay, Mishap::Kind::Corrupt, Mishap::Kind::Refuse,
                                 Mishap::Kind::Reshape};
constexpr int kLongestDelay = 10;
constexpr int kMostCorruptBytes = 3;
constexpr int kBusyCode = 2;
constexpr const char* kBusyMessage = "The server is busy. Please try again.";
/// A client that asks more often than this in one second of the clock is stuck in a loop.
constexpr int kMostInASecond = 10;
/// A sweep gives up the faults of an action whose replies had no place for them so many times.
constexpr int kShapelessReplies = 3;

/// Bytes travel as lists of numbers, since a JSON text cannot hold them all.
std::string bytesOf(const std::vector<std::uint8_t>& numbers) {
    return {numbers.begin(), numbers.end()};
}

Json numbersOf(const std::string& bytes) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

/// A control that a feature offers for setting up what a player needs first.
Feature::PlayerHook featureControl(const std::string& name) {
    for (const Feature* feature : Feature::all())
        if (const auto found = feature->controls.find(name); found != feature->controls.end()) return found->second;
    return nullptr;
}

}  // namespace

Controls::Controls(World& world, Dispatcher& dispatcher, Content& content, PushServer& sockets)
    : world_(world), dispatcher_(dispatcher), content_(content), sockets_(sockets) {}

Json Controls::run(const Json& command) {
    const std::string name = command.at("do");
    if (name == "received") return received_;
    if (name == "takeFaults") return std::exchange(dispatcher_.faults, {});
    if (name == "frame") return numbersOf(sockets_.frame(command.at("text")));
    if (name == "waiting") return waitingReplies();
    if (name == "unwritten") return sockets_.unwritten();
    if (name == "heard") return {{"heard", sockets_.heard()}, {"unwritten", sockets_.unwritten()}};
    if (name == "sweepNews") return takeSweepNews();
    if (name == "actions") return dispatcher_.actions();

    if (name == "setTime") {
        world_.stoppedClock = command.at("time");
        released_.notify_all();
    } else if (name == "misbehave") {
        misbehave(command);
    } else if (name == "sweepShapes") {
        sweepShapes(command);
    } else if (name == "armSweep") {
        isSweepArmed_ = isSweeping_;
    } else if (name == "keepSave") {
        keptSave_.keep(world_);
    } else if (name == "putSaveBack") {
        keptSave_.putBack(world_);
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
    } else if (name == "seasonVeterans") {
        world_.seasonedVeterans = command.value("seasoned", true);
    } else if (name == "startAtChapterEnd") {
        world_.chapterEnders = command.value("chapterEnd", true);
    } else {
        return runOnPlayer(name, command);
    }
    return {};
}

Json Controls::runOnPlayer(const std::string& name, const Json& command) {
    const int uid = command.value("uid", latestUid_);
    if (uid == 0) throw std::logic_error("Nobody has logged in yet");
    Transaction transaction(world_);
    const Player player(Realm::of(transaction, uid), uid);
    if (name == "saved") return player.document(command.at("name"), nullptr);

    if (name == "patchSave") {
        player.document(command.at("name"), nullptr).merge_patch(command.at("value"));
    } else if (name == "grant") {
        grant(player, command.at("value"));
    } else if (name == "push") {
        player.push(command.at("value"));
    } else if (const auto control = featureControl(name)) {
        control(player);
    } else {
        throw std::invalid_argument("There is no command " + name);
    }
    transaction.commit();
    return {};
}

void Controls::arrange(const Json& command) {
    const std::string kindName = command.at("kind");
    const auto kind = kMishapKinds.find(kindName);
    if (kind == kMishapKinds.end()) throw std::invalid_argument(fmt::format("There is no mishap {}", kindName));
    const std::string text = command.value("text", "");
    // A reshape names its fault, or leaves the choice to the sweep; a name known to no fault would only be found when
    // the reply is spoilt, and fail that request.
    if (kind->second == Mishap::Kind::Reshape && !text.empty() && !shapeFaultNamed(text)) {
        std::vector<std::string_view> names;
        for (const ShapeFault fault : kShapeFaults)
            names.push_back(nameOf(fault));
        throw std::invalid_argument(
            fmt::format("There is no shape fault {}: the faults are {}", text, fmt::join(names, ", ")));
    }
    mishaps_.push_back(
        {command.at("subject"), kind->second, command.value("times", 1), command.value("code", 0), text});
}

void Controls::misbehave(const Json& command) {
    static const std::map<std::string, Spoiling> kinds{
        {"bytes", Spoiling::Bytes}, {"shape", Spoiling::Shapes}, {"all", Spoiling::All}};
    const auto kind = kinds.find(command.value("kind", "bytes"));
    if (kind == kinds.end()) throw std::invalid_argument("A bad line spoils bytes, shape or all");
    misbehaviour_ = command.at("share");
    misbehaviourSeed_ = command.value("seed", 1u);
    spoiling_ = kind->second;
    noted_.clear();
}

void Controls::sweepShapes(const Json& command) {
    isSweeping_ = isSweepArmed_ = command.value("on", true);
    sweepSeed_ = command.value("seed", 1u);
    faultsLeft_.clear();
    shapeless_.clear();
}

Json Controls::takeSweepNews() {
    Json news{{"faults", std::exchange(sweepNews_, Json::array())}, {"floods", std::exchange(floods_, Json::array())}};
    news["left"] = Json::object();
    for (const auto& [subject, faults] : faultsLeft_)
        news["left"][subject] = faults.size();
    return news;
}

void Controls::countRequest(const std::string& subject, Form fields) {
    if (world_.now() != countedSecond_) {
        countedSecond_ = world_.now();
        inThisSecond_.clear();
    }
    // A request is the same when only its serial differs; many tables at once are many requests.
    fields.erase("request_SID");
    if (++inThisSecond_[jsonText(Json(fields))] == kMostInASecond + 1)
        floods_.push_back({{"subject", subject}, {"time", countedSecond_}});
}

Mishap Controls::mishapByChance(const std::string& subject) {
    if (misbehaviour_ <= 0) return {};
    // Downloads arrive side by side, in no fixed order, so each request has dice of its own: those of its subject and
    // of how often that has come, and a run can be played again.
    const auto count = unsigned(++noted_[subject]);
    std::seed_seq seeds{misbehaviourSeed_, unsigned(std::hash<std::string>()(subject)), count};
    std::mt19937 dice(seeds);
    if (std::uniform_real_distribution<double>()(dice) >= misbehaviour_) return {};
    const auto pick = [&dice](int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(dice); };
    const auto drawn = [&](const auto& kinds) { return kinds.at(std::size_t(pick(0, int(kinds.size()) - 1))); };
    const Mishap::Kind kind = spoiling_ == Spoiling::Bytes    ? drawn(kByteMishaps)
                              : spoiling_ == Spoiling::Shapes ? drawn(kShapeMishaps)
                                                              : drawn(kAllMishaps);
    switch (kind) {
        case Mishap::Kind::Delay: return {.subject = subject, .kind = kind, .code = pick(1, kLongestDelay)};
        case Mishap::Kind::Refuse: return {.subject = subject, .kind = kind, .code = kBusyCode, .text = kBusyMessage};
        case Mishap::Kind::Corrupt: return {.subject = subject, .kind = kind, .code = pick(0, INT32_MAX)};
        case Mishap::Kind::Reshape: {
            const ShapeFault fault = drawn(kShapeFaults);
            return {.subject = subject, .kind = kind, .code = pick(0, INT32_MAX), .text = std::string(nameOf(fault))};
        }
        default: return {.subject = subject, .kind = kind};
    }
}

Mishap Controls::note(const std::string& subject, const Form& fields, bool isAnswered) {
    received_.push_back({{"subject", subject}, {"fields", fields}});
    const bool isAction = fields.contains("act");
    if (isAction) countRequest(subject, fields);
    const auto next = std::ranges::find(mishaps_, subject, &Mishap::subject);
    if (next == mishaps_.end()) {
        if (!isAnswered) return {};
        if (isAction && isSweepArmed_ &&
            !faultsLeft_.try_emplace(subject, kShapeFaults.begin(), kShapeFaults.end()).first->second.empty())
            return {.subject = subject, .kind = Mishap::Kind::Reshape};
        return mishapByChance(subject);
    }
    const Mishap mishap = *next;
    if (--next->times <= 0) mishaps_.erase(next);
    return mishap;
}

void Controls::noteHoldingsBefore(const Post& post, const Mishap& mishap) {
    heldBefore_ = Json();
    if (mishap.kind != Mishap::Kind::Reshape || !mishap.text.empty()) return;
    Transaction transaction(world_);
    const Call call(transaction, post.form, post.realmId, post.cookie);
    if (!call.isLoggedIn()) return;
    const Player player = call.player();
    heldBefore_ = {{"uid", player.uid}, {"documents", Json::object()}};
    for (const char* name : {"user", "items", "roles", "heroes", "equips", "runes"})
        heldBefore_["documents"][name] = player.document(name, nullptr);
}

void Controls::noteSender(const Post& post, const Reply& reply) {
    Transaction transaction(world_);
    const Call call(transaction, post.form, post.realmId, reply.cookie.empty() ? post.cookie : reply.cookie);
    if (call.isLoggedIn()) latestUid_ = call.player().uid;
}

void Controls::hold(std::unique_lock<std::mutex>& lock) {
    ++heldReplies_;
    released_.wait(lock, [this, before = releases_] { return releases_ != before; });
}

void Controls::delay(std::unique_lock<std::mutex>& lock, int seconds) {
    const int until = world_.now() + seconds;
    const auto entry = delayedUntil_.insert(until);
    released_.wait(lock, [this, until] { return world_.now() >= until; });
    delayedUntil_.erase(entry);
}

int Controls::waitingReplies() const {
    // A reply whose time has come counts as sent, though its thread may not have woken yet, so that the driver waits
    // for it as for any other.
    const auto due = delayedUntil_.upper_bound(world_.now());
    return heldReplies_ + int(std::distance(due, delayedUntil_.end()));
}

std::string Controls::corrupt(std::string bytes, int seed) {
    if (bytes.empty()) return bytes;
    std::mt19937 dice{unsigned(seed)};
    std::uniform_int_distribution<std::size_t> place(0, bytes.size() - 1);
    std::uniform_int_distribution<int> printable(' ', '~');
    const int count = std::uniform_int_distribution(1, kMostCorruptBytes)(dice);
    for (int changed = 0; changed < count; ++changed)
        bytes[place(dice)] = char(printable(dice));
    return bytes;
}

std::string Controls::spoil(const std::string& subject, std::string text, const Mishap& mishap) {
    if (mishap.kind == Mishap::Kind::Corrupt) return corrupt(std::move(text), mishap.code);
    if (mishap.kind != Mishap::Kind::Reshape) return text;
    if (!mishap.text.empty()) {
        // A fault by name, else the next one that the reply has a place for.
        const auto named =
            std::size_t(std::ranges::find(kShapeFaults, shapeFaultNamed(mishap.text).value()) - kShapeFaults.begin());
        for (std::size_t step = 0; step < kShapeFaults.size(); ++step)
            if (auto reshaped =
                    reshape(text, kShapeFaults.at((named + step) % kShapeFaults.size()), unsigned(mishap.code)))
                return std::move(reshaped->text);
        return text;
    }

    // The sweep's: each action's faults in turn, one at a time.
    std::vector<ShapeFault>& left = faultsLeft_[subject];
    const auto seed = unsigned(std::hash<std::string>()(subject)) ^ sweepSeed_;
    for (auto fault = left.begin(); fault != left.end(); ++fault)
        if (auto reshaped = reshape(text, *fault, seed)) {
            sweepNews_.push_back({{"subject", subject},
                                  {"fault", nameOf(*fault)},
                                  {"place", reshaped->place},
                                  {"heldBefore", std::exchange(heldBefore_, Json())}});
            // Told at once, so that a client that falls over on it leaves word of what felled it.
            fmt::print(stderr, "devserver: the reply to {} has a {} at {}\n", subject, nameOf(*fault), reshaped->place);
            left.erase(fault);
            isSweepArmed_ = false;
            return std::move(reshaped->text);
        }
    // A refusal tells nothing of the shape of the action's replies.
    const Json reply = Json::parse(text, nullptr, false);
    if (reply.is_object() && reply.value("code", code::kSuccess) != code::kSuccess) {
        // Told, for an award taken or a ware sold out is refused until the save is put back.
        sweepNews_.push_back({{"subject", subject}, {"refused", reply.at("code")}});
        return text;
    }
    if (++shapeless_[subject] >= kShapelessReplies) {
        Json names = Json::array();
        for (const ShapeFault fault : left)
            names.push_back(nameOf(fault));
        sweepNews_.push_back({{"subject", subject}, {"noPlaceFor", names}});
        left.clear();
    } else {
        // Told, for the way that led there is taken again until the faults are tried or given up.
        sweepNews_.push_back({{"subject", subject}, {"shapeless", shapeless_[subject]}});
    }
    return text;
}

void Controls::release() {
    mishaps_.remove_if([](const Mishap& mishap) { return mishap.kind == Mishap::Kind::Hold; });
    ++releases_;
    heldReplies_ = 0;
    released_.notify_all();
}

}  // namespace velmora::server
