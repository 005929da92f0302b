/*
 * Checks what a login does when single replies fail, what the later features' models get from the
 * test server, and what is left of the models when another player enters. The models are shared
 * instances that outlive a login, so the tests compare request counts from before and after a
 * step, and fill the models first wherever they later expect them empty. PlayerScope::enter is the
 * point at which one player's data gives way to the next one's.
 */
#include "activities/ActivityModel.h"
#include "activities/LuckBoxModel.h"
#include "activities/LuckyWheelModel.h"
#include "activities/SevendaysModel.h"
#include "activities/TaskModel.h"
#include "equipment/EquipStrengthenModel.h"
#include "guild/TeamGroupModel.h"
#include "login/PreLoaderController.h"
#include "net/UrlConfig.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"
#include "screen/badges/RedPointModel.h"
#include "shop/LotteryHeroModel.h"
#include "shop/LotteryModel.h"
#include "shop/MysteryShopModel.h"
#include "shop/VIPModel.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsModel.h"
#include "social/mail/MailModel.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

using StartUp = VeteranJourney;
using StartedUp = ModelJourney;

TEST_F(StartUp, ARefusedKindKeepsWhatWasHeldButTheTownNeedsAProfileAMainCharacterAndTheLogin) {
    int mainPages = 0;
    PreLoaderController::instance().openMainPage = [&] { ++mainPages; };
    const struct {
        const char* action;
        int code;
        bool reachesTheTown;
    } refusals[] = {
        // Nothing is held yet, so there is no main character to build the town on.
        {"UserRole.getUserRoles", 205, false},
        {"UserEquip.getUserEquips", 205, true},
        {"UserItem.getUserItems", 0, false},
        // The profile says who has logged in: the one held may be another player's.
        {"User.getUser", 205, false},
    };
    for (const auto& [action, code, reachesTheTown] : refusals) {
        SCOPED_TRACE(action);
        // Both tallies run on through the rounds, so each round compares with its own starting
        // count.
        const int pagesBefore = mainPages;
        const std::size_t itemsAsked = posted("UserItem.getUserItems");
        server().refuse(action, code, "The armoury is locked.");
        logIn();
        // The flag adds 1 or 0. Only the refused equipment lets the town open, which leaves
        // mainPages at 1 after the four rounds and at 2 after the last login.
        EXPECT_EQ(mainPages, pagesBefore + int(reachesTheTown));
        if (reachesTheTown) {
            EXPECT_THAT(texts("label_message"), testing::IsEmpty());
            EXPECT_EQ(posted("UserItem.getUserItems"), itemsAsked + 1);
            EXPECT_FALSE(UserModel::instance().userRoles.empty());
        } else {
            EXPECT_THAT(texts("label_message"), testing::ElementsAre("The armoury is locked."));
            tap("btn_ok");
            // The message box needs a moment to go before the next round logs in again.
            step(2);
        }
    }
    // Taken after the refusals: the two logins that follow must manage with the tables already
    // loaded.
    const std::size_t downloads = posted("Configs.getOneTableConfig");

    // This reply is no refusal, but it carries no data, so the login ends up without a profile. It
    // serves one request, and the next login gets its profile again.
    server().replace("User.getUser", R"({"code":11})");
    logIn();
    expectLogged("no profile");
    tap("btn_ok");
    step(2);
    EXPECT_EQ(mainPages, 1);

    logIn();
    EXPECT_EQ(mainPages, 2);
    EXPECT_FALSE(UserModel::instance().userItems.empty());
    EXPECT_EQ(posted("Configs.getOneTableConfig"), downloads);
    EXPECT_EQ(server().received("100001").size(), 1u);
}

