#include "platform/base/Encodings.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <charconv>
#include <memory>
#include <span>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

/// The largest window, plus the 16 that selects the gzip wrapper.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;

/// Ends a zlib stream when it leaves the scope.
using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

const unsigned char* rawBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* rawBuffer(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

int sizeOf(std::string_view bytes) {
    return narrowToInt(std::ssize(bytes));
}

z_stream streamOver(std::string_view bytes) {
    return {.next_in = rawBytes(bytes), .avail_in = uInt(sizeOf(bytes))};
}

bool isUnreserved(char character) {
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z') || std::string_view("-_.~").find(character) != std::string_view::npos;
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw StateError("MD5 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string toBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(rawBuffer(text), rawBytes(bytes), sizeOf(bytes)));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char character) { return std::isspace(static_cast<unsigned char>(character)); });
    const std::size_t firstPad = std::min(packed.find('='), packed.size());
    const std::size_t padding = packed.size() - firstPad;
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', firstPad) != packed.npos ||
        EVP_DecodeBlock(rawBuffer(bytes), rawBytes(packed), sizeOf(packed)) != std::ssize(bytes))
        throw FormatError("The text is not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

bool hasGzipMagic(std::string_view bytes) {
    return bytes.size() >= 3 && bytes.starts_with("\x1F\x8B");
}

namespace {

/// A deflate stream set up once for its thread and reset for each text: setting one up takes and clears some 256 KB
/// of windows and tables, and a reset gives the same bytes for the same settings.
class KeptDeflate {
public:
    KeptDeflate() {
        if (deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kGzipMemoryLevel,
                         Z_DEFAULT_STRATEGY))
            throw std::bad_alloc();
    }
    ~KeptDeflate() { deflateEnd(&stream_); }
    KeptDeflate(const KeptDeflate&) = delete;
    KeptDeflate& operator=(const KeptDeflate&) = delete;

    /// Puts the member at the end of `out`.
    void pack(std::string_view bytes, std::string& out) {
        // A failed text leaves the stream to be reset before the next.
        if (deflateReset(&stream_) != Z_OK) throw StateError("gzip could not start");
        stream_.next_in = rawBytes(bytes);
        stream_.avail_in = uInt(sizeOf(bytes));
        // The stream is written into a buffer kept with it, and the member is then copied out at its own size: a
        // fight's record packs to a quarter of its bytes, and a block of the size that the stream may take would be
        // cleared and freed again for every record. A buffer larger than the stream's own tables is not kept.
        if (const std::size_t bound = deflateBound(&stream_, bytes.size()); packed_.size() < bound)
            packed_.resize(bound);
        stream_.next_out = rawBuffer(packed_);
        stream_.avail_out = uInt(packed_.size());
        if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) throw StateError("gzip could not finish");
        out.append(packed_, 0, stream_.total_out);
        if (packed_.size() > kMostKept) std::string().swap(packed_);
    }

private:
    static constexpr std::size_t kMostKept = 256 << 10;

    z_stream stream_{};
    std::string packed_;
};

}  // namespace

std::string gzip(std::string_view bytes, std::string_view head) {
    thread_local KeptDeflate stream;
    std::string packed(head);
    stream.pack(bytes, packed);
    return packed;
}

std::string gunzip(std::string_view bytes, std::size_t maxSize) {
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, kGzipWindow)) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    std::string unpacked;
    std::string chunk(32 << 10, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = rawBuffer(chunk);
        stream.avail_out = uInt(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) throw FormatError("The gzip stream is damaged");
        if (stream.total_out > maxSize) throw FormatError(fmt::format("The gzip stream exceeds {} bytes", maxSize));
        unpacked.append(chunk, 0, chunk.size() - stream.avail_out);
    }
    return unpacked;
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        if (isUnreserved(character)) {
            encoded += character;
        } else {
            encoded += character == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char* const digits = text.data() + at + 1;
        unsigned char byte = 0;
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += char(byte);
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

}  // namespace velmora
