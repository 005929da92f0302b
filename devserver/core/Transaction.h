#pragma once

#include "core/World.h"

namespace velmora::server {

/// One request's view of the save. Documents are changed in place; unless `commit` is reached, nothing is written and
/// nothing is pushed.
class Transaction {
public:
    explicit Transaction(World& world) : world(world), now(world.now()) {}
    Transaction(const Transaction&) = delete;

    /// A document that was never written starts as `initial`. The reference lasts as long as the transaction.
    Json& document(const std::string& key, Json initial = Json::object());
    /// The document as this transaction found it.
    const Json& original(const std::string& key, Json initial = Json::object());
    /// Whether this transaction has taken the document in, to read it or to change it.
    bool holds(const std::string& key) const { return documents_.contains(key); }
    /// The document as last written, without taking it in: null where there is none. A document that is written
    /// again is a new one, so that the same one stands for the same contents.
    std::shared_ptr<const Json> saved(const std::string& key);
    bool hasChanges() const;

    /// 1, 2, 3 and so on, for each name.
    int nextNumber(const std::string& counter) { return addTo(document("counters")[counter], 1); }
    void push(Push push) { pushes_.push_back(std::move(push)); }

    void commit();

    World& world;
    const int now;

private:
    struct Document {
        /// As saved, shared with the world's copy.
        std::shared_ptr<const Json> original;
        Json current;
    };

    Document& load(const std::string& key, Json initial);

    std::map<std::string, Document> documents_;
    std::vector<Push> pushes_;
};

}  // namespace velmora::server
