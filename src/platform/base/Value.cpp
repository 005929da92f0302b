#include "platform/base/Value.h"

#include <charconv>

#include "platform/base/Errors.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

std::vector<std::string> wordsOf(std::string_view text) {
    return text::withoutEmpty(text::splitAny(text, " \t\r\n"));
}

// Both limits are inclusive, so 1 and 3 accept one, two or three numbers. Callers rely on this
// when they index the result without checking its size.
std::vector<float> numbersIn(std::string_view text, std::size_t fewest, std::size_t most) {
    std::vector<float> numbers;
    for (const std::string& word : wordsOf(text))
        numbers.push_back(parseFloat(word));
    if (numbers.size() < fewest || numbers.size() > most)
        throw FormatError(fmt::format("\"{}\" does not have {} numbers", text, most));
    return numbers;
}

std::string kindName(const Value& value) {
    // Indexed by Value::Kind, so the order must follow that enum. An object is named by its class
    // before the table is reached.
    constexpr std::array kNames{"nothing",  "a boolean", "an integer", "an integer", "a number",
                                "a number", "a text",    "an object",  "a list",     "a function"};
    if (const auto* instance = value.getIf<Instance>()) return "a " + instance->type->name();
    return kNames.at(std::size_t(value.kind()));
}

std::string textOf(const Instance& instance) {
    const Member* toString = instance.type->findMethod("ToString");
    // The address is resolved when there is a ToString to call, so a dead object without one still
    // gives its class name instead of throwing.
    return toString ? toString->call(instance.addressAs(*instance.type)).toText() : instance.type->name();
}

}  // namespace

void* Instance::addressAs(const TypeInfo& wanted) const {
    // Life is tested before the upcast, because the address of a dead object must not be followed.
    if (!isAlive()) throw DeadReference();
    void* object = type->upcast(address, wanted);
    if (!object) throw MemberError(fmt::format("a {} is not a {}", type->name(), wanted.name()));
    return object;
}

// A text must be one of the two words: the text "1" throws, while the number 1 gives true.
bool Value::toBool() const {
    const auto* word = getIf<std::string>();
    if (!word) return toDouble() != 0;
    if (text::equalsIgnoreCase(*word, "true")) return true;
    if (text::equalsIgnoreCase(*word, "false")) return false;
    throw FormatError(fmt::format("\"{}\" is neither true nor false", *word));
}

int Value::toInt() const {
    return narrowToInt(toLong());
}

std::int64_t Value::toLong() const {
    if (const auto* number = getIf<int>()) return *number;
    if (const auto* number = getIf<std::int64_t>()) return *number;
    if (const auto* digits = getIf<std::string>()) return parseLong(*digits);
    return truncateToLong(toDouble());
}

float Value::toFloat() const {
    // Parsed straight to float, which avoids rounding twice by way of a double.
    if (const auto* digits = getIf<std::string>()) return parseFloat(*digits);
    return float(toDouble());
}

double Value::toDouble() const {
    switch (kind()) {
        case Kind::Absent: return 0;
        case Kind::Bool: return *getIf<bool>();
        case Kind::Int: return *getIf<int>();
        case Kind::Long: return double(*getIf<std::int64_t>());
        case Kind::Float: return *getIf<float>();
        case Kind::Double: return *getIf<double>();
        case Kind::Text: return parseDouble(*getIf<std::string>());
        default: throwNotA("number");
    }
}

std::string Value::toText() const {
    switch (kind()) {
        case Kind::Absent: return {};
        case Kind::Bool: return *getIf<bool>() ? "True" : "False";
        case Kind::Int:
        case Kind::Long: return std::to_string(toLong());
        case Kind::Float: return numberText(*getIf<float>());
        case Kind::Double: return numberText(*getIf<double>());
        case Kind::Text: return *getIf<std::string>();
        case Kind::Instance: return textOf(*getIf<Instance>());
        default: throwNotA("text");
    }
}

const Instance& Value::toInstance() const {
    if (const auto* instance = getIf<Instance>()) return *instance;
    throwNotA("record or object");
}

Value Value::member(std::string_view name) const {
    const Instance& instance = toInstance();
    const Member* found = instance.type->findData(name);
    if (!found) throw MemberError(fmt::format("{} has no member \"{}\"", instance.type->name(), name));
    return found->get(instance.addressAs(*instance.type));
}

// Takes one step and recurses on the rest: "owner.team.size" reads "owner", then "team.size" on
// the result. If the owner is absent, the recursion returns absent before member can throw.
Value Value::memberAt(std::string_view path) const {
    if (isAbsent()) return {};
    const std::size_t dot = path.find('.');
    return dot == std::string_view::npos ? member(path) : member(path.substr(0, dot)).memberAt(path.substr(dot + 1));
}

void Value::throwNotA(std::string_view wanted) const {
    throw MemberError(fmt::format("found {} where a {} was expected", kindName(*this), wanted));
}

Value::List elementsOf(const Value& value) {
    if (value.isAbsent()) return {};
    if (const auto* list = value.getIf<Value::List>()) return *list;
    const auto* sentence = value.getIf<std::string>();
    if (!sentence) value.throwNotA("list");
    const std::vector<std::string> words = wordsOf(*sentence);
    return {words.begin(), words.end()};
}

void describe(Members<Vec2>& members) {
    members.constructor<float, float>();
    VELMORA_FIELDS(members, x, y);
}

void describe(Members<Vec3>& members) {
    members.constructor<float, float, float>();
    VELMORA_FIELDS(members, x, y, z);
}

void describe(Members<Rect>& members) {
    VELMORA_FIELDS(members, min, max);
}

void describe(Members<Color>& members) {
    members.constructor<float, float, float, float>();
    VELMORA_FIELDS(members, r, g, b, a);
}

void parseValue(std::string_view text, Vec2& result) {
    const std::vector<float> numbers = numbersIn(text, 1, 2);
    // With a single number, front and back are the same element, so "2" gives (2, 2).
    result = {numbers.front(), numbers.back()};
}

void parseValue(std::string_view text, Vec3& result) {
    const std::vector<float> numbers = numbersIn(text, 1, 3);
    // "2" gives (2, 2, 2), whereas "1 2" gives (1, 2, 0).
    result = numbers.size() == 1 ? Vec3::all(numbers[0])
                                 : Vec3(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0);
}

void parseValue(std::string_view text, Rect& result) {
    const std::vector<float> numbers = numbersIn(text, 4, 4);
    result = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void parseValue(std::string_view text, Color& result) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    const char* end = text.data() + text.size();
    unsigned channels = 0;
    // The order matters: the prefix and length are settled before the digits are read, so an empty
    // text is never stepped into and at most eight hex digits reach the 32-bit number. Stopping
    // short of the end means that a character was not a hex digit.
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size()) ||
        std::from_chars(text.data() + 1, end, channels, 16).ptr != end)
        throw FormatError(fmt::format("\"{}\" is not a colour", text));
    // With alpha, the lowest byte is split off: "#ff000080" gives the colour 0xff0000 and an alpha
    // of 128 / 255, about 0.5.
    result = hasAlpha ? Color::fromRgb(channels >> 8, float(channels & 0xff) / 255) : Color::fromRgb(channels);
}

}  // namespace velmora
