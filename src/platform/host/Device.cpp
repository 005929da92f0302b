/*
 * Reads the system's description and language once, when the instance is first used, and passes
 * requests such as opening a page to the host bridge by name. The guest identifier is instead
 * looked up in its file on each call, and quitting merely sets a flag.
 */
#include "platform/host/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Pattern.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"
#include "platform/host/HostBridge.h"

namespace velmora {
namespace {

DeviceDescription describeSystem() {
    utsname system{};
    uname(&system);
    // Memory is multiplied out in bytes before the shift to mebibytes and narrowed last: 4,194,304
    // pages of 4,096 bytes give 16,384.
    return {.operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .processorType = system.machine,
            .processorCount = int(sysconf(_SC_NPROCESSORS_ONLN)),
            .deviceName = system.nodename,
            .deviceType = "Desktop",
            .deviceModel = "PC",
            .systemMemoryMb = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
}

// The first variable that is set and not empty decides, in the order of precedence that POSIX
// gives them.
std::string_view systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale) return locale;
    return {};
}

}  // namespace

SystemLanguage languageOfLocale(std::string_view locale) {
    // The regions come first because their names also start with "zh": "zh_TW.UTF-8" is
    // Traditional, "zh_CN" Simplified. An empty locale ends as `Other`.
    if (Pattern("^zh_(TW|HK|MO)").isMatch(locale)) return SystemLanguage::ChineseTraditional;
    if (locale.starts_with("zh")) return SystemLanguage::ChineseSimplified;
    return locale.starts_with("en") ? SystemLanguage::English : SystemLanguage::Other;
}

Device& Device::instance() {
    static Device device;
    return device;
}

Device::Device() : description(describeSystem()), systemLanguage(languageOfLocale(systemLocale())) {}

std::string Device::uniqueIdentifier() const {
    const std::filesystem::path file = folders::data() / "deviceId";
    // A missing file and a blank one are treated alike: four 32-bit numbers are drawn, padded to
    // 32 hexadecimal digits in total, and stored for the next call.
    std::string identifier = text::trim(files::tryRead(file).value_or(""));
    if (identifier.empty()) {
        std::random_device random;
        identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        files::write(file, identifier);
    }
    return identifier;
}

void Device::openUrl(std::string_view url) {
    if (!Pattern("(?i)^https?://").isMatch(url)) return log::warning("Refused to open \"{}\"", url);
    HostBridge::instance().call(hostClass::kDevice, "openUrl", {url});
}

void Device::vibrate() {
    HostBridge::instance().call(hostClass::kDevice, "vibrate");
}

void Device::keepScreenAwake() {
    HostBridge::instance().call(hostClass::kDevice, "keepScreenAwake");
}

void Device::quit() {
    quitting_ = true;
}

}  // namespace velmora
