#include "net/http/FileUtil.h"

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/Folders.h"

namespace velmora {
namespace {

std::filesystem::path pathOf(std::string_view fileName) {
    return files::inside(folders::cache() / "korddata", fileName);
}

}  // namespace

FileUtil& FileUtil::getInstance() {
    static FileUtil util;
    return util;
}

void FileUtil::writeBytes(std::string_view fileName, std::string_view bytes) const try {
    files::write(pathOf(fileName), bytes);
} catch (const IoError&) {
    log::error("{}can't create file", fileName);
}

std::optional<std::string> FileUtil::readBytes(std::string_view fileName) const {
    return files::tryRead(pathOf(fileName));
}

}  // namespace velmora
