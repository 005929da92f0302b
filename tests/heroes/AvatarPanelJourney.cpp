/*
 * Plays through the character panel as a user would, by tapping named objects, and compares three
 * things: what the labels show, what the client's store holds and which requests reached the test
 * server. Server records, refusals and replaced answers are set up before the tap that meets them,
 * and the checks wait until the replies have been worked in. The player's store is a singleton
 * that the helpers read afresh through references, so a test that needs an earlier state copies it
 * first. Besides the regular paths, the tests cover refused requests, incomplete answers, a locked
 * page and the read-only view of another player.
 */
#include <nlohmann/json.hpp>

#include <regex>
#include <tuple>

#include "battle/core/model/FightRoleModel.h"
#include "campaign/DungeonMainController.h"
#include "common/figures/ChangeSkin.h"
#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EconomyRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/AvatarPanelModel.h"
#include "heroes/AvatarPanelVL.h"
#include "mainpage/MainPageController.h"
#include "mainpage/MainPageVL.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/graphics/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "player/UserModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// The veteran's main character wears the knight's set at level 40, the cap of its two break-throughs, at grade 5 with
// 3.4 stars; it holds 40 of every material and experience item.
constexpr int kHair = 4, kWeapon = 7;
// The path of the item's object on the panel, which tap and press look up; in the bag the same
// item is number 23.
constexpr const char* kSageElixir = "a (1)/a3/ItemPrefab";
// Experience that one elixir adds; the expected levels and the experience sent to the server are
// worked out from it.
constexpr int kElixirExperience = 1500;
// Highest levels after the second and the third break-through. The veteran starts with two, so
// feeding ends at 40 until the third raises the cap to 50.
constexpr int kSecondCap = 40, kThirdCap = 50;

// Adds to the veteran's journey the steps and readings that the panel's tests share. The store's
// accessors return references, so what they give changes with the next server answer.
class AvatarPanelJourney : public VeteranJourney {
protected:
    static UserModel& player() { return UserModel::instance(); }
    static UserRoleVO& role() { return player().mainRole(); }
    AvatarPanelVL& panel() { return find("AvatarChange").require<AvatarPanelVL>(); }

    void openPanel() {
        tap("btn_role");
        until("AvatarChange");
        untilIdle();
    }
    // Waits for the reply as well as tapping, so a check right after it sees the store with the
    // answer already worked in. A plain tap is enough where no request is sent.
    void answer(std::string_view button) {
        tap(button);
        untilIdle();
    }
    int powerShown() {
        const std::string shown = text("label_role_power");
        // The number is what follows the last space. If there is no space, rfind gives npos,
        // adding 1 wraps to 0 and the whole text is read.
        return std::stoi(shown.substr(shown.rfind(' ') + 1));
    }
    int kindIn(int position) {
        // An empty place has no equipment row and counts as 0, which is how the tests tell a bare
        // slot from a worn one.
        const auto kind = find(fmt::format("ItemPrefab_{}", position)).require<ItemRender>().row<config_equip>();
        return kind ? kind->id : 0;
    }
    /// Puts the main character some levels below its cap, as the server keeps it, and lets the client hear of it.
    void standAtLevel(int level) {
        json roles = json::parse(server().saved("roles"));
        roles[0]["level"] = level;
        // The experience has to move with the level, since the table holds the total that each
        // level needs. With the old total, later sums of experience would not fit the level.
        roles[0]["exp"] = tables().levelDic.at(level)->heroExp;
        server().patchSave("roles", roles.dump());
        // Patching the save changes the server's side alone; the client's store follows when the
        // characters are fetched again.
        player().getUserRoles();
        untilIdle();
    }
    /// The level that so much experience reaches from level 1, under a cap.
    static int levelAfter(int experience, int cap) {
        int level = 1;
        // Table totals run from level 1 and are not per-level costs, so the experience is compared
        // whole and nothing is subtracted. The cap is tested first, which keeps the row after the
        // cap from being looked up.
        while (level < cap && tables().levelDic.at(level + 1)->heroExp <= experience)
            ++level;
        return level;
    }
    /// Holds an experience item until feeding stops by itself.
    void holdUntilFull(std::string_view item) {
        // The button stays down well past the last piece that counts, so that the stop comes from
        // the panel and not from the release.
        press(item);
        wait(4);
        release();
        untilIdle();
    }
    /// The numbers that a label shows added up, its markup left out: "7128 +1950" is 9078.
    int sumShown(std::string_view value) {
        // Tags go first because a colour code may hold digits that would be added to the sum. Each
        // becomes a space, so that numbers on either side of a tag do not run together into one.
        const std::string plain = std::regex_replace(text(value), std::regex(R"(\[[^\]]*\])"), " ");
        int sum = 0;
        const std::regex digits(R"(\d+)");
        // The default-built end marks the end of the matches. The iterators point into plain and
        // digits, so both must be named objects that outlive the loop.
        for (std::sregex_iterator number(plain.begin(), plain.end(), digits), end; number != end; ++number)
            sum += std::stoi(number->str());
        return sum;
    }
};

