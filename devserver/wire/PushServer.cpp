#include "wire/PushServer.h"

#include <asio.hpp>
#include <asio/experimental/as_tuple.hpp>

#include <atomic>
#include <deque>
#include <set>
#include <thread>

#include "core/Crypto.h"
#include "wire/Accepting.h"

namespace velmora::server {
namespace {

using asio::ip::tcp;

constexpr auto kNoThrow = asio::experimental::as_tuple(asio::use_awaitable);

constexpr std::size_t kLongestPayload = 0xFFFF;
/// A client that falls this far behind in reading is cut off, so that one that never reads does not grow the server.
constexpr std::size_t kMostUnsentBytes = 1 << 20;

struct Client {
    tcp::socket socket;
    /// 0 until it has logged in.
    int uid = 0;
    std::deque<std::string> unsent;
    std::size_t unsentBytes = 0;
};

using ClientPointer = std::shared_ptr<Client>;

/// The messages that have been sent and are not yet in a socket, or given up with it.
std::atomic<int> unwrittenMessages = 0;
/// The messages read from the clients and dealt with, whatever they held.
std::atomic<int> heardMessages = 0;

void flush(const ClientPointer& client) {
    asio::async_write(client->socket, asio::buffer(client->unsent.front()), [client](auto failure, std::size_t) {
        client->unsentBytes -= client->unsent.front().size();
        client->unsent.pop_front();
        --unwrittenMessages;
        if (!failure && !client->unsent.empty()) return flush(client);
        // A line that has failed takes nothing more.
        unwrittenMessages -= int(client->unsent.size());
        client->unsent.clear();
        client->unsentBytes = 0;
    });
}

void write(const ClientPointer& client, std::string bytes) {
    if (!client->socket.is_open()) return;
    if (client->unsentBytes + bytes.size() > kMostUnsentBytes) return client->socket.close();
    ++unwrittenMessages;
    client->unsentBytes += bytes.size();
    client->unsent.push_back(std::move(bytes));
    if (client->unsent.size() == 1) flush(client);
}

}  // namespace

class PushServer::Service {
public:
    Service(const Json& settings, int port, std::chrono::milliseconds loginDeadline)
        : acceptor_(context_, {asio::ip::address_v4::loopback(), std::uint16_t(port)}),
          incomingKey_(settings.at("socketSendKey")),
          outgoingKey_(settings.at("socketReceiveKey")),
          loginDeadline_(loginDeadline) {}

    ~Service() {
        context_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

    void start(Listener listener) {
        listener_ = std::move(listener);
        asio::co_spawn(context_, accept(), asio::detached);
        thread_ = std::thread([this] { context_.run(); });
    }

    void forEachClient(std::function<void(const ClientPointer&)> work) {
        // Counts as unwritten until the clients have had it, so that nothing slips between the two.
        ++unwrittenMessages;
        asio::post(context_, [this, work = std::move(work)] {
            std::ranges::for_each(clients_, work);
            --unwrittenMessages;
        });
    }

    std::string frame(std::string payload) const {
        if (payload.size() > kLongestPayload) throw std::length_error("The message does not fit a frame");
        const std::string length{char(payload.size() >> 8), char(payload.size() & 0xFF)};
        return length + xorWithKey(std::move(payload), outgoingKey_);
    }

private:
    asio::awaitable<void> accept() {
        for (;;) {
            tcp::socket socket = co_await nextConnection(acceptor_);
            const auto client = std::make_shared<Client>(std::move(socket));
            clients_.insert(client);
            asio::co_spawn(context_, serve(client), [this, client](std::exception_ptr) { clients_.erase(client); });
            cutOffUnlessLoggedIn(client);
        }
    }

    /// At the deadline, unless it has logged in by then.
    void cutOffUnlessLoggedIn(const ClientPointer& client) {
        const auto deadline = std::make_shared<asio::steady_timer>(context_, loginDeadline_);
        deadline->async_wait([deadline, line = std::weak_ptr(client)](asio::error_code failure) {
            const ClientPointer client = line.lock();
            if (!failure && client && client->uid == 0) client->socket.close();
        });
    }

    /// Ends with an exception when the line closes.
    asio::awaitable<void> serve(ClientPointer client) {
        for (;;) {
            std::array<std::uint8_t, 2> length{};
            co_await asio::async_read(client->socket, asio::buffer(length), asio::use_awaitable);
            std::string payload(length[0] << 8 | length[1], '\0');
            co_await asio::async_read(client->socket, asio::buffer(payload), asio::use_awaitable);
            handle(client, Json::parse(xorWithKey(std::move(payload), incomingKey_), nullptr, false));
            // After what it answered is counted as unwritten, so that nothing slips between the two.
            ++heardMessages;
        }
    }

    void handle(const ClientPointer& client, const Json& message) {
        if (!message.is_object()) return;
        const int id = message.value("id", 0);
        if (id == kLoginId) client->uid = message.value("from", 0);
        if (client->uid == 0) return;
        listener_(client->uid, message);

        Json answer{{"from", 0}, {"to", client->uid}, {"id", id}, {"c", ""}};
        if (id == kLoginId) answer.update({{"id", kWelcomeId}, {"uuid", randomToken()}});
        if (id == kLoginId || id == kHeartbeatId) write(client, frame(jsonText(answer)));
    }

    asio::io_context context_;
    tcp::acceptor acceptor_;
    std::string incomingKey_, outgoingKey_;
    std::chrono::milliseconds loginDeadline_;
    Listener listener_;
    std::set<ClientPointer> clients_;
    std::thread thread_;
};

PushServer::PushServer(const Json& settings, int port, std::chrono::milliseconds loginDeadline)
    : service_(std::make_unique<Service>(settings, port, loginDeadline)) {}

PushServer::~PushServer() = default;

int PushServer::port() const {
    return service_->port();
}

void PushServer::start(Listener listener) {
    service_->start(std::move(listener));
}

void PushServer::send(const Push& push) {
    service_->forEachClient([uid = push.uid, bytes = frame(jsonText(push.message))](const ClientPointer& client) {
        if (client->uid == uid) write(client, bytes);
    });
}

void PushServer::sendBytes(std::string bytes) {
    service_->forEachClient([bytes = std::move(bytes)](const ClientPointer& client) { write(client, bytes); });
}

void PushServer::disconnectAll() {
    service_->forEachClient([](const ClientPointer& client) { client->socket.close(); });
}

int PushServer::unwritten() const {
    return unwrittenMessages;
}

int PushServer::heard() const {
    return heardMessages;
}

std::string PushServer::frame(std::string payload) const {
    return service_->frame(std::move(payload));
}

}  // namespace velmora::server
