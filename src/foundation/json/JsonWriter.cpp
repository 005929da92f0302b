#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "foundation/json/JsonNode.h"
#include "foundation/json/JsonParse.h"

namespace velmora {

class JsonWriter {
public:
    void write(const JsonData& json, int depth) {
        switch (json.GetJsonType()) {
            case JsonType::Null: out += "null"; break;
            case JsonType::Boolean: out += json.toBool() ? "true" : "false"; break;
            case JsonType::String: writeString(json.text()); break;
            case JsonType::Object: writeObject(*json.node(), deeper(depth)); break;
            case JsonType::Array: writeArray(*json.node(), deeper(depth)); break;
            case JsonType::Int:
            case JsonType::Long: writeWhole(json.toLong()); break;
            default: out += json.toText();
        }
    }

    /// As an object of these members is written.
    template <class Member>
    void writeMembers(std::initializer_list<Member> members) {
        out += '{';
        bool isFirst = true;
        for (const Member& member : members) {
            if (!std::exchange(isFirst, false)) out += ',';
            writeString(member.key);
            out += ':';
            write(member.value.orAbsent(), deeper(0));
        }
        out += '}';
    }

    std::string out;

private:
    /// Also stops at a container that a script has put inside itself.
    static int deeper(int depth) {
        if (depth >= JsonParse::kMaxNesting) throw JsonException("Nesting too deep");
        return depth + 1;
    }

    /// The characters that go into a string as they are: all but the quote, the backslash and five controls.
    static constexpr std::array<bool, 256> kPlain = [] {
        std::array<bool, 256> plain{};
        plain.fill(true);
        for (const char escaped : {'\\', '"', '\b', '\f', '\n', '\r', '\t'})
            plain[static_cast<unsigned char>(escaped)] = false;
        return plain;
    }();

    static bool isPlain(char c) { return kPlain[static_cast<unsigned char>(c)]; }

    /// As `std::to_string` writes it, without a text of its own.
    void writeWhole(std::int64_t number) {
        std::array<char, 24> digits{};
        out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
    }

    void writeString(std::string_view text) {
        // Most texts need no escape, and a record's Base64 runs to kilobytes: the plain stretches go in whole, and a
        // text that is plain all through goes in with its quotes at once.
        if (std::all_of(text.begin(), text.end(), isPlain)) {
            const std::size_t at = out.size();
            out.resize(at + text.size() + 2);
            char* quoted = out.data() + at;
            quoted[0] = '"';
            std::copy(text.begin(), text.end(), quoted + 1);
            quoted[text.size() + 1] = '"';
            return;
        }
        out += '"';
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = at;
            while (end < text.size() && isPlain(text[end]))
                ++end;
            out.append(text.substr(at, end - at));
            if (end == text.size()) break;
            switch (text[end]) {
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default: out += "\\\""; break;
            }
            at = end + 1;
        }
        out += '"';
    }

    void writeObject(const JsonNode& object, int depth) {
        out += '{';
        for (std::size_t place = 0; place < object.values.size(); ++place) {
            if (place > 0) out += ',';
            writeString(object.keys->names()[place]);
            out += ':';
            write(object.values[place].orAbsent(), depth);
        }
        out += '}';
    }

    void writeArray(const JsonNode& array, int depth) {
        out += '[';
        for (std::size_t place = 0; place < array.elements.size(); ++place) {
            if (place > 0) out += ',';
            write(array.elements[place], depth);
        }
        out += ']';
    }
};

std::string JsonParse::encode(const JsonData& json) {
    JsonWriter writer;
    writer.write(json, 0);
    return std::move(writer.out);
}

namespace {

template <class Member>
std::string encodeMembers(std::initializer_list<Member> members) {
    JsonWriter writer;
    // Such an object is a record of a few hundred bytes.
    writer.out.reserve(256);
    writer.writeMembers(members);
    return std::move(writer.out);
}

}  // namespace

std::string JsonParse::encodeObject(std::initializer_list<JsonMember> members) {
    return encodeMembers(members);
}

std::string JsonParse::encodeFields(std::initializer_list<JsonField> fields) {
    return encodeMembers(fields);
}

}  // namespace velmora
