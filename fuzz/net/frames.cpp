// The message server's frames, however the line cuts them, and the messages inside them.
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "foundation/json/JsonMapper.h"
#include "net/http/EncryptUtils.h"
#include "net/push/PushFrames.h"

using namespace velmora;

namespace {

void readMessage(const std::string& payload) {
    // One try covers all the fields, so the first that does not convert ends the reading of this
    // message, but not of those after it.
    try {
        const JsonData message = JsonMapper::ToObject(xorWithKey(payload, "k3y"));
        message["id"].toInt();
        message["uuid"].toText();
        if (message.Contains("c")) message["c"].toText();
    } catch (const Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // At least 1, since a piece of 0 bytes would never move the loop below forward.
    const std::size_t pieceSize = input.ConsumeIntegralInRange<std::size_t>(1, 300);
    const std::string stream = input.ConsumeRemainingBytesAsString();

    PushFrames whole, cut;
    whole.append(stream);
    const std::vector<std::string> atOnce = whole.take();
    std::vector<std::string> inPieces;
    for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
        // A stream of 700 bytes with pieces of 300 arrives as 300, 300 and 100. Taking after every
        // append makes the reader hold an unfinished frame until its remaining bytes come.
        cut.append(std::string_view(stream).substr(at, pieceSize));
        for (std::string& payload : cut.take())
            inPieces.push_back(std::move(payload));
    }
    fuzz::require(atOnce == inPieces, "the frames do not depend on how the line cuts them");
    std::size_t framed = 0;
    for (const std::string& payload : atOnce) {
        // Each frame counts two bytes besides its payload: payloads of 5 and 0 bytes need 9 bytes
        // of stream.
        framed += 2 + payload.size();
        readMessage(payload);
    }
    fuzz::require(framed <= stream.size(), "no frame reaches past what arrived");
    return 0;
}
