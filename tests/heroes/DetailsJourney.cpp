#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/SkillRows.h"
#include "foundation/text/Lan.h"
#include "heroes/HeroInfoView.h"
#include "heroes/HeroReview.h"
#include "lineup/FightParterModel.h"
#include "lineup/FightParterView.h"
#include "lineup/ParterRender.h"
#include "platform/engine/SceneObject.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "player/records/UserRoleVO.h"
#include "support/Journey.h"

namespace velmora {
namespace {

constexpr Vec2 kCampaignButton{509, -266};
constexpr int kEmber = 1002;  // 2.3 stars and three skills for the veteran

TEST(SkillTips, ShowReachedLevelsInGoldAndLaterOnesInGrey) {
    config_skill skill;
    skill._name = "Firebolt";
    skill.cd = 2;
    skill._str = R"({"skill_desc": "Burns.", "skill_level": [{"level": 2, "desc": "Hotter."},
                                                             {"level": 3, "desc": "Hottest."}]})";
    EXPECT_EQ(HeroInfoView::skillTips(skill, 2), "Firebolt\nBurns." + lan("UI_trun_cooldown", 3) + "\n[ffc600]" +
                                                     lan("UI_role_level", 2) + " : Hotter.\n[-][989898]" +
                                                     lan("UI_role_level", 3) + " : Hottest.[-]");
    skill.cd = 0;
    skill._str = R"({"skill_desc": "Burns."})";
    EXPECT_EQ(HeroInfoView::skillTips(skill, 1), "Firebolt\nBurns.") << "no cooldown and no levels";
    skill._str = "Burns.";
    EXPECT_EQ(HeroInfoView::skillTips(skill, 1), std::nullopt) << "a text that is no JSON opens nothing";
}

class DetailsJourney : public VeteranJourney {
protected:
    void openLineUp() {
        tap(kCampaignButton);
        tap("chapter_0");
        tap("1014/sprite_bottom");
        tap("DungeonPop/btn_fight");
        until("FightParter");
        wait(1);
    }

    /// Holds a finger on the card of that unit in the list.
    void holdCard(int heroType) {
        for (SceneObject* card : find("FightParter").find("grid")->children()) {
            if (!card->isActive() || card->require<ParterRender>().unit()->heroType != heroType) continue;
            const Vec3 centre = card->worldPosition();
            press(Vec2{centre.x, centre.y});
            wait(1.5);
            release();
            return;
        }
        FAIL() << "no card of " << heroType;
    }

    HeroInfoView& details() { return until("HeroInfo").require<HeroInfoView>(); }
    int runesShown() {
        int shown = 0;
        for (SceneObject* slot : find("HeroInfo").find("gridrune")->children())
            shown += slot->child("icon")->isActive();
        return shown;
    }
    int shown(std::string_view parent) {
        int active = 0;
        for (SceneObject* child : find("HeroInfo").find(parent)->children())
            active += child->isActive();
        return active;
    }
};

TEST_F(DetailsJourney, AHeroHeldInTheLineUpShowsItsDetailsAndLeadsToItsSkillList) {
    logIn();
    openLineUp();
    holdCard(kEmber);
    HeroInfoView& popUp = details();
    EXPECT_EQ(text("Label_name"), tables().heroDic.at(kEmber)->name());
    EXPECT_EQ(text("Label_title"), lan("UI_HeroInfo"));
    EXPECT_EQ(shown("StarRoot"), 3) << "2.3 stars show three";
    EXPECT_EQ(shown("skill"), 3);
    // The veteran's skills have grown two levels, or as far as each goes.
    const int top = tables().skillDic.at(200060)->level;
    EXPECT_EQ(text("skill2/Label_lv"), fmt::format("{}/{}", std::min(2, top), top));
    EXPECT_EQ(runesShown(), 6);
    EXPECT_THAT(text("AtkGrid/att0"), testing::StartsWith(lan("atts.hpMaxV")));
    EXPECT_THAT(text("att0/label_att_value1"), testing::MatchesRegex("[0-9]+ \\+[0-9]+"));
    EXPECT_EQ(find("HeroInfo").find("AtkGrid")->childCount(), 5 + int(popUp.dict.size()));
    EXPECT_TRUE(FightParterView::isShowingHeroDetail);

    tap("skill0/skill_icon");
    until("Tooltips");
    EXPECT_THAT(text("label_tips"), testing::StartsWith(tables().skillDic.at(200058)->name()));

    tap("btn_review");
    until("HeroReview");
    EXPECT_EQ(text("Grid_all/entry0/label_hero"), tables().heroDic.at(kEmber)->name());
    EXPECT_EQ(count("HeroReview/line0"), 3) << "one line in each entry";
    EXPECT_EQ(count("entry0/line1"), 1);
    tap("HeroReview/btn_close");
    untilGone("HeroReview");

    HeroInfoView::ShowHeroDetails(RoleMercenaryModel::instance().hero(3013));
    step();
    EXPECT_EQ(text("Label_name"), tables().heroDic.at(kEmber)->name()) << "the open details stay";

    tap("HeroInfo/btn_return");
    untilGone("HeroInfo");
    EXPECT_FALSE(FightParterView::isShowingHeroDetail) << "the line-up takes taps again";
}

