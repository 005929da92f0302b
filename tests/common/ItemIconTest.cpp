/*
 * Drives item icons and their tooltips on the widgets screen, over sample tables. An icon is given
 * a record, takes its frame, picture and label from it and its row, and a tap opens the tooltip
 * that suits its kind. Icons are reused within a test, so whatever one record leaves behind shows
 * up under the next. Two parts need no icon: the worn-set text comes from a role and a piece, and
 * the last test merges award lists as plain data.
 */
#include "common/items/ItemRender.h"
#include "common/rewards/AwardList.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "platform/script/ScriptState.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "player/records/UserRoleVO.h"
#include "support/InstallTable.h"
#include "support/Journey.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class ItemIcon : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        installSampleTables();
        open("Common/Widgets");
    }

    ItemRender& icon(std::string_view name = "icon_middle") { return find(name).require<ItemRender>(); }
    Label& tips() { return find("label_tips").require<Label>(); }
};

TEST_F(ItemIcon, FramesFollowRankLevelCapAndGemLevel) {
    installTable("config_item",
                 R"([{"id": 7001, "icon": "item/gold", "rank": 3}, {"id": 7002, "icon": "item/gold", "rank": 12},
                                    {"id": 7003, "icon": "item/gold", "rank": 3, "page": 32}])");
    // Items 7001 and 7003 share rank 3 and differ in page alone, so the page overrules the rank.
    // Gem frames climb in bands and not one a level: 7 gives itemFrame_3 and 12 gives itemFrame_4.
    const std::pair<ItemVO, std::string> cases[] = {
        {{.id = 7001}, "itemFrame_2"},
        {{.id = 7002}, "lv0040"},
        {{.id = 7003}, ""},
        {{.type = ItemType::equip, .id = 90003}, "itemFrame_3"},
        {{.type = ItemType::equip, .id = 10002}, "lv0060"},
        {{.type = ItemType::gem, .id = 1, .level = 0}, "itemFrame_0"},
        {{.type = ItemType::gem, .id = 1, .level = 7}, "itemFrame_3"},
        {{.type = ItemType::gem, .id = 1, .level = 12}, "itemFrame_4"},
    };
    // One icon takes each entry in turn, so a frame left from the entry before fails the next
    // check.
    for (const auto& [entry, frame] : cases) {
        icon().initWithVO(entry);
        EXPECT_EQ(icon().quality->spriteName(), frame) << entry.id;
    }
}

