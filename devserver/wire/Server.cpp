#include "wire/Server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "wire/Codec.h"

namespace velmora::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kBinary = "application/octet-stream";
constexpr std::string_view kCookieName = "session=";
constexpr std::size_t kLargestBody = 16 << 20;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

/// The library would parse, and cut short, a body that it takes for a plain form.
std::string bodyOf(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string body;
    if (!request.is_multipart_form_data())
        reader([&](const char* data, std::size_t size) { return body.append(data, size).size() <= kLargestBody; });
    return body;
}

std::string cookieOf(const httplib::Request& request) {
    const std::string header = request.get_header_value("Cookie");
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
      sockets_(world.settings, options.socketPort),
      http_(std::make_unique<httplib::Server>()) {
    if (options.withControls) controls_.emplace(world_, dispatcher_, content_, sockets_);
    world_.deliver = std::bind_front(&PushServer::send, &sockets_);
    route();
    listenOn(options.port);
}

Server::~Server() = default;

void Server::run() {
    sockets_.start(std::bind_front(&Server::hearMessage, this));
    http_->listen_after_bind();
}

void Server::listenOn(int port) {
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    // The library's default would let a second server share the port.
    http_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int bound = port == 0 ? http_->bind_to_any_port(kLoopback) : http_->bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", port));

    const std::string root = fmt::format("http://{}:{}", kLoopback, bound);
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
    http_->Post(postPaths(), [this](const Request& request, Response& response, const httplib::ContentReader& reader) {
        servePost(request, bodyOf(request, reader), response);
    });
    http_->Get(R"(/cdn/AssetBundles/Android/\d+/(.+))", std::bind_front(&Server::serveFile, this));
    http_->Get("/(store|social)", [](const Request& request, Response& response) {
        response.set_content(fmt::format("This stands in for Velmora's {} page.", request.matches.str(1)),
                             "text/plain");
    });
    if (!controls_) return;
    http_->Post("/control", [this](const Request& request, Response& response, const httplib::ContentReader& reader) {
        serveControl(bodyOf(request, reader), response);
    });
}

void Server::servePost(const Request& request, const std::string& body, Response& response) {
    std::unique_lock lock(world_.mutex);
    const std::optional<Form> form = decodePost(body, world_.settings);
    if (!form) {
        response.status = kBadRequest;
        return;
    }
    const Post post{request.matches.str(1), cookieOf(request), *form};
    const Mishap mishap = note(post.field("act"), post.form, true);
    Reply reply = replyTo(post, mishap);
    // The damage is done to the plain text, so that the client sees what a bad line leaves of a reply.
    if (mishap.kind == Mishap::Kind::Corrupt) reply.text = Controls::corrupt(std::move(reply.text), mishap.code);
    if (!reply.cookie.empty())
        response.set_header("Set-Cookie", fmt::format("{}{}; Path=/", kCookieName, reply.cookie));
    if (controls_) controls_->noteSender(post, reply);
    send(encodeReply(reply.text, world_.settings), mishap, lock, response);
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
    const std::string name = request.matches.str(1);
    const Mishap mishap = note(name, {}, true);
    std::optional<std::string> file = mishap.kind == Mishap::Kind::Replace ? mishap.text : content_.find(name);
    if (file && mishap.kind == Mishap::Kind::Corrupt) file = Controls::corrupt(std::move(*file), mishap.code);
    if (file && mishap.kind != Mishap::Kind::Refuse) return send(*file, mishap, lock, response);
    response.status = kNotFound;
}

void Server::serveControl(const std::string& body, Response& response) {
    const std::lock_guard lock(world_.mutex);
    try {
        response.set_content(jsonText(controls_->run(Json::parse(body))), "application/json");
    } catch (const std::exception& error) {
        response.status = kBadRequest;
        response.set_content(error.what(), "text/plain");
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
    if (mishap.kind == Mishap::Kind::Drop) {
        response.set_content_provider(body.size(), kBinary, [](auto, auto, auto&) { return false; });
    } else {
        response.set_content(std::move(body), kBinary);
    }
}

}  // namespace velmora::server
