#include "wire/ShapeFaults.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>
#include <vector>

namespace velmora::server {
namespace {

/// The reply's members keep their order, since the client reads some of them in order.
using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

constexpr std::array<std::string_view, kShapeFaults.size()> kNames{
    "null-element", "number-element", "missing-member", "number-as-text", "text-as-object",
    "emptied-list", "long-list",      "negative-count", "huge-count",     "repeated-id"};

/// The parts of a reply that carry its meaning.
constexpr std::array kMeaningful{"data", "sys"};
constexpr std::size_t kLongList = 100'000;
/// A list is lengthened with copies of its first element only while that stays small, so that the reply does too.
constexpr std::size_t kLargestCopied = 256;
constexpr std::int64_t kHugeCount = std::int64_t(1) << 53;
constexpr int kElementNumber = 7;

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    return lower;
}

bool namesACount(std::string_view member) {
    const std::string name = lowered(member);
    return std::ranges::any_of(std::array{"num", "count", "cnt", "amount", "times"},
                               [&](const char* word) { return name.find(word) != name.npos; });
}

bool namesAnId(std::string_view member) {
    const std::string name = lowered(member);
    return name == "i" || name.ends_with("id");
}

/// The member of an object that names it, if any.
std::optional<std::string> idMemberOf(const Json& element) {
    if (!element.is_object()) return std::nullopt;
    for (const auto& [name, value] : element.items())
        if (namesAnId(name) && (value.is_number() || value.is_string())) return name;
    return std::nullopt;
}

/// Every place in a reply where the fault can be made.
struct Places {
    ShapeFault fault;
    std::vector<Pointer> found;
    /// Numbers not named as counts, which stand in for counts where a reply has none.
    std::vector<Pointer> otherNumbers;

    void visit(const Json& value, const Pointer& at, std::string_view member) {
        switch (fault) {
            case ShapeFault::NullElement:
            case ShapeFault::NumberElement:
                if (value.is_array())
                    for (std::size_t index = 0; index < value.size(); ++index)
                        found.push_back(at / index);
                break;
            case ShapeFault::MissingMember:
                if (value.is_object())
                    for (const auto& [name, unused] : value.items())
                        found.push_back(at / name);
                break;
            case ShapeFault::NumberAsText:
                if (value.is_number()) found.push_back(at);
                break;
            case ShapeFault::TextAsObject:
                if (value.is_string()) found.push_back(at);
                break;
            case ShapeFault::EmptiedList:
                if (value.is_array() && !value.empty()) found.push_back(at);
                break;
            case ShapeFault::LongList:
                if (value.is_array() && !value.empty() && value.front().dump().size() <= kLargestCopied)
                    found.push_back(at);
                break;
            case ShapeFault::NegativeCount:
            case ShapeFault::HugeCount:
                if (value.is_number_integer()) (namesACount(member) ? found : otherNumbers).push_back(at);
                break;
            case ShapeFault::RepeatedId:
                if (value.is_array() && !value.empty() && idMemberOf(value.front())) found.push_back(at);
                break;
        }
        if (value.is_object()) {
            for (const auto& [name, inner] : value.items())
                visit(inner, at / name, name);
        } else if (value.is_array()) {
            for (std::size_t index = 0; index < value.size(); ++index)
                visit(value[index], at / index, member);
        }
    }
};

void make(ShapeFault fault, Json& reply, const Pointer& place, std::mt19937& dice) {
    Json& value = reply[place];
    switch (fault) {
        case ShapeFault::NullElement: value = nullptr; break;
        case ShapeFault::NumberElement: value = kElementNumber; break;
        case ShapeFault::MissingMember: reply[place.parent_pointer()].erase(place.back()); break;
        case ShapeFault::NumberAsText: value = value.dump(); break;
        case ShapeFault::TextAsObject: value = Json{{"text", value}}; break;
        case ShapeFault::EmptiedList: value = Json::array(); break;
        case ShapeFault::LongList: value = Json(kLongList, Json(value.front())); break;
        case ShapeFault::NegativeCount: value = -std::max<std::int64_t>(1, std::abs(value.get<std::int64_t>())); break;
        case ShapeFault::HugeCount: value = kHugeCount; break;
        case ShapeFault::RepeatedId: {
            std::vector<std::size_t> records;
            for (std::size_t index = 0; index < value.size(); ++index)
                if (idMemberOf(value[index])) records.push_back(index);
            if (records.size() < 2) {
                value.push_back(value[records.front()]);
                break;
            }
            std::shuffle(records.begin(), records.end(), dice);
            const std::string id = *idMemberOf(value[records[0]]);
            value[records[1]][id] = value[records[0]][id];
            break;
        }
    }
}

}  // namespace

std::string_view nameOf(ShapeFault fault) {
    return kNames.at(std::size_t(fault));
}

std::optional<ShapeFault> shapeFaultNamed(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return kShapeFaults.at(std::size_t(found - kNames.begin()));
}

std::optional<Reshaped> reshape(const std::string& reply, ShapeFault fault, unsigned seed) {
    Json parsed = Json::parse(reply, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    Places places{fault};
    for (const char* part : kMeaningful)
        if (parsed.contains(part)) places.visit(parsed[part], Pointer() / part, part);
    std::vector<Pointer>& found = places.found.empty() ? places.otherNumbers : places.found;
    if (found.empty()) return std::nullopt;

    std::seed_seq seeds{seed, unsigned(fault)};
    std::mt19937 dice(seeds);
    const Pointer& place = found[std::uniform_int_distribution<std::size_t>(0, found.size() - 1)(dice)];
    make(fault, parsed, place, dice);
    return Reshaped{parsed.dump(-1, ' ', true, Json::error_handler_t::replace), place.to_string()};
}

}  // namespace velmora::server