TEST_F(ItemIcon, AReusedIconKeepsNothingOfWhatItShowed) {
    // Measured before the rune is shown, whose drawing may resize the background; the item after
    // it must bring this size back.
    const Vec2 ownSize = icon().bg->size();
    icon().showAward(std::make_shared<RuneVO>(RuneVO{.t = 1, .l = 6, .p = 2, .s = 3}));
    EXPECT_EQ(text("Label (1)"), "+6");
    EXPECT_EQ(icon().label->text(), "");

    icon().showAward(ItemVO{.id = 4, .count = 15000});
    EXPECT_FALSE(sees("rune_root"));
    EXPECT_EQ(icon().bg->size(), ownSize);
    EXPECT_EQ(icon().label->text(), "15K");

    icon().initWithVO(ItemVO{.id = 999'999});
    EXPECT_FALSE(icon().bg->image() || icon().row<config_item>() || sees("icon_middle/Sprite"));
    EXPECT_EQ(icon().itemName, "");
}

TEST_F(ItemIcon, OneTooltipShowsAtATimeAndGoesByItself) {
    icon().showAward(ItemVO{.type = ItemType::equip, .id = 10002, .count = 1});
    icon("icon_corner").showAward(ItemVO{.type = ItemType::rune, .id = 2, .level = 1});
    tap("icon_middle");
    EXPECT_THAT(text("Tooltips"), HasSubstr("Knight's Sword\nAttack:"));

    tap("icon_corner");
    step();
    EXPECT_FALSE(sees("Tooltips"));
    EXPECT_EQ(text("label_rune_name"), "Fury");
    EXPECT_GE(find("TooltipsRune/Sprite").require<Widget>().worldRect().min.x, -568);
    wait(3.1);
    EXPECT_FALSE(sees("TooltipsRune"));
}

TEST_F(ItemIcon, TooltipsFindRoom) {
    const SceneObject& corner = find("icon_corner");
    Tooltips::ShowTips(corner, "one\ntwo\nthree", TipsDirection::BesideUntilTap);
    // Longer than the 3.1 seconds that saw off the rune's panel above: this direction stays until
    // the tap below.
    wait(5);
    EXPECT_GT(tips().worldRect().min.x, corner.worldPosition().x) << "there is no room on the left";
    EXPECT_EQ(find("Tooltips").localPosition().y + tips().height(), 290);
    tap(Vec2{0, -200});
    EXPECT_FALSE(sees("Tooltips"));

    Tooltips::ShowTips(corner, "wide", TipsDirection::AboveWide, 25, 2, true, true);
    EXPECT_EQ(tips().width(), 490);
}

TEST_F(ItemIcon, TheSetTextCountsWhatIsWorn) {
    EquipList pieces;
    for (const int kind : {40011, 50011, 60011, 10002}) {
        pieces.push_back(std::make_shared<UserEquipVO>());
        // Record id and kind get the same number, so a role's slot matches its piece whichever of
        // the two is compared.
        pieces.back()->id = pieces.back()->equipType = kind;
    }
    UserRoleVO role;
    role.equipHair = 40011;
    role.equipTop = 50011;
    role.setEquips(pieces);
    Tooltips::SetText set = Tooltips::coordinateToString(&role, *pieces[0]);
    EXPECT_THAT(set.text, HasSubstr("(2/4)"));
    EXPECT_EQ(set.completedSet, 0);
    // Without a role the piece in question still counts itself, giving 1 of 4. Above, it is also
    // the worn hair piece and is not counted twice.
    EXPECT_THAT(Tooltips::coordinateToString(nullptr, *pieces[0]).text, HasSubstr("(1/4)"));

    role.equipLow = 60011;
    role.equipWeapon = 10002;
    set = Tooltips::coordinateToString(&role, *pieces[0]);
    EXPECT_EQ(set.completedSet, 9121);
    EXPECT_THAT(set.text, testing::Not(HasSubstr("888888")));
}

TEST_F(ItemIcon, ScriptsMakeIconsAndShowTheirTooltips) {
    ScriptState scripts;
    scripts.setGlobal("parent", toValue(&find("icon_corner")));
    // SetLabel is handed the raw 15000 and the label still ends as 15K, while the record's count
    // stays 15000. Assigning config to itself checks that a row can go out to the script and back.
    const Value shown = scripts.run(R"(
        local vo = ItemVO()
        vo.type, vo.id, vo.count, vo.total, vo.star, vo.evolve, vo.level = 0, 4, 15000, 2, 0, 0, 0
        icon = ItemRender.CreateWithDepth(parent, 3, vo)
        icon:init()
        icon:SetLabel(tostring(vo.count))
        icon:SetColor(1, 1, 1, 1)
        icon:AddItemDropPath(vo)
        icon:AddEquipTips()
        icon._gem_lv = 4
        icon.config = icon.config
        Tooltips.ShowTips(parent, icon:GetTips(), 1, 25, 2, true, true)
        return table.concat({icon.label.text, icon.itemName, icon.config.id, icon._type, icon._gem_lv,
                             icon.userDataVO.count, tostring(icon.bg ~= nil)}, "|")
    )");
    EXPECT_EQ(shown.toText(), "15K|" + tables().itemDic.at(4)->name() + "|4|0|4|15000|true");
    // The argument is a delay in seconds: the tooltip is still there at 0.9 and gone by 1.1.
    scripts.run("Tooltips.dohide(1)");
    wait(0.9);
    EXPECT_TRUE(sees("Tooltips"));
    wait(0.2);
    EXPECT_FALSE(sees("Tooltips"));
    scripts.run("Tooltips.ShowTipsHero(parent, 'hero', 0, 25, 2)");
    EXPECT_TRUE(sees("Tooltips"));
    scripts.run("Tooltips.HideTips()");
    EXPECT_FALSE(sees("Tooltips"));

    // A record of another type is refused with an error, while nil is accepted and clears the row.
    EXPECT_ANY_THROW(scripts.run("icon.config = ItemVO()"));
    EXPECT_TRUE(scripts.run("icon.config = nil; return icon.config == nil").toBool());
}

TEST(MergedAwards, DropExperienceMergeFodderAndEndWithTheRolledRunes) {
    installSampleTables();
    // Ten entries in the two lists come down to four. The two stacks of 90001, 1 and 5, join into
    // one of 6 although other entries, one of them null, lie between them, and the rune with i 7
    // closes the list.
    const JsonData del = JsonParse::decode(R"([{"type": 0, "id": 3, "count": 9}, {"type": 1, "id": 90001, "count": 1},
        {"type": 3, "id": 2, "count": 1}, null, {"type": 1, "id": 10002, "count": 1}, {"type": 0, "id": 62, "count": 9},
        {"type": 1, "id": 90001, "count": 5}, {"type": 1, "id": 10002, "count": 1}])");
    const JsonData awards = JsonParse::decode(
        R"([{"type": 0, "data": {}}, {"type": 3, "data": {"t": 2, "i": 7, "l": 0, "p": 1, "s": 1, "m": {}}}])");

    const GoodsList merged = mergeAwards(del, awards);
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0].as<ItemVO>()->count, 6);
    EXPECT_EQ(merged[3].as<RuneVO>()->i, 7);
    EXPECT_TRUE(mergeAwards({}, {}).empty());
}

}  // namespace
}  // namespace velmora
