#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "heroes/HandBookController.h"
#include "heroes/HandBookListRender.h"
#include "heroes/HandBookModel.h"
#include "platform/base/Text.h"
#include "platform/engine/resources/Resources.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "player/RoleMercenaryModel.h"
#include "screen/list/UIList.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Of the veteran's heroes: Ember (fire, 5 comments of regulars), Kaida (thunder, rank 6, 12 of them) and Halvard (ice).
// Brandt (fire) is not the veteran's.
constexpr int kEmber = 1002, kKaida = 3013, kHalvard = 2005, kBrandt = 2003;

class HandBookJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        untilIdle();
    }

    void openOn(int heroType) {
        HandBookController::instance().ShowView(*RoleMercenaryModel::instance().hero(heroType));
        untilIdle();
        step(2);
    }

    UIList& list() { return *find("HandBook").getInChildren<UIList>(); }
    std::vector<int> listed() {
        std::vector<int> ids;
        for (const Row<config_hero>& row : list().items<Row<config_hero>>())
            ids.push_back(row->id);
        return ids;
    }
    void chooseHero(int heroType) {
        for (HandBookListRender* cell : list().cells<HandBookListRender>()) {
            if (cell->item()->id != heroType) continue;
            const Vec3 centre = cell->object().worldPosition();
            tap(Vec2{centre.x, centre.y});
            untilIdle();
            return;
        }
        throw DriveError("that hero is not in view");
    }
    void openTab(std::string_view tab) {
        tap(tab);
        untilIdle();
    }

    int rows() { return count("Table/render"); }
    std::string row(int index, std::string_view part) { return text(fmt::format("Table/render[{}]/{}", index, part)); }
    std::string pageShown() { return text("label_page"); }
};

TEST_F(HandBookJourney, OpensOnTheHerosCommentsAmongTheHeroesOfItsElement) {
    openOn(kEmber);
    EXPECT_EQ(text("Label_heroCount"), fmt::format("Hero Handbook 12/{}", tables().heroDic.size()));
    EXPECT_EQ(text("Panel_PopUp/Label_title"), "Ember");
    EXPECT_TRUE(sees("EvaluateRoot"));
    EXPECT_FALSE(sees("InfoRoot"));
    EXPECT_EQ(server().received("UserHeroComment.getHeroComment").at(0).at("heroid"), "1002");

    // The game's advice comes first, with nothing to support; then what the regulars said.
    EXPECT_EQ(rows(), 1 + 3 + kEmber % 4);
    EXPECT_EQ(row(0, "Label_name"), "Lv. 0\nOur advice");
    EXPECT_EQ(row(0, "Label_content"), "Fury, Edge");
    EXPECT_EQ(row(0, "Label_num"), "");
    EXPECT_FALSE(sees("Table/render[0]/btn_good"));
    EXPECT_TRUE(sees("Table/render[1]/btn_good"));
    EXPECT_FALSE(sees("Label_null"));
    EXPECT_EQ(pageShown(), "1/1");

    std::vector<int> elements;
    for (const int id : listed())
        elements.push_back(tables().heroDic.at(id)->attrType);
    EXPECT_THAT(elements, Each(2));
    EXPECT_EQ(listed().front(), 3006) << "the rarest first";
}

TEST_F(HandBookJourney, EachElementListsItsHeroesAndAHeroShowsItsDetailsAndStory) {
    openOn(kEmber);
    for (const int element : {3, 4, 5, 6, 2}) {
        openTab(fmt::format("toggle_{}", element));
        ASSERT_FALSE(listed().empty());
        for (const int id : listed())
            EXPECT_EQ(tables().heroDic.at(id)->attrType, element) << id;
    }

    openTab("toggle_3");
    chooseHero(kHalvard);
    EXPECT_EQ(text("Panel_PopUp/Label_title"), "Halvard");
    EXPECT_TRUE(sees("InfoRoot"));
    EXPECT_FALSE(sees("EvaluateRoot"));
    EXPECT_EQ(count("RolePosition/halvard"), 1);
    EXPECT_EQ(text("AtkGrid/row_0"), "HP");
    EXPECT_EQ(text("AtkGrid/row_1"), "Attack");
    EXPECT_EQ(text("AtkGrid/row_4"), "Crit Rate");
    EXPECT_EQ(text("AtkGrid/row_4/label_att_value1"), "10%");
    EXPECT_EQ(text("AtkGrid/label_extra_att[0]"), "Crit Damage");
    EXPECT_EQ(text("AtkGrid/label_extra_att[0]/label_att_value1"), "50%");
    EXPECT_EQ(count("InfoRoot/skill_icon"), int(text::split(tables().heroDic.at(kHalvard)->skills, ',').size()));

    // A skill's levels: those the hero has reached in gold, the rest in grey.
    tap("InfoRoot/skill_icon[0]");
    EXPECT_THAT(text("Tooltips"), HasSubstr("Lv."));

    openTab("toggle_history");
    EXPECT_THAT(text("HistoryRoot/Label"), testing::StartsWith("Avalanches go around him. So do most"));
    EXPECT_FALSE(sees("InfoRoot"));

    tap("btn_return");
    step(2);
    EXPECT_FALSE(sees("HandBook"));
    EXPECT_TRUE(sees("MainPage")) << "opened from a test, it goes back to the town";
}

