#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The ciphers of the servers' traffic. The keys are settings. Usable from any thread.
struct EncryptUtils {
    static inline bool openEncrypt = true;

    /// A reply or a cached table as valid UTF-8. Throws `FormatError` when it is packed and damaged.
    static std::string decrypt(std::string_view para);
    /// A request body, followed by its check byte.
    static std::string encrypt(std::string_view data);
};

/// Its own inverse. Throws `StateError` for an empty key.
std::string xorWithKey(std::string_view bytes, std::string_view key);

}  // namespace velmora
