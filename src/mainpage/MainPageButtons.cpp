// Where the town's buttons lead.

#include "activities/ActivityController.h"
#include "activities/ExcitingActivityController.h"
#include "activities/FranceActivityController.h"
#include "activities/SevenDaysController.h"
#include "activities/SevendaysModel.h"
#include "activities/hunt/TreasureHuntController.h"
#include "activities/luckbox/LuckBoxController.h"
#include "activities/tasks/TaskController.h"
#include "activities/wheel/LuckyWheelController.h"
#include "bag/BagController.h"
#include "campaign/expedition/ExpeditionController.h"
#include "campaign/tower/SkyTowerController.h"
#include "crafting/ComposeController.h"
#include "crafting/ForgeController.h"
#include "crafting/ResetEquipController.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "guild/TeamGroupController.h"
#include "guild/TeamGroupModel.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/RoleMercenaryController.h"
#include "heroes/RoleSignController.h"
#include "login/LoginModel.h"
#include "mainpage/BadgeRules.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/MainPageController.h"
#include "mainpage/MainPageVL.h"
#include "mainpage/ModuleOpenController.h"
#include "net/bridge/PlatformInterface.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/mine/MineController.h"
#include "pvp/rankings/RankMixController.h"
#include "screen/dialogs/MessageBox.h"
#include "shop/FirstAwardView.h"
#include "shop/GoldenTouchModel.h"
#include "shop/LimitShopViewController.h"
#include "shop/LotteryController.h"
#include "shop/LotteryHeroController.h"
#include "shop/MonthlyGiftView.h"
#include "shop/MysteryShopController.h"
#include "shop/MysteryShopModel.h"
#include "shop/VIPController.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsController.h"
#include "social/mail/MailController.h"
#include "social/page/FacebookController.h"

