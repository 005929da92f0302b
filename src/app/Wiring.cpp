/*
 * Joins the modules at start-up by filling their hooks: callable values and lists of listeners
 * that one module declares and that get code from another here. So the side channel, the player's
 * records or the drop list can open a screen or ask a model that they do not know. wireLayers runs
 * the groups one after the other. The lambdas look up their data when they are called, not when
 * they are set, so one may rely on a hook that a later group fills. Several groups also register
 * on `beforeReload`, to drop what must not outlive the game that is left.
 */
#include "app/Wiring.h"

#include "activities/ActivityController.h"
#include "activities/ActivityModel.h"
#include "activities/LuckBoxModel.h"
#include "activities/TaskModel.h"
#include "activities/luckbox/LuckBoxController.h"
#include "activities/tasks/TaskLinks.h"
#include "bag/BagController.h"
#include "bag/BagHooks.h"
#include "bag/BagModel.h"
#include "battle/scene/CampaignProgress.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightTutorial.h"
#include "battle/scene/service/BRAVNAutoFight.h"
#include "battle/scene/service/FightProxy.h"
#include "campaign/DungeonMainController.h"
#include "campaign/DungeonModel.h"
#include "campaign/WayBack.h"
#include "campaign/activity/ChapterRenderVL.h"
#include "campaign/expedition/ExpeditionController.h"
#include "campaign/expedition/ExpeditionModel.h"
#include "campaign/tower/SkyTowerController.h"
#include "campaign/tower/SkyTowerModel.h"
#include "common/CommonHooks.h"
#include "common/banners/AchievementController.h"
#include "common/rewards/GetSomethingView.h"
#include "common/tooltips/Tooltips.h"
#include "crafting/ComposeController.h"
#include "crafting/ForgeController.h"
#include "crafting/ForgeModel.h"
#include "equipment/EquipStrengthenModel.h"
#include "equipment/StrengthCheckUtil.h"
#include "equipment/StrengthController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/HeroInfoView.h"
#include "heroes/RoleMercenaryAddAtt.h"
#include "heroes/RoleMercenaryController.h"
#include "lineup/FightParterModel.h"
#include "lineup/TrialHooks.h"
#include "lineup/pickers/SelectOneHeroVL.h"
#include "login/PreLoaderController.h"
#include "login/creation/CreateController.h"
#include "login/creation/CreateModel.h"
#include "mainpage/MainPageController.h"
#include "mainpage/MainPageHooks.h"
#include "mainpage/MainPageVL.h"
#include "mainpage/ModuleOpenController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "net/CrashReportLog.h"
#include "net/PlayerIdentity.h"
#include "net/Post.h"
#include "net/Settings.h"
#include "net/SideChannel.h"
#include "net/bridge/IAPUtil.h"
#include "net/bridge/PlatformInterface.h"
#include "net/bridge/VantorSDK.h"
#include "net/content/DynamicLoader.h"
#include "net/content/DynamicScript.h"
#include "net/tables/PreLoaderModel.h"
#include "platform/base/Log.h"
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
#include "player/records/RankVO.h"
#include "player/records/UserVO.h"
#include "pvp/arena/BattleAreaModel.h"
#include "runes/RuneController.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/SoundManager.h"
#include "screen/badges/RedPointModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/scenes/AutoResize.h"
#include "shop/LimitShopViewController.h"
#include "shop/LimitShopViewModel.h"
#include "shop/LotterRedState.h"
#include "shop/LotteryController.h"
#include "shop/LotteryModel.h"
#include "shop/MysteryShopController.h"
#include "shop/MysteryShopModel.h"
#include "shop/VIPController.h"
#include "shop/VIPModel.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsController.h"
#include "social/page/FacebookController.h"