TEST_F(HandBookJourney, CommentsArePagedPostedAndSupported) {
    openOn(kKaida);
    EXPECT_EQ(rows(), 10);
    EXPECT_EQ(pageShown(), "1/2");
    tap("btn_next");
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(pageShown(), "2/2");
    tap("btn_next");
    EXPECT_EQ(pageShown(), "1/2") << "past the last page comes the first";
    tap("btn_last");
    EXPECT_EQ(pageShown(), "2/2") << "before the first comes the last";

    const std::string supported = row(1, "Label_num");
    tap("Table/render[1]/btn_good");
    untilIdle();
    EXPECT_EQ(row(1, "Label_num"), std::to_string(std::stoi(supported) + 1));
    const auto support = server().received("UserHeroComment.supportHeroComment").at(0);
    EXPECT_EQ(support.at("heroid"), "3013");
    EXPECT_NE(support.at("commentUid"), "-1");

    // A second support of the same comment is refused, and the screen stays as it was.
    tap("Table/render[1]/btn_good");
    untilIdle();
    EXPECT_EQ(text("label_message"), "You have supported that comment already.");
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(row(1, "Label_num"), std::to_string(std::stoi(supported) + 1));

    tap("Label_input");
    type("Wins every race to the first turn.");
    tap("btn_send");
    untilIdle();
    EXPECT_EQ(server().received("UserHeroComment.addHeroComment").at(0).at("content"),
              "Wins every race to the first turn.");
    EXPECT_EQ(pageShown(), "1/2") << "the player's own comment is on the first page";
    EXPECT_EQ(row(0, "Label_name"), "Lv. 50\nOur advice");
    EXPECT_EQ(row(1, "Label_content"), "Wins every race to the first turn.");
    EXPECT_EQ(row(1, "Label_name"), "Lv. 40\nRoderic");
    EXPECT_EQ(HandBookModel::instance().jdList.size(), 14u);

    // A second post replaces the first, and reads as it was typed.
    find("Label_input").require<InputField>().setValue("");
    tap("Label_input");
    type("[size=80]Fast[-]");
    tap("btn_send");
    untilIdle();
    EXPECT_EQ(row(1, "Label_content"), "[size=80]Fast[-]");
    EXPECT_EQ(HandBookModel::instance().jdList.size(), 14u);
}

TEST_F(HandBookJourney, AnotherHeroStartsOnItsFirstPageWithItsOwnStoryTab) {
    // Mika's story goes untold.
    const auto table = Resources::instance().find<TextAsset>("Lan/" + Lan::instance().nowLan);
    JsonData texts = JsonMapper::ToObject(table->text);
    texts.set("config_hero__stroy__2004", "");
    Lan::instance().setLanData(texts.ToJson());

    openOn(kKaida);
    tap("btn_next");
    EXPECT_EQ(pageShown(), "2/2");

    openTab("toggle_2");
    chooseHero(2004);
    EXPECT_FALSE(sees("toggle_history")) << "Mika has no story";
    openTab("toggle_evaluate");
    EXPECT_EQ(pageShown(), "1/1");
    EXPECT_EQ(rows(), 1 + 3 + 2004 % 4);

    chooseHero(kEmber);
    EXPECT_TRUE(sees("toggle_history"));
}

TEST_F(HandBookJourney, AHeroOfNoElementWithATabOpensOnItsCommentsAlone) {
    openOn(1001);
    EXPECT_EQ(text("Panel_PopUp/Label_title"), "Rowan");
    EXPECT_TRUE(sees("EvaluateRoot"));
    EXPECT_EQ(list().count(), 0);
    EXPECT_FALSE(sees("select")) << "no tab is chosen";
    openTab("toggle_6");
    EXPECT_TRUE(sees("select"));
    EXPECT_FALSE(listed().empty());
}

TEST_F(HandBookJourney, AHeroNotOwnedCanBeReadButNotDiscussed) {
    openOn(kEmber);
    chooseHero(kBrandt);
    EXPECT_TRUE(sees(fmt::format("render[{}]/blackBg", 0)) || count("blackBg") > 0);
    EXPECT_EQ(text("Panel_PopUp/Label_title"), "Brandt");
    openTab("toggle_evaluate");
    EXPECT_FALSE(find("btn_send").require<Button>().isInteractable());
    EXPECT_FALSE(find("Label_input").require<InputField>().isEnabled());
    EXPECT_EQ(server().received("UserHeroComment.addHeroComment").size(), 0u);
}

TEST_F(HandBookJourney, ARefusedFetchLeavesTheHandbookWorking) {
    openOn(kEmber);
    server().refuse("UserHeroComment.getHeroComment", 1, "Not now.");
    chooseHero(3006);
    openTab("toggle_evaluate");
    EXPECT_EQ(text("label_message"), "Not now.");
    tap("MessageBox1/btn_ok");
    openTab("toggle_info");
    EXPECT_EQ(text("Panel_PopUp/Label_title"), "Zahir");
    EXPECT_TRUE(sees("InfoRoot"));
    tap("btn_return");
    EXPECT_TRUE(sees("MainPage"));
}

}  // namespace
}  // namespace velmora
