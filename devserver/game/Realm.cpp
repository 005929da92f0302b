/*
 * Gives a request its view of one game server: shared documents, players, chance and messages, all
 * reached through the transaction. `reservePlayer` records which realm a new uid belongs to, and
 * `of` reads that record to find the realm again. A reserved uid appears in `players` only once
 * `Player::create` has listed it.
 */
#include "game/Realm.h"

#include "core/Refusal.h"
#include "game/Feature.h"
#include "game/Player.h"

namespace velmora::server {
namespace {

constexpr int kUidBase = 10'000;
constexpr int kSystemMessageId = 102'002;

Json& realmsByUid(Transaction& transaction) {
    return transaction.document("realmsByUid");
}

}  // namespace

Realm Realm::of(Transaction& transaction, int uid) {
    return {transaction, realmsByUid(transaction).at(std::to_string(uid))};
}

Json& Realm::document(const std::string& name, Json initial) const {
    return transaction_->document(id_ + "/" + name, std::move(initial));
}

Player Realm::player(int uid) const {
    const Player player(*this, uid);
    require(player.exists(), "There is no such player.");
    return player;
}

std::vector<Player> Realm::players() const {
    std::vector<Player> players;
    for (const int uid : document("players", Json::array()))
        players.emplace_back(*this, uid);
    return players;
}

Player Realm::reservePlayer() const {
    // The number 7 gives uid 10007.
    const int uid = kUidBase + transaction_->nextNumber("uid");
    realmsByUid(*transaction_)[std::to_string(uid)] = id_;
    return {*this, uid};
}

void Realm::seedOnce() const {
    Json& seeded = document("seeded");
    for (const Feature* feature : Feature::all()) {
        if (!feature->seedRealm || seeded.contains(feature->name)) continue;
        // Marked by name for each feature, so one added later still seeds a realm that others have
        // filled. Under a new name, a feature would seed it again.
        seeded[feature->name] = true;
        feature->seedRealm(*this);
    }
}

int Realm::random(int lowest, int highest) const {
    // The distribution below is undefined for a reversed range. An empty list in `draw` asks for 0
    // to -1 and so ends here, before anything is erased.
    if (highest < lowest) throw std::invalid_argument("There is nothing to draw from");
    return std::uniform_int_distribution(lowest, highest)(transaction_->world.random);
}

int Realm::draw(std::vector<int>& choices) const {
    const auto chosen = choices.begin() + random(0, int(choices.size()) - 1);
    const int value = *chosen;
    choices.erase(chosen);
    return value;
}

void Realm::broadcast(const Json& message) const {
    for (const Player& player : players())
        player.push(message);
}

Json serverPush(int sender, const std::string& content) {
    return {{"from", sender}, {"to", 0}, {"id", kSystemMessageId}, {"c", content}};
}

}  // namespace velmora::server