TEST_F(AvatarPanelJourney, TheLeaderIsRedressedFromAnEmptySlot) {
    logIn();
    openPanel();
    EXPECT_EQ(kindIn(kHair), 40011);
    EXPECT_EQ(kindIn(kWeapon), 10002);
    EXPECT_EQ(powerShown(), role().score);
    EXPECT_EQ(count("Grid_stars/star0"), 1);
    EXPECT_FALSE(sees("slot1/Sprite_red"));

    // A worn piece offers to be replaced, and the picker takes it off.
    tap("ItemPrefab_4");
    until("\"Replace\"");
    tap("\"Replace\"");
    until("SelectEquips");
    answer("btn_discharge");
    EXPECT_EQ(role().equipHair, 0);
    EXPECT_EQ(kindIn(kHair), 0);
    EXPECT_TRUE(sees("slot1/Sprite_red")) << "spare helms wait in the bag";
    tap("btn_close");
    untilGone("SelectEquips");

    // The score without the helm is kept as a number, because role() would show the new one after
    // the next change.
    const int bare = role().score;
    EXPECT_EQ(powerShown(), bare);
    tap("ItemPrefab_4");
    until("SelectEquips");
    tap("SelectEquips/render[0]");
    answer("btn_select");
    // The request names both pieces: 0 for the one taken off, as the slot was bare, and the id of
    // the new one. The latter is compared with the store only after the store is known to hold a
    // piece, or two zeros could match.
    const auto put = server().received("UserRole.changeEquip").back();
    EXPECT_EQ(put.at("downEquips"), "0") << "the place was empty";
    EXPECT_EQ(put.at("isRing1"), "-1");
    ASSERT_NE(role().equipHair, 0);
    EXPECT_EQ(put.at("upEquips"), std::to_string(role().equipHair));
    EXPECT_FALSE(sees("slot1/Sprite_red"));
    EXPECT_NE(kindIn(kHair), 0);
    const auto& figure = find("rolePos").childAt(0).require<ChangeSkin>();
    EXPECT_TRUE(figure.w_equip_hair.resource && !figure.w_equip_hair.resource->empty()) << "the figure wears it";
    EXPECT_NE(role().score, bare);
    // The label gets one more step to catch up with the score before it is read.
    step();
    EXPECT_EQ(powerShown(), role().score);
}

