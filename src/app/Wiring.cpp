#include "app/Wiring.h"

#include "bag/BagController.h"
#include "bag/BagModel.h"
#include "common/CommonHooks.h"
#include "common/banners/AchievementController.h"
#include "common/rewards/GetSomethingView.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "login/PreLoaderController.h"
#include "login/creation/CreateController.h"
#include "login/creation/CreateModel.h"
#include "net/CrashReportLog.h"
#include "net/PlayerIdentity.h"
#include "net/Post.h"
#include "net/Settings.h"
#include "net/SideChannel.h"
#include "net/UrlConfig.h"
#include "net/bridge/PlatformInterface.h"
#include "net/content/DynamicLoader.h"
#include "net/content/DynamicScript.h"
#include "net/push/TcpClient1.h"
#include "platform/engine/Scene.h"
#include "platform/engine/input/Input.h"
#include "platform/host/Device.h"
#include "platform/host/HostBridge.h"
#include "platform/widgets/input/Pointer.h"
#include "player/PlayerHooks.h"
#include "player/RoleBreakThroughRedState.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/UserOperations.h"
#include "player/records/LocalPlayer.h"
#include "player/records/UserVO.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/SoundManager.h"
#include "screen/badges/RedPointModel.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

void wirePlatform() {
    Scene::instance().frameBegins.add(bind(&Input::instance(), &Input::beginFrame));
    Input::instance().onFrame.add(bind(&Pointer::instance(), &Pointer::route));
    Pointer::instance().clickSound = [] { SoundManager::Instance().playEffect("sound/ui/click"); };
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

void wireStartUp() {
    ResUtil::useBundles(bind(&DynamicLoader::instance(), &DynamicLoader::getAssetBundle));
    DynamicScript::lua().reader = &DynamicScript::ReadLuaFile;

    PreLoaderController& startUp = PreLoaderController::instance();
    reloadGameHook = bind(&startUp, &PreLoaderController::reloadGame);
    startUp.openRoleCreation = bind(&CreateController::instance(), &CreateController::showCreate);
    startUp.beforeReload.add([] { CreateModel::instance().createRole = nullptr; });
    startUp.openPushSocket = [] {
        TcpClient1& line = TcpClient1::createClient();
        const int uid = UserModel::instance().profile().uid;
        if (!line.leadsTo(UrlConfig::SOCKET_SERVER_ROOT, UrlConfig::SOCKET_PROT, uid))
            line.connect(UrlConfig::SOCKET_SERVER_ROOT, UrlConfig::SOCKET_PROT, uid);
    };
    startUp.openMainPage = [] { featureUnavailable("Main page"); };
}

void wirePlayerStore() {
    LocalPlayer::profile = [] { return UserModel::instance().userInfo(); };
    LocalPlayer::roles = [] { return UserModel::instance().userRoles; };
    LocalPlayer::runes = [] { return RuneModel::instance().myRune; };
    CrashReportLog::takeOperations = [] {
        const auto operations = UserOperations::instance().getOps();
        UserOperations::instance().clearOps();
        return *operations;
    };
    RedPointModel::instance().Regiest(std::make_shared<RoleBreakThroughRedState>(),
                                      {RedPointFunction::role_breakthrough});
    PlayerHooks::stockLimitShop = [](const JsonData& goods) { SideChannel::instance().breakShopData(goods); };
}

void wireSideChannelToStore() {
    SideChannel& channel = SideChannel::instance();
    UserModel& store = UserModel::instance();
    RoleMercenaryModel& roster = RoleMercenaryModel::instance();

    channel.beforeLevelUp = bind(&store, &UserModel::DiffUserInfo);
    channel.user = [&](const JsonData& json) {
        if (const auto user = json.GetType<UserVO>()) store.reinstallUserInfo(*user);
    };
    channel.userItems = [&](const JsonData& stacks) { store.updateItems(stacks.GetType<std::vector<UserItemVO>>()); };
    channel.evolveActivity = [&](const JsonData& tracks) {
        roster.evolveActivity = true;
        roster.evolveActData = tracks;
    };
    channel.runes = bind(&RuneModel::instance(), &RuneModel::replaceRunes);

    channel.powers = [&] { return SideChannel::Powers{store.mainRole().score, roster.powers()}; };
    channel.setMainPower = [&](int power) { store.mainRole().score = power; };
    channel.setHeroPower = [&](int heroType, int power) {
        const auto hero = roster.hero(heroType);
        if (hero) hero->score = power;
        return hero != nullptr;
    };
}

void wireSharedWidgets() {
    AchievementController& banners = AchievementController::instance();
    PlayerHooks::showRewards = &GetSomethingView::showAwardEntries;
    PlayerHooks::showAchievement = [&](Row<config_achievement> reached) { banners.ShowAchievement(*reached); };
    SideChannel::instance().showPowerChange = [&](const std::string& text, float delay, int y) {
        banners.showStrWithDelay(text, delay, 0, float(y));
    };
    MessageBox::anyClosed.add(&Tooltips::HideTips);
    EnergyHooks::showVip = [] { featureUnavailable("VIP"); };
}

void wireBag() {
    BagHooks::pickHero = [](auto&&...) { featureUnavailable("Hero picker"); };
}

void wireDropList() {
    DropListHooks::useItem = [](int stack, Callback done) { BagModel::instance().UseItem(stack, 1, 0, done); };
    DropListHooks::openSummons = [] { featureUnavailable("Summons"); };
    DropListHooks::openTower = [] { featureUnavailable("Sky Tower"); };
    DropListHooks::openLuckyChest = [] { featureUnavailable("Lucky Chest"); };
    DropListHooks::openExpedition = [] { featureUnavailable("Expedition"); };
}

}  // namespace

void wireLayers() {
    wirePlatform();
    wireNetwork();
    wireStartUp();
    wirePlayerStore();
    wireSideChannelToStore();
    wireSharedWidgets();
    wireDropList();
    wireBag();
}

}  // namespace velmora