namespace velmora {
namespace {

// Input is stepped at the start of each frame. Pointer hangs on Input's own `onFrame` and not on
// the scene, so it routes what Input has taken in.
void wirePlatform() {
    Scene::instance().frameBegins.add(bind(&Input::instance(), &Input::beginFrame));
    Input::instance().onFrame.add(bind(&Pointer::instance(), &Pointer::route));
    Pointer::instance().clickSound = [] { SoundManager::Instance().playEffect("sound/ui/click"); };
}

void wireNetwork() {
    // Asks LocalPlayer anew at each call, so a change of player or level shows without further
    // wiring. Until there is a profile the answer is empty, and whoever asks has to cope with
    // that.
    PlayerIdentity::source = []() -> std::optional<PlayerIdentity> {
        const auto profile = LocalPlayer::profile();
        if (!profile) return std::nullopt;
        return PlayerIdentity{profile->uid, profile->name, profile->level};
    };
    Lan::instance().reportMissingKeys = &CrashReportLog::ReportClientLanKey;
    SideChannel::instance().afterLevelUp = [] {
        ModuleOpenController::instance().OpenWithLevel();
        PlatformInterface::instance().submitExtendData();
    };
    PlatformInterface::instance().buildOrder = [](const std::string& orderId) {
        LotteryModel::instance().buildOrder(orderId);
    };
    VantorSDK::buyProduct = [](const std::string& productId) { IAPUtil::instance().BuyProductID(productId); };
    // A desktop has no store application, so the store's web page stands in.
    HostBridge::instance().provide(hostClass::kPublisher, "showInMarket", [](const HostCall&) {
        // The address is read from the settings at the call. The empty Value below is the answer
        // of a host call that has nothing to give back.
        Device::instance().openUrl(Settings::current().storeUrl);
        return Value();
    });
}

// Gives loading its sources: ResUtil takes its bundles from DynamicLoader, and Lua its files from
// DynamicScript. The start-up controller gets the steps that lie in other modules, such as
// creating a role and connecting the chat.
void wireStartUp() {
    ResUtil::useBundles(bind(&DynamicLoader::instance(), &DynamicLoader::getAssetBundle));
    DynamicScript::lua().reader = &DynamicScript::ReadLuaFile;

    PreLoaderController& startUp = PreLoaderController::instance();
    reloadGameHook = bind(&startUp, &PreLoaderController::reloadGame);
    startUp.openRoleCreation = bind(&CreateController::instance(), &CreateController::showCreate);
    // What was set for creating a role in the game that is left must not be found by the next one.
    startUp.beforeReload.add([] { CreateModel::instance().createRole = nullptr; });
    startUp.openPushSocket = bind(&ChatController::instance(), &ChatController::connect);
}

// Gives the records their view of the player. Each read returns what the models hold at the moment
// of the call, so nothing is kept here that could grow old.
void wirePlayerStore() {
    LocalPlayer::profile = [] { return UserModel::instance().userInfo(); };
    LocalPlayer::roles = [] { return UserModel::instance().userRoles; };
    LocalPlayer::runes = [] { return RuneModel::instance().myRune; };
    PlayerHooks::refreshRuneView = [] { RuneController::instance().RefreshRuneView(); };
    // Taking the operations also clears them, so the next report starts with later ones. The
    // handle is taken before the clear and read after it, so clearOps has to leave the object
    // behind that handle as it is.
    CrashReportLog::takeOperations = [] {
        const auto operations = UserOperations::instance().getOps();
        UserOperations::instance().clearOps();
        return *operations;
    };
    RedPointModel::instance().Regiest(std::make_shared<RoleBreakThroughRedState>(),
                                      {RedPointFunction::role_breakthrough});
    RedPointModel::instance().Regiest(std::make_shared<LotterRedState>(), {RedPointFunction::lotter});
    // One state object is registered for all five forge badges, while the two above serve one
    // badge each.
    RedPointModel::instance().Regiest(
        std::make_shared<ForgeRedState>(),
        {RedPointFunction::forge, RedPointFunction::forge_weapon, RedPointFunction::forge_top,
         RedPointFunction::forge_hair, RedPointFunction::forge_low});
    PlayerHooks::outdateLineUp = [] { FightParterModel::instance().ftState = FightType::None; };
    // Goes through the channel's own hook, which wireShops fills only later. The lambda looks it
    // up when it is called, so the order of the two groups does not matter.
    PlayerHooks::stockLimitShop = [](const JsonData& goods) { SideChannel::instance().breakShopData(goods); };
}

void wireSideChannelToStore() {
    // These three are references to singletons, so the `[&]` lambdas below refer to the singletons
    // themselves and stay valid after this function returns. An ordinary local captured that way
    // would be gone by the first call.
    SideChannel& channel = SideChannel::instance();
    UserModel& store = UserModel::instance();
    RoleMercenaryModel& roster = RoleMercenaryModel::instance();

    channel.beforeLevelUp = bind(&store, &UserModel::DiffUserInfo);
    channel.user = [&](const JsonData& json) {
        // A side channel's profile comes whole, and one that lacks any of what every profile holds is damaged.
        if (const auto missing = UserModel::missingFromProfile(json))
            return log::warning("A profile without its {} was left out, and the one before it kept", *missing);
        // A profile that does not convert to a UserVO is dropped as well, and the store keeps the
        // one it has.
        if (const auto user = json.GetType<UserVO>()) store.reinstallUserInfo(*user);
    };
    channel.userItems = [&](const JsonData& stacks) { store.updateItems(recordsOf<UserItemVO>(stacks)); };
    channel.userForge = [](const JsonData& forge) { ForgeModel::instance().forgeVO = recordIn<ForgeVO>(forge); };
    // A push of tracks turns the evolve activity on, whatever the tracks hold; nothing here turns
    // it off again.
    channel.evolveActivity = [&](const JsonData& tracks) {
        roster.evolveActivity = true;
        roster.evolveActData = tracks;
    };
    channel.runes = bind(&RuneModel::instance(), &RuneModel::replaceRunes);

    // Gives the main role's score and the heroes' powers in one answer; the two setters below
    // write them back one at a time.
    channel.powers = [&] { return SideChannel::Powers{store.mainRole().score, roster.powers()}; };
    channel.setMainPower = [&](int power) { store.mainRole().score = power; };
    // The result tells the caller whether the roster holds a hero of this type. For one that it
    // lacks, nothing is written.
    channel.setHeroPower = [&](int heroType, int power) {
        const auto hero = roster.hero(heroType);
        if (hero) hero->score = power;
        return hero != nullptr;
    };
}

void wireSharedWidgets() {
    RewardHooks::showHeroDetails = [](std::shared_ptr<UserHeroVO> hero) { HeroInfoView::ShowHeroDetails(hero); };
    AchievementController& banners = AchievementController::instance();
    PlayerHooks::showRewards = &GetSomethingView::showAwardEntries;
    PlayerHooks::showAchievement = [&](Row<config_achievement> reached) { banners.ShowAchievement(*reached); };
    SideChannel::instance().showPowerChange = [&](const std::string& text, float delay, int y) {
        banners.showStrWithDelay(text, delay, 0, float(y));
    };
    // A tip that belongs to a message box would be left standing without it, so closing any box
    // hides the tips.
    MessageBox::anyClosed.add(&Tooltips::HideTips);
    // What the game that is left behind had to tell is not told in the next.
    PreLoaderController::instance().beforeReload.add(&GetSomethingView::forgetWaiting);
}

void wireBag() {
    BagHooks::pickHero = &SelectOneHeroVL::showSelectOneHero;
}

// The screens that a drop list may lie on go before a source opens. The hero screen and the piece's view are only
// hidden: the sources' ways back show them again.
void clearTheWayToADropSource() {
    // These calls are made whichever screen the list lies on, so each of them has to do no harm
    // when its screen is not open.
    StrengthController::instance().SetDiffViewVisible(false);
    StrengthController::instance().HideView();
    RoleMercenaryController::instance().SetViewVisible(false);
    RoleMercenaryAddAtt::hide();
    ComposeController::Instance().HideViewHero();
    ForgeController::instance().HideView();
    AvatarPanelController::instance().closeAvatarPanel();
}

void wireDropList() {
    // With this listener the screens are cleared in one place, and the openers below need not put
    // them away themselves.
    DropListHooks::leavingForSource.add(&clearTheWayToADropSource);
    DropListHooks::useItem = [](int stack, Callback done) { BagModel::instance().UseItem(stack, 1, 0, done); };
    DropListHooks::openSummons = [] { LotteryController::instance().ShowLotteryNew(); };
    // The chest is fetched before it opens, with the screen that the list lay on put away: when it cannot open, that
    // screen or the town comes back.
    DropListHooks::openLuckyChest = [] {
        // The callback is for a chest that cannot open. The town is shown only if no screen waits
        // to come back, since it would otherwise take that screen's place.
        LuckBoxController::instance().ShowLuckBox([] {
            if (!wayBack::showWaitingScreen()) MainPageController::instance().showMainPage(true);
        });
    };
    openFriendsPage = [] {
        // The opener is handed to `leaveFor` as a callback, so the town's controller sets the
        // moment at which the friends page comes up.
        MainPageController::instance().leaveFor([] { FriendsController::instance().ShowFriendsVL(1); });
    };
}

void wireCampaign() {
    // `userDungeonVO` is empty until the progress has been fetched, so the hooks below that read
    // it check it first.
    DungeonModel& campaign = DungeonModel::instance();
    PreLoaderController::instance().beforeReload.add(bind(&campaign, &DungeonModel::forgetProgress));
    // An empty answer means that the progress is not known yet, which a caller can tell apart from
    // a player who has finished nothing.
    CampaignProgress::of = [&](int dungeonId) -> std::optional<CampaignProgress> {
        const auto& record = campaign.userDungeonVO;
        if (!record) return std::nullopt;
        return CampaignProgress{record->dungeon, record->GetStar(dungeonId)[0], record->fast_finish_round(dungeonId)};
    };

    // Until the progress has come (a lost reply may keep it away), every stage reads as out of reach.
    DropListHooks::progress = [&](StageKind kind) {
        if (!campaign.userDungeonVO) return 0;
        const UserDungeonVO& record = *campaign.userDungeonVO;
        // One record holds three separate paths: Hero and Hard have fields of their own, and any
        // other kind reads `dungeon`.
        if (kind == StageKind::Hero) return record.dungeon_hero;
        return kind == StageKind::Hard ? record.dungeon_hard : record.dungeon;
    };
    DropListHooks::stars = [&](const config_dungeon& stage) {
        return campaign.userDungeonVO ? campaign.userDungeonVO->GetStar(stage.id)[0] : 0;
    };
    // Without progress the answer is 0, so no hard fight is offered before the true count is
    // known.
    DropListHooks::hardFightsLeft = [&](const config_dungeon& stage) {
        return campaign.userDungeonVO ? campaign.userDungeonVO->getHardDungeonLastFightTime(stage.id) : 0;
    };
    // With the progress at hand, `then` runs at once, before this returns; otherwise it is handed
    // over for both callbacks of the fetch. It may therefore run while the progress is still
    // absent, and the hooks above then answer 0.
    DropListHooks::withProgress = [&](Callback then) {
        campaign.userDungeonVO ? then() : campaign.GetUserDungeon(then, then);
    };
    DropListHooks::activityChallengeCondition = [&](const config_dungeon& stage) {
        return campaign.ActivityChallageCondition(stage);
    };
    DropListHooks::activityClosedReason = &ChapterRenderVL::closedReason;
    DropListHooks::openStage = [](StageKind kind, int chapter, int stage) {
        // The kind is converted by its number alone, so StageKind and FightType have to give the
        // same number to the same kind of stage.
        DungeonMainController::instance().ShowDungeonMainVL(FightType(kind), chapter, stage);
    };
}

void wireEquipment() {
    StrengthCheckUtil& checks = StrengthCheckUtil::instance();
    PlayerHooks::checkAllStrength = bind(&checks, &StrengthCheckUtil::CheckAllStrength);
    PlayerHooks::checkRoleRedPoint = bind(&checks, &StrengthCheckUtil::CheckRoleRedPoint);
    PlayerHooks::reloadGemList = bind(&EquipStrengthenModel::Instance(), &EquipStrengthenModel::ReLoadGemList);
    // Listeners from the game that is left would otherwise still be called in the next one, beside
    // those that are added there.
    PreLoaderController::instance().beforeReload.add([&] { checks.CheckComplete.clear(); });
}

// The expedition is reached from the drop list and from a trial, and both open the same view
// through its controller. The hit points and the resets left are read from the model at each call.
void wireExpedition() {
    DropListHooks::openExpedition = [] { ExpeditionController::instance().ShowView(); };
    TrialHooks::expeditionHp = [] { return ExpeditionModel::instance().record().GetDieHerosHp(); };
    TrialHooks::showExpedition = [] { ExpeditionController::instance().ShowView(); };
    TrialHooks::fightInExpedition = [] { ExpeditionController::instance().fightDungeon(); };
    MainPageHooks::expeditionsLeft = [] { return ExpeditionModel::instance().resetsLeft(); };
}

void wireVip() {
    VIPModel& vip = VIPModel::instance();
    SideChannel::instance().vip = [&vip](const JsonData& push) {
        // The push is stored before the town redraws its icons; the other way round they would be
        // drawn from the old state. A town that is not open is left alone.
        vip.takePush(push);
        // A first purchase lights the first-purchase award's badge in the town at once.
        MainPageController& town = MainPageController::instance();
        if (isOpen(town.mp)) town.mp->UpdateGridIcon();
    };
    // Tables are announced one by one, and only config_activity is kept, as JSON text. The
    // listener has to be in place before the tables are loaded, or that announcement would be
    // missed.
    PreLoaderModel::instance().tableInstalled.add([](const std::string& name, const JsonData& rows) {
        if (name == "config_activity") VIPModel::activeConfig = rows.ToJson();
    });
    PlayerHooks::vipLevel = [&] { return vip.myVipLv; };
    PlayerHooks::energyPrice = [&](int timesBought) { return vip.BuyEnergyMoney(timesBought).price; };
    // Takes its figures from the same BuyEnergyMoney as the price above, so the two agree for the
    // same number of purchases. A negative level becomes an empty option, so that no caller shows
    // -1 as a VIP level.
    EnergyHooks::offer = [&](int timesBought) {
        const auto [level, price, timesPerDay] = vip.BuyEnergyMoney(timesBought);
        return EnergyHooks::Offer{level >= 0 ? std::optional(level) : std::nullopt, price, timesPerDay};
    };
    EnergyHooks::showVip = [] {
        VIPController::instance().ShowView([] { DungeonMainController::instance().HideDungeonClean(); });
    };
}

// These four hooks carry no data: a push only says that something has changed, and the model
// concerned is then made to bring itself up to date.
void wireActivities() {
    SideChannel& channel = SideChannel::instance();
    channel.tasksChanged = bind(&TaskModel::Instance(), &TaskModel::RefreshTaskRedFlag);
    channel.levelUpGiftChanged = [] { ActivityModel::instance().GetUserLevelUpAward(); };
    channel.growthFundChanged = [] { ActivityModel::instance().GetUserChengZhangJiJin(); };
    channel.arenaGiftChanged = [] { ActivityModel::instance().GetUserArenaLiBao(); };
}

void wireShops() {
    SideChannel& channel = SideChannel::instance();
    // Only one offer is kept, so a new one replaces one that has not been shown yet.
    channel.breakShopData = [](const JsonData& offer) { LimitShopViewModel::Instance().simpleItemJD = offer; };
    // The pop-up takes the offer, and so shows it once.
    RewardHooks::limitShopOpener = []() -> Callback {
        // Whether there is an offer is settled when the opener is asked for, and an empty Callback
        // says that there is nothing to open. Whether a lesson runs is asked only when the opener
        // is called, since one may have begun in between.
        const JsonData offer = LimitShopViewModel::Instance().simpleItemJD;
        if (offer.toText().empty()) return {};
        return [offer] {
            // Over a lesson it would hide what the lesson points at, which a tap then reaches through it; the offer
            // waits for the next rewards.
            if (TutorialGuideController::Instance().IsTutoring()) return;
            LimitShopViewController::Instance().ShowView(offer, false);
        };
    };
    channel.luckyShopStocked = bind(&MysteryShopModel::instance(), &MysteryShopModel::stockLuckyShop);
    channel.luckyShopOpened = [] {
        if (TutorialGuideController::Instance().IsTutoring()) return;
        // Opening is put off until the reward view is hidden, so that the shop does not cover the
        // rewards. The hook is assigned and not added to, so this replaces whatever waited there
        // before.
        GetSomethingView::onHideView = [] {
            // The message comes before the check for a fight, so the player learns of the shop
            // even when its screen is held back.
            AchievementController::instance().ShowStr(lan("UI_luckyShop_open"));
            // Over a fight it would open beneath the fight's result, and the next fight or the map would cover it. The
            // shop's lucky tab holds it until it shuts.
            if (FightController::instance().isFighting()) return;
            MysteryShopController::instance().ShowView(0, true);
        };
    };
}

void wireFights() {
    FightController::instance().openMainPage = [] { MainPageController::instance().showMainPage(true); };
    // A reload may come in the middle of a fight, whose screen would then stand over the next
    // game.
    PreLoaderController::instance().beforeReload.add(bind(&FightController::instance(), &FightController::hideFight));
    ChatController::instance().startFightJob = &BRAVNAutoFight::startFight;
    ChatController::instance().toFightRoom = bind(&FightProxy::instance(), &FightProxy::sc_progress);
}

void wireMainPage() {
    MainPageController& mainPage = MainPageController::instance();
    PreLoaderController& startUp = PreLoaderController::instance();
    startUp.openMainPage = [&] {
        // Several of the town's models ask the same on the way in: each question goes once, after the rest.
        const AskingTogether once;
        // `once` lives to the end of the lambda and so covers both calls. As an unnamed temporary
        // it would end on its own line, before the town asks anything.
        mainPage.showMainPage(false);
        mainPage.onlyShowMainPage();
    };
    startUp.beforeReload.add(bind(&mainPage, &MainPageController::abandonStartUp));
    startUp.beforeReload.add(bind(&ActivityController::instance(), &ActivityController::OnReset));
    PlayerHooks::levelGained = bind(&ActivityController::instance(), &ActivityController::UpdateLevelChangedData);
    FacebookController::instance().onClaimed = [&] {
        // A claim may be answered while the town is not on the screen, and there are then no icons
        // to update.
        if (isOpen(mainPage.mp)) mainPage.mp->UpdateGridIcon();
    };
    FightProxy::instance().onFightStarted.add(bind(&mainPage, &MainPageController::hideMainPage));
    // The room is joined from the chat, whose panel would stand over the fight.
    FightProxy::instance().onFightStarted.add(bind(&ChatController::instance(), &ChatController::hideChat));
    BagHooks::hideMainPage = bind(&mainPage, &MainPageController::hideMainPage);
    BagHooks::showMainPage = [&] { mainPage.showMainPage(true); };
    // An empty answer means that the chest's data has not come yet, which is not the same as a
    // value of 0. The arena score below keeps to the same rule.
    MainPageHooks::freeLuckyChests = [] {
        const auto& chest = LuckBoxModel::instance().myLuck;
        return chest ? std::optional(chest->freeTime) : std::nullopt;
    };
    MainPageHooks::arenaScore = [] {
        const auto& standing = BattleAreaModel::instance().myrank;
        return standing ? std::optional(standing->score) : std::nullopt;
    };
}

void wireUnlocking() {
    // `modules` holds the function `instance` itself, so the controller is fetched at each use and
    // not here. The variable is a local one, so the lambdas have to copy it with `[=]`; `[&]`
    // would leave them a dangling reference.
    const auto modules = &ModuleOpenController::instance;
    BagHooks::areRunesOpen = [=] { return modules().IsModelOpen(ModuleName::Runes); };
    DropListHooks::unlockCondition = [=](std::string_view feature) { return modules().ModelOpenCondition(feature); };
    RewardHooks::newlyOpenedFeatures = [=] {
        // Each description goes in at the front, which turns the order round: rows A, B, C give C,
        // B, A.
        std::vector<std::string> features;
        for (const auto& row : modules().stackModule)
            features.insert(features.begin(), row->openDesc());
        return features;
    };
}

// Turns a fight's hint into a tutorial step, so that the same guide shows both. For a chart
// `portraitSide` is ignored; otherwise its number is converted as it stands and has to match
// TutorSide. `clickPass` chooses between a Pointer and a Page step.
TutorialVO stepOf(const FightHint& hint) {
    const TutorSide side = hint.isChart ? TutorSide::Chart : TutorSide(hint.portraitSide);
    TutorialVO step = TutorialVO::pointer(hint.clickArea).as(hint.clickPass ? StepKind::Pointer : StepKind::Page);
    step.showsFinger = hint.showsFinger;
    // The hint carries only a key for its text, which is put into words here, when the step is
    // made, and so in the language then in use.
    return step.lighting(hint.spotlight).saying(lan(hint.textKey), std::string(hint.portrait), side);
}

void wireTutorial() {
    TutorialGuideController& tutorial = TutorialGuideController::Instance();
    RewardHooks::showTutorialOverlay = bind(&tutorial, &TutorialGuideController::ToggleView);
    // Hands the item out once: exchange returns the stored id and leaves 0, so a second call gets
    // 0 until the tutorial sets another.
    BagHooks::takeTutorialItem = [&] { return std::exchange(tutorial.bagItemId, 0); };
    FightTutorial::showHint = [&](const FightHint& hint, Callback next) { tutorial.SetInfo(stepOf(hint), next); };
    FightTutorial::hideHints = bind(&tutorial, &TutorialGuideController::HideView);
    TooltipHooks::equipButtonHeight = [&](int height) { tutorial.getEquipBtnPosY = height; };
    // A jump to step 12 with the dungeon 105 sets `tutorialStep` to 12 and leaves fight data with
    // the dungeonId 105 and a win of 1, as if that fight had just been won. With the dungeon 0 the
    // fight data stays untouched.
    AutoResize::jumpToTutorialStep = [](int step, int finishedDungeon) {
        UserModel::instance().profile().tutorialStep = step;
        if (finishedDungeon == 0) return;
        JsonData& fight = DungeonModel::instance().dungeonFightData;
        // Fields can be set only on an object, so anything else is replaced by an empty one. An
        // object that is there keeps its other fields.
        if (!fight.IsObject()) fight = JsonData::object();
        fight.set("dungeonId", finishedDungeon);
        fight.set("win", 1);
    };
    AutoResize::jumpToLevel = [](int level, const std::string&) { UserModel::instance().profile().level = level; };
}

void wireTower() {
    SkyTowerModel& tower = SkyTowerModel::instance();
    SkyTowerController& screens = SkyTowerController::instance();
    // Both hooks get the same call, so the tower opens alike from the drop list and from a trial.
    DropListHooks::openTower = TrialHooks::showTower = bind(&screens, &SkyTowerController::ShowTowerView);
    TrialHooks::fightInTower = bind(&tower, &SkyTowerModel::FightSkyTower);
    // Without a tower record a default CarriedHp is returned, so the caller needs no case of its
    // own for a tower that has not been loaded.
    TrialHooks::towerHp = [&tower] { return tower.userBabel ? tower.userBabel->GetDieHerosHp() : CarriedHp(); };
    TrialHooks::towerHero = bind(&tower, &SkyTowerModel::GetChangeUserHeroVO);
    // Here a missing record is passed on as empty, since 0 would read as a true count of resets.
    MainPageHooks::towerResetsToday = [&tower] {
        return tower.userBabel ? std::optional(tower.userBabel->todayResetTime) : std::nullopt;
    };
}

}  // namespace

// Client calls this after the settings are installed and before it asks for the first scene, which
// thus finds the hooks filled. It is meant to run once: a second run would only set the assigned
// hooks again, but would add the listeners twice.
void wireLayers() {
    wirePlatform();
    wireNetwork();
    wireStartUp();
    wirePlayerStore();
    wireSideChannelToStore();
    wireSharedWidgets();
    wireDropList();
    wireCampaign();
    wireEquipment();
    wireExpedition();
    wireVip();
    wireActivities();
    wireShops();
    wireBag();
    wireFights();
    wireMainPage();
    wireUnlocking();
    wireTutorial();
    wireTower();
}

}  // namespace velmora
