/*
 * Two files in the data folder hold what is still to be reported: a logged exception replaces the
 * first, and the player's operations pile up in the second. One helper sends either file and
 * clears it after a success, if it still holds what was sent. The host's crash record is posted
 * without a file. Every post uses the background options, so the player sees none of it.
 */
#include "net/CrashReportLog.h"

#include <mutex>
#include <utility>

#include "foundation/text/Lan.h"
#include "net/PlayerIdentity.h"
#include "net/Post.h"
#include "net/UrlConfig.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"
#include "platform/host/Device.h"
#include "platform/host/HostBridge.h"

namespace velmora {
namespace {

constexpr std::string_view kOperationsFile = "userOperations.txt";
constexpr std::size_t kOperationsBatchBytes = 2048;
constexpr std::size_t kRuleLength = 45;

// A file that cannot be read gives the same empty text as an empty one, which the callers take as
// nothing to report.
std::string contentOf(std::string_view fileName) {
    return files::tryRead(folders::data() / fileName).value_or("");
}

/// What was written to the file while the report was under way is left for the next one.
void report(WebForm fields, std::string_view fileName, std::string reported) {
    post(ActionConfig::CRASH_REPORT_COMMIT, std::move(fields), kInBackground, [fileName, reported](const Response&) {
        std::error_code ignored;
        // Removal takes an error code, since a throw here would turn the server's success into a
        // failed reply.
        if (contentOf(fileName) == reported) std::filesystem::remove(folders::data() / fileName, ignored);
    });
}

}  // namespace

void CrashReportLog::addExceptionLog() {
    // Being static, the hook is made by the first call and lasts as long as the process; further
    // calls add no second one.
    static const log::Hook hook([](const log::Entry& entry) { HandLog(entry.message, entry.stack, entry.level); },
                                log::Level::Exception);
}

void CrashReportLog::HandLog(std::string_view logString, std::string_view stackTrace, log::Level type) {
    if (type != log::Level::Exception) return;
    const std::string entry = fmt::format(
        "\n{0}\nlogStr:\n{1} \nstackTrace:\n{2}logType:\nException\nversion:\n versionCode;{3}\nTime:\n{4}\n{5}\n{0}",
        std::string(kRuleLength, '-'), logString, stackTrace, UrlConfig::kClientVersion, DateTime::now().toText(),
        getClientInfo());

    static std::mutex writing;
    // The entry is built before the lock, so threads that log exceptions at once wait only for the
    // write.
    const std::scoped_lock lock(writing);
    try {
        files::write(folders::data() / LAST_EXCEPTION, entry);
    } catch (const IoError&) {
        // Logging this would come straight back here, and the log has the entry already.
    }
}

void CrashReportLog::logLastException() {
    const std::string entry = contentOf(LAST_EXCEPTION);
    if (entry.empty()) return;
    const std::string message = fmt::format("uid:{},Language:{}\n{}", PlayerIdentity::currentOrNobody().uid,
                                            Lan::instance().getLannguage(), entry);
    // The bare entry goes along for the comparison, because the file holds no uid or language
    // line.
    report({{"msg", message}}, LAST_EXCEPTION, entry);
}

void CrashReportLog::saveOperations() {
    const std::vector<std::string> operations = takeOperations();
    if (operations.empty()) return;
    const std::string all = fmt::format("{}\n{}\n", contentOf(kOperationsFile), text::join(operations, "\n"));
    files::write(folders::data() / kOperationsFile, all);
    // The size includes what was there before: 2000 bytes, a line break, 60 new bytes and a line
    // break make 2062, which is over the limit and sends the file.
    if (all.size() > kOperationsBatchBytes) logOperation();
}

void CrashReportLog::logOperation() {
    const std::string operations = contentOf(kOperationsFile);
    if (!operations.empty()) report({{"msg", "operations"}, {"op", operations}}, kOperationsFile, operations);
}

void CrashReportLog::logCrash() {
    static bool reported = false;
    // The flag is set before the host is asked, so an empty answer uses up the one try too.
    if (std::exchange(reported, true)) return;
    const std::string crash = HostBridge::instance().call(hostClass::kDevice, "lastCrashReport").toText();
    if (crash.empty()) return;
    const PlayerIdentity player = PlayerIdentity::currentOrNobody();
    post(ActionConfig::CRASH_REPORT_COMMIT, {{"msg", fmt::format("{}:{}:{}", player.uid, player.name, crash)}},
         kInBackground, {});
}

std::string CrashReportLog::getClientInfo() {
    const DeviceDescription& device = Device::instance().description;
    return fmt::format("{}:{}:{}:-----{}:{}:{}:{}:-----{}:{}:{}:{}:-----", device.operatingSystem, device.processorType,
                       device.processorCount, device.deviceName, device.deviceType, device.deviceModel,
                       device.systemMemoryMb, device.graphicsDeviceId, device.graphicsDeviceName,
                       device.graphicsMemoryMb, device.maxTextureSize);
}

}  // namespace velmora
