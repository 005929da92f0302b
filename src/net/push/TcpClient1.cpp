/*
 * Keeps one line to the message server going from the frame loop. Each update logs in once the
 * socket has connected, reads what came into the inbox, writes from the outbox or reopens a dead
 * line, and gives out one message. Both queues survive a reopening to the same target, while
 * half-read frames and the login do not. Silence is counted from the login or the last heartbeat
 * answer; other messages do not extend it.
 */
#include "net/push/TcpClient1.h"

#include "foundation/json/JsonMapper.h"
#include "net/Settings.h"
#include "net/http/EncryptUtils.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/network/TcpSocket.h"

namespace velmora {
namespace {

constexpr int kLogin = 100001, kConnectionId = 100002, kHeartbeat = 103001;
constexpr int kLoginService = 2;

constexpr double kHeartbeatSeconds = 20, kSilenceLimit = 30, kReconnectSeconds = 10;
constexpr int kMessagesPerFrame = 11;
/// A frame's length field holds no more.
constexpr std::size_t kMaxPayload = 0xFFFF;
/// Messages are given out one a frame. A server that sends them faster is held back by the line itself: while this many
/// wait, or more bytes than the longest message are not yet cut into messages, the socket is not read.
constexpr std::size_t kMostWaiting = 100;

/// Of every client of the process, for a driven client to wait until the server has heard them.
int messagesWritten = 0;

JsonData emptyMessage(int id, int from, int to) {
    return JsonData::object({{"from", from}, {"to", to}, {"id", id}, {"c", ""}});
}

}  // namespace

TcpClient1& TcpClient1::createClient() {
    return persistentComponent<TcpClient1>("tcpClient");
}

TcpClient1::TcpClient1() : lastHeartbeatTime_(Time::realtime()) {}

TcpClient1::~TcpClient1() = default;

void TcpClient1::connect(std::string host, int port, int uid) {
    // A reconnect to the same target keeps both queues, and so does the first connect, when host_
    // is still empty.
    if (!host_.empty() && !leadsTo(host, port, uid)) {
        outbox_.clear();
        inbox_.clear();
    }
    host_ = std::move(host);
    port_ = port;
    uid_ = uid;
    open();
}

void TcpClient1::sendData(JsonData msg, bool first) {
    outbox_.insert(first ? outbox_.begin() : outbox_.end(), std::move(msg));
}

bool TcpClient1::isAlive() const {
    // loggedIn_ is true only once open() has made a socket, so testing it first keeps a null
    // socket_ from being used.
    return loggedIn_ && socket_->poll() == TcpSocket::State::Connected &&
           Time::realtime() - lastAnswerTime_ < kSilenceLimit;
}

void TcpClient1::onUpdate() {
    if (!socket_) return;
    if (!loggedIn_ && socket_->poll() == TcpSocket::State::Connected) logIn();
    // Reading comes before the liveness test, so that a heartbeat answer which arrived during a
    // long frame still counts.
    receive();
    if (isAlive()) {
        sendQueued();
    } else if (Time::realtime() - lastConnectTime_ > kReconnectSeconds) {
        open();
    }
    deliverOne();
}

void TcpClient1::onQuit() {
    if (socket_) socket_->close();
}

void TcpClient1::open() {
    lastConnectTime_ = Time::realtime();
    socket_ = std::make_unique<TcpSocket>(host_, port_);
    loggedIn_ = false;
    // The rest of a half-read frame will not come on the new line, and its start would misplace
    // the later cuts.
    frames_.clear();
    awaitedAnswer_ = PendingWork::begin([this] {
        if (socket_->poll() != TcpSocket::State::Connecting) awaitedAnswer_.end();
    });
}

void TcpClient1::logIn() {
    loggedIn_ = true;
    // Without this the new line would be judged by the old one's last answer.
    lastAnswerTime_ = Time::realtime();
    send(emptyMessage(kLogin, uid_, kLoginService));
    awaitServer();
}

/// Keeps a virtual clock from racing to the silence limit while the answer is on its way.
void TcpClient1::awaitServer() {
    awaitedAnswer_ = PendingWork::begin([this] {
        const std::string arrived = socket_->receive();
        frames_.append(arrived);
        if (!arrived.empty() || socket_->poll() == TcpSocket::State::Closed) awaitedAnswer_.end();
    });
}

void TcpClient1::send(const JsonData& message) {
    std::string payload = message.ToJson();
    if (payload.size() > kMaxPayload) return log::error("A message of {} bytes is too long to send", payload.size());
    if (encrypt) payload = xorWithKey(payload, Settings::current().socketSendKey);
    // A payload of 300 bytes is preceded by the bytes 1 and 44.
    socket_->send(std::string{static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())} + payload);
    if (socket_->poll() == TcpSocket::State::Connected) ++messagesWritten;
}

int TcpClient1::sentMessages() {
    return messagesWritten;
}

void TcpClient1::sendQueued() {
    for (int sent = 0; sent < kMessagesPerFrame && !outbox_.empty(); ++sent) {
        log::guarded([&] { send(outbox_.front()); });
        // A message during which the line died stays in front and goes again after the next login.
        if (!isAlive()) return;
        outbox_.pop_front();
    }
    if (Time::realtime() - lastHeartbeatTime_ > kHeartbeatSeconds) {
        lastHeartbeatTime_ = Time::realtime();
        send(emptyMessage(kHeartbeat, uid_, 0));
        awaitServer();
    }
}

void TcpClient1::receive() {
    // The longest frame takes 65537 bytes, so whenever reading pauses, at least one whole frame is
    // there to be cut.
    if (frames_.unread() <= kMaxPayload + 2) {
        const std::string arrived = socket_->receive();
        if (!arrived.empty()) awaitedAnswer_.end();
        frames_.append(arrived);
    }
    // With 97 messages waiting, up to three more are taken. The inner minimum keeps the unsigned
    // difference from wrapping.
    for (const std::string& payload : frames_.take(kMostWaiting - std::min(kMostWaiting, inbox_.size())))
        read(payload);
}

void TcpClient1::read(std::string_view payload) try {
    const JsonData message = JsonMapper::ToObject(encrypt ? xorWithKey(payload, Settings::current().socketReceiveKey)
                                                          : std::string(payload));
    switch (message["id"].toInt()) {
        case kConnectionId: uuid_ = message["uuid"].toText(); break;
        case kHeartbeat: lastAnswerTime_ = Time::realtime(); break;
        default: inbox_.push_back(message);
    }
} catch (const Error&) {
    log::warning("Skipped an unreadable message of {} bytes", payload.size());
}

void TcpClient1::deliverOne() {
    if (inbox_.empty()) return;
    // Taken out before the listeners run, since one of them may call connect(), which can clear
    // the inbox.
    JsonData message = std::move(inbox_.front());
    inbox_.pop_front();
    if (!message.Contains("c")) return;
    if (message["c"].isAbsent()) message.set("c", "");
    log::debug("{}", message["c"].toText());
    onMessage(message);
}

}  // namespace velmora
