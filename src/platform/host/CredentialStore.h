#pragma once

#include <map>
#include <optional>
#include <string>

namespace velmora {

/// Secrets that are remembered between runs. They go to the user's keyring, apart for each data folder, and never to
/// a file. Without a keyring they last until the process ends.
class CredentialStore {
public:
    static CredentialStore& instance();

    /// Only the real client calls this, so that no test touches the keyring.
    void useKeyring() { usesKeyring_ = true; }

    std::optional<std::string> get(const std::string& key);
    void set(const std::string& key, const std::string& secret);
    void remove(const std::string& key);

private:
    CredentialStore() = default;

    std::map<std::string, std::string> remembered_;
    bool usesKeyring_ = false;
};

}  // namespace velmora
