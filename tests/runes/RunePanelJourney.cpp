/*
 * Takes runes off and puts them back on through the rune panel, for a hero and for the leader, and
 * follows the effect into the rows of completed sets, the power, the gold and a fight's record.
 * openRunes leads through the hero screen to the panel, after which the shown hero is read from
 * RuneModel. Slots are numbered from 1 on the screen and from 0 in the model and in the requests,
 * so the tests convert between the two. Gold is read from the server's save, which shows what was
 * really charged. Tables are patched before the login, while a patched save has to be fetched
 * again by the model.
 */
#include <nlohmann/json.hpp>

#include "battle/core/model/BufferModel.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/record/FightRecord.h"
#include "battle/scene/FightController.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/DungeonModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "lineup/FightParterModel.h"
#include "platform/base/Encodings.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "player/FreeRunes.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "runes/RuneController.h"
#include "runes/RuneView.h"
#include "support/Journey.h"

namespace velmora {
namespace {

/// Halvard wears four runes of the first set in slots 1 to 4 and two of the third in slots 5 and 6.
constexpr int kBastion = 3;
// Looked for by buffId among the hero's buffers in the recorded fight, as the sign that the
// completed set took effect.
constexpr int kBastionBuff = 9003;

class RunePanelJourney : public VeteranJourney {
protected:
    // Narrows the hero list to ice before tapping Halvard, whose runes the tests count on, and
    // waits for his page before going on to the panel.
    void openRunes() {
        logIn();
        tap("btn_zhaomu");
        untilIdle();
        tap("kind_ice");
        tap("\"Halvard\"");
        until("page_m");
        untilIdle();
        tap("btn_runes");
        until("PlayerRunePanel");
        untilIdle();
    }

    // The panel's current hero, which changes with paging, so tests that page ask again.
    std::shared_ptr<UserHeroVO> shownHero() const { return RuneModel::instance()._hero_vo; }

    /// The names of the sets that the rows under the slots show.
    std::vector<std::string> setRows() {
        std::vector<std::string> rows;
        // A row without a set keeps its place in the grid with its Con switched off; such rows are
        // passed over, and the others come in the order shown.
        for (SceneObject* row : find("PlayerRunePanel").find("Scroll View_text")->find("Grid")->children())
            if (findNamed(*row, "Con").isActive()) rows.push_back(findNamed(*row, "label_att").require<Label>().text());
        return rows;
    }

    // Builds the row's text from the same language entry as the screen, with the set's name and
    // the number of runes that complete it.
    std::string rowOf(int kind) {
        const auto row = tables().runesDict.at(kind);
        return lan("UI_runes_63", row->name(), row->coordinatesnum);
    }

    // Read from the server and not from the client's model, so a price that was merely shown would
    // not pass.
    int gold() { return std::stoi(server().saved("user", "/coin")); }

    // The slot is the screen's number: takeOff(5) makes the server receive position 4.
    void takeOff(int slot) {
        tap(fmt::format("gridrune/{}/btn", slot));
        tap("Con_Runeinfo/btn_a");
        tap("\"OK\"");
        untilIdle();
    }
};

TEST_F(RunePanelJourney, ASetTakenOffAndPutBackReturnsItsRowItsPowerAndItsBuffInTheNextFight) {
    openRunes();
    const auto hero = shownHero();
    ASSERT_TRUE(hero);
    const int heroType = hero->heroType;
    // Set 1 is complete with two runes, so its four make two rows, and the two of kBastion make
    // the third.
    ASSERT_EQ(setRows(), (std::vector{rowOf(1), rowOf(1), rowOf(kBastion)}));

    // Taking a rune off costs gold by its stars.
    const auto fifth = hero->GetRuneByPos(4);
    ASSERT_TRUE(fifth);
    const int before = gold();
    takeOff(5);
    // The prices stand in order of stars, starting at one star: a rune of three stars costs the
    // entry at index 2.
    const auto prices = text::split(tables().constant("runesUnloadCost"), ',');
    EXPECT_EQ(before - gold(), std::stoi(prices.at(std::size_t(fifth->s - 1))));
    EXPECT_EQ(server().received("UserRunes.unloadRunes").at(0).at("position"), "4");
    takeOff(6);
    EXPECT_EQ(setRows(), (std::vector{rowOf(1), rowOf(1)}));
    // The hero is fetched again by type, so that the check sees the state after the reply.
    EXPECT_FALSE(RoleMercenaryModel::instance().hero(heroType)->GetRuneByPos(5));
    const int weaker = RoleMercenaryModel::instance().hero(heroType)->score;

    // A chosen slot lists only the runes that fit it.
    for (const int slot : {5, 6}) {
        tap(fmt::format("gridrune/{}/btn", slot));
        // Tapping an empty slot must choose it, as the list of runes and the equip request go by
        // this position.
        ASSERT_EQ(RuneModel::instance().cur_select_Pos, slot - 1);
        tap(fmt::format("\"{}\"", tables().runesDict.at(kBastion)->name()));
        tap("render_rune[0]/btn_a");
        tap("\"OK\"");
        untilIdle();
        // A successful equip clears the choice, so the next round of the loop has to tap its own
        // slot.
        EXPECT_EQ(RuneModel::instance().cur_select_Pos, RuneModel::kNoSlot);
        tap("btn_back");
    }
    const auto received = server().received("UserRunes.equipRunesToHero");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].at("heroType"), std::to_string(heroType));
    EXPECT_EQ(received[1].at("position"), "5");
    EXPECT_EQ(setRows(), (std::vector{rowOf(1), rowOf(1), rowOf(kBastion)}));
    EXPECT_GT(RoleMercenaryModel::instance().hero(heroType)->score, weaker);
    // Both slots of the completed set play its effect a moment later; the others do not.
    wait(1);
    // The effect is judged by its scale having grown, which takes the short wait above.
    EXPECT_GT(find("gridrune/5/effect").localScale().x, 1);
    EXPECT_GT(find("gridrune/6/effect").localScale().x, 1);
    EXPECT_FALSE(sees("gridrune/1/effect"));

