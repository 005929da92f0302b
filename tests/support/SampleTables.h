#pragma once

#include <filesystem>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"

namespace velmora {

inline std::filesystem::path sampleTableFolder() {
    return folders::program() / "tables";
}

/// Installs the local server's sample tables, for a test that needs no server.
inline void installSampleTables() {
    for (const auto& file : std::filesystem::directory_iterator(sampleTableFolder()))
        tables().install(file.path().stem().string(), JsonMapper::ToObject(files::read(file.path())));
}

}  // namespace velmora
