// The push socket's messages as its client hands them on: the server's pushes and the chat lines of every channel.
#include "FuzzPlayer.h"
#include "FuzzSupport.h"
#include "foundation/json/JsonMapper.h"
#include "social/chat/ChatController.h"

using namespace velmora;

namespace {

int roomMessages = 0, fightJobs = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::installFightRules(false);
    fuzz::logInAPlayer();
    // The system message opens a box, and a broadcast its banner.
    fuzz::makeInterfaceRoot();
    ChatController& chat = ChatController::instance();
    chat.toFightRoom = [](const JsonData&) { ++roomMessages; };
    chat.startFightJob = [](const JsonData&) { ++fightJobs; };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonData message;
    try {
        message = JsonMapper::ToObject(fuzz::textOf(data, size));
        // What the socket client does before it hands a message on.
        if (message.GetJsonType() != JsonType::Object || !message.Contains("c")) return 0;
        if (message["c"].isAbsent()) message.set("c", "");
        message["c"].toText();
    } catch (const Error& error) {
        fuzz::note("Not handed on", error.what());
        return 0;
    }
    ChatController& chat = ChatController::instance();
    try {
        chat.onMessage(message);
    } catch (const Error& error) {
        fuzz::note("Refused", error.what());
    }
    for (const auto& [channel, lines] : chat.channelMsgDic)
        fuzz::require(lines.size() <= 51, "a channel keeps at most 51 lines");
    fuzz::require(chat.unread >= 0 && chat.unread <= ChatController::kMostUnread, "the unread count stays within 99");
    fuzz::closeScreens();
    return 0;
}
