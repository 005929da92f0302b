#include "app/Wiring.h"

#include "foundation/text/Lan.h"
#include "net/CrashReportLog.h"
#include "net/PlayerIdentity.h"
#include "net/Settings.h"
#include "net/SideChannel.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/engine/Scene.h"
#include "platform/engine/input/Input.h"
#include "platform/host/Device.h"
#include "platform/host/HostBridge.h"
#include "platform/widgets/input/Pointer.h"
#include "player/records/LocalPlayer.h"
#include "player/records/UserVO.h"

namespace velmora {
namespace {

void wirePlatform() {
    Scene::instance().frameBegins.add(bind(&Input::instance(), &Input::beginFrame));
    Input::instance().onFrame.add(bind(&Pointer::instance(), &Pointer::route));
}

void wireNetwork() {
    PlayerIdentity::source = []() -> std::optional<PlayerIdentity> {
        const auto profile = LocalPlayer::profile();
        if (!profile) return std::nullopt;
        return PlayerIdentity{profile->uid, profile->name, profile->level};
    };
    Lan::instance().reportMissingKeys = &CrashReportLog::ReportClientLanKey;
    SideChannel::instance().afterLevelUp = [] { PlatformInterface::instance().submitExtendData(); };
    // A desktop has no store application, so the store's web page stands in.
    HostBridge::instance().provide(hostClass::kPublisher, "showInMarket", [](const HostCall&) {
        Device::instance().openUrl(Settings::current().storeUrl);
        return Value();
    });
}

}  // namespace

void wireLayers() {
    wirePlatform();
    wireNetwork();
}

}  // namespace velmora