    // Back on the hero screen, and into a fight whose record carries the set's buff.
    tap("PlayerRunePanel/btn_close");
    until("RoleMercenary/btn_runes");
    // Nobody taps during the fight, so the skills must be used automatically.
    fightPreference::kAutoUseSkill.set(true);
    FightController::instance().currFightType = FightType::Main;
    DungeonModel::instance().currConfigDungeon = tables().dungeonDic.at(1014);
    FightParterModel& lineUp = FightParterModel::instance();
    lineUp.Add(RoleMercenaryModel::instance().hero(heroType));
    DungeonModel::instance().StartFightDungeon(0, 1);
    // The fight runs to its end before the record is taken.
    until("FightResultDungeon/go", 600);
    // A campaign stage keeps its record on the device.
    const std::string log = fromBase64(FightController::instance().takeFightLog());
    const FightLogs logs = FightRecord::readFightLog(log);
    // std::get throws if the entry at index 1 is not a team, which would end the test there.
    const auto team = std::get<FightLogTeam>(logs.at(1)).team;
    // Places in the team may be empty, so the pointer is tested before the hero type.
    const auto fighter =
        std::ranges::find_if(team->fightRoles, [&](const auto& f) { return f && f->isHero(heroType); });
    ASSERT_NE(fighter, team->fightRoles.end());
    EXPECT_TRUE(
        std::ranges::any_of((*fighter)->buffers(), [](const auto& buff) { return buff->buffId == kBastionBuff; }));
}

TEST_F(RunePanelJourney, PagingShowsTheNextHeroWhomTheHeroScreenShowsAfterwards) {
    openRunes();
    const RuneModel::Heroes heroes = RuneModel::instance().hadHeros;
    ASSERT_GE(heroes.size(), 2u);
    const auto first = shownHero();
    tap("btn_next");
    untilIdle();
    // The next one in the list, which wraps round after the last.
    const auto at = std::ranges::find(heroes, first) - heroes.begin();
    // With three heroes and the last one shown, (2 + 1) % 3 leads back to index 0.
    EXPECT_EQ(shownHero(), heroes[std::size_t(at + 1) % heroes.size()]);
    EXPECT_EQ(RuneView::instance()->equiped_runes.size(), 6u);
    tap("btn_pre");
    EXPECT_EQ(shownHero(), first);
    tap("btn_next");
    // The hero is not the one the panel was opened with, which lets the check on the hero screen
    // tell the two apart.
    tap("PlayerRunePanel/btn_close");
    until("RoleMercenary/btn_runes");
    // The label may go on after the name, so just its beginning is compared.
    EXPECT_TRUE(text("label_role_name").starts_with(shownHero()->config()->name())) << text("label_role_name");
}

TEST_F(RunePanelJourney, TheLeadersRunesComeOffAndGoBackOnFromTheLeadersPanel) {
    logIn();
    tap("btn_role");
    until("AvatarChange");
    untilIdle();
    tap("page_m/btn_runes");
    until("PlayerRunePanel");
    untilIdle();
    EXPECT_FALSE(sees("AvatarChange"));
    // The leader stands alone, with no other hero to page to.
    EXPECT_FALSE(sees("btn_pre") || sees("btn_next"));
    const auto rows = setRows();
    const int power = UserModel::instance().mainRole().score;
    const auto worn = UserModel::instance().mainRole().GetRuneByPos(0);
    ASSERT_TRUE(worn);
    takeOff(1);
    // The leader goes by hero type 0 here, while putting a rune on has a request of its own,
    // equipRunesToRole.
    EXPECT_EQ(server().received("UserRunes.unloadRunes").at(0).at("heroType"), "0");
    EXPECT_FALSE(UserModel::instance().mainRole().GetRuneByPos(0));
    EXPECT_LT(UserModel::instance().mainRole().score, power);

    // No slot is tapped again: the one just emptied is still chosen, and the request below carries
    // its position 0.
    tap(fmt::format("\"{}\"", tables().runesDict.at(worn->t)->name()));
    tap("render_rune[0]/btn_a");
    tap("\"OK\"");
    untilIdle();
    EXPECT_EQ(server().received("UserRunes.equipRunesToRole").at(0).at("position"), "0");
    EXPECT_TRUE(UserModel::instance().mainRole().GetRuneByPos(0));
    EXPECT_EQ(setRows(), rows);
    EXPECT_GT(UserModel::instance().mainRole().score, 0);
    tap("PlayerRunePanel/btn_close");
    until("AvatarChange");
}