TEST_F(DetailsJourney, AHeroInARewardPopUpHasItsDetailsAButtonAway) {
    logIn();
    GetSomethingView::ShowView(Reward::NewHero, {RoleMercenaryModel::instance().hero(3013)});
    until("got_hero/btn_details", 10);
    tap("got_hero/btn_details");
    details();
    EXPECT_EQ(text("Label_name"), tables().heroDic.at(3013)->name());
    tap("HeroInfo/btn_return");
    untilGone("HeroInfo");
    EXPECT_TRUE(GetSomethingView::isShowing()) << "the pop-up waits under them";
    tap("GetSomething/btn_ok");
}

TEST_F(DetailsJourney, DetailsThatCannotBeShownCanStillBeClosedAndOthersOpenAfterThem) {
    // The way back was wired after the header, which a hero of no known kind made throw: the details stayed, and no
    // other details opened while they did.
    logIn();
    auto unknown = std::make_shared<UserHeroVO>();
    unknown->heroType = 999999;
    EXPECT_THROW(HeroInfoView::ShowHeroDetails(unknown), KeyError);
    untilIdle();
    expectLogged("999999");
    tap("HeroInfo/btn_return");
    untilGone("HeroInfo");
    HeroInfoView::ShowHeroDetails(RoleMercenaryModel::instance().hero(3013));
    details();
    EXPECT_EQ(text("Label_name"), tables().heroDic.at(3013)->name());
}

TEST_F(DetailsJourney, AHeroWithoutRunesShowsNothingAddedByThem) {
    logIn();
    auto stranger = std::make_shared<UserHeroVO>();
    stranger->heroType = 1003;
    stranger->star = 0;
    HeroInfoView::ShowHeroDetails(stranger);
    details();
    for (const char* row : {"att0", "att1", "att2", "att3"})
        EXPECT_THAT(text(std::string(row) + "/label_att_value1"), testing::EndsWith(" +0")) << row;
    EXPECT_EQ(shown("StarRoot"), 0);
    EXPECT_EQ(runesShown(), 0);
    HeroInfoView::HideView();
}

TEST_F(DetailsJourney, AMainCharacterWaitsForItsOwnersDetailsWhichMayComeTooLate) {
    logIn();
    const auto role = UserModel::instance().userRoles.at(0);
    HeroInfoView::ShowHeroDetails(role);
    details();
    untilIdle();
    EXPECT_EQ(text("Label_title"), lan("UI_Info_Role"));
    EXPECT_EQ(posted("UserDungeon.getOneUserDetailInfo"), 1u);
    EXPECT_GT(shown("skill"), 0);
    EXPECT_TRUE(sees("btn_talent")) << "the player's own";
    EXPECT_FALSE(sees("btn_review"));
    HeroInfoView::HideView();
    untilGone("HeroInfo");

    server().hold("UserDungeon.getOneUserDetailInfo");
    HeroInfoView::ShowHeroDetails(role);
    details();
    HeroInfoView::HideView();
    step();
    server().release();
    untilIdle();
    EXPECT_FALSE(sees("HeroInfo"));

    server().refuse("UserDungeon.getOneUserDetailInfo", 1, "Nobody home.");
    HeroInfoView::ShowHeroDetails(role, {}, true);
    details();
    tap("\"Close\"");
    untilIdle();
    EXPECT_EQ(text("Label_name"), "****");
    EXPECT_EQ(shown("skill"), 0) << "the header alone";
    tap("HeroInfo/btn_return");
    untilGone("HeroInfo");
}

}  // namespace
}  // namespace velmora
