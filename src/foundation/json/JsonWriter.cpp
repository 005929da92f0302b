#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/json/JsonNode.h"
#include "foundation/json/JsonParse.h"

namespace velmora {

/// Writes a text into room of its own, on the stack while it is short, so that a field goes in place with no call and
/// a text of a few hundred bytes takes no block; the caller copies it out.
class JsonWriter {
public:
    JsonWriter() = default;
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    std::string_view text() const { return {start_, std::size_t(at_ - start_)}; }

    void write(const JsonData& json, int depth) {
        using Storage = JsonData::Storage;
        switch (json.storage_) {
            case Storage::Absent:
            case Storage::Null: put("null"); break;
            case Storage::Boolean:
                if (json.payload<std::int64_t>() != 0) {
                    put("true");
                } else {
                    put("false");
                }
                break;
            case Storage::Int:
            case Storage::Long: writeWhole(json.payload<std::int64_t>()); break;
            case Storage::NoText: put(R"("")"); break;
            case Storage::ShortText:
            case Storage::LongText: writeString(json.text()); break;
            case Storage::Node: writeNode(*json.node(), depth); break;
            default: put(std::string_view(json.toText()));
        }
    }

    /// As an object of these members is written.
    template <class Member>
    void writeMembers(std::initializer_list<Member> members) {
        put('{');
        bool isFirst = true;
        for (const Member& member : members) {
            if (!std::exchange(isFirst, false)) put(',');
            writeKey(member.key);
            put(':');
            writeMember(member.value, deeper(0));
        }
        put('}');
    }

private:
    /// A hero's record is some 250 bytes, and most texts are shorter.
    static constexpr std::size_t kOnStack = 512;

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

    /// Makes the written text `count` longer, and gives where the new characters go.
    char* room(std::size_t count) {
        if (std::size_t(end_ - at_) < count) grow(count);
        return std::exchange(at_, at_ + count);
    }
    [[gnu::noinline]] void grow(std::size_t count) {
        const auto written = std::size_t(at_ - start_);
        const std::size_t capacity = std::max(2 * std::size_t(end_ - start_), written + count);
        auto larger = std::make_unique_for_overwrite<char[]>(capacity);
        std::copy_n(start_, written, larger.get());
        onHeap_ = std::move(larger);
        start_ = onHeap_.get();
        at_ = start_ + written;
        end_ = start_ + capacity;
    }

    void put(char c) { *room(1) = c; }
    void put(std::string_view text) { std::copy(text.begin(), text.end(), room(text.size())); }
    /// A constant's characters, copied without a call.
    template <std::size_t N>
    void put(const char (&text)[N]) {
        std::copy_n(text, N - 1, room(N - 1));
    }

    /// As `std::to_string` writes it.
    void writeWhole(std::int64_t number) {
        // A record's counts and levels are mostly of one digit.
        if (number >= 0 && number <= 9) return put(static_cast<char>('0' + number));
        constexpr std::size_t kMostCharacters = 20;
        char* const at = room(kMostCharacters);
        at_ = std::to_chars(at, at + kMostCharacters, number).ptr;
    }

    /// A member's value, where an empty text of no kind and null are written as null.
    void writeMember(const JsonData& value, int depth) {
        // Null and absent values are written as null wherever they are, the empty text of no kind only here.
        if (value.storage_ == JsonData::Storage::NoText) {
            put("null");
        } else {
            write(value, depth);
        }
    }

    void writeNode(const JsonNode& node, int depth) {
        switch (node.kind) {
            case JsonType::Object: writeObject(node, deeper(depth)); break;
            case JsonType::Array: writeArray(node, deeper(depth)); break;
            default: put("null");
        }
    }

    void writeKey(std::string_view key) { writeString(key); }
    void writeKey(JsonParse::JsonKey key) { writePlain(key.text()); }

    /// A text that needs no escape, with its quotes.
    void writePlain(std::string_view text) {
        char* const quoted = room(text.size() + 2);
        quoted[0] = '"';
        std::copy(text.begin(), text.end(), quoted + 1);
        quoted[text.size() + 1] = '"';
    }

    void writeString(std::string_view text) {
        // Most texts need no escape, and a record's Base64 runs to kilobytes: the plain stretches go in whole, and a
        // text that is plain all through goes in with its quotes at once.
        if (std::all_of(text.begin(), text.end(), isPlain)) return writePlain(text);
        put('"');
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = at;
            while (end < text.size() && isPlain(text[end]))
                ++end;
            put(text.substr(at, end - at));
            if (end == text.size()) break;
            switch (text[end]) {
                case '\\': put("\\\\"); break;
                case '\b': put("\\b"); break;
                case '\f': put("\\f"); break;
                case '\n': put("\\n"); break;
                case '\r': put("\\r"); break;
                case '\t': put("\\t"); break;
                default: put("\\\""); break;
            }
            at = end + 1;
        }
        put('"');
    }

    void writeObject(const JsonNode& object, int depth) {
        put('{');
        for (std::size_t place = 0; place < object.values.size(); ++place) {
            if (place > 0) put(',');
            writeString(object.keys->names()[place]);
            put(':');
            writeMember(object.values[place], depth);
        }
        put('}');
    }

    void writeArray(const JsonNode& array, int depth) {
        put('[');
        for (std::size_t place = 0; place < array.elements.size(); ++place) {
            if (place > 0) put(',');
            write(array.elements[place], depth);
        }
        put(']');
    }

    char onStack_[kOnStack];
    std::unique_ptr<char[]> onHeap_;
    char* start_ = onStack_;
    char* at_ = onStack_;
    char* end_ = onStack_ + kOnStack;
};

std::string JsonParse::encode(const JsonData& json) {
    JsonWriter writer;
    writer.write(json, 0);
    return std::string(writer.text());
}

void JsonParse::appendEncoded(std::string& text, const JsonData& json) {
    JsonWriter writer;
    writer.write(json, 0);
    text += writer.text();
}

std::string JsonParse::encodeObject(std::initializer_list<JsonMember> members) {
    JsonWriter writer;
    writer.writeMembers(members);
    return std::string(writer.text());
}

std::string JsonParse::encodeFields(std::initializer_list<JsonField> fields) {
    JsonWriter writer;
    writer.writeMembers(fields);
    return std::string(writer.text());
}

void JsonParse::appendFields(std::string& text, std::initializer_list<JsonField> fields) {
    JsonWriter writer;
    writer.writeMembers(fields);
    text += writer.text();
}

}  // namespace velmora
