/*
 * Drives the talent screen from a logged-in veteran account and compares three things after each
 * action: what the screen shows, what the talent and user models hold, and what the test server
 * received. Each test reaches the screen through the first hero's details, since the talent button
 * sits there. The talents are fetched when that button is tapped, so a save patch or a refusal has
 * to be in place before the tap.
 */
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ModeRows.h"
#include "foundation/text/Lan.h"
#include "heroes/HeroInfoView.h"
#include "heroes/TalentController.h"
#include "heroes/TalentModel.h"
#include "platform/engine/SceneObject.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

constexpr int kTalentPoint = 12;

class TalentJourney : public VeteranJourney {
protected:
    // Given talents are written into the server's save after the login and before the button is
    // tapped, so the fetch behind the tap already returns them. With a null pointer the save stays
    // as the veteran account has it.
    void enter(const char* talents = nullptr) {
        logIn();
        if (talents) server().patchSave("talents", talents);
        HeroInfoView::ShowHeroDetails(UserModel::instance().userRoles.at(0));
        tap("btn_talent");
        until("Talent");
        untilIdle();
    }

    // The lock is a child of the cover, which gives three states: locked (cover and lock), open
    // but not learned (cover without lock), and learned (no cover). That is why the tests pair
    // covered with a negated locked.
    bool covered(const std::string& place) { return sees(place + "/sprite_disable"); }
    bool locked(const std::string& place) { return sees(place + "/sprite_disable/sprite_lock"); }
    int points() const { return UserModel::instance().GetItemsCount(kTalentPoint); }
    std::string nameOf(int talent) const { return tables().starDic.at(talent)->name(); }
};

TEST_F(TalentJourney, ATalentIsLearnedToTheTopPagesOpenWithTheTotalAndAResetGivesThePointsBack) {
    enter();
    // Both amounts are noted before anything is spent, because the later checks are differences
    // from them: 30 points less after learning, 200 diamonds less after the reset.
    const int held = points(), diamonds = UserModel::instance().profile().rmb;
    EXPECT_EQ(text("Talent/label_coin"), std::to_string(held));
    EXPECT_TRUE(covered("page_0") && !locked("page_0")) << "open, but its first talent is not learned";
    EXPECT_TRUE(locked("page_1"));
    EXPECT_TRUE(covered("Sprite_1") && !locked("Sprite_1"));
    EXPECT_TRUE(locked("Sprite_2"));

    tap("stars/Sprite_2");
    // Talent 2 names talent 1 as its condition. The button still sends the request, and it is the
    // server's refusal that is shown.
    EXPECT_THAT(text("detail/label_detail2"), testing::HasSubstr(nameOf(1)));
    tap("btn_lvUP");
    until("\"Learn the talent that leads to it first.\"");
    tap("\"Close\"");
    untilIdle();
    EXPECT_EQ(points(), held) << "the server judged, and nothing changed";
    EXPECT_EQ(TalentModel::instance().totalStar, 0);

    tap("stars/Sprite_1");
    tap("btn_lvUPMax");
    expectFloated(lan("UI_talent_success"));
    EXPECT_EQ(server().received("UserStar.levelUpOneStar").back().at("totop"), "1");
    // One tap on the maximum button takes the talent from level 0 to 10 for 30 points in total, in
    // a single request marked "totop".
    EXPECT_EQ(TalentModel::instance().levelOf(1), 10);
    EXPECT_EQ(text("Sprite_1/label_lv"), "10/10");
    EXPECT_EQ(points(), held - 30);
    EXPECT_EQ(text("Talent/label_coin"), std::to_string(held - 30));
    EXPECT_FALSE(covered("page_0"));
    EXPECT_FALSE(covered("Sprite_1"));
    EXPECT_TRUE(covered("Sprite_2") && !locked("Sprite_2")) << "its way is open now";
    EXPECT_TRUE(locked("page_1")) << "ten of fifteen";

    tap("page_1");
    // Both pages use the same names for their talents. After the tap on page_1, "Sprite_1" is that
    // page's talent, not the one just learned.
    EXPECT_TRUE(locked("Sprite_1") && locked("Sprite_2")) << "a locked page locks all its talents";
    EXPECT_THAT(text("label_cost"), testing::HasSubstr("10/15"));

    tap("btn_reset");
    EXPECT_THAT(text("label_message"), testing::HasSubstr("200"));
    tap("\"OK\"");
    untilIdle();
    EXPECT_EQ(points(), held);
    // The reset returns the 30 points in full but costs 200 diamonds, the price named in the
    // question before it.
    EXPECT_EQ(UserModel::instance().profile().rmb, diamonds - 200);
    EXPECT_EQ(TalentModel::instance().totalStar, 0);

    tap("btn_return");
    untilGone("Talent");
    EXPECT_TRUE(sees("HeroInfo")) << "back to the details that led here";
}

TEST_F(TalentJourney, TheEffectCountsEveryLevelAndTheCostEndsWithTheList) {
    enter(R"({"levels": {"1": 10, "2": 3, "4": 3}})");
    tap("stars/Sprite_4");
    // Talent 4 is at level 3 in the patched save, so 3 times 0.5 gives 1.5.
    EXPECT_THAT(text("detail/label_detail"), testing::HasSubstr("1.5")) << "0.5 a level, in single precision";
    tap("stars/Sprite_2");
    EXPECT_THAT(text("detail/label_detail"), testing::HasSubstr("360"));
    EXPECT_THAT(text("detail/label_detail2"), testing::HasSubstr("2"));
    tap("stars/Sprite_1");
    // The spaces matter: a plain "0" would also be found inside a price such as "10".
    EXPECT_THAT(text("detail/label_detail2"), testing::HasSubstr("    0")) << "no price past the last level";
}

// The talents and their total are read before either is kept: a total past any integer leaves both as they were, and
// the player is told. Before, the new talents were kept beside the old total.
TEST_F(TalentJourney, TalentsWhoseTotalDoesNotReadLeaveThoseHeld) {
    enter();
    const TalentModel& model = TalentModel::instance();
    const std::string held = model.starData.ToJson();
    const int total = model.totalStar;
    // Doubled braces are the formatter's escapes for single ones, and "star" is itself JSON held
    // in a string. The star part reads well and just the total does not, which tests that the good
    // half is not kept alone.
    server().replace("UserStar.getUserStar", fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"star":
                                                         "{{\"1\": 5}}", "totalStar": 9007199254740992}}}})",
                                                         server().time()));
    TalentModel::instance().GetUserStar();
    closeNotTaken();
    expectLogged("The reply to UserStar.getUserStar could not be taken");
    EXPECT_EQ(model.starData.ToJson(), held);
    EXPECT_EQ(model.totalStar, total);
}

TEST_F(TalentJourney, WhenTheTalentsCannotBeFetchedTheDetailsStay) {
    logIn();
    HeroInfoView::ShowHeroDetails(UserModel::instance().userRoles.at(0));
    // The refusal is set once the details are open and before the tap that sends the request, so
    // it meets the talent fetch.
    server().refuse("UserStar.getUserStar", 1, "Not now.");
    tap("btn_talent");
    until("\"Not now.\"");
    tap("\"Close\"");
    untilIdle();
    EXPECT_FALSE(sees("Talent"));
    tap("HeroInfo/btn_return");
    untilGone("HeroInfo");
}

}  // namespace
}  // namespace velmora
