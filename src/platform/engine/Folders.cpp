/*
 * Works out paths from the running program and the environment, and holds the data folder that
 * `setData` chooses for the rest of the run.
 */
#include "platform/engine/Folders.h"

#include <cstdlib>

#include "platform/base/Errors.h"

namespace velmora::folders {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path program() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path project() {
    // Two levels above the program's folder: a program in /a/build/debug gives /a.
    return program().parent_path().parent_path();
}

fs::path defaultData() {
    const fs::path shared = fromEnvironment("XDG_DATA_HOME");
    // An empty variable counts as unset.
    return (shared.empty() ? fromEnvironment("HOME") / ".local/share" : shared) / "velmora";
}

void setData(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw IoError("cannot make the data folder " + folder.string() + ": " + error.message());
    // Stored last, so a failure leaves the earlier folder in use, and as an absolute path, so a
    // later change of working directory does not move it.
    dataFolder = fs::absolute(folder);
}

bool hasData() {
    return !dataFolder.empty();
}

const fs::path& data() {
    if (!hasData()) throw StateError("the data folder has not been set");
    return dataFolder;
}

fs::path cache() {
    return data() / "cache";
}

}  // namespace velmora::folders
