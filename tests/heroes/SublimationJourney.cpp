/*
 * Checks the panel where the free points of a sublimated hero or of the main character are placed
 * on bonuses, one request for each point, and taken back for diamonds. A test opens the panel on a
 * subject, taps the add buttons of its rows and compares the texts, the requests and the record in
 * the store. The kind of subject decides whether a UserHero or a UserRole request goes out.
 * Patched tables go in before the login, while points given on the client alone go in after it,
 * once there is a roster to hold them.
 */
#include "common/drops/ItemDropsView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "heroes/RoleMercenaryAddAtt.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/controls/Button.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// The veteran has sublimated Kaida twice and the main character once; each level gives five points.
constexpr int kKaida = 3013, kCeleste = 3007, kFenn = 3014;
constexpr int kSoulShards = 45;
// The rows of every hero: HP bonus, attack bonus, defence bonus, speed and critical rate.
constexpr const char* kAttackBonus = "att_1/btn_add";
// Rows count from 0, so att_3 is the fourth.
constexpr const char* kSpeed = "att_3/btn_add";
constexpr const char* kCritRate = "att_4/btn_add";

class SublimationJourney : public VeteranJourney {
protected:
    void openOn(const RoleMercenaryAddAtt::Subject& subject) {
        RoleMercenaryAddAtt::open(subject);
        untilIdle();
    }

    // Gives the tests the open panel itself, for calls that no tap can make: OnReset while its
    // button is disabled, and Init with another subject.
    RoleMercenaryAddAtt& panel() { return find("RoleMercenaryAddAtt").require<RoleMercenaryAddAtt>(); }
    std::shared_ptr<UserHeroVO> hero(int type) { return RoleMercenaryModel::instance().hero(type); }
    std::shared_ptr<UserRoleVO> mainCharacter() { return UserModel::instance().userRoles.at(0); }
    int diamonds() { return UserModel::instance().profile().rmb; }

    /// Puts points in place on the client alone, as if a reply had brought them.
    void giveSublimation(int type, std::string_view record) { hero(type)->superStar = JsonMapper::ToObject(record); }
};

TEST_F(SublimationJourney, PointsArePlacedOneAtATimeAndTakenBackForDiamonds) {
    logIn();
    const int before = diamonds();
    openOn(hero(kKaida));
    EXPECT_EQ(text("label_remain"), "Free points: 10");
    EXPECT_EQ(text("label_process_p1"), "25/20");

    // No wait stands between the taps: four quick taps must still give four requests, received in
    // the order of the taps.
    tap(kAttackBonus);
    tap(kAttackBonus);
    tap(kSpeed);
    tap(kCritRate);
    untilIdle();
    const auto placed = server().received("UserHero.addOneSublimationAtta");
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed.at(0).at("heroId"), "3013");
    EXPECT_EQ(placed.at(0).at("att"), "atkR");
    EXPECT_EQ(placed.at(3).at("att"), "criOddsV");
    // English writes a decimal comma into these figures.
    EXPECT_EQ(texts("Grid/label_num"), (std::vector<std::string>{"0(+0)", "2(+2%)", "0(+0)", "1(+1)", "1(+0,5%)"}));
    // Pips count from 0 as well, so two points light pip_0 and pip_1.
    EXPECT_TRUE(sees("pips_1/pip_1"));
    EXPECT_FALSE(sees("pips_1/pip_2"));
    EXPECT_EQ(text("label_remain"), "Free points: 6");
    EXPECT_EQ(hero(kKaida)->superStar["pro"]["atkR"].toInt(), 2) << "the roster holds the new record";

    tap("btn_reset");
    EXPECT_THAT(text("MessageBox1/label_message"), HasSubstr("40 diamonds"));
    tap("\"OK\"");
    untilIdle();
    EXPECT_EQ(posted("UserHero.resetSublimation"), 1u);
    EXPECT_EQ(diamonds(), before - 40);
    EXPECT_EQ(text("label_remain"), "Free points: 10");
    EXPECT_EQ(text("att_1/label_num"), "0(+0)");
    EXPECT_FALSE(sees("pips_1/pip_0"));

    EXPECT_FALSE(canTap("btn_reset")) << "nothing is placed";
    // The disabled button cannot be tapped, so the method is called directly: it must itself open
    // no box when there is nothing to take back.
    panel().OnReset();
    EXPECT_FALSE(sees("MessageBox1"));
    tap("btn_close");
    EXPECT_FALSE(RoleMercenaryAddAtt::isShown());
}

TEST_F(SublimationJourney, ASourceOfItsShardsTakesThePanelAway) {
    logIn();
    openOn(hero(kKaida));
    tap("item_chip");
    until("ItemDropPathway/btn_ret");
    // A source that the test can reach at once: the lucky chest gives the pouch.
    ItemDropsView::ShowDrops(ItemVO{.id = 202, .count = 1});
    until("btn_go");
    tap("btn_go");
    until("Grid_box/box0");
    // Following a source leads to another screen, and the panel must not stay on top of it.
    EXPECT_FALSE(sees("RoleMercenaryAddAtt"));
}

