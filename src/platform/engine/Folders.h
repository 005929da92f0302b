#pragma once

#include <filesystem>

// Where the game's files are.
namespace velmora::folders {

/// The folder of the running program, which is the build folder.
std::filesystem::path program();
/// The top of the source tree that the program was built from.
std::filesystem::path project();

/// The player's own data folder for the game.
std::filesystem::path defaultData();
/// Makes the folder if need be. Throws `IoError`.
void setData(const std::filesystem::path& folder);
bool hasData();
/// What the game keeps between runs. Throws `StateError` until it has been set, so that no test writes to the player's.
const std::filesystem::path& data();
/// Inside the data folder, for files that can be fetched again.
std::filesystem::path cache();

}  // namespace velmora::folders
