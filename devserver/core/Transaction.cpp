/*
 * Gives a request working copies of the documents it touches and writes back those that differ at
 * the end. A document comes from the transaction's own copies, else the world's cache, else the
 * database, else the caller's initial value. `commit` writes first, then refreshes the cache, then
 * delivers the pushes, so a write that throws leaves the other two undone.
 */
#include "core/Transaction.h"

namespace velmora::server {

Json& Transaction::document(const std::string& key, Json initial) {
    return load(key, std::move(initial)).current;
}

const Json& Transaction::original(const std::string& key, Json initial) {
    return *load(key, std::move(initial)).original;
}

// Contents are compared, so a change that was undone, or a new document still equal to its
// `initial`, does not count.
bool Transaction::hasChanges() const {
    const auto changed = [](const auto& entry) { return entry.second.current != *entry.second.original; };
    return !pushes_.empty() || std::ranges::any_of(documents_, changed);
}

void Transaction::commit() {
    std::map<std::string, std::string> changed;
    for (const auto& [key, document] : documents_)
        if (document.current != *document.original) changed[key] = jsonText(document.current);
    if (!changed.empty()) world.database.write(changed);
    // What the next request finds is what it would read back from the file, to the type of each number.
    for (const auto& [key, text] : changed)
        world.savedDocuments[key] = std::make_shared<const Json>(Json::parse(text));
    for (const Push& push : pushes_)
        world.deliver(push);
}

std::shared_ptr<const Json> Transaction::saved(const std::string& key) {
    auto saved = world.savedDocuments.find(key);
    if (saved == world.savedDocuments.end()) {
        const std::optional<std::string> stored = world.database.read(key);
        // A missing document is cached as null, so the database is not asked for it again.
        saved = world.savedDocuments.emplace(key, stored ? std::make_shared<const Json>(Json::parse(*stored)) : nullptr)
                    .first;
    }
    return saved->second;
}

Transaction::Document& Transaction::load(const std::string& key, Json initial) {
    if (const auto found = documents_.find(key); found != documents_.end()) return found->second;
    std::shared_ptr<const Json> original = saved(key);
    if (!original) original = std::make_shared<const Json>(std::move(initial));
    // Copied because `original` may be the world's own object, which later requests share.
    Json current = *original;
    return documents_[key] = {std::move(original), std::move(current)};
}

}  // namespace velmora::server
