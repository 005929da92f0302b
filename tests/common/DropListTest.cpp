/*
 * Checks the list of places where an item can be had: which entries it shows and in what order,
 * which of them offer a way there, and how composing an item changes it. Each test installs small
 * tables of its own, opens the list from an item's icon or through ShowDrops, and reads the rows
 * back. Progress and navigation pass through hooks or the dungeon model, so no stage is really
 * opened.
 */
#include "campaign/DungeonModel.h"
#include "common/CommonHooks.h"
#include "common/drops/DropSource.h"
#include "common/drops/ItemDropRender.h"
#include "common/drops/ItemDropsView.h"
#include "common/items/ItemRender.h"
#include "screen/list/UIList.h"
#include "support/InstallTable.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class DropList : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
    }
    // The tests below hand the list hooks that hold their own locals, which must not outlive them.
    void TearDown() override {
        DropListHooks::leavingForSource = keptLeaving;
        DropListHooks::openStage = keptOpening;
        VeteranJourney::TearDown();
    }

    // The list's own items, by reference: the raw entries from the item's drops in the order of
    // the rows. The list must be open.
    std::vector<std::string>& entries() {
        return find("ItemDropPathway").getInChildren<UIList>()->items<std::string>();
    }

    // Copies taken when the fixture is built, before a test can put its own hooks in place.
    const CallbackList<> keptLeaving = DropListHooks::leavingForSource;
    const CallbackOf<StageKind, int, int> keptOpening = DropListHooks::openStage;
};

TEST(DropNumber, IsACountOrARange) {
    // The entry that starts with 1 adds nothing. In the other, 3 is the most and 1 the least,
    // written the other way round as 1-3.
    EXPECT_EQ(dropNumber("1_60005_9,0_60005_3_1", 60005), "1-3");
    EXPECT_EQ(dropNumber("0_60005_3", 60005), "3");
    // A least number above the most makes no range, so only the 2 remains.
    EXPECT_EQ(dropNumber("0_60005_2_5", 60005), "2");
    EXPECT_EQ(dropNumber("0_60005", 60005), "");
}

TEST_F(DropList, ALackingItemListsOpenAndLockedPlacesAndGoesToOne) {
    installTable("config_chapter", R"([{"id": 903, "name": "Woods"}, {"id": 9012, "name": "Peaks"}])");
    installTable("config_dungeon", R"([{"id": 9305, "showDrop": "0_7001_3_1"}, {"id": 91203, "showDrop": "0_7001"}])");
    // Stage 9305 is named twice on track 1 and gets one row there. Its entry on track 2 is a place
    // of its own, so six entries make five rows.
    installTable("config_item", R"([{"id": 7001, "name": "Moss", "icon": "item/gold", "rank": 1,
        "drops": "1_903_9305,8,1_9012_91203,7_A_B,1_903_9305,2_903_9305"}])");
    // Progress stands at 9305 on whichever track is asked for, which leaves 91203 uncleared.
    DropListHooks::progress = [](StageKind) { return 9305; };
    DropListHooks::stars = [](const config_dungeon&) { return 3; };
    DropListHooks::hardFightsLeft = [](const config_dungeon&) { return 0; };
    DropListHooks::unlockCondition = [](std::string_view) { return "Opens at level 50"; };
    std::string went;
    DropListHooks::leavingForSource = [&] { went += "left, "; };
    DropListHooks::openStage = [&](StageKind kind, int chapter, int stage) {
        went += fmt::format("{} {} {}", int(kind), chapter, stage);
    };

    auto& icon = *open("Common/Widgets").getInChildren<ItemRender>();
    icon.SetInfo(7001, ItemType::item);
    // Having 2 of the 5 needed gives the 2/5 in the title.
    icon.AddItemDropPath({.id = 7001, .count = 5, .total = 2});
    tap("icon_middle");
    EXPECT_EQ(text("label_item"), "Moss\n2/5");
    EXPECT_THAT(entries(), ElementsAre("8", "7_A_B", "1_9012_91203", "1_903_9305", "2_903_9305"));
    // Compared in any order, since the order of the rows was settled by the entries above.
    EXPECT_THAT(texts("label_dungeon"),
                testing::UnorderedElementsAre("Opens at level 50", "B", "Not cleared yet", "Drops 1-3, can be swept",
                                              "Drops 1, can be swept (0 left today)"));
    EXPECT_EQ(count("btn_go"), 2);

    tap("btn_go");
    // Both hooks write to the same string, so it also shows that the list announces its leaving
    // before the stage is opened.
    EXPECT_EQ(went, "left, 0 903 9305");
    EXPECT_FALSE(sees("ItemDropPathway"));
}

TEST_F(DropList, TheStageToClearNextOffersTheWayOnEveryTrackAndTheOneAfterItDoesNot) {
    installTable("config_chapter", R"([{"id": 903, "name": "Woods"}])");
    installTable("config_dungeon", R"([{"id": 9305, "clean_up_score": 3}, {"id": 9306, "clean_up_score": 3}])");
    auto progress = std::make_shared<UserDungeonVO>();
    // All three tracks stand at the same stage, so each round of the loop expects the same: a way
    // to 9305 and none to 9306.
    progress->dungeon = progress->dungeon_hard = progress->dungeon_hero = 9305;
    DungeonModel::instance().userDungeonVO = progress;

    for (const std::string_view track : {"1", "2", "3"}) {
        SCOPED_TRACE(track);
        // Doubled braces come out of fmt as single ones; {0} is the track put in front of both
        // entries.
        installTable("config_item", fmt::format(R"([{{"id": 7001, "name": "Moss", "icon": "item/gold", "rank": 1,
            "drops": "{0}_903_9305,{0}_903_9306"}}])",
                                                track));
        ItemDropsView::ShowDrops({.id = 7001, .count = 5});
        // Keyed by entry, and so sorted: 9305 comes before 9306 whatever the order of the rows.
        std::map<std::string, bool> offersTheWay;
        for (ItemDropRender* row : find("ItemDropPathway").getInChildren<UIList>()->cells<ItemDropRender>())
            offersTheWay[row->item()] = row->object().find("btn_go")->isActiveSelf();
        EXPECT_THAT(offersTheWay, ElementsAre(testing::Pair(fmt::format("{}_903_9305", track), true),
                                              testing::Pair(fmt::format("{}_903_9306", track), false)));
    }
}

TEST_F(DropList, ComposesFromTheLesserItemAndSwitchesToIt) {
    ItemDropsView::ShowDrops({.id = 292, .count = 50, .total = 40});
    tap("btn_compose");
    untilIdle();
    wait(1);
    tap("GetSomething/btn_ok");
    EXPECT_EQ(text("label_item"), "Flame Core\n41/50");
    // One piece uses 5 of the lesser item, and 35 are left after it.
    EXPECT_EQ(text("Label_need"), "35 / 5");

    // Gives the lesser item no places and nothing to be composed from, so any row or compose panel
    // still seen after the switch would be left over from the first item.
    installTable("config_item",
                 R"([{"id": 192, "name": "Spark", "icon": "item/gold", "rank": 1, "useCount": 5, "drops": "0"}])");
    tap("ItemPrefab1");
    wait(0.2);
    EXPECT_THAT(text("label_item"), testing::EndsWith("35/5"));
    EXPECT_FALSE(sees("ComposeRoot"));
    EXPECT_TRUE(entries().empty()) << "nothing stays of the core's places";
}

}  // namespace
}  // namespace velmora