TEST_F(AvatarPanelJourney, AWornPieceIsStrengthenedOnItsOwnScreenAndThePanelComesBack) {
    logIn();
    openPanel();
    tap("ItemPrefab_7");
    until("\"Strengthen\"");
    tap("\"Strengthen\"");
    until("EquipStrengthen");
    untilGone("AvatarChange");
    // The turn buttons step through the other worn pieces, from the weapon on.
    const std::string weapon = text("label_equipName");
    // One step on and one step back must end at the weapon again, which shows that both buttons
    // walk the same order.
    tap("btn_next");
    EXPECT_NE(text("label_equipName"), weapon);
    tap("btn_last");
    EXPECT_EQ(text("label_equipName"), weapon);
    tap("EquipStrengthen/btn_return");
    until("AvatarChange");
    EXPECT_FALSE(sees("EquipStrengthen"));
    EXPECT_EQ(kindIn(kWeapon), 10002);

    // The whole body's pieces are strengthened on the strengthening screen.
    tap("page_m/btn_strength");
    until("Strength/render[0]");
    untilGone("AvatarChange");
}

TEST_F(AvatarPanelJourney, TheAttributesPageShowsTheRunesShareAndEveryOtherAttributeThatCounts) {
    logIn();
    openPanel();
    EXPECT_THAT(text("base0/label_att_value1"), testing::MatchesRegex("[0-9]+ [+][0-9]+")) << "the runes' share of HP";
    // English writes the decimal with a comma; the critical chance has no share of runes.
    EXPECT_THAT(text("base4/label_att_value1"), testing::MatchesRegex("[0-9]+,[0-9]%"));
    EXPECT_TRUE(sees("base1/damage_type"));
    EXPECT_FALSE(sees("base0/damage_type"));

    // The two shares of damage taken and dealt are 0, and not listed.
    const SceneObject& grid = find("p0/Scroll View/Grid");
    ASSERT_EQ(grid.childCount(), 8);
    // The rows from 5 on alternate their stripes: 5 and 7 are odd and take dt02, 6 takes dt01.
    for (int row = 5; row < grid.childCount(); ++row) {
        const std::string_view stripe = row % 2 == 1 ? "dt02" : "dt01";
        EXPECT_EQ(findNamed(grid.childAt(row), "Sprite2").require<Sprite>().spriteName(), stripe) << row;
    }
    EXPECT_EQ(findNamed(grid.childAt(7), "label").require<Label>().text(), "[b]Resistance");
}

TEST_F(AvatarPanelJourney, FeedingStopsAtTheCapAndABreakThroughStartsTheLevelsAgain) {
    logIn();
    // Four levels below the cap of 40, so there is room to feed and the stop can be seen.
    standAtLevel(36);
    openPanel();
    EXPECT_EQ(text("label_role_lv"), "Lv.36");

    holdUntilFull(kSageElixir);
    const auto fed = server().received("UserRole.levelUp");
    // Holding eats several pieces but sends one request with the level reached, here 40, and not
    // one request for each piece.
    ASSERT_EQ(fed.size(), 1u);
    EXPECT_EQ(fed[0].at("newLevel"), std::to_string(kSecondCap));
    EXPECT_EQ(role().level, kSecondCap);
    EXPECT_EQ(text("label_process_p1"), "Highest level");
    // Counted after the long feeding, so that the last check of this test measures the single
    // elixir given after the break-through.
    const int elixirs = player().GetItemsCount(23);

    tap("btn_player3");
    answer("btn_tupo");
    EXPECT_EQ(posted("UserRole.breakThrough"), 1u);
    EXPECT_EQ(role().level, 1);
    EXPECT_EQ(role().breakThrough, 3);
    EXPECT_EQ(text("label_role_lv"), "Lv.1");
    EXPECT_EQ(text("row1/label_att_value1 (1)"), std::to_string(kThirdCap));

    // The level-up block follows the new cap at once.
    tap("btn_player1");
    EXPECT_THAT(text("label_process_p1"), testing::Not(HasSubstr("Highest")));
    answer(kSageElixir);
    const auto again = server().received("UserRole.levelUp");
    ASSERT_EQ(again.size(), 2u);
    // After the break-through the character stands at level 1, so the sum starts from that row's
    // total plus 1500 and is limited by the new cap of 50.
    const int expected = levelAfter(tables().levelDic.at(1)->heroExp + kElixirExperience, kThirdCap);
    EXPECT_EQ(again[1].at("newLevel"), std::to_string(expected));
    EXPECT_EQ(again[1].at("itemNum"), "1");
    EXPECT_EQ(role().level, expected) << "the server agrees";
    EXPECT_EQ(player().GetItemsCount(23), elixirs - 1);
}

