#pragma once

#include <deque>
#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "net/push/PushFrames.h"
#include "platform/base/PendingWork.h"
#include "platform/engine/Component.h"

namespace velmora {

class TcpSocket;

/// The line to the message server, for chat and pushes. It logs in, keeps a heartbeat and reconnects by itself.
/// The socket never blocks, so it is served from the frame loop. Main thread only.
class TcpClient1 : public Component {
public:
    using MessageCallBack = CallbackOf<const JsonData&>;

    /// The one client of the process, made by the first call. It outlives scene loads, and idles until `connect`.
    static TcpClient1& createClient();
    TcpClient1();
    ~TcpClient1() override;

    /// Opens the line afresh. What was queued in either direction for another player or server is dropped.
    void connect(std::string host, int port, int uid);
    bool leadsTo(std::string_view host, int port, int uid) const {
        return host == host_ && port == port_ && uid == uid_;
    }
    /// The message waits for as long as the line is down.
    void sendData(JsonData msg, bool first = false);

    bool isAlive() const;
    /// The server's name for this connection.
    const std::string& uuid() const { return uuid_; }
    /// The messages that have come and are not yet given out.
    std::size_t waitingMessages() const { return inbox_.size(); }
    /// How many messages the process has written into its lines since it began.
    static int sentMessages();

    /// Given one message a frame, with the keys "from", "to", "id" and "c".
    CallbackList<const JsonData&> onMessage;
    bool encrypt = true;

protected:
    void onUpdate() override;
    void onQuit() override;

private:
    void open();
    void logIn();
    void awaitServer();
    void send(const JsonData& message);
    void sendQueued();
    void receive();
    void read(std::string_view payload);
    void deliverOne();

    std::string host_;
    int port_ = 0;
    int uid_ = 0;
    std::string uuid_;

    std::unique_ptr<TcpSocket> socket_;
    PendingWork awaitedAnswer_;
    bool loggedIn_ = false;
    double lastConnectTime_ = 0;
    double lastAnswerTime_ = 0;
    double lastHeartbeatTime_ = 0;

    std::deque<JsonData> outbox_, inbox_;
    PushFrames frames_;
};

}  // namespace velmora
