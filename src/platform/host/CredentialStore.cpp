/*
 * Keeps secrets in a map in memory and mirrors them to the keyring through libsecret once that is
 * switched on. `get` asks the keyring only for keys that the map lacks, while `set` and `remove`
 * change the map first. An operation that fails switches the keyring off, and the map alone serves
 * later calls unless `useKeyring` is called again.
 */
#include "platform/host/CredentialStore.h"

#include <libsecret/secret.h>

#include "platform/base/Log.h"
#include "platform/engine/Folders.h"

namespace velmora {
namespace {

const SecretSchema kSchema{"com.vantor.velmora.Credential",
                           SECRET_SCHEMA_NONE,
                           {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Runs a keyring operation on the entry of `key`, and tells whether the keyring answered.
template <class Operation>
bool onEntry(const std::string& key, Operation operation) {
    const std::string folder = folders::data().string();
    GHashTable* entry = secret_attributes_build(&kSchema, "folder", folder.c_str(), "key", key.c_str(), nullptr);
    if (!entry) return false;
    // The operation reports failure through `error` alone. GLib hands over ownership of the error,
    // so it is freed here after logging.
    GError* error = nullptr;
    operation(entry, &error);
    g_hash_table_unref(entry);
    if (!error) return true;
    log::info("No keyring, so passwords are not remembered: {}", error->message);
    g_error_free(error);
    return false;
}

}  // namespace

CredentialStore& CredentialStore::instance() {
    static CredentialStore store;
    return store;
}

std::optional<std::string> CredentialStore::get(const std::string& key) {
    if (usesKeyring_ && !remembered_.contains(key)) {
        usesKeyring_ = onEntry(key, [&](GHashTable* entry, GError** error) {
            // A missing entry gives null without an error, so the keyring stays in use and is
            // asked again next time. The map holds its own copy before the secret is freed.
            gchar* secret = secret_password_lookupv_sync(&kSchema, entry, nullptr, error);
            if (secret) remembered_[key] = secret;
            secret_password_free(secret);
        });
    }
    const auto found = remembered_.find(key);
    return found == remembered_.end() ? std::nullopt : std::optional(found->second);
}

void CredentialStore::set(const std::string& key, const std::string& secret) {
    remembered_[key] = secret;
    if (!usesKeyring_) return;
    usesKeyring_ = onEntry(key, [&](GHashTable* entry, GError** error) {
        // The first null selects the default collection. An entry with the same attributes is
        // replaced.
        secret_password_storev_sync(&kSchema, entry, nullptr, "Velmora", secret.c_str(), nullptr, error);
    });
}

void CredentialStore::remove(const std::string& key) {
    remembered_.erase(key);
    if (!usesKeyring_) return;
    usesKeyring_ = onEntry(
        key, [](GHashTable* entry, GError** error) { secret_password_clearv_sync(&kSchema, entry, nullptr, error); });
}

}  // namespace velmora