TEST_F(AvatarPanelJourney, ARefusedLevelUpLeavesTheStoreAsItWas) {
    logIn();
    standAtLevel(36);
    openPanel();
    // Copied as a number before the refusal; role().exp read later would follow whatever the store
    // had become.
    const int experience = role().exp;
    server().refuse("UserRole.levelUp", 1, "Not now.");
    answer(kSageElixir);
    tap("\"Close\"");
    EXPECT_EQ(role().level, 36);
    EXPECT_EQ(role().exp, experience);
    EXPECT_EQ(text("label_role_lv"), "Lv.36");

    // The panel works on: the next item is counted from where the store stands.
    answer(kSageElixir);
    // A total of experience + 1500 shows that the refused elixir left nothing behind; had it been
    // kept in the panel's own count, the request would carry 3000 more.
    EXPECT_EQ(server().received("UserRole.levelUp").back().at("exp"), std::to_string(experience + kElixirExperience));
}

TEST_F(AvatarPanelJourney, EveryRefusalLeavesAWorkingPanelAndTheStoreAsItWas) {
    logIn();
    standAtLevel(36);
    openPanel();
    // Gathers the values that the listed actions could change: the character's numbers, the
    // currencies, the skills' levels, the stacks' sizes and the runes being set. The pair holds
    // copies, so a snapshot taken earlier does not move with the store.
    const auto snapshot = [] {
        const UserRoleVO& now = role();
        std::vector<int> numbers{now.level,
                                 now.exp,
                                 now.evolveLv,
                                 now.breakThrough,
                                 now.atkType,
                                 now.equipHair,
                                 now.equipTop,
                                 now.equipLow,
                                 now.equipWeapon,
                                 player().profile().rmb,
                                 player().profile().coin};
        for (const auto& skill : player().userSkills)
            numbers.push_back(skill->level);
        for (const auto& stack : player().userItems)
            numbers.push_back(stack->num);
        return std::pair(numbers, now.fuwen);
    };
    // Each case pairs a request with the taps that lead to it from the panel's first page. The
    // refusal is set by the same name, so the taps must end in exactly that request.
    const std::pair<const char*, std::function<void()>> kCases[] = {
        {"UserRole.changeEquip",
         [this] {
             tap("ItemPrefab_4");
             until("\"Replace\"");
             tap("\"Replace\"");
             until("SelectEquips");
             answer("btn_discharge");
         }},
        {"UserRole.levelUp", [this] { answer(kSageElixir); }},
        {"UserRole.composeRune",
         [this] {
             tap("btn_player2");
             answer("p2/slot0/ItemPrefab");
         }},
        {"UserRole.breakThrough",
         [this] {
             tap("btn_player3");
             answer("btn_tupo");
         }},
        {"UserRole.levelupOneSkill",
         [this] {
             tap("btn_player4");
             tap("btn_skill_up");
             until("SelectOne");
             answer("btn_select");
         }},
        {"UserRole.changeRoleAtkType",
         [this] {
             tap("btn_change_type");
             until("SelectOne");
             tap("cell1/item");
             answer("btn_select");
         }},
    };
    for (const auto& [action, ask] : kCases) {
        const auto before = snapshot();
        server().refuse(action, 1, "Not now.");
        ask();
        // Without this check a case whose taps led nowhere would pass, since a request that was
        // never sent changes nothing either.
        ASSERT_EQ(posted(action), 1u) << action;
        tap("\"Close\"");
        EXPECT_EQ(snapshot(), before) << action;
        // Some cases leave their picker open after the refusal. It is closed and the first page
        // chosen again, because the next case starts from there.
        for (const char* picker : {"SelectEquips", "SelectOne"})
            if (sees(picker)) tap(fmt::format("{}/btn_close", picker));
        tap("btn_player1");
        EXPECT_TRUE(sees("base0/label_att_value1")) << action << ": the panel works on";
    }
}

