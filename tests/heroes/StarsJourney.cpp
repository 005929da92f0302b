/*
 * Checks how stars are raised, from the text that names a step's bonus to the star panel with its
 * figure of points and lines, its confirming box, the request and the flight that completes a
 * star. Star values are fractions: 2.9 means two whole stars and nine points of the third, and a
 * step adds a tenth. The fixture edits the heroes and items saved on the test server and then
 * makes the client fetch them, so both sides agree before a panel opens. Each journey logs in by
 * itself, because a patched table has to be in place before the login.
 */
#include <nlohmann/json.hpp>

#include <tuple>

#include "common/drops/ItemDropsView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "heroes/RoleMercenaryStars.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteAnimation.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "player/records/UserRoleVO.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// The same number is the hero's type and the item id of its shards, so held(kEmber) counts shards
// and itemDic.at(kEmber) gives their name.
constexpr int kEmber = 1002;  // rank 3, fire
constexpr int kFireDust = 182, kPrismaticDust = 146;

TEST(StarBonus, TellsTheLastBonusOfTheStepAtTheValueAsTheTableNamesIt) {
    // A step's key is "s" and the star value: 2.0 reads "s2" and 2.3 reads "s2.3". "s2" holds two
    // bonuses and only the last is told, 0.025 as 2.5%. The num beside them is no bonus, so "s0"
    // gives an empty text, as does 4.4, which has no key.
    const JsonData growth = JsonMapper::ToObject(
        R"({"chipId": 7, "s2": {"num": 5, "star_hpMaxV": 0.01, "star_atkV": 0.025},
            "s2.3": {"num": 5, "star_speedV": 2}, "s0": {"num": 1}})");
    EXPECT_EQ(RoleMercenaryStars::GetStarDesc(2.0f, growth), CT::FrTxtReplace(lan("atts.atkV") + " + 2.5%"));
    EXPECT_EQ(RoleMercenaryStars::GetStarDesc(2.3f, growth), CT::FrTxtReplace(lan("atts.speedV") + " + 2.0"))
        << "speed is a number";
    EXPECT_EQ(RoleMercenaryStars::GetStarDesc(0.f, growth), "") << "a step without a bonus";
    EXPECT_EQ(RoleMercenaryStars::GetStarDesc(4.4f, growth), "") << "no such step";
}

class StarsJourney : public VeteranJourney {
protected:
    // Changing the save alone would leave the client with its old roster. The fetch brings the new
    // value over, and the wait makes sure it has arrived before a panel is opened on the hero.
    void setStars(int heroType, double stars) {
        nlohmann::json heroes = nlohmann::json::parse(server().saved("heroes"));
        for (auto& hero : heroes)
            if (hero.at("heroType") == heroType) hero["star"] = stars;
        server().patchSave("heroes", heroes.dump());
        RoleMercenaryModel::instance().GetUserHeros();
        untilIdle();
    }

