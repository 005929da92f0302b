#include "wire/Server.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "wire/Codec.h"

namespace velmora::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kBinary = "application/octet-stream";
constexpr std::string_view kCookieName = "session=";
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

std::string cookieOf(const Listener::Request& request) {
    const std::string header = request.header("cookie");
    return header.starts_with(kCookieName) ? header.substr(kCookieName.size()) : "";
}

std::string postPaths() {
    std::vector<std::string> ids;
    for (const GameServer& server : kGameServers)
        ids.push_back(server.id);
    return fmt::format("/account|/game/({})", fmt::join(ids, "|"));
}

Form fieldsOf(const Json& message) {
    Form fields;
    for (const auto& [name, value] : message.items())
        fields[name] = value.is_string() ? value.get<std::string>() : jsonText(value);
    return fields;
}

}  // namespace

Server::Server(World& world, const Options& options)
    : world_(world),
      dispatcher_(world),
      content_(options.contentFolder, world.settings.at("luaKey")),
      sockets_(world.settings, options.socketPort, options.readingDeadline),
      http_({.port = options.port, .readingDeadline = options.readingDeadline}) {
    if (options.withControls) controls_.emplace(world_, dispatcher_, content_, sockets_);
    world_.deliver = std::bind_front(&PushServer::send, &sockets_);
    route();
    takeAddresses();
}

Server::~Server() = default;

void Server::run() {
    sockets_.start(std::bind_front(&Server::hearMessage, this));
    http_.run();
}

void Server::takeAddresses() {
    const std::string root = fmt::format("http://{}:{}", kLoopback, http_.port());
    world_.settings.update({{"accountRoot", root + "/account"},
                            {"allServersRoot", root + "/account"},
                            {"serverRoot", root + "/game/" + kGameServers.back().id},
                            {"cdnRoot", root + "/cdn/"},
                            {"storeUrl", root + "/store"},
                            {"socialPageUrl", root + "/social"},
                            {"socketHost", kLoopback},
                            {"socketPort", sockets_.port()}});
}

void Server::route() {
    http_.route("POST", postPaths(), std::bind_front(&Server::servePost, this));
    http_.route("GET", R"(/cdn/AssetBundles/Android/\d+/(.+))", std::bind_front(&Server::serveFile, this));
    http_.route("GET", "/(store|social)", [](const Request& request, Response& response) {
        response.setContent(fmt::format("This stands in for Velmora's {} page.", request.matches.at(1)), "text/plain");
    });
    if (!controls_) return;
    http_.route("POST", "/control",
                [this](const Request& request, Response& response) { serveControl(request.body, response); });
}

void Server::servePost(const Request& request, Response& response) {
    std::unique_lock lock(world_.mutex);
    const std::optional<Form> form = decodePost(request.body, world_.settings);
    if (!form) {
        response.status = kBadRequest;
        return;
    }
    const Post post{request.matches.at(1), cookieOf(request), *form};
    const Mishap mishap = note(post.field("act"), post.form, true);
    if (controls_) controls_->noteHoldingsBefore(post, mishap);
    Reply reply = replyTo(post, mishap);
    // The damage is done to the plain text, so that the client sees what a bad line leaves of a reply.
    if (controls_) reply.text = controls_->spoil(post.field("act"), std::move(reply.text), mishap);
    if (!reply.cookie.empty())
        response.headers.emplace_back("Set-Cookie", fmt::format("{}{}; Path=/", kCookieName, reply.cookie));
    if (controls_) controls_->noteSender(post, reply);
    send(encodeReply(reply.text, world_.settings), mishap, lock, response);
    if (controls_) awaitPushes(lock);
}

void Server::awaitPushes(std::unique_lock<std::mutex>& lock) {
    // A driven client takes a reply and the messages that its request pushed in one frame, however busy the machine:
    // they are in its socket before the reply leaves. The socket's thread may want the world meanwhile.
    constexpr auto kPatience = std::chrono::seconds(5);
    lock.unlock();
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
         sockets_.unwritten() > 0 && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

Reply Server::replyTo(const Post& post, const Mishap& mishap) {
    switch (mishap.kind) {
        case Mishap::Kind::Replace: return {mishap.text};
        case Mishap::Kind::Refuse: return dispatcher_.refuse(post, Refusal(mishap.text, mishap.code));
        case Mishap::Kind::AddSys: return dispatcher_.answer(post, Json::parse(mishap.text));
        default: return dispatcher_.answer(post);
    }
}

void Server::serveFile(const Request& request, Response& response) {
    std::unique_lock lock(world_.mutex);
    const std::string name = request.matches.at(1);
    const Mishap mishap = note(name, {}, true);
    std::optional<std::string> file = mishap.kind == Mishap::Kind::Replace ? mishap.text : content_.find(name);
    if (file && controls_) file = controls_->spoil(name, std::move(*file), mishap);
    if (file && mishap.kind != Mishap::Kind::Refuse) return send(*file, mishap, lock, response);
    response.status = kNotFound;
}

void Server::serveControl(const std::string& body, Response& response) {
    const std::lock_guard lock(world_.mutex);
    try {
        response.setContent(jsonText(controls_->run(Json::parse(body))), "application/json");
    } catch (const std::exception& error) {
        response.status = kBadRequest;
        response.setContent(error.what(), "text/plain");
    }
}

void Server::hearMessage(int uid, const Json& message) {
    const std::lock_guard lock(world_.mutex);
    const int id = message.value("id", 0);
    note(std::to_string(id), fieldsOf(message), false);
    if (id != PushServer::kLoginId && id != PushServer::kHeartbeatId) dispatcher_.receive(uid, message);
}

Mishap Server::note(const std::string& subject, const Form& fields, bool isAnswered) {
    return controls_ ? controls_->note(subject, fields, isAnswered) : Mishap();
}

void Server::send(std::string body, const Mishap& mishap, std::unique_lock<std::mutex>& lock, Response& response) {
    if (mishap.kind == Mishap::Kind::Hold) controls_->hold(lock);
    if (mishap.kind == Mishap::Kind::Delay) controls_->delay(lock, mishap.code);
    response.setContent(std::move(body), kBinary);
    response.cutBeforeBody = mishap.kind == Mishap::Kind::Drop;
}

}  // namespace velmora::server
