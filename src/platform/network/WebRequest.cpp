/*
 * Runs all HTTP exchanges on one shared libcurl multi handle, without a thread. A `Transfer`
 * checks its address and headers, adds its easy handle and sends at once; after that `pollAll`
 * moves every running transfer, whichever request asked. Arriving bytes go through `append`, and
 * the end goes through `complete` to `finish`, which a refused request reaches straight from the
 * constructor.
 */
#include "platform/network/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/base/Members.h"
#include "platform/base/PendingWork.h"
#include "platform/base/Text.h"
#include "platform/network/Url.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxBodySize = 256 << 20;
constexpr long kReceiveBufferSize = 256 << 10;
constexpr long kMaxRedirects = 5;
/// Keeps a fast download from eating the frame.
constexpr int kMaxRoundsPerPoll = 16;
/// A download of unknown length shows half its progress at this size.
constexpr double kTypicalSize = 1 << 20;

CURLM* allTransfers() {
    static CURLM* const multi = curl_multi_init();  // outlives every static object that holds a request
    return multi;
}

}  // namespace

class WebRequest::Transfer {
public:
    // A refused request is done at once with its error set, and its easy handle never joins the
    // others.
    Transfer(std::string address, std::optional<std::string> body, const HttpHeaders& headers)
        : url(std::move(address)), body_(std::move(body)) {
        const std::optional<Url> target = Url::tryParse(url);
        if (!target || !target->isWeb()) {
            finish("Not a web address");
        } else if (!setHeaders(headers)) {
            finish("A header holds a line break");
        } else {
            start(*target);
        }
    }

    // This runs before the members go, so the multi handle lets go of the easy handle before that
    // is cleaned up.
    ~Transfer() { curl_multi_remove_handle(allTransfers(), easy_.get()); }

    static void pollAll() {
        int running = 0;
        int ready = 1;
        // Each round moves the transfers, then asks with a timeout of zero whether a line has
        // more; the rounds end when none has.
        for (int round = 0; round < kMaxRoundsPerPoll && ready > 0; ++round) {
            curl_multi_perform(allTransfers(), &running);
            curl_multi_wait(allTransfers(), nullptr, 0, 0, &ready);
        }
        int waiting = 0;
        // The ends of other requests' transfers turn up here too, so the private pointer tells
        // whose each one is.
        while (const CURLMsg* message = curl_multi_info_read(allTransfers(), &waiting)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<Transfer*>(transfer)->complete(message->data.result);
        }
    }

    float progress() const {
        if (done) return 1;
        curl_off_t length = -1;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        const auto size = double(received.size());
        // With 1 of 4 MiB received this gives 0.25. With an unknown length, 3 MiB give 3 / (3 + 1)
        // = 0.75, which stays below 1 until `done`. A length of 0 counts as unknown, which avoids
        // dividing by zero.
        return float(size / (length > 0 ? double(length) : size + kTypicalSize));
    }

    std::optional<std::string> header(const std::string& name) const {
        constexpr int kLastRequest = -1;
        curl_header* found = nullptr;
        if (curl_easy_header(easy_.get(), name.c_str(), 0, CURLH_HEADER, kLastRequest, &found) != CURLHE_OK)
            return std::nullopt;
        // The first lookup tells how often the header occurs: of three, the last has index 2.
        curl_easy_header(easy_.get(), name.c_str(), found->amount - 1, CURLH_HEADER, kLastRequest, &found);
        return found->value;
    }

    const std::string url;
    std::string received;
    std::string error;
    long status = 0;
    bool done = false;

private:
    template <class Setting>
    void set(CURLoption option, Setting setting) {
        curl_easy_setopt(easy_.get(), option, setting);
    }

    bool setHeaders(const HttpHeaders& headers) {
        // Waiting for "100 Continue" would cost a long post a round trip.
        headers_.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : headers) {
            const std::string line = name + ": " + value;
            // A line break in a name or value would start another header line in the request.
            if (line.find_first_of("\r\n") != line.npos) return false;
            // Appending gives back the same list head, so the pointer must be released first, or
            // `reset` would free the list it has just been given.
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
        return true;
    }

