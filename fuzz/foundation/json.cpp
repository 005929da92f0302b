// The JSON reader; that every value converts as its callers ask, or says why not; and that what the writer makes of
// the result reads back the same.
#include "FuzzSupport.h"
#include "foundation/json/JsonParse.h"

using namespace velmora;

namespace {

void convert(const JsonData& value, int depth) {
    for (const auto& conversion : {+[](const JsonData& v) { v.toInt(); }, +[](const JsonData& v) { v.toLong(); },
                                   +[](const JsonData& v) { v.toDouble(); }, +[](const JsonData& v) { v.toFloat(); }}) {
        try {
            conversion(value);
        } catch (const Error&) {
        }
    }
    value.toBool();
    value.toText();
    if (depth > 20) return;
    for (const JsonData& element : value.elements())
        convert(element, depth + 1);
    for (const auto& [key, member] : value.members()) {
        fuzz::require(value[key].isPresent() || member.GetJsonType() == JsonType::Null, "a member is found by its key");
        convert(member, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonData value;
    try {
        value = JsonParse::decode(fuzz::textOf(data, size));
    } catch (const Error&) {
        return 0;
    }
    convert(value, 0);
    const std::string written = JsonParse::encode(value);
    JsonData again;
    try {
        again = JsonParse::decode(written);
    } catch (const Error&) {
        fuzz::require(false, "the writer's text reads back");
    }
    fuzz::require(JsonParse::encode(again) == written, "a value reads back as it was written");
    return 0;
}
