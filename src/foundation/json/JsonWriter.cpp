#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "foundation/json/JsonNode.h"
#include "foundation/json/JsonParse.h"

namespace velmora {

/// Writes into the end of a text. While it writes, the text runs on past what is written, so that a field goes in
/// place with no call; it is cut to what was written when the writer goes.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out), written_(out.size()) {}
    ~JsonWriter() { out_.resize(written_); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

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
            writeString(member.key);
            put(':');
            writeMember(member.value, deeper(0));
        }
        put('}');
    }

private:
    /// Room for the rest of a small record, so that it is seldom made longer more than once.
    static constexpr std::size_t kSlack = 128;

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
        if (out_.size() - written_ < count) grow(count);
        return out_.data() + std::exchange(written_, written_ + count);
    }
    [[gnu::noinline]] void grow(std::size_t count) {
        out_.resize(std::max(2 * out_.size(), written_ + count + kSlack));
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
        constexpr std::size_t kMostCharacters = 20;
        char* const at = room(kMostCharacters);
        written_ = std::size_t(std::to_chars(at, at + kMostCharacters, number).ptr - out_.data());
    }

    /// A member's value, where an empty text of no kind and null are written as null.
    void writeMember(const JsonData& value, int depth) {
        if (value.holdsNothing()) {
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

    void writeString(std::string_view text) {
        // Most texts need no escape, and a record's Base64 runs to kilobytes: the plain stretches go in whole, and a
        // text that is plain all through goes in with its quotes at once.
        if (std::all_of(text.begin(), text.end(), isPlain)) {
            char* const quoted = room(text.size() + 2);
            quoted[0] = '"';
            std::copy(text.begin(), text.end(), quoted + 1);
            quoted[text.size() + 1] = '"';
            return;
        }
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

    std::string& out_;
    std::size_t written_;
};

namespace {

/// Where a text is written before it is handed out at its own size: a short one then takes no block, and a long one
/// one block, not one for each time that it doubled.
template <class Write>
std::string written(Write write) {
    thread_local std::string scratch;
    scratch.clear();
    write(scratch);
    return scratch;
}

}  // namespace

std::string JsonParse::encode(const JsonData& json) {
    return written([&](std::string& text) { appendEncoded(text, json); });
}

void JsonParse::appendEncoded(std::string& text, const JsonData& json) {
    JsonWriter(text).write(json, 0);
}

std::string JsonParse::encodeObject(std::initializer_list<JsonMember> members) {
    return written([&](std::string& text) { JsonWriter(text).writeMembers(members); });
}

std::string JsonParse::encodeFields(std::initializer_list<JsonField> fields) {
    return written([&](std::string& text) { appendFields(text, fields); });
}

void JsonParse::appendFields(std::string& text, std::initializer_list<JsonField> fields) {
    JsonWriter(text).writeMembers(fields);
}

}  // namespace velmora