    // Sets the counts of the listed items and leaves the other stacks alone. As with the stars,
    // the client sees the change only after its own fetch.
    void setStock(std::initializer_list<std::pair<int, int>> counts) {
        nlohmann::json items = nlohmann::json::parse(server().saved("items"));
        for (const auto& [id, count] : counts) {
            bool found = false;
            // The comma expression writes the count and then yields true, so one statement both
            // changes the stack and notes that it was found.
            for (auto& stack : items)
                if (stack.at("itemType") == id) found = (stack["num"] = count, true);
            // An item the player does not have yet gets a new stack. Its id comes from the item
            // type, 900182 for item 182, so two items added this way never share one.
            if (!found) items.push_back({{"id", 900'000 + id}, {"uid", 0}, {"itemType", id}, {"num", count}});
        }
        server().patchSave("items", items.dump());
        UserModel::instance().getUserItems();
        untilIdle();
    }

    // Reads the client's stock and not the server's save, so a check after a reply shows that the
    // client took the change in.
    int held(int item) const { return UserModel::instance().GetItemsCount(item); }
    // Looked up anew at each call, so a test sees the record that the roster holds now and not one
    // kept from before a reply.
    std::shared_ptr<UserHeroVO> ember() const { return RoleMercenaryModel::instance().hero(kEmber); }

    void openOn(int heroType) {
        RoleMercenaryStars::open(RoleMercenaryModel::instance().hero(heroType));
        until("RoleMercenaryStars");
    }

    // Points are counted from 0 in child order: index 9 is the tenth. The twinkling point is the
    // next one to be earned.
    SceneObject& point(int index) { return find("RoleMercenaryStars").find("stars_root")->childAt(index); }
    bool twinkles(int index) { return point(index).require<TweenAlpha>().isEnabled(); }
    int litLines() {
        int lit = 0;
        for (SceneObject* line : find("RoleMercenaryStars").find("stars_line")->children())
            lit += line->isActive();
        return lit;
    }
    // An earned star is drawn in plain white and the others in some other colour, so the colour
    // tells how many whole stars the panel shows.
    int whiteStars() {
        int white = 0;
        SceneObject& stars = *find("RoleMercenaryStars").find("Grid_stars");
        for (int i = 0; i < RoleMercenaryStars::kBigStars; ++i)
            white += stars.childAt(i).require<Sprite>().color() == Color::white();
        return white;
    }
    std::string shardName() const { return tables().itemDic.at(kEmber)->name(); }
};

TEST_F(StarsJourney, TheLastPointOfAStarFliesToItAndTheNextFigureBegins) {
    logIn();
    setStars(kEmber, 2.9);
    const int shards = held(kEmber);
    openOn(kEmber);
    EXPECT_EQ(count("RoleMercenaryStars/stars_root/point1"), 1);
    EXPECT_TRUE(twinkles(9)) << "the tenth point is next";
    // Nine points are lit and a line joins each to the one before, which makes eight. By the same
    // count, three points have two lines.
    EXPECT_EQ(litLines(), 8);
    EXPECT_EQ(whiteStars(), 2);
    EXPECT_EQ(text("label_process_p1"), fmt::format("{}/5", shards));

    tap("btn_star");
    EXPECT_THAT(text("label_message"),
                testing::AllOf(testing::HasSubstr(" " + shardName() + " x5"), testing::Not(testing::HasSubstr(","))))
        << "enough shards: the shards alone";
    // A name within inner quotes finds a widget by the text it shows, here the box's button.
    tap("\"OK\"");
    untilIdle();
    EXPECT_EQ(server().received("UserHero.addStar").at(0).at("heroId"), "1002");
    EXPECT_DOUBLE_EQ(ember()->star, 3.0);
    EXPECT_EQ(held(kEmber), shards - 5);

    // The store already holds 3.0, but the picture lags behind: the points first fly to the big
    // star, which turns white only when they land. One step is enough to see them take off.
    step();
    SceneObject& flights = *find("RoleMercenaryStars").find("ani_root");
    EXPECT_EQ(flights.childCount(), RoleMercenaryStars::kPoints) << "every point takes off";
    EXPECT_EQ(whiteStars(), 2) << "the figure waits for them";
    // The extra tenth of a second carries the check past the landing.
    wait(RoleMercenaryStars::kFlightSeconds + 0.1);
    EXPECT_EQ(count("ani_root/point1"), 0) << "they have landed";
    EXPECT_EQ(whiteStars(), 3);
    // Names in the grid count from 0, so big_star2 is the third star, the one just completed. The
    // burst must lie on it, with the frames "tx2_"; a step within a star uses "tx1_".
    const Vec3 burst = find("finish_fly_eff").worldPosition(), third = find("Grid_stars/big_star2").worldPosition();
    EXPECT_NEAR(burst.x, third.x, 0.5);
    EXPECT_EQ(find("finish_fly_eff").require<SpriteAnimation>().namePrefix(), "tx2_");
    EXPECT_TRUE(twinkles(0)) << "the next figure begins";
    EXPECT_EQ(count("RoleMercenaryStars/stars_root/point2"), 0);
    EXPECT_EQ(litLines(), 0);
    untilGone("finish_fly_eff");
}

TEST_F(StarsJourney, AStepWithinAStarFlashesOnItsPoint) {
    logIn();
    // The step leads from 2.2 to 2.3 and lights the third point, index 2. The flash belongs there,
    // index 3 twinkles next, and nothing flies because no star is complete.
    setStars(kEmber, 2.2);
    openOn(kEmber);
    tap("btn_star");
    tap("\"OK\"");
    untilIdle();
    step();
    EXPECT_EQ(find("finish_fly_eff").require<SpriteAnimation>().namePrefix(), "tx1_");
    EXPECT_NEAR(find("finish_fly_eff").worldPosition().x, point(2).worldPosition().x, 0.5);
    EXPECT_FALSE(twinkles(2));
    EXPECT_TRUE(twinkles(3));
    EXPECT_EQ(litLines(), 2);
    EXPECT_EQ(count("ani_root/point1"), 0);
}

TEST_F(StarsJourney, StarDustMakesUpForMissingShardsInTheOrderThatTheBoxTells) {
    logIn();
    setStars(kEmber, 2.3);
    // A step costs five. The two shards go first, then the one fire dust, and prismatic dust
    // covers the remaining two, which leaves 9 - 2 = 7 of it.
    setStock({{kEmber, 2}, {kFireDust, 1}, {kPrismaticDust, 9}});
    openOn(kEmber);
    tap("btn_star");
    const std::string dust = tables().itemDic.at(kFireDust)->name(),
                      prism = tables().itemDic.at(kPrismaticDust)->name();
    EXPECT_THAT(text("label_message"),
                testing::HasSubstr(fmt::format(" {} x2,\n{} x1,\n{} x2.", shardName(), dust, prism)));
    tap("\"OK\"");
    untilIdle();
    EXPECT_EQ(held(kEmber), 0);
    EXPECT_EQ(held(kFireDust), 0);
    EXPECT_EQ(held(kPrismaticDust), 7);
    // Tenths have no exact binary form, so a sum such as 2.3 + 0.1 is compared with a tolerance.
    EXPECT_NEAR(ember()->star, 2.4, 1e-9);
}

TEST_F(StarsJourney, WithTooLittleOfEverythingThePlayerIsSentToFindShards) {
    logIn();
    setStars(kEmber, 2.3);
    // All three are set to 0 because the veteran's save may hold some, and any stock could change
    // which window opens.
    setStock({{kEmber, 0}, {kFireDust, 0}, {kPrismaticDust, 0}});
    openOn(kEmber);
    tap("btn_star");
    until("ItemDropPathway");
    EXPECT_FALSE(sees("label_message"));
    EXPECT_EQ(ItemDropsView::needItemVO->id, kEmber);
    EXPECT_EQ(ItemDropsView::needItemVO->count, 5);
}

TEST_F(StarsJourney, AHeroWithoutStandInsIsOfferedItsShardsAloneEvenWhenItLacksThem) {
    server().patchTable("config_base",
                        R"({"normalCompose": {"value": "{\"patch\": {\"6_6\": {\"produceId\": 186}}}"}})");
    logIn();
    setStars(kEmber, 2.3);
    setStock({{kEmber, 1}});
    openOn(kEmber);
    tap("btn_star");
    EXPECT_THAT(text("label_message"),
                testing::AllOf(testing::HasSubstr(" " + shardName() + " x1"), testing::Not(testing::HasSubstr(","))));
    tap("\"OK\"");
    until("\"Not enough shards.\"");
    tap("\"Close\"");
    untilIdle();
    EXPECT_EQ(held(kEmber), 1) << "a refusal takes nothing";
}

TEST_F(StarsJourney, ARefusalLeavesThePanelAsItWas) {
    logIn();
    setStars(kEmber, 2.9);
    const int shards = held(kEmber);
    openOn(kEmber);
    server().refuse("UserHero.addStar", 1, "Not today.");
    tap("btn_star");
    tap("\"OK\"");
    until("\"Not today.\"");
    tap("\"Close\"");
    untilIdle();
    // Store and picture are both checked: stars, shards, the twinkling point and the white stars
    // all stay at their values from before the tap.
    EXPECT_DOUBLE_EQ(ember()->star, 2.9);
    EXPECT_EQ(held(kEmber), shards);
    EXPECT_TRUE(twinkles(9));
    EXPECT_EQ(whiteStars(), 2);
    tap("RoleMercenaryStars/btn_close");
    untilGone("RoleMercenaryStars");
}

// A reply whose hero lacks what every hero holds, or holds a count that is none, is refused: the hero keeps his level
// and stars, where before one without his level came back at level 1.
TEST_F(StarsJourney, AStarReplyWhoseHeroDoesNotReadLeavesTheHeroAsHeWas) {
    logIn();
    setStars(kEmber, 2.9);
    const int level = ember()->lv;
    // At level 1 a hero that fell back to level 1 would look unchanged, and the checks below would
    // prove nothing.
    ASSERT_GT(level, 1);
    nlohmann::json saved;
    // A full copy of Ember's saved record is the base of every reply, so each one is wrong in a
    // single member.
    for (const auto& hero : nlohmann::json::parse(server().saved("heroes")))
        if (hero.at("heroType") == kEmber) saved = hero;
    openOn(kEmber);
    // Each row names a member, its bad value and the line expected in the log; a null value means
    // that the member is left out. 1 << 53 is 9007199254740992, from where on a double can no
    // longer tell every whole number from the next.
    for (const auto& [member, value, fault] :
         std::initializer_list<std::tuple<const char*, nlohmann::json, const char*>>{
             {"lv", nullptr, R"(It has no "lv")"},
             {"star", nullptr, R"(It has no "star")"},
             {"lv", -3, R"(Its "lv" is no count: -3)"},
             {"lv", std::int64_t(1) << 53, R"(Its "lv" is no count: 9007199254740992)"}}) {
        SCOPED_TRACE(fmt::format("{} {}", member, value.dump()));
        nlohmann::json hero = saved;
        // The raised star would show if a bad reply were taken after all. It is set before the
        // next line, so that the row without a star can still remove it.
        hero["star"] = 3.0;
        // Both branches are cast to void because erase and assignment give different types, which
        // the conditional operator could not join.
        value.is_null() ? void(hero.erase(member)) : void(hero[member] = value);
        server().replace("UserHero.addStar",
                         fmt::format(R"({{"code": 11, "currentTime": {}, "data": {}}})", server().time(), hero.dump()));
        tap("btn_star");
        tap("\"OK\"");
        untilIdle();
        expectLogged(fault);
        // The notice has to go before the next round taps btn_star.
        closeNotTaken();
        EXPECT_EQ(ember()->lv, level);
        EXPECT_DOUBLE_EQ(ember()->star, 2.9);
    }
    tap("RoleMercenaryStars/btn_close");
    untilGone("RoleMercenaryStars");
}

TEST_F(StarsJourney, APanelClosedDuringTheRequestOrTheFlightIsLeftAlone) {
    logIn();
    setStars(kEmber, 2.9);
    openOn(kEmber);
    // The reply is held back so that the panel can close while the request is under way. The step
    // before the release lets the panel go first, so the reply finds only the roster to update.
    server().hold("UserHero.addStar");
    tap("btn_star");
    tap("\"OK\"");
    // As the hero screen does when the player leaves it for another screen.
    RoleMercenaryStars::closePanel();
    step();
    server().release();
    untilIdle();
    EXPECT_DOUBLE_EQ(ember()->star, 3.0) << "the roster takes the reply";

    openOn(kEmber);
    tap("btn_star");
    tap("\"OK\"");
    untilIdle();
    wait(RoleMercenaryStars::kFlightSeconds / 2);
    RoleMercenaryStars::closePanel();
    wait(RoleMercenaryStars::kFlightSeconds);
    EXPECT_FALSE(sees("RoleMercenaryStars"));
}

TEST_F(StarsJourney, OpeningAgainReplacesThePanelThatIsOpen) {
    logIn();
    openOn(kEmber);
    // Opened without closing the first panel; the step gives the old one time to go.
    RoleMercenaryStars::open(RoleMercenaryModel::instance().hero(3013));
    step();
    EXPECT_EQ(count("RoleMercenaryStars"), 1);
    RoleMercenaryStars::closePanel();
    untilGone("RoleMercenaryStars");
}

TEST_F(StarsJourney, AtFiveStarsTheWholeFigureShinesAndTheButtonRests) {
    logIn();
    setStars(kEmber, 5.0);
    openOn(kEmber);
    EXPECT_EQ(text("label_process_p1"), "");
    EXPECT_EQ(whiteStars(), 5);
    // Joining ten points in a row takes nine lines, so the full figure has one more than that.
    EXPECT_EQ(litLines(), 10);
    for (int i = 0; i < RoleMercenaryStars::kPoints; ++i)
        EXPECT_FALSE(twinkles(i));
    EXPECT_FLOAT_EQ(find("jindutiao_p1").require<Slider>().value(), 1);
    EXPECT_FALSE(canTap("btn_star"));
}

TEST_F(StarsJourney, TheMainCharacterSpendsItsSoulShardsWithoutAsking) {
    logIn();
    UserRoleVO& role = *UserModel::instance().userRoles.at(0);
    // The number is copied and the role is looked up again after the reply, so the comparison
    // holds whether the record is changed in place or replaced.
    const double before = role.star;
    // Unix time for noon UTC in the middle of a month, so no time zone moves it into another one.
    // March gives constellation 3. It is set before open, which picks the figure.
    constexpr int kFifteenthOfMarch = 1'710'504'000;
    UserModel::instance().profile().ct = kFifteenthOfMarch;
    EXPECT_EQ(RoleMercenaryStars::open(UserModel::instance().userRoles.at(0)).constellation, 3)
        << "the month in which the character was made";
    until("RoleMercenaryStars");
    // One tap sends the request with no box in between, and it goes out as UserRole.addStar, not
    // as the heroes' UserHero.addStar.
    tap("btn_star");
    untilIdle();
    EXPECT_FALSE(sees("label_message"));
    EXPECT_NEAR(UserModel::instance().userRoles.at(0)->star, before + 0.1, 1e-6);
    EXPECT_EQ(posted("UserRole.addStar"), 1u);
}

}  // namespace
}  // namespace velmora