    void start(const Url& target) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        set(CURLOPT_WRITEFUNCTION, &Transfer::append);
        set(CURLOPT_WRITEDATA, this);
        if (target.isLoopback()) set(CURLOPT_PROXY, "");
        // An empty body still makes a post, as only its presence counts. A post that is answered
        // with a redirect ends there, with an error such as "HTTP status 302".
        if (body_) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body_->size()));
            set(CURLOPT_POSTFIELDS, body_->data());
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, kMaxRedirects);
            set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        }
        curl_multi_add_handle(allTransfers(), easy_.get());
        // This must come before `pollAll`, which may already complete the transfer and so end
        // `pending_`.
        pending_ = PendingWork::begin(&Transfer::pollAll);
        // Sent now, the request is on its way while the frame is drawn; else it would leave at the next poll.
        pollAll();
    }

    // libcurl passes 1 as the unnamed size, so the next one is the count of bytes. A body of
    // exactly the limit is taken; one byte more ends the transfer with an error, and what came
    // before stays in `received`.
    static std::size_t append(char* data, std::size_t, std::size_t size, void* self) {
        std::string& received = static_cast<Transfer*>(self)->received;
        if (received.size() + size > kMaxBodySize) return CURL_WRITEFUNC_ERROR;
        received.append(data, size);
        return size;
    }

    // The status is read even on failure, so a line that breaks in mid-body can leave status 200
    // beside an error. A 404 is an error too, but its body stays readable.
    void complete(CURLcode result) {
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) return finish(curl_easy_strerror(result));
        finish(status / 100 == 2 ? "" : fmt::format("HTTP status {}", status));
    }

    void finish(std::string failure) {
        error = std::move(failure);
        done = true;
        pending_.end();
    }

    // libcurl copies neither the body nor the header list. Both are declared before `easy_` and so
    // are destroyed after it.
    const std::optional<std::string> body_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    PendingWork pending_;
};

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::get(std::string url, const HttpHeaders& headers) {
    return std::shared_ptr<WebRequest>(
        new WebRequest(std::make_unique<Transfer>(std::move(url), std::nullopt, headers)));
}

std::shared_ptr<WebRequest> WebRequest::post(std::string url, std::string body, const HttpHeaders& headers) {
    return std::shared_ptr<WebRequest>(
        new WebRequest(std::make_unique<Transfer>(std::move(url), std::move(body), headers)));
}

// This only waits, so the caller must still ask `isDone` to move anything. With no transfer
// running it waits out the whole patience.
void WebRequest::waitForAny(std::chrono::milliseconds patience) {
    curl_multi_poll(allTransfers(), nullptr, 0, int(patience.count()), nullptr);
}

// Once done, a transfer stays so, and asking again costs no poll.
bool WebRequest::isDone() const {
    if (!transfer_->done) Transfer::pollAll();
    return transfer_->done;
}

float WebRequest::progress() const {
    return transfer_->progress();
}

const std::string& WebRequest::error() const {
    return transfer_->error;
}

const std::string& WebRequest::url() const {
    return transfer_->url;
}

int WebRequest::status() const {
    return int(transfer_->status);
}

// While the transfer runs this is what has come so far, and a later poll may add to it.
const std::string& WebRequest::bytes() const {
    return transfer_->received;
}

std::optional<std::string> WebRequest::responseHeader(std::string_view name) const {
    return transfer_->header(std::string(name));
}

void WebRequest::describe(Members<WebRequest>& members) {
    VELMORA_GETTERS(members, isDone, progress, error, url, status, bytes);
    members.property("text", &WebRequest::bytes);
    VELMORA_METHODS(members, responseHeader);
    // The plus turns the lambda into a plain function pointer, and the lambda leaves out the
    // headers, so this form sends none of the caller's.
    members.method(
        "get", +[](std::string url) { return get(std::move(url)); });
}

}  // namespace velmora
