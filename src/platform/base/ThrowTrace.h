#pragma once

#include <string>

namespace velmora {

/// The call stack of this thread's latest `throw`, one function a line.
std::string lastThrowTrace();

/// A linker symbol or `type_info` name as it is written in source.
std::string readableName(const char* symbol);

}  // namespace velmora
