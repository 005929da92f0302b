#pragma once

#include <string>
#include <string_view>

namespace velmora::server {

std::string md5Hex(std::string_view bytes);
/// 32 hexadecimal digits that nobody can guess.
std::string randomToken();

/// A salt and a slow hash, in one text.
std::string hashPassword(std::string_view password);
bool matchesPassword(std::string_view stored, std::string_view password);

/// The wire's cipher, which is its own inverse.
std::string xorWithKey(std::string bytes, std::string_view key);
std::string gzip(std::string bytes);

}  // namespace velmora::server
