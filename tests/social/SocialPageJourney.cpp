/*
 * Plays the page that rewards following the game's social page, from a veteran's login to the
 * claim. The fixture opens the page before each test. A claim counts only after btn_concern has
 * been tapped; until then btn_get just shows a message.
 */
#include "foundation/text/Lan.h"
#include "net/Settings.h"
#include "player/UserModel.h"
#include "social/page/FacebookController.h"
#include "support/HostRecorder.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr std::string_view kClaim = "UserTimes.getLikeFBPageAward";

class SocialPage : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        FacebookController::instance().ShowShare();
    }
    static int diamonds() { return UserModel::instance().profile().rmb; }
};

TEST_F(SocialPage, FollowingIsRewardedOnceEvenOverABadLine) {
    HostRecorder host;
    press("slot1");
    until("label_tips");
    release();
    untilGone("label_tips");
    tap("btn_get");
    until(fmt::format("\"{}\"", lan("UI_facebook_msg")));
    tap("btn_concern");
    EXPECT_THAT(host.callsOf("openUrl"), ElementsAre(ElementsAre(Settings::current().socialPageUrl)));

    const int before = diamonds();
    server().stop();
    tap("btn_get");
    until("label_message");
    // Also forgives the fault, which would otherwise fail the test in TearDown.
    expectLogged("give up");
    server().start();
    // The first claim to reach the restarted server is dropped, so the client sends it again. Both
    // carry the same request_SID, and the diamonds rise by 100, not 200.
    server().drop(kClaim);
    tap("btn_ok");
    untilIdle();
    const auto attempts = server().received(kClaim);
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].at("request_SID"), attempts[1].at("request_SID"));
    EXPECT_EQ(diamonds(), before + 100);
    EXPECT_FALSE(sees("Facebook"));

    FacebookController::instance().ShowShare();
    step();
    EXPECT_FALSE(canTap("Facebook/btn_get"));
}

TEST_F(SocialPage, AfterALostLoginAnotherAccountSeesNothingOfTheFirst) {
    const int first = UserModel::instance().profile().uid;
    server().refuse(kClaim, 0, "Logged in elsewhere");
    tap("btn_concern");
    tap("btn_get");
    until("label_message");
    // Set by hand, so that the 0 expected after the second account's registration proves a reset.
    UserModel::instance().facebookLike = 1;
    tap(fmt::format("\"{}\"", lan("UI_message_box_1")));

    registerAccount("second");
    EXPECT_NE(UserModel::instance().profile().uid, first);
    EXPECT_EQ(UserModel::instance().facebookLike, 0);
    EXPECT_EQ(server().received("100001").back().at("from"), std::to_string(UserModel::instance().profile().uid));
}

}  // namespace
}  // namespace velmora
