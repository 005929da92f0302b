#pragma once

#include <string>
#include <string_view>

namespace velmora {

class Driver;

/// Carries out one line of the command language (docs/drive.md) and gives what it prints. Throws when it fails.
std::string runCommand(Driver& driver, std::string_view line);

/// One line for each command.
std::string commandHelp();

}  // namespace velmora
