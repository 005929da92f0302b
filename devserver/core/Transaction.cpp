#include "core/Transaction.h"

namespace velmora::server {

Json& Transaction::document(const std::string& key, Json initial) {
    return load(key, std::move(initial)).current;
}

const Json& Transaction::original(const std::string& key, Json initial) {
    return load(key, std::move(initial)).original;
}

bool Transaction::hasChanges() const {
    const auto changed = [](const auto& entry) { return entry.second.current != entry.second.original; };
    return !pushes_.empty() || std::ranges::any_of(documents_, changed);
}

void Transaction::commit() {
    std::map<std::string, std::string> changed;
    for (const auto& [key, document] : documents_)
        if (document.current != document.original) changed[key] = jsonText(document.current);
    if (!changed.empty()) world.database.write(changed);
    for (const Push& push : pushes_)
        world.deliver(push);
}

Transaction::Document& Transaction::load(const std::string& key, Json initial) {
    if (const auto found = documents_.find(key); found != documents_.end()) return found->second;
    const std::optional<std::string> stored = world.database.read(key);
    const Json value = stored ? Json::parse(*stored) : std::move(initial);
    return documents_[key] = {value, value};
}

}  // namespace velmora::server
