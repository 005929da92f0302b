/*
 * Wraps OpenSSL and zlib for the server's digests, tokens, password hashes and compression, with a
 * plain XOR beside them. Failures of either library go through check() and become exceptions. A
 * password is stored as "salt:hash", and matching one repeats the hash with the salt cut from the
 * stored text.
 */
#include "core/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <array>

namespace velmora::server {
namespace {

// The count is not kept in the stored text, so changing it makes every password hashed before fail
// to match.
constexpr int kHashRounds = 100'000;

void check(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed", what));
}

template <std::size_t kSize>
std::string hex(const std::array<unsigned char, kSize>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// The salt is hashed as the characters it is written in, not as the bytes they stand for.
std::string saltedHash(std::string_view salt, std::string_view password) {
    std::array<unsigned char, 32> hash{};
    check(PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                            int(salt.size()), kHashRounds, EVP_sha256(), hash.size(), hash.data()),
          "Hashing");
    return fmt::format("{}:{}", salt, hex(hash));
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr), "MD5");
    return hex(digest);
}

std::string randomToken() {
    std::array<unsigned char, 16> bytes{};
    // RAND_bytes can also fail with -1, which would count as true without the comparison.
    check(RAND_bytes(bytes.data(), bytes.size()) == 1, "Drawing a token");
    return hex(bytes);
}

std::string hashPassword(std::string_view password) {
    return saltedHash(randomToken(), password);
}

bool matchesPassword(std::string_view stored, std::string_view password) {
    // The salt is hexadecimal, so the first colon ends it. A stored text without a colon is taken
    // whole as the salt, and the longer result then fails the size test.
    const std::string given = saltedHash(stored.substr(0, stored.find(':')), password);
    return given.size() == stored.size() && CRYPTO_memcmp(given.data(), stored.data(), given.size()) == 0;
}

std::string xorWithKey(std::string bytes, std::string_view key) {
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[index] ^= key[index % key.size()];
    return bytes;
}

std::string gzip(std::string bytes) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    constexpr int kGzipWindow = MAX_WBITS + 16;
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(bytes.data()), .avail_in = uInt(bytes.size())};
    check(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) == Z_OK,
          "gzip");
    // Room for the worst case, so that a single deflate call can finish.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    // Before the check, so that the stream's memory is freed even when that throws.
    deflateEnd(&stream);
    check(status == Z_STREAM_END, "gzip");
    packed.resize(stream.total_out);
    return packed;
}

}  // namespace velmora::server
