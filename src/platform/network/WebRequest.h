#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/TypeInfo.h"
#include "platform/network/HttpHeaders.h"

namespace velmora {

/// One HTTP or HTTPS exchange, which never blocks and never times out: ask `isDone()` every frame, and drop the
/// request to abort it. Certificates are checked, no cookie is kept, and only a GET follows redirects, to HTTPS alone.
/// Main thread only.
class WebRequest {
public:
    static std::shared_ptr<WebRequest> get(std::string url, const HttpHeaders& headers = {});
    /// The content type is that of a form unless the headers name another.
    static std::shared_ptr<WebRequest> post(std::string url, std::string body, const HttpHeaders& headers = {});

    ~WebRequest();

    /// Waits until a transfer's line has something for it, or the patience is up, for a caller with nothing else to
    /// do meanwhile.
    static void waitForAny(std::chrono::milliseconds patience);

    /// Moves all transfers on, then tells whether this one has ended, well or badly.
    bool isDone() const;
    /// From 0 to 1. It grows with every byte, also when the length is not known.
    float progress() const;
    /// Empty unless the transfer failed or the status is not one of success.
    const std::string& error() const;

    const std::string& url() const;
    /// 0 until it is done.
    int status() const;
    const std::string& bytes() const;
    /// Case is ignored; of a repeated header, the last.
    std::optional<std::string> responseHeader(std::string_view name) const;

    static void describe(Members<WebRequest>& members);

private:
    class Transfer;

    explicit WebRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer_;
};

}  // namespace velmora