// A change of equipment answered with a record of the character without its level left him at level 0 until the next
// login, and one without its stars, break-through, experience, evolve grade or runes without them.
TEST_F(AvatarPanelJourney, AChangeOfEquipmentAnsweredWithAnIncompleteCharacterLeavesHimAsHeWas) {
    logIn();
    for (const char* member : {"level", "star", "breakThrough", "exp", "evolveLv", "runes"}) {
        SCOPED_TRACE(member);
        json record = json::parse(server().saved("roles")).at(0);
        // The save holds runes and superStar as JSON values, while the answer carries them as
        // text, so both are turned into strings. This comes before the erase: indexing a missing
        // member would create it again as null.
        record["runes"] = record["runes"].dump();
        record["superStar"] = record["superStar"].dump();
        record.erase(member);
        server().replace("UserRole.changeEquip", json{{"code", 11}, {"message", ""}, {"data", record}}.dump());
        // A full copy, because role() returns a reference to the very record that the answer may
        // write to.
        const UserRoleVO before = role();
        // Calls the model directly, without the panel, so the test shows what the store does with
        // the answer and nothing else.
        AvatarPanelModel::instance().changeEquip(role().id, "", std::to_string(role().equipHair),
                                                 AvatarPanelModel::kOwnPlace, [] {});
        untilIdle();
        EXPECT_EQ(role().level, before.level);
        EXPECT_EQ(role().star, before.star);
        EXPECT_EQ(role().breakThrough, before.breakThrough);
        EXPECT_EQ(role().exp, before.exp);
        EXPECT_EQ(role().evolveLv, before.evolveLv);
        EXPECT_EQ(role().runes, before.runes);
        EXPECT_EQ(role().equipHair, before.equipHair);
        // The log must name the missing member, which shows that the answer was turned away for
        // that reason and did not merely happen to change nothing.
        expectLogged(fmt::format("It has no \"{}\"", member));
    }
}

// A level-up answered with a record of the character without its level left him at level 0 until the next login.
TEST_F(AvatarPanelJourney, ALevelUpAnsweredWithAnIncompleteCharacterLeavesHimAsHeWas) {
    logIn();
    // An empty optional means that the member is taken out, a value that it is overwritten. A
    // level of -5 is present and a number, yet it has to be refused like a missing one.
    for (const auto& [member, value, fault] :
         std::initializer_list<std::tuple<const char*, std::optional<json>, const char*>>{
             {"level", std::nullopt, R"(It has no "level")"},
             {"level", -5, R"(Its "level" is no count: -5)"},
             {"id", std::nullopt, R"(It has no "id")"}}) {
        SCOPED_TRACE(fault);
        json record = json::parse(server().saved("roles")).at(0);
        record["runes"] = record["runes"].dump();
        record["superStar"] = record["superStar"].dump();
        // Both branches are cast to void because the assignment and the erase return different
        // types, which a conditional expression could not join.
        value ? void(record[member] = *value) : void(record.erase(member));
        server().replace("UserRole.levelUp", json{{"code", 11}, {"message", ""}, {"data", record}}.dump());
        const UserRoleVO before = role();
        // Asks for one level more with the experience unchanged, so a store that took the
        // request's own level on trust would show up in the comparison below.
        player().LevelUp(before.level + 1, before.exp, 0, 1, [](int) {});
        untilIdle();
        EXPECT_EQ(role().level, before.level);
        EXPECT_EQ(role().exp, before.exp);
        expectLogged(fault);
    }
}

