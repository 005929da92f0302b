#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonData.h"

// The inside of objects and arrays, for the reader, the writer and the record mapper.
namespace velmora {

/// The member names of an object, in order. The rows of a table share one set, so a row costs only its values.
class JsonKeys {
public:
    const std::vector<std::string>& names() const { return names_; }
    std::optional<std::size_t> find(std::string_view name) const;
    /// `name` must be new.
    void append(std::string_view name);
    void reserve(std::size_t count) { names_.reserve(count); }
    void erase(std::size_t place);

private:
    void rebuildIndex();
    void index(std::size_t place);

    std::vector<std::string> names_;
    /// Open-addressed hash table of places + 1; empty while a scan of the names is as quick.
    std::vector<std::uint32_t> slots_;
};

struct JsonNode : JsonData::Shared {
    /// A new, empty container in its first handle.
    static JsonData create(JsonType kind);
    /// Null for a scalar or absent value.
    static JsonNode* of(const JsonData& json) { return json.node(); }
    /// What the reader makes of the word null.
    static JsonData null() { return JsonData(JsonData::Storage::Null, 0); }

    std::optional<std::size_t> find(std::string_view key) const { return keys ? keys->find(key) : std::nullopt; }
    void set(std::string_view key, JsonData value);
    void erase(std::size_t place);

    JsonType kind = JsonType::Null;
    /// Null until there is a member; copied before a change when other objects share it.
    std::shared_ptr<JsonKeys> keys;
    std::vector<JsonData> values;
    std::vector<JsonData> elements;

private:
    JsonKeys& ownKeys();
};

}  // namespace velmora
