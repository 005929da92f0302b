#pragma once

#include <deque>
#include <map>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class ChatVL;

/// A message's channel: as a rule the thousands of its id.
enum class ChatMessageType { None = -1, Group = 99, World = 101, System = 102, Fight_cs = 104, Fight_sc = 105 };

/// What the server means by a "from" that is no player.
enum class PushKind {
    SystemMessage = -1,
    FriendMessages = -2,
    FriendList = -3,
    FriendInvitation = -4,
    Broadcast = -7,
    NewMail = -8,
    FightJob = -9,
    Badge = -10,
    /// As `FriendMessages`, but it lights no badge.
    QuietFriendMessages = -201,
};

/// The push socket's one listener: it acts on the server's pushes and files the chat lines.
class ChatController {
public:
    static constexpr int kMostUnread = 99;

    static ChatController& instance();

    /// Opens the socket for the player who has logged in, unless it is theirs already.
    void connect();
    void onMessage(JsonData msg);
    /// The message waits for as long as the line is down.
    void sendMsg(JsonData msg);

    /// Slides the chat panel in, or out when it is open.
    void showChat();
    void hideChat();
    /// Moves the open panel out of sight and back, while another screen covers it for a while.
    void MoveChatVLVisible(bool isVisible);
    bool isChatOpen() const;

    /// The latest lines of each channel, oldest first.
    std::map<ChatMessageType, std::deque<JsonData>> channelMsgDic;
    /// Lines that came while the panel was closed.
    int unread = 0;
    bool new_system_msg = false, new_world_msg = false, new_group_msg = false;
    /// Badges that the server switches itself, by the name of their button on the main page.
    std::map<std::string, bool> server_ctrl_red_point;

    /// After every line that is filed, and every message of the fight room.
    CallbackList<> OnMessageUpdate;
    /// After `MailModel::newMail` has been raised.
    CallbackList<> onNewMail;

    // The application fills these.
    CallbackOf<const JsonData&> toFightRoom, startFightJob;

private:
    ChatController();

    Ref<ChatVL> _cv;
    bool isTweening = false;

    /// Tells whether the push is to be filed too.
    bool actOn(PushKind kind, JsonData& msg);
    void file(ChatMessageType channel, const JsonData& msg);
    void forgetPlayer();
};

}  // namespace velmora