TEST_F(AvatarPanelJourney, FiveCharmsAdvanceTheLeaderAndTheBreakThroughPageCountsFromThere) {
    logIn();
    openPanel();
    tap("btn_player3");
    // Read before the advance and again after it; the label gives a base and an addition, so their
    // sum is what can be compared.
    const int hpBefore = sumShown("row3/label_att_value1 (1)");
    tap("btn_player2");
    EXPECT_FALSE(sees("btn_advance"));
    server().refuse("UserRole.composeRune", 1, "Not now.");
    answer("slot0/ItemPrefab");
    tap("\"Close\"");
    EXPECT_TRUE(role().fuwen.empty()) << "a refusal sets nothing";
    for (int slot = 0; slot < 5; ++slot)
        answer(fmt::format("p2/slot{}/ItemPrefab", slot));
    // Six requests for five slots, since the first slot was refused once and asked again.
    EXPECT_EQ(posted("UserRole.composeRune"), 6u);
    // The request counts slots from 1, the objects on the page from 0: slot4 is sent as 5.
    EXPECT_EQ(server().received("UserRole.composeRune").back().at("index"), "5");
    answer("btn_advance");
    EXPECT_EQ(posted("UserRole.doEvolve"), 1u);
    EXPECT_EQ(role().evolveLv, 6);
    EXPECT_THAT(text("label_role_name"), HasSubstr("+ 6"));
    EXPECT_FALSE(sees("btn_advance")) << "the next grade's slots are empty";

    tap("btn_player3");
    const int hpAfter = sumShown("row3/label_att_value1 (1)");
    EXPECT_GT(hpAfter, hpBefore) << "the page counts the new grade";
    tap("btn_player1");
    // The attributes page rounds the runes' share apart.
    EXPECT_NEAR(sumShown("base0/label_att_value1"), hpAfter, 1);
}

TEST_F(AvatarPanelJourney, ALockedPageSaysWhatOpensIt) {
    // The table is patched before the login, so the panel finds the changed opening level when it
    // is built. Row 3 locks the second page, and its 99 is the level that the message names.
    server().patchTable("config_module", R"({"3": {"lvOrId": 99}})");
    logIn();
    openPanel();
    EXPECT_TRUE(sees("btn_player2/Label_lock"));
    EXPECT_FALSE(sees("btn_player3/Label_lock"));
    tap("btn_player2");
    expectFloated("Opens at level 99");
    EXPECT_FALSE(sees("p2"));
    EXPECT_TRUE(sees("p0"));
}

// The class mark beside the attributes and the skill icons stand at their pictures' own sizes, whatever the template
// gave them.
TEST_F(AvatarPanelJourney, TheClassMarkAndTheSkillIconsStandAtTheirOwnSizes) {
    logIn();
    openPanel();
    const auto atOwnSize = [this](std::string_view name) {
        const Picture& picture = find(name).require<Picture>();
        // The picture is checked before its size is read. A fatal check inside the lambda ends
        // just that call, so the other icons are still examined.
        ASSERT_NE(picture.image(), nullptr) << name;
        EXPECT_EQ(picture.width(), picture.image()->size().x) << name;
        EXPECT_EQ(picture.height(), picture.image()->size().y) << name;
    };
    atOwnSize("p0/Sprite_type");
    tap("btn_player4");
    for (const char* skill : {"skill0/skill_icon", "skill1/skill_icon", "skill2/skill_icon", "skill3/skill_icon"})
        atOwnSize(skill);
}