TEST_F(SublimationJourney, ARefusalLeavesThePanelAndTheStoreAsTheyWere) {
    logIn();
    openOn(hero(kKaida));
    server().refuse("UserHero.addOneSublimationAtta", 1, "Not now.");
    tap(kAttackBonus);
    tap("\"Close\"");
    EXPECT_EQ(text("label_remain"), "Free points: 10");
    EXPECT_EQ(hero(kKaida)->superStar["pro"].Count(), 0);

    // This point is accepted, so the refusal set above was good for one request, and there is now
    // something to reset.
    tap(kAttackBonus);
    untilIdle();
    server().refuse("UserHero.resetSublimation", 1, "Not now.");
    const int before = diamonds();
    tap("btn_reset");
    tap("\"OK\"");
    tap("\"Close\"");
    EXPECT_EQ(text("att_1/label_num"), "1(+1%)");
    EXPECT_EQ(diamonds(), before);
    // One more point goes in, from 1 to 2, which shows that a refused reset leaves the panel
    // working.
    tap(kAttackBonus);
    untilIdle();
    EXPECT_EQ(text("att_1/label_num"), "2(+2%)");
}

TEST_F(SublimationJourney, ThePanelWorksOnTheSubjectThatItWasLastGiven) {
    // Hero 1001 gets a price of 99 shards and is then made the selected hero. A panel that
    // followed the selection would show 25/99 for Kaida and not 25/20.
    server().patchTable("config_hero", R"({"1001": {"sublimation": "{\"getPoint\": 5, \"needChipNum\": 99}"}})");
    logIn();
    // The hero screens work on another hero all the while.
    RoleMercenaryModel::instance().currSelected = tables().heroDic.at(1001);
    openOn(hero(kKaida));
    EXPECT_EQ(text("label_process_p1"), "25/20");

    // Init changes the subject of the panel while it stays open. Free points, shard count and the
    // next request must all move to the main character, and Kaida's record must stay empty.
    panel().Init(mainCharacter());
    EXPECT_EQ(text("label_remain"), "Free points: 5");
    EXPECT_EQ(text("label_process_p1"), std::to_string(UserModel::instance().GetItemsCount(kSoulShards)) + "/20");
    tap(kAttackBonus);
    untilIdle();
    EXPECT_EQ(posted("UserHero.addOneSublimationAtta"), 0u);
    ASSERT_EQ(posted("UserRole.addOneSublimationAtta"), 1u);
    EXPECT_EQ(mainCharacter()->superStar_json()["pro"]["atkR"].toInt(), 1);
    EXPECT_EQ(text("label_remain"), "Free points: 4");
    EXPECT_EQ(hero(kKaida)->superStar["pro"].Count(), 0);
}

TEST_F(SublimationJourney, ANumberIsRoundedUpAndAFullRowOrAnUnsublimatedHeroTakesNoPoint) {
    server().patchTable("config_hero",
                        R"({"3007": {"sublimationAtt": "{\"atkV\": 12.5, \"criOddsV\": 0.01, \"hpMaxV\": 0.7}"}})");
    logIn();
    // Ten levels give 50 points and 33 are placed, so 17 are free: a row that takes no more is
    // full, not short of points.
    giveSublimation(kCeleste, R"({"lv": 10, "pro": {"atkV": 3, "criOddsV": 20, "hpMaxV": 10}})");
    openOn(hero(kCeleste));
    // 3 x 12.5 is 37.5, shown as 38; 20 x 0.01 is 20%; 10 x 0.7 is 7. The patched table names
    // three bonuses, so there is no att_3.
    EXPECT_EQ(texts("Grid/label_num"), (std::vector<std::string>{"3(+38)", "20(+20%)", "10(+7)"}));
    EXPECT_TRUE(sees("pips_1/pip_19"));
    EXPECT_FALSE(sees("att_3"));
    EXPECT_FALSE(canTap("att_1/btn_add")) << "twenty is the most";
    EXPECT_TRUE(canTap("att_0/btn_add"));
    // Its tap would do nothing in any case.
    find("att_1/btn_add").require<Button>().setInteractable(true);
    tap("att_1/btn_add");
    untilIdle();
    EXPECT_EQ(posted("UserHero.addOneSublimationAtta"), 0u);

    // Fenn has never been sublimated, so here the missing points, and not a full row, keep the
    // button from being tapped.
    openOn(hero(kFenn));
    EXPECT_EQ(text("label_remain"), "Free points: 0");
    EXPECT_FALSE(canTap(kAttackBonus));
}

}  // namespace
}  // namespace velmora
