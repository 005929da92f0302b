#pragma once

#include "game/Call.h"

namespace velmora::server {

/// Deciphers a posted body into its fields; nothing when its check byte is wrong.
std::optional<Form> decodePost(const std::string& body, const Json& settings);
/// Compresses a long reply, and enciphers it.
std::string encodeReply(const std::string& text, const Json& settings);

}  // namespace velmora::server