TEST_F(AvatarPanelJourney, TheLeaderStudiesASkillAndChangesElement) {
    logIn();
    openPanel();
    tap("btn_player4");
    EXPECT_TRUE(sees("skill3/black")) << "two break-throughs open three skills";
    tap("btn_skill_up");
    until("SelectOne");
    answer("btn_select");
    EXPECT_EQ(posted("UserRole.levelupOneSkill"), 1u);
    EXPECT_THAT(texts("p3/Grid/label_name"), testing::Contains("Lv.4"));
    untilGone("SelectOne");
    // The skill's new level is told until the player taps it away.
    until("Panel_Achievement/Sprite");
    tap("Panel_Achievement/Sprite");
    untilGone("Panel_Achievement");

    tap("btn_change_type");
    until("SelectOne");
    tap("cell1/item");
    answer("btn_select");
    // The second cell, cell1, stands for element 2, so the request counts the elements from 1.
    EXPECT_EQ(server().received("UserRole.changeRoleAtkType").back().at("targetAtkType"), "2");
    EXPECT_EQ(role().atkType, 2);
    EXPECT_EQ(find("btn_change_type").require<Sprite>().spriteName(), "sh_huoyan");
}

TEST_F(AvatarPanelJourney, AnotherPlayersLeaderIsReadOnly) {
    logIn();
    // Another player: the veteran's records, copied, under another id and with nothing on the head.
    auto other = std::make_shared<UserRoleVO>(role());
    other->uid += 1;
    other->name = "Ysolde";
    other->equipHair = 0;
    EquipList equips;
    // The pieces are copied one by one, because copying the list of pointers alone would share
    // them with the player's own equipment.
    for (const auto& piece : player().userEquips)
        equips.push_back(std::make_shared<UserEquipVO>(*piece));
    // The activity chapters are open in the town's place, and the friends' card moves them aside before it opens the
    // panel.
    DungeonMainController::instance().ShowDungeonMainVL(FightType::Activity);
    until("SpecialDungon");
    untilIdle();
    DungeonMainController::instance().MoveSelectVisible(false);
    // Both screens are moved aside before the panel opens, so that the end of the test can check
    // that going back undoes it.
    MainPageController::instance().MoveMainPageVisible(false);
    AvatarPanelController::instance().ShowOtherRoleAvatar({other}, equips, player().userSkills);
    // The same call twice in a row, with no waiting between, so that the second arrives while the
    // first is still being opened.
    AvatarPanelController::instance().ShowOtherRoleAvatar({other}, equips, player().userSkills);
    until("AvatarChange");
    step(2);
    EXPECT_EQ(count("AvatarChange"), 1) << "the second took the place of the first";
    EXPECT_EQ(text("label_role_name"), "Ysolde + 5");

    for (const char* badge : {"p4/sprite_flag", "btn_runes/sprite_flag", "slot1/Sprite_red", "btn_player3/sprite_flag"})
        EXPECT_FALSE(sees(badge)) << badge;
    for (const char* button : {"btn_star", "btn_runes", "btn_change_type"})
        EXPECT_FALSE(canTap(button)) << button;

    tap("ItemPrefab_4");
    // Gives a picker two steps to appear; checked straight after the tap, its absence would prove
    // little.
    step(2);
    EXPECT_FALSE(sees("SelectEquips")) << "an empty slot of another player's does nothing";
    tap("ItemPrefab_7");
    until("TooltipsEquip");
    EXPECT_FALSE(sees("btn_normal")) << "a tip without actions";
    tap(Vec2{-400, -280});

    // Feeding is tried although it must do nothing; the count of levelUp requests further down
    // shows that none was sent.
    answer(kSageElixir);
    tap("btn_player2");
    EXPECT_FALSE(canTap("p2/slot0/ItemPrefab"));
    tap("btn_player3");
    EXPECT_FALSE(canTap("btn_tupo"));
    EXPECT_EQ(text("Grid_item4/item0/Label"), "0/15") << "nothing of the player's counts";
    EXPECT_EQ(posted("UserRole.levelUp") + posted("UserRole.composeRune"), 0u);
    EXPECT_EQ(role().uid + 1, other->uid);

    // Going back brings everything back where it was moved from, with no arena among it and no town over it.
    tap("btn_return");
    untilGone("AvatarChange");
    EXPECT_EQ(find("SpecialDungon").localPosition(), Vec3{});
    EXPECT_FALSE(MainPageController::instance().mp);
}

}  // namespace
}  // namespace velmora
