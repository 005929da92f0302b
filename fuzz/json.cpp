// The JSON reader, and that what the writer makes of its result reads back the same.
#include "FuzzSupport.h"
#include "foundation/json/JsonParse.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonData value;
    try {
        value = JsonParse::decode(fuzz::textOf(data, size));
    } catch (const Error&) {
        return 0;
    }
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