TEST_F(RunePanelJourney, TheSetListCountsEveryFreeRuneAndTheCatalogueOpensAtTheChosenSet) {
    openRunes();
    // kNoSlot asks for the free runes of a set whatever slot they fit, and the sum over all sets
    // must match the button's count.
    int free = 0;
    for (const auto& kind : tables().runesDict.rows())
        free += int(GetUnEquipSuitRunes(kind->id, RuneModel::kNoSlot).size());
    EXPECT_EQ(text("btn_title/label_btn"), fmt::format("{}/700", free));

    const auto last = tables().runesDict.rows().back();
    // Drags the list until the last set can be tapped, four times at most, so a list that does not
    // move ends in a failed tap and not in an endless loop.
    for (int drags = 0; drags < 4 && !canTap(fmt::format("\"{}\"", last->name())); ++drags)
        drag(Vec2{357, -150}, Vec2{357, 150});
    tap(fmt::format("\"{}\"", last->name()));
    EXPECT_EQ(RuneView::instance()->suit_id, last->id);
    tap("btn_info");
    until("RuneDesc");
    // Lets the catalogue settle at its position before the set's name is tested.
    wait(0.5);
    EXPECT_EQ(text("RuneDesc/label_title"), lan("UI_runes_62"));
    EXPECT_TRUE(canTap(fmt::format("RuneDesc/\"{}\"", last->name()))) << "scrolled to the chosen set";
    tap("RuneDesc/btn_close");
    untilGone("RuneDesc");
}

TEST_F(RunePanelJourney, ARefusedEquipOrUnloadLeavesTheSlotsAndTheGold) {
    openRunes();
    const auto hero = shownHero();
    // Held as text, so one comparison shows whether any slot changed.
    const std::string slots = hero->runes.ToJson();
    const int before = gold();
    server().refuse("UserRunes.unloadRunes", 1, "No.");
    takeOff(1);
    tap("\"Close\"");
    EXPECT_EQ(hero->runes.ToJson(), slots);
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(setRows(), (std::vector{rowOf(1), rowOf(1), rowOf(kBastion)}));

    server().refuse("UserRunes.equipRunesToHero", 1, "No.");
    // This slot still holds its rune, so the refused request is a replacement and the old rune
    // must stay.
    tap("gridrune/1/btn");
    tap(fmt::format("\"{}\"", tables().runesDict.at(1)->name()));
    tap("render_rune[0]/btn_a");
    tap("\"OK\"");
    untilIdle();
    tap("\"Close\"");
    EXPECT_EQ(hero->runes.ToJson(), slots);
    EXPECT_EQ(setRows(), (std::vector{rowOf(1), rowOf(1), rowOf(kBastion)}));
}

TEST_F(RunePanelJourney, AUnitWithMoreSetsThanRowsShowsTheFirstThree) {
    // With one rune completing set 1, its four runes count as four sets and kBastion adds a fifth,
    // but there are three rows. The patch comes before openRunes because the login inside it loads
    // the tables.
    server().patchTable("config_runes", R"({"1": {"coordinatesnum": 1}})");
    openRunes();
    EXPECT_EQ(setRows(), (std::vector{rowOf(1), rowOf(1), rowOf(1)}));
}

TEST_F(RunePanelJourney, TheRuneListTellsTheDivinationRanksAndDustTakesRunesAway) {
    logIn();
    // Changes the server's save behind the game's back; the model learns of it from the
    // GetUserRunes that follows.
    server().patchSave("divination", R"({"divineLevel": 3, "divineExp": 40, "divineStatus": 2})");
    RuneModel& runes = RuneModel::instance();
    runes.GetUserRunes();
    untilIdle();
    EXPECT_EQ(std::tuple(runes.divineLevel, runes.divineExp, runes.divineStatus), std::tuple(3, 40, 2));

    const RuneList spare = GetUnEquipRunes();
    ASSERT_GE(spare.size(), 2u);
    const int before = gold();
    const std::size_t held = runes.myRune.size();
    // Takes the ids as one text with a comma between them, such as "12,15".
    runes.Decompress(fmt::format("{},{}", spare[0]->i, spare[1]->i));
    untilIdle();
    EXPECT_EQ(runes.myRune.size(), held - 2);
    // The count alone could hide a wrong rune being removed, so one of the two is also looked up
    // by its id.
    EXPECT_FALSE(runes.rune(spare[0]->i));
    EXPECT_GT(gold(), before);
    EXPECT_EQ(runes.divineLevel, 3) << "a reply without the ranks keeps them";
}

}  // namespace
}  // namespace velmora