TEST_F(StartedUp, TheServerAnswersWhatTheMainPageAsksOfLaterFeatures) {
    TaskModel::Instance().GetUserTasks(counted);
    MailModel::Instance().GetAllMails(counted);
    FriendsModel::instance().GetFriendMessages(counted);
    FriendsModel::instance().GetFriendsList(counted);
    VIPModel::instance().GetUserVip(counted);
    TeamGroupModel::instance().GetUserGuild(counted);
    ActivityModel::instance().GetUserLevelUpAward(counted);
    ActivityModel::instance().GetUserArenaLiBao(counted);
    ActivityModel::instance().GetUserChengZhangJiJin(counted);
    MysteryShopModel::instance().GetUserMysteryShop(counted);
    MysteryShopModel::instance().GetUserEquipShop(counted);
    MysteryShopModel::instance().GetLuckyShop(counted);
    SevendaysModel::instance().GetUserSevenDayActivity(counted);
    LotteryHeroModel::instance().getUserActivity(counted);
    LuckyWheelModel::instance().getUserActivity(counted);
    EquipStrengthenModel::Instance().GetUserGem(counted);
    untilIdle();

    // One for each of the sixteen calls above. A request that failed to call back would leave the
    // sum short.
    EXPECT_EQ(calls, 16);
    EXPECT_EQ(FriendsModel::instance().friendsList.size(), 4u);
    EXPECT_EQ(EquipStrengthenModel::Instance().gemList7.front()->l, 3);
    EXPECT_GT(MysteryShopModel::instance().nextRefreshTime, server().time());
    EXPECT_FALSE(TeamGroupModel::instance().isInGuild());
}

TEST_F(StartedUp, AnotherPlayerInheritsNothing) {
    FriendsModel::instance().GetFriendsList();
    server().push(R"({"from":7,"id":101001,"c":"Hello"})");
    // The pushed message takes time to arrive. Were the channels still empty here, finding them
    // empty later would prove nothing.
    until([] { return !ChatController::instance().channelMsgDic.empty(); });
    untilIdle();
    // Values unlike those expected after the change of player, so that a field left alone is
    // noticed.
    VIPModel::instance().myVipLv = 3;
    VIPModel::activeConfig = "[]";
    LuckBoxModel::instance().myLuck = std::make_shared<LuckVO>();
    LotteryModel::instance().todayFreeTime = 2;
    LotteryModel::instance().lastFreeLotteryTime = 77;

    const int uid = UserModel::instance().profile().uid;
    // Entering again with the same server and the same uid is no change of player, so everything
    // held must stay.
    PlayerScope::enter(UrlConfig::server, uid);
    EXPECT_FALSE(FriendsModel::instance().friendsList.empty());
    EXPECT_EQ(LotteryModel::instance().lastFreeLotteryTime, 77);

    PlayerScope::enter(UrlConfig::server, uid + 1);
    EXPECT_TRUE(FriendsModel::instance().friendsList.empty());
    EXPECT_TRUE(ChatController::instance().channelMsgDic.empty());
    EXPECT_EQ(VIPModel::instance().myVipLv, 0);
    // A static member, unlike the fields around it, and it keeps its value when the player
    // changes.
    EXPECT_EQ(VIPModel::activeConfig, "[]");
    EXPECT_FALSE(LuckBoxModel::instance().myLuck);
    EXPECT_EQ(LotteryModel::instance().todayFreeTime, 0);
    EXPECT_EQ(LotteryModel::instance().lastFreeLotteryTime, 0);
}

// The badge is registered once for the whole run, but each player's summons are their own.
TEST_F(StartedUp, TheSummonBadgeFetchesTheCountersOnceForEachPlayer) {
    // Answers the total of requests so far, not those of this one update, so an unchanged number
    // means that nothing was fetched.
    const auto recompute = [this] {
        RedPointModel::instance().Update(RedPointFunction::lotter);
        untilIdle();
        return posted("UserLottery.getUserLottery");
    };
    const std::size_t fetched = recompute();
    // The login may already have asked for the counters, so the exact number is left open and only
    // its growth is checked from here on.
    EXPECT_GE(fetched, 1u);
    EXPECT_EQ(recompute(), fetched);

    // The new player's first update has to fetch once more, and the second has to use what the
    // first one brought.
    PlayerScope::enter(UrlConfig::server, UserModel::instance().profile().uid + 1);
    EXPECT_EQ(recompute(), fetched + 1);
    EXPECT_EQ(recompute(), fetched + 1);
}

}  // namespace
}  // namespace velmora
