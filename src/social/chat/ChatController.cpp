/*
 * Takes in the push socket's messages and keeps the chat's state for the player logged in. connect
 * attaches onMessage to the socket; onMessage lets actOn carry out the server's pushes, hands
 * fight-room messages on and files chat lines by channel. The filed lines, the unread count and
 * the new-line flags live here and not in the panel, which draws the lines when opened and resets
 * the count and the flags. showChat and hideChat slide the panel, and isTweening blocks a close
 * during a slide.
 */
#include "social/chat/ChatController.h"

#include "common/banners/BroadCastController.h"
#include "foundation/json/JsonMapper.h"
#include "net/UrlConfig.h"
#include "net/push/TcpClient1.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"
#include "screen/GCUtil.h"
#include "screen/Screens.h"
#include "screen/badges/RedPointModel.h"
#include "screen/dialogs/MessageBox.h"
#include "social/chat/ChatVL.h"
#include "social/friends/FriendsModel.h"
#include "social/mail/MailModel.h"

namespace velmora {
namespace {

constexpr int kLoginAnswer = 100002, kGuildLine = 101002, kGuildNotice = 101005, kPlayerDataUpdate = 102001;
constexpr int kIdsPerChannel = 1000;
constexpr std::size_t kLinesKept = 51;
constexpr int kAboveTheVeil = 1000;
constexpr float kSlideSeconds = 0.5f;
// In sight, the outer end of a slide, and the spot MoveChatVLVisible jumps to without closing the
// panel.
const Vec3 kPanelPlace{-305, 0, 0}, kPanelAside{-935, 0, 0}, kPanelAway{-3000, 0, 0};

bool isFightRoom(ChatMessageType channel) {
    return channel == ChatMessageType::Fight_cs || channel == ChatMessageType::Fight_sc;
}

ChatMessageType channelOf(int id) {
    // Ids divide down to their channel: 102005 / 1000 is 102, System. The two guild ids would come
    // out as 101, World, and are picked out first.
    return id == kGuildLine || id == kGuildNotice ? ChatMessageType::Group : ChatMessageType(id / kIdsPerChannel);
}

/// Replaces the record in "c" with its sentence.
bool showBroadcast(JsonData& msg) try {
    // Built and shown before msg is changed, so if either step throws, the warning still logs the
    // original record. The false returned then keeps the line from being filed.
    const std::string sentence = BroadCastController::getBroadCast(msg["c"].toText());
    BroadCastController::instance().showOneBroadCast(sentence);
    msg.set("c", sentence);
    return true;
} catch (const std::exception&) {
    log::warning("msg boardcast fail : {}", msg["c"].toText());
    return false;
}

JsonData readFightJob(const JsonData& msg) try {
    return JsonMapper::ToObject(msg["c"].toText());
} catch (const Error& error) {
    log::warning("An unreadable fight job is dropped: {}", error.what());
    return {};
}

}  // namespace

ChatController& ChatController::instance() {
    static ChatController controller;
    return controller;
}

ChatController::ChatController() {
    PlayerScope::onChange(bind(this, &ChatController::forgetPlayer));
}

void ChatController::connect() {
    TcpClient1& line = TcpClient1::createClient();
    const int uid = UserModel::instance().profile().uid;
    // For the same address and player the socket is kept, and with it the lines filed so far.
    // Otherwise the old state is cleared before the new connection can deliver anything.
    if (line.leadsTo(UrlConfig::SOCKET_SERVER_ROOT, UrlConfig::SOCKET_PROT, uid)) return;
    forgetPlayer();
    line.onMessage.add(bind(this, &ChatController::onMessage));
    line.connect(UrlConfig::SOCKET_SERVER_ROOT, UrlConfig::SOCKET_PROT, uid);
}

void ChatController::forgetPlayer() {
    channelMsgDic.clear();
    server_ctrl_red_point.clear();
    unread = 0;
    new_system_msg = new_world_msg = new_group_msg = false;
}

void ChatController::sendMsg(JsonData msg) {
    TcpClient1::createClient().sendData(std::move(msg));
}

bool ChatController::isChatOpen() const {
    return isOpen(_cv);
}

void ChatController::showChat() {
    // A reload may have taken the panel away in the middle of a slide.
    if (!isOpen(_cv)) isTweening = false;
    if (isOpen(_cv)) return hideChat();
    _cv = openScreen<ChatVL>("Chat/Chat");
    SceneObject& panel = _cv->object();
    panel.setLocalPosition(kPanelAside);
    _cv->init();
    isTweening = true;
    TweenPosition& slide = TweenPosition::begin(panel, kSlideSeconds, kPanelPlace);
    // Should begin hand back the tween of an earlier slide, its old handlers would run again at
    // the end of this one, and hideChat's would close the panel just opened.
    slide.onFinished.clear();
    slide.onFinished.add([this] { isTweening = false; });
}

void ChatController::hideChat() {
    if (!isOpen(_cv) || isTweening) return;
    isTweening = true;
    TweenPosition& slide = TweenPosition::begin(_cv->object(), kSlideSeconds, kPanelAside);
    slide.onFinished.clear();
    slide.onFinished.add([this] {
        isTweening = false;
        closeScreen(_cv);
        // Comes after closeScreen, so that what the panel used can count as unused.
        GCUtil::UnloadUnusedAssets();
    });
}

void ChatController::MoveChatVLVisible(bool isVisible) {
    if (isOpen(_cv)) _cv->object().setLocalPosition(isVisible ? kPanelPlace : kPanelAway);
}

void ChatController::onMessage(JsonData msg) {
    const int from = msg["from"].toInt(), id = msg["id"].toInt();
    // Order counts: a data update stops before actOn sees it, while the login answer is still
    // acted on and only then dropped. A player's uid in "from" matches no PushKind, and actOn
    // returns true for it.
    if (id == kPlayerDataUpdate || !actOn(PushKind(from), msg) || id == kLoginAnswer) return;

    // A move of the fight room names its fighter in "from", and fighter 0 is no push.
    if (isFightRoom(channelOf(id))) toFightRoom(msg);
    const ChatMessageType channel = from > 0 ? channelOf(id) : ChatMessageType::System;
    if (!isFightRoom(channel)) file(channel, msg);
    if (PushKind(from) == PushKind::SystemMessage && msg.Contains("c"))
        MessageBox::showMessage(msg["c"].toText(), MessageBox::kOk, {}, "", kAboveTheVeil);
    OnMessageUpdate();
}

bool ChatController::actOn(PushKind kind, JsonData& msg) {
    switch (kind) {
        case PushKind::SystemMessage: break;
        case PushKind::FriendMessages:
        // The number itself is stored and not a mere flag, so that -2 and -201 stay distinct for
        // whoever reads it.
        case PushKind::QuietFriendMessages: FriendsModel::instance().point_control.msg = int(kind); break;
        case PushKind::FriendList: FriendsModel::instance().point_control.list = int(kind); break;
        case PushKind::FriendInvitation: RedPointModel::instance().s2c_friends_invite = true; break;
        case PushKind::Broadcast: return showBroadcast(msg);
        case PushKind::NewMail:
            MailModel::Instance().newMail = true;
            onNewMail();
            return false;
        case PushKind::FightJob:
            if (const JsonData job = readFightJob(msg); job.isPresent()) startFightJob(job);
            return false;
        case PushKind::Badge: server_ctrl_red_point[msg["c"].toText()] = msg["name"].toInt() == 1; return false;
    }
    return true;
}

void ChatController::file(ChatMessageType channel, const JsonData& msg) {
    std::deque<JsonData>& lines = channelMsgDic[channel];
    // Trimmed to 50 before the push, so a channel holds at most 51 lines.
    while (lines.size() >= kLinesKept)
        lines.pop_front();
    lines.push_back(msg);
    const bool isShown = isOpen(_cv);
    if (!isShown) unread = std::min(unread + 1, kMostUnread);
    // Raised before showMessage, which lowers the flag of the channel it draws; the other way
    // round, a line already on show would be marked as new.
    new_group_msg |= channel == ChatMessageType::Group;
    new_world_msg |= channel == ChatMessageType::World;
    new_system_msg |= channel == ChatMessageType::System;
    if (isShown) _cv->showMessage(channel);
}

}  // namespace velmora