namespace velmora {
namespace {

/// A button whose screen takes the town's place.
struct Door {
    // Must name an object of the town's screen, since it is both clicked and searched for a lock.
    std::string_view button;
    /// The feature that must be unlocked, if any.
    std::string_view gate;
    // Run by MainPageController::leaveFor(), which decides from what it opens whether the town
    // goes. An entry therefore need not hide the town itself.
    Callback open;
};

// The one table behind both the clicks and the locks, so a new door needs only a row here and its
// button cannot show one gate while obeying another. It is built anew on each call, which means
// that callers must copy whatever they keep.
std::vector<Door> doors() {
    using namespace ModuleName;
    constexpr int kGuildHomePage = 2, kSummonPage = 0;
    return {
        {"btn_fight", "", [] { campaignAccess::showMap(FightType::Main); }},
        {"btn_activity", Activity, [] { campaignAccess::showMap(FightType::Activity); }},
        {"btn_jjc", Battle, [] { BattleAreaControl::instance().ShowBattle(); }},
        {"btn_tower", SkyTower, [] { SkyTowerController::instance().ShowTowerView(); }},
        {"btn_expediton", Expedition, [] { ExpeditionController::instance().ShowView(); }},
        {"btn_mine", Mine,
         [] { MainPageController::instance().leaveFor([] { MineController::instance().showMinePanel(true); }); }},
        {"btn_task", Task, [] { TaskController::Instance().ShowTask(); }},
        {"btn_zhaohuan", Lottery, [] { LotteryController::instance().showLottery(kSummonPage); }},
        {"btn_bag", "", [] { BagController::instance().ShowView(); }},
        {"btn_role", "", [] { AvatarPanelController::instance().showAvatarPanel(); }},
        {"btn_group", TeamGroup, [] { TeamGroupController::instance().ShowView(kGuildHomePage); }},
        {"btn_zhaomu", "", [] { RoleMercenaryController::instance().ShowView(); }},
        {"btn_compose", CompoundFactor, [] { ComposeController::Instance().ShowView(); }},
        {"btn_zhanbu", HeroTemple, [] { ComposeController::Instance().ShowViewHero(); }},
        {"btn_active", Active, [] { ActivityController::instance().showActivity(0); }},
        {"btn_cangKu", "", [] { MailController::Instance().ShowMail(); }},
        {"btn_libao", "", [] { MonthlyGiftController::instance().Show(); }},
        {"btn_rank", "", [] { RankMixController::instance().ShowView(); }},
        {"btn_limitShop", "",
         [] { LimitShopViewController::Instance().ShowView(SevendaysModel::instance().limitShopJD, true); }},
        {badgeRules::kLimitedSummon.button, "", [] { LotteryHeroController::instance().openIfOffered(); }},
        {"btn_luckbox", LuckBox, [] { LuckBoxController::instance().ShowLuckBox(); }},
        {"btn_zhuanpan", "", [] { LuckyWheelController::instance().ShowView(); }},
        {"btn_card", "", [] { FranceActivityController::instance().ShowView(); }},
        {"btn_xunbao", "", [] { TreasureHuntController::instance().ShowView(); }},
        {"btn_xunbao2", "", [] { TreasureHuntController::instance().ShowView2(); }},
        {"btn_moban", "", [] { ExcitingActivityController::instance().ShowView(); }},
    };
}

// Leaves the town only once the shop's data has come. If the request is never answered, the town
// stays where it is.
void OnMysteryShop() {
    constexpr int kMysteryTab = 1;
    MysteryShopModel::instance().GetUserMysteryShop([] {
        MainPageController::instance().leaveFor([] { MysteryShopController::instance().ShowView(kMysteryTab); });
    });
}

// Agreeing binds the guest only if a platform account id is present at that moment. With an empty
// one the box closes and nothing is bound.
void showFacebookBind() {
    const auto link = [] {
        if (!PlatformInterface::instance().vantrUid.empty()) LoginModel::instance().bindGuest();
    };
    MessageBox::showMessage(lan("UI_facebook_binding"), MessageBox::kOk, link, MessageBox::kCancel);
}

// Shows the server's clock, which may differ from that of the player's device.
void OnServerTime() {
    const DateTime now = TimeFormatUtil::StampToDateTime(TimeFormatUtil::serverTime());
    MessageBox::showMessage(lan("UI_curr_server_time", now.toText()), MessageBox::kOk);
}

}  // namespace

// Call it once the screen's objects exist, since each row is looked up by name.
void MainPageVL::bindDoors() {
    for (const Door& door : doors()) {
        // Copies the door, because the table lives only as long as this loop while the click comes
        // much later.
        onClick(door.button, [door] {
            // The gate is asked at the click and not when binding, so a feature unlocked meanwhile
            // opens without binding again. A locked one never reaches leaveFor(), and the town
            // stays.
            if (ModuleOpenController::instance().IsModelOpen(door.gate))
                MainPageController::instance().leaveFor(door.open);
        });
    }
}

// A lock shows exactly while its gate is closed. A button without a lock sprite is passed over, so
// doors that need no unlocking can do without one.
void MainPageVL::UpdateLocks() {
    for (const Door& door : doors()) {
        if (SceneObject* lock = object(door.button).find("Sprite_lock"))
            lock->setActive(!ModuleOpenController::instance().IsModelOpen(door.gate, true));
    }
}

// Binds the buttons that are not doors. Only the friends' list and the mystery shop go through
// leaveFor() here; the other handlers settle for themselves whether the town is hidden, and many
// simply open over it.
void MainPageVL::bindOffers() {
    constexpr std::pair<std::string_view, int> kActivityPages[] = {
        {"btn_level_awards", 2}, {"btn_xx_awards", 5}, {"btn_yueka_awards", 6}, {"btn_leiji_awards", 7}};
    for (const auto& [button, page] : kActivityPages)
        onClick(button, [page = page] { ActivityController::instance().showActivity(page); });

    onClick("btn_friends",
            [] { MainPageController::instance().leaveFor([] { FriendsController::instance().ShowFriendsVL(0); }); });
    onClick("btn_shouchong", [] { FirstAwardView::ShowView(); });
    onClick("btn_firstRecharge", [] { FirstRechargeView::ShowView(); });
    onClick("btn_sevenDay", [] {
        // Asks for the day again at the click. If the activity has ended since the button was
        // drawn, the click does nothing.
        if (const auto day = SevendaysModel::instance().currentDay()) SevenDaysController::Instance().ShowView(*day);
    });
    onClick("btn_vip", [] { VIPController::instance().ShowView(); });
    onClick("btn_zhaHuoDian", &OnMysteryShop);
    onClick("btn_lianjin", &MainPageVL::OnGoldenTouch);
    onClick("btn_xilian", &MainPageVL::showXilian);
    onClick("btn_hero_awards", [] { RoleMercenaryController::instance().ShowAwardsView(); });
    onClick("btn_chat", &MainPageVL::OnChat);
    onClick("btn_facebook", [] { FacebookController::instance().ShowShare(); });
    onClick("btn_facebook_bind", &showFacebookBind);
    // Opens a closed tray and closes an open one. updateEventsButton() also closes it when no
    // event is left.
    onClick("btn_events", [this] { show("Tray_events", !object("Tray_events").isActiveSelf()); });
    // Passes the rail's present state as the wish to fold: a visible rail gives true and is
    // folded, a hidden one gives false and comes back.
    onClick("btn_fold", [this] { foldRail(object("Grid_dynamic").isActiveSelf()); });
}

// Keeps the rail and the two arrows in step, so that exactly one arrow is switched on. The click
// above relies on this, as it reads the state from the rail alone. The controller also calls it
// with false to bring the rail back.
void MainPageVL::foldRail(bool isFolded) {
    show("Grid_dynamic", !isFolded);
    show("arrow_fold", !isFolded);
    show("arrow_unfold", isFolded);
}

void MainPageVL::bindTopBar() {
    constexpr int kDiamondPage = 2;
    onClick("Sprite_zhiye", [] { FriendsController::instance().ShowMyCard(); });
    // The same screen as the summon door opens, at another page, but without that door's gate and
    // without leaveFor().
    onClick("btn_addRmb", [] { LotteryController::instance().showLottery(kDiamondPage); });
    onClick("btn_setting", [] { RoleSignController::instance().ShowView(); });
    onClick("btn_server_t", &OnServerTime);
}

// A locked feature returns before any request is sent. Otherwise the town stays up until the
// reply, so a request that is never answered costs the player nothing on the screen.
void MainPageVL::OnGoldenTouch() {
    if (!ModuleOpenController::instance().IsModelOpen(ModuleName::LianJin)) return;
    // The game reads the alchemy record, so that comes first.
    GoldenTouchModel::instance().GetUserBuyCoin([] {
        // Opens the games first and takes the town away afterwards, both within the reply.
        ForgeController::instance().ShowForgeGamesView();
        MainPageController::instance().hideMainPage();
    });
}

// Waits for no reply, so the town and the avatar panel can close right before the new screen
// opens. The gate has to come first: asked any later, a locked feature would leave the player
// without the town.
void MainPageVL::showXilian() {
    if (!ModuleOpenController::instance().IsModelOpen(ModuleName::Reset)) return;
    MainPageController::instance().hideMainPage();
    AvatarPanelController::instance().closeAvatarPanel();
    ResetEquipController::instance().ShowView();
}

void MainPageVL::OnChat() {
    // The count goes at the click, even if the chat must still wait for the guild.
    // UpdateUnReadMsgNum() shows it again when it next finds unread messages.
    hide("label_unread_chat");
    const Callback toggleChat = [] { ChatController::instance().showChat(); };
    TeamGroupModel& guilds = TeamGroupModel::instance();
    // With the guild record at hand the chat opens at once; without it the record is fetched first
    // and the chat follows the reply.
    guilds.userGuild ? toggleChat() : guilds.GetUserGuild(toggleChat);
}

}  // namespace velmora
