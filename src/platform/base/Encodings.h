#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Digests and encodings of bytes, which are held in a `std::string`.
namespace velmora {

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

std::string toBase64(std::string_view bytes);
/// Skips white space. Throws `FormatError`.
std::string fromBase64(std::string_view text);

/// Far above any table or fight record, far below what a hostile stream can unpack to.
inline constexpr std::size_t kMaxUnpackedSize = 64 << 20;

bool hasGzipMagic(std::string_view bytes);
/// One gzip member after `head`. Each thread keeps its stream from one text to the next.
std::string gzip(std::string_view bytes, std::string_view head = {});
/// Throws `FormatError` for a damaged or truncated stream, and for one that holds more than `maxSize` bytes.
std::string gunzip(std::string_view bytes, std::size_t maxSize = kMaxUnpackedSize);

/// As in a posted form: a blank is "+", and all but letters, digits and "-_.~" is percent-encoded.
std::string urlEncode(std::string_view text);
/// A "%" without two hexadecimal digits stays as it is.
std::string urlDecode(std::string_view text);

}  // namespace velmora
