/*
 * Runs real HttpListeners on the loopback address and checks both ends of the line. WebRequest
 * makes the well-formed requests, while TcpSocket and RawLine write bytes by hand where a request
 * must be partial, odd or held open. Most tests answer through echo(), whose reply depends on the
 * path. The listener takes its port itself, so each address is built from port() once it is
 * running.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/base/Errors.h"
#include "platform/network/HttpListener.h"
#include "platform/network/TcpSocket.h"
#include "platform/network/Url.h"
#include "platform/network/WebForm.h"
#include "platform/network/WebRequest.h"
#include "support/RawLine.h"

namespace velmora {
namespace {

std::string addressOf(const HttpListener& listener, const std::string& path = "/") {
    return "http://127.0.0.1:" + std::to_string(listener.port()) + path;
}

// Spins until the request ends, with no time limit of its own, so a request that never ended would
// hang the test. It hands the same pointer back, which lets a check follow in one expression.
std::shared_ptr<WebRequest> finished(std::shared_ptr<WebRequest> request) {
    while (!request->isDone())
        std::this_thread::yield();
    return request;
}

void echo(const HttpListener::Request& request, const HttpListener::Responder& respond) {
    if (request.path == "/missing") return respond({.status = 404});
    if (request.path == "/moved") return respond({.status = 302, .headers = {{"Location", "/"}}});
    // Returns without answering; the listener itself must then end the request, with a 500.
    if (request.path == "/forgotten") return;
    respond({.headers = {{"Set-Cookie", "was=" + request.headers.valueOr("cookie")}}, .body = request.body});
}

}  // namespace

TEST(Network, PostsBinaryBodiesAndKeepsNoCookies) {
    const HttpListener listener({}, echo);
    // 300,001 bytes, zeros and then 0xFF: a body cut at the first zero or converted as text would
    // not come back equal.
    const std::string body = std::string(300'000, '\0') + "\xFF";
    const auto first = finished(WebRequest::post(addressOf(listener), body, {{"Cookie", "a"}}));
    EXPECT_EQ(first->error(), "");
    EXPECT_TRUE(first->bytes() == body);
    EXPECT_EQ(first->responseHeader("SET-COOKIE"), "was=a");
    // The first answer set the cookie "was=a". The second request names no cookie, and the empty
    // "was=" shows that none was sent along.
    EXPECT_EQ(finished(WebRequest::get(addressOf(listener)))->responseHeader("set-cookie"), "was=");
    // A repeated name keeps both entries in order, and the & inside a value is escaped so that it
    // does not start a new field.
    EXPECT_EQ((WebForm{{"a", 1}, {"a", "x&y"}}).data(), "a=1&a=x%26y");
}

TEST(Network, FailuresEndTheRequestWithAnError) {
    const HttpListener listener({.maxBodySize = 10}, echo);
    // The redirect leads to "/", which echo answers with success, so an error here also shows that
    // the redirect was not followed.
    for (const std::string& url :
         {addressOf(listener, "/missing"), addressOf(listener, "/moved"), std::string("file:///etc/passwd"),
          std::string("http://127.0.0.1:1/"), std::string()})
        EXPECT_NE(finished(WebRequest::get(url))->error(), "") << url;
    // The line break in the value would otherwise write a second header, B, so the request has to
    // fail.
    EXPECT_NE(finished(WebRequest::get(addressOf(listener), {{"A", "1\r\nB: 2"}}))->error(), "");
    EXPECT_EQ(finished(WebRequest::get(addressOf(listener, "/forgotten")))->status(), 500);
    // The body is 11 bytes against a limit of 10.
    EXPECT_EQ(finished(WebRequest::post(addressOf(listener), "eleven long"))->status(), 413);
    // The port is still held by the running listener, so a second one cannot be built on it.
    EXPECT_THROW(HttpListener({.port = listener.port()}, echo), IoError);
}

TEST(Network, AnswersMayComeLaterAndOutOfOrder) {
    std::map<std::string, HttpListener::Responder> open;
    std::atomic<int> arrived = 0;
    auto listener = std::make_unique<HttpListener>(HttpListener::Options{}, [&](const auto& request, auto respond) {
        // Keeps the responder past the handler's return. The counter goes up after the store, so
        // once the test sees 2, both entries are in the map.
        open[request.body] = respond;
        ++arrived;
    });
    const auto first = WebRequest::post(addressOf(*listener), "first");
    const auto second = WebRequest::post(addressOf(*listener), "second");
    while (arrived < 2)
        ASSERT_FALSE(first->isDone());

    open["second"]({.body = "2"});
    EXPECT_EQ(finished(second)->bytes(), "2");
    // Destroying the listener answers what is still open, here "first", with 503.
    listener.reset();
    EXPECT_EQ(finished(first)->status(), 503);
    // The responder outlives its listener, and calling it now must do no harm.
    open["first"]({.body = "too late"});
}

TEST(Network, ARequestLeavesAsSoonAsItIsMade) {
    std::atomic<int> arrived = 0;
    const HttpListener listener({}, [&](const auto&, const HttpListener::Responder& respond) {
        ++arrived;
        respond({});
    });
    const auto request = WebRequest::post(addressOf(listener), "now");
    // Waits for at least five seconds in all and never asks the request whether it is done, so its
    // departure cannot depend on being polled.
    for (int waits = 0; arrived == 0 && waits < 5000; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(arrived, 1);
}

/// Sends half a request, and then nothing.
std::unique_ptr<TcpSocket> slowSender(const HttpListener& listener) {
    auto socket = std::make_unique<TcpSocket>("127.0.0.1", listener.port());
    // Promises 10 body bytes and gives 3, so the listener goes on waiting for the other 7.
    socket->send("POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc");
    while (socket->poll() == TcpSocket::State::Connecting)
        std::this_thread::yield();
    return socket;
}

/// What the server sends before it closes the line.
std::string everythingFrom(TcpSocket& socket) {
    std::string received;
    while (socket.poll() != TcpSocket::State::Closed)
        received += socket.receive();
    // Bytes may have come in with the poll that reported the close, so one more receive() collects
    // them.
    return received + socket.receive();
}

TEST(Network, SlowSendersHoldNobodyUpAndAreCutOffAtTheDeadline) {
    const HttpListener listener({.readingDeadline = std::chrono::seconds(2)}, echo);
    std::vector<std::unique_ptr<TcpSocket>> slow;
    for (int sender = 0; sender < 32; ++sender)
        slow.push_back(slowSender(listener));
    const auto start = std::chrono::steady_clock::now();
    const auto answered = finished(WebRequest::post(addressOf(listener), "through"));
    EXPECT_EQ(answered->bytes(), "through");
    // 1.5 seconds is less than the 2 second deadline: an answer that had to wait until the slow
    // senders were cut off would come too late.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)) << "it did not wait for them";
    for (const auto& socket : slow)
        EXPECT_TRUE(everythingFrom(*socket).starts_with("HTTP/1.1 408"));
}

TEST(Network, RequestsStillBeingReadWhenTheListenerStopsAreAnswered503) {
    auto listener = std::make_unique<HttpListener>(HttpListener::Options{}, echo);
    const auto socket = slowSender(*listener);
    // Once the half request has arrived.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    listener.reset();
    EXPECT_TRUE(everythingFrom(*socket).starts_with("HTTP/1.1 503"));
}

TEST(Network, ACompleteRequestIsAnsweredAfterItsSenderShutsItsSide) {
    const HttpListener listener({}, echo);
    // The end of the sender's side may be noticed before or after the answer is ready; repeating
    // gives both orders a chance.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::string answer =
            RawLine(listener.port()).send("POST / HTTP/1.1\r\nContent-Length: 4\r\n\r\nsent", true).everything();
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200") && answer.ends_with("sent")) << attempt << ": " << answer;
    }
    // Only 4 of the 9 promised bytes come before the sender's side ends. The request can never be
    // complete, so the line closes without an answer.
    EXPECT_EQ(RawLine(listener.port()).send("POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nhalf", true).everything(), "");
}

// A length that two servers could read in two ways would let the one in front pass a second request in the body.
TEST(Network, AWholeAnswerEndsItsLineWithoutWaitingForTheListenersThread) {
    // The handler's thread gives the answer and is then held: a sender that reads to the line's end must not wait for
    // it.
    std::promise<void> read;
    // A shared future can be copied into the handler, which a plain one cannot.
    const std::shared_future<void> held = read.get_future().share();
    const HttpListener listener({}, [held](const auto& request, const HttpListener::Responder& respond) {
        respond({.body = request.body});
        // Held for longer than the 5 seconds the sender allows, so a close that depended on this
        // thread fails the check below; the limit keeps a failed test from hanging.
        held.wait_for(std::chrono::seconds(10));
    });
    RawLine line(listener.port());
    line.send("POST / HTTP/1.1\r\nContent-Length: 4\r\n\r\nsent");
    EXPECT_TRUE(line.closesWithin(std::chrono::seconds(5)));
    EXPECT_TRUE(line.received().starts_with("HTTP/1.1 200") && line.received().ends_with("sent")) << line.received();
    read.set_value();
}

TEST(Network, ABodyOfDoubtfulLengthIsRefused) {
    const HttpListener listener({}, echo);
    // Lengths that disagree, a length beside chunked coding in either order, a space before the
    // colon, a sign, a list and a folded line: each leaves the body's end open to more than one
    // reading.
    for (const char* head :
         {"Content-Length: 4\r\nContent-Length: 5", "Content-Length: 4\r\nTransfer-Encoding: chunked",
          "Transfer-Encoding: chunked\r\nContent-Length: 4", "Content-Length : 4", "Content-Length: +4",
          "Content-Length: 4, 5", "Host: a\r\n Content-Length: 4"}) {
        const std::string request = fmt::format("POST / HTTP/1.1\r\n{}\r\n\r\nbody", head);
        EXPECT_TRUE(RawLine(listener.port()).send(request).everything().starts_with("HTTP/1.1 400")) << head;
    }
    // Two equal lengths leave no doubt, even with the name in another case, so this request is
    // accepted.
    const std::string same = "POST / HTTP/1.1\r\nContent-Length: 4\r\ncontent-length: 4\r\n\r\nbody";
    EXPECT_TRUE(RawLine(listener.port()).send(same).everything().ends_with("\r\n\r\nbody"));
}

TEST(Network, WhatRequestsHoldIsBoundedAndPastTheBoundNewOnesGet503) {
    const HttpListener listener({.maxHeldBytes = 1000}, echo);
    RawLine first(listener.port());
    // Waiting for the interim answer makes sure that the 900 announced bytes are counted before
    // the next request arrives, though none of them has been sent.
    first.send("POST / HTTP/1.1\r\nContent-Length: 900\r\nExpect: 100-continue\r\n\r\n").receiveUntil("100 Continue");
    const std::string tooMany = "POST / HTTP/1.1\r\nContent-Length: 200\r\n\r\n" + std::string(200, 'b');
    // 900 and 200 are past the bound of 1000, so the newcomer is turned away and the first request
    // keeps its place.
    EXPECT_TRUE(RawLine(listener.port()).send(tooMany).everything().starts_with("HTTP/1.1 503"));
    EXPECT_TRUE(RawLine(listener.port()).send(std::string(2000, 'h')).everything().starts_with("HTTP/1.1 503"))
        << "a head counts too";
    EXPECT_TRUE(first.send(std::string(900, 'a')).everything().ends_with(std::string(900, 'a')));
    // The first request is answered and its bytes are given back, so the same 200 bytes now fit.
    EXPECT_TRUE(RawLine(listener.port()).send(tooMany).everything().ends_with(std::string(200, 'b')));
}

TEST(Network, SocketSendsWhatWasQueuedAndReadsToTheEnd) {
    const HttpListener listener({}, echo);
    const std::string body(3'000'000, 'x');
    TcpSocket socket("localhost", listener.port());
    // Queued before the connection has been polled even once; the loop below has to carry all of
    // it out and the echo back in.
    socket.send("POST / HTTP/1.1\r\nContent-Length: 3000000\r\n\r\n" + body);
    std::string received;
    while (socket.poll() != TcpSocket::State::Closed)
        received += socket.receive();
    EXPECT_TRUE((received + socket.receive()).ends_with(body));

    // Port 1 is expected to have no listener; the failure shows in error() once the socket stops
    // connecting, not as an exception.
    TcpSocket refused("127.0.0.1", 1);
    while (refused.poll() == TcpSocket::State::Connecting)
        std::this_thread::yield();
    EXPECT_NE(refused.error(), "");
}

TEST(Network, LoopbackCannotBeFaked) {
    EXPECT_TRUE(Url::tryParse("http://LOCALHOST:80/a")->isLoopback());
    // What stands before the @ is user information; the host is example.com.
    EXPECT_FALSE(Url::tryParse("http://127.0.0.1@example.com/")->isLoopback());
    EXPECT_FALSE(Url::tryParse("http://127.0.0.1.example.com/")->isLoopback());
}

}  // namespace velmora
