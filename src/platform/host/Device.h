#pragma once

#include <string>
#include <string_view>

#include "platform/base/EnumNames.h"

namespace velmora {

enum class SystemLanguage { English, ChineseSimplified, ChineseTraditional, Other };
VELMORA_ENUM_NAMES(SystemLanguage, English, ChineseSimplified, ChineseTraditional, Other);
enum class NetworkKind { None, MobileData, LocalNetwork };

struct DeviceDescription {
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    std::string deviceName;
    std::string deviceType;
    std::string deviceModel;
    int systemMemoryMb = 0;
    int graphicsDeviceId = 0;
    std::string graphicsDeviceName;
    int graphicsMemoryMb = 0;
    int maxTextureSize = 0;
};

/// The machine that the game runs on. What it does to the outside world goes through the `HostBridge` as a call to
/// `hostClass::kDevice`, and so does nothing in a test.
class Device {
public:
    static Device& instance();

    /// Drawn once and kept in the data folder, so each data folder is one guest player.
    std::string uniqueIdentifier() const;

    /// Web addresses only; any other is logged and refused.
    void openUrl(std::string_view url);
    void vibrate();
    void keepScreenAwake();
    /// Asks the frame loop to end after this frame.
    void quit();
    bool isQuitting() const { return quitting_; }

    /// Filled in from the system at start; the graphics figures by whoever opens the display.
    DeviceDescription description;
    SystemLanguage systemLanguage;
    NetworkKind networkKind = NetworkKind::LocalNetwork;

private:
    Device();

    bool quitting_ = false;
};

/// From a locale name such as "zh_TW.UTF-8".
SystemLanguage languageOfLocale(std::string_view locale);

}  // namespace velmora
