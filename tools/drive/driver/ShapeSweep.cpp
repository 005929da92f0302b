#include "driver/ShapeSweep.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <set>
#include <span>

#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightPreferences.h"
#include "common/rewards/GetHeroEffect.h"
#include "common/rewards/GetSomethingView.h"
#include "driver/Commands.h"
#include "driver/Driver.h"
#include "driver/SceneQuery.h"
#include "foundation/config/GameConfig.h"
#include "foundation/text/Lan.h"
#include "login/Login.h"
#include "login/LoginModel.h"
#include "login/PreLoaderController.h"
#include "platform/base/Text.h"
#include "platform/engine/SceneObject.h"
#include "player/PlayerScope.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"
#include "player/records/RuneVO.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserHeroVO.h"
#include "screen/loading/LoadingController.h"
#include "screen/loading/LoadingVL.h"

namespace velmora {
namespace {

using nlohmann::json;

/// How long a spoilt reply's consequences may take, on the game's clock: its screen opening, its box showing.
constexpr double kSettling = 2;
/// How long the requests and the veil may go on after it: the longest request gives up well within it.
constexpr double kLongestBusy = 60;
/// How many steps a player may take back to the town: ways back, a box's buttons, the back key, any touch.
constexpr int kStepsHome = 30;
/// The steps that follow a lesson's finger do not count, up to so many.
constexpr int kLessonSteps = 200;
/// A fight that a trial began is sat out in waits of so long, up to the longest fight.
constexpr double kFightWait = 10, kLongestFight = 300;
/// A new hero's card turns and closes by itself in some 3 s, and no tap hurries it: it is sat out in waits of so long,
/// up to so long for all the cards of the way back (a summon of ten may bring ten new heroes).
constexpr double kCardWait = 1, kLongestCards = 120;
/// The award boxes that follow one another, as each new hero's box after its card, are closed by their OK without
/// counting a step, up to so many.
constexpr int kAwardBoxes = 40;
/// A sweep that has had to start again so often is stuck.
constexpr int kMostLogins = 100;
/// How many disagreements of the holdings a find tells.
constexpr std::size_t kToldDisagreements = 4;

/// The buttons of a box that a player takes to be rid of it.
constexpr std::string_view kBoxWords[] = {"cancel", "ok", "sure", "confirm", "yes", "no", "skip", "get", "receive"};

constexpr const char* kCurrencies[] = {"coin", "rmb", "energy", "juanxianZhi"};

/// After so many faults tried, the summary so far goes to the standard error.
constexpr int kToldEvery = 100;
/// After so many actions without a trial, the sweep goes where actions with faults left are sent.
constexpr int kUntriedFor = 150;
/// A way whose faults went to actions on its way, not to its own, is taken again at most so many times in a row.
constexpr int kWayAgainForOthers = 10;
/// The save is put back for a refused action at most so many times in a row without a fault of it: beyond that, what
/// it wants is not in the kept save, nor on its way.
constexpr int kPutBacksInARow = 2;

using WayIn = ShapeSweep::WayIn;

/// A player at VIP level 5, who has topped up 100 and claimed none of the awards of his level and his top-ups, and the
/// client told of it by the reply to the activities screen's first request, as it is at a login.
constexpr std::string_view kVipAwardsOpen =
    R"(server patchSave {"name": "vip", "value": {"level": 5, "recharge_num": 100, "userRechargeAwards": "", )"
    R"("buyList": "", "levelAward": ""}})";
constexpr std::string_view kVipAwardsTold =
    R"(server arrange {"subject": "UserSevenDayAward.getUserSevenDayAward", "kind": "addSys", "text": )"
    R"("{\"vip\": {\"level\": 5, \"recharge_num\": 100, \"userRechargeAwards\": \"\", \"buyList\": \"\", )"
    R"(\"levelAward\": \"\"}}"})";

/// The crystals that enchant and change a rune's traits.
constexpr std::string_view kRuneCrafts = R"(grant [{"id": 77, "count": 5}, {"id": 78, "count": 5}])";

/// The sky arena's tournament every day, at its first round from midnight to the end of the day: getting ready until
/// `guess`, taking stakes until `start`, then fighting its rounds.
std::string_view skyArenaDay(std::string_view guess, std::string_view start) {
    // The ways hold views of their lines, which live as long as they do.
    static std::deque<std::string> lines;
    const json day{{"skybattleopenday", {{"value", "0_3,1_3,2_3,3_3,4_3,5_3,6_3"}}},
                   {"skybattleNewStarttime", {{"value", "00:00:00"}}},
                   {"skybattleNewGuesstime", {{"value", guess}}},
                   {"skybattleStarttime", {{"value", start}}},
                   {"skybattleEndtime", {{"value", "23:59:59"}}}};
    return lines.emplace_back(
        fmt::format("server patchTable {}", json{{"name", "config_base"}, {"text", day.dump()}}.dump()));
}

/// `first`, then `steps`, then `after`.
std::vector<std::string_view> followedBy(std::vector<std::string_view> first, std::span<const std::string_view> steps,
                                         std::initializer_list<std::string_view> after = {}) {
    first.insert(first.end(), steps.begin(), steps.end());
    first.insert(first.end(), after);
    return first;
}

/// A pit that nobody holds, held, and its fight and its result waited out and tapped away.
constexpr std::string_view kPitHeld[] = {"tap Con",       "wait 2",        "tap btn_hold", "wait 2",
                                         "tap other[0]",  "tap btn_fight", "wait 20",      "until \"Close\" 30",
                                         "tap \"Close\"", "wait 2",        "tap 0 -200",   "wait 3",
                                         "tap 0 -200",    "wait 3",        "tap 0 -200",   "wait 3"};
/// The first chapter's hard stage 2014 swept three times, its tries of the day, and one more bought.
constexpr std::string_view kHardTriesBought[] = {"tap tab_1",
                                                 "wait 1",
                                                 "tap chapter_0",
                                                 "wait 1",
                                                 "tap 2014/sprite_bottom",
                                                 "wait 1",
                                                 "tap btn_clean",
                                                 "wait 2",
                                                 "tap GetSomething/btn_ok",
                                                 "wait 1",
                                                 "tap btn_clean",
                                                 "wait 2",
                                                 "tap GetSomething/btn_ok",
                                                 "wait 1",
                                                 "tap btn_clean",
                                                 "wait 2",
                                                 "tap GetSomething/btn_ok",
                                                 "wait 1",
                                                 "tap DungeonPop/btn_fight",
                                                 "wait 1",
                                                 "tap MessageBox1/btn_ok",
                                                 "wait 2"};
/// The talents, opened from the main character's details, held down in a stage's line-up, where he is the one chosen
/// at first; the stage is of the normal campaign.
constexpr std::string_view kTalents[] = {"tap \"Normal\"",
                                         "wait 1",
                                         "tap chapter_1",
                                         "wait 1",
                                         "tap 1038/sprite_bottom",
                                         "wait 1",
                                         "tap DungeonPop/btn_fight",
                                         "until FightParter 5",
                                         "press sprite_selected",
                                         "wait 1.5",
                                         "release",
                                         "wait 2",
                                         "tap btn_talent",
                                         "wait 2"};
/// The veteran's Celeste, from the heroes' list.
constexpr std::string_view kCeleste[] = {"tap kind_holy", "tap \"Celeste\""};
/// A commission sent with the first pieces that fit, finished at once for diamonds, and its award taken.
constexpr std::string_view kCommissionDone[] = {
    "tap btn_weituo", "wait 3",     "tap slot[0]", "wait 2",     "tap grid_change_equip/render[0]",
    "tap btn_select", "wait 2",     "tap slot[1]", "wait 2",     "tap grid_change_equip/render[0]",
    "tap btn_select", "wait 2",     "tap btn_do",  "wait 3",     "tap btn_do",
    "wait 2",         "tap btn_ok", "wait 2",      "tap btn_do", "wait 2"};

/// The next replies to the action go through as they are, the sweep's fault kept for the way's own action after it.
std::string_view passing(std::string_view action, int times = 1) {
    // The ways hold views of their lines, which live as long as they do.
    static std::deque<std::string> lines;
    return lines.emplace_back(
        fmt::format("server arrange {}", json{{"subject", action}, {"kind", "pass"}, {"times", times}}.dump()));
}

/// The card flip's ware at that place bought, with the points it costs, in wares new from a refresh, so that none is
/// sold out by an earlier way. The town, on the way back to it, asks for the seven days' event, and the screen for the
/// events: those pass the sweep by here and in the ways below, which before took the faults one by one and ended the
/// way each time.
std::vector<std::string_view> cardFlipWare(int place) {
    // The ways hold views of their lines, which live as long as they do.
    static std::deque<std::string> lines;
    return {R"(server patchSave {"name": "cardFlip", "value": {"score": 1000}})",
            passing("UserSevenDayActivity.getUserSevenDayActivity"),
            "tap btn_return",
            "wait 1",
            passing("UserActivity.getUserActivity"),
            "tap btn_events",
            "tap btn_card",
            "wait 2",
            "tap toggle_shop",
            "wait 1",
            passing("UserActivity.refreshCardActShop"),
            "tap btn_refresh",
            "tap MessageBox1/btn_ok",
            "wait 2",
            lines.emplace_back(fmt::format("tap ItemRoot/Item{}", place)),
            "tap MessageBox1/btn_ok",
            "wait 2"};
}

/// The seven days' points box at that place opened, with the points of them all and none opened.
std::vector<std::string_view> sevenDaysBox(int place) {
    // The ways hold views of their lines, which live as long as they do.
    static std::deque<std::string> lines;
    return {R"(server patchSave {"name": "sevenDays", "value": {"points": 100, "boxes": []}})",
            passing("UserSevenDayActivity.getUserSevenDayActivity", 2),
            "tap btn_return",
            "wait 1",
            "tap btn_events",
            "tap btn_sevenDay",
            "wait 2",
            lines.emplace_back(fmt::format("tap box{}", place)),
            "wait 1",
            "tap PopUp_BoxAwards/btn_ok",
            "wait 2"};
}

/// The treasure hunt's ware at that place bought, with the points it costs and none of it bought before: the wares are
/// listed in the order of their indices, which count from 1.
std::vector<std::string_view> huntShopWare(int place) {
    // The ways hold views of their lines, which live as long as they do.
    static std::deque<std::string> lines;
    return {
        lines.emplace_back(fmt::format(
            R"(server patchSave {{"name": "event30", "value": {{"score": 1000, "costscore": 0, "got": {{"{}": null}}}}}})",
            place + 1)),
        passing("UserSevenDayActivity.getUserSevenDayActivity"),
        "tap btn_return",
        "wait 1",
        passing("UserActivity.getUserActivity"),
        "tap btn_events",
        "tap btn_xunbao",
        "wait 2",
        "tap toggle_shop",
        "wait 1",
        lines.emplace_back(fmt::format("tap Panel_shop/render[{}]/Label_cost", place)),
        "wait 1",
        "tap MessageBox1/btn_ok",
        "wait 2"};
}

/// The guild shop's ware at that place bought, in a guild of the player's own, with the guild coins it costs.
std::vector<std::string_view> guildShopWare(int place) {
    // The ways hold views of their lines, which live as long as they do.
    static std::deque<std::string> lines;
    return {"server gatherGuild",
            R"(grant [{"id": 63, "count": 1000}])",
            "tap btn_return",
            "wait 1",
            "tap btn_group",
            "until page_3 5",
            "tap page_3",
            "wait 2",
            lines.emplace_back(fmt::format("tap render[{}]", place)),
            "wait 1",
            "tap want/btn_buy",
            "wait 2"};
}

/// An account registered on the login's form, under that name.
std::vector<std::string_view> registration(std::string_view name) {
    // The ways hold views of their lines, which live as long as they do.
    static std::deque<std::string> lines;
    return {"until loginPanel/btn_reg 30", "tap loginPanel/btn_reg",
            "tap regPanel/Label_user",     lines.emplace_back(fmt::format("type {}", name)),
            "tap regPanel/Label_pass",     "type sweep1234",
            "tap regPanel/Label_pass1",    "type sweep1234",
            "tap regPanel/btn_reg",        "wait 3"};
}

/// A talent learned, its reply passing the sweep by, and all given up: a player who has learned none is refused, as
/// the veteran starts.
const std::vector<std::string_view>& talentsGivenUp() {
    static const std::vector<std::string_view> lines{passing("UserStar.levelUpOneStar"),
                                                     "tap stars/Sprite_1",
                                                     "tap btn_lvUP",
                                                     "wait 2",
                                                     "tap btn_reset",
                                                     "tap btn_ok",
                                                     "wait 2"};
    return lines;
}

const std::vector<WayIn>& waysIn() {
    static std::vector<WayIn> ways{
        {{"Arena.", "SkyArena.", "User.buyAreanTime", "UserArenaLiBao."}, {"btn_jjc"}},
        {{"Arena.getRankList"}, {"btn_jjc"}, {"until tog_rank 5", "tap tog_rank", "wait 2"}},
        {{"Arena.buyItem"},
         {"btn_jjc"},
         {"until btn_shop 5", "tap btn_shop", "wait 2", "tap render[0]", "wait 1", "tap btn_buy", "wait 2"}},
        {{"Arena.refreshShop"},
         {"btn_jjc"},
         {"until btn_shop 5", "tap btn_shop", "wait 2", "tap btn_refresh", "wait 1", "tap btn_ok", "wait 2"}},
        {{"Arena.startChallenge", "Arena.commitChallengeResult"},
         {"btn_jjc"},
         {"until btn_challage 5", "tap list/btn_challage", "wait 3", "tap other[0]", "tap btn_fight", "wait 3"}},
        {{"Arena.setDefence"},
         {"btn_jjc"},
         {"until btn_defend 5", "tap btn_defend", "wait 2", "tap other[0]", "tap btn_fight", "wait 2"}},
        {{"User.buyAreanTime"}, {"btn_jjc"}, {"until btn_addCount 5", "tap btn_addCount", "wait 1", "tap btn_ok"}},
        // The sky arena's tournament, every day from midnight: its matches, their details, the stakes and the winnings.
        {{"SkyArena."},
         {"btn_jjc"},
         {R"(server patchTable {"name": "config_base", "text": "{\"skybattleopenday\": {\"value\": )"
          R"(\"0_3,1_3,2_3,3_3,4_3,5_3,6_3\"}, \"skybattleNewStarttime\": {\"value\": \"00:00:00\"}, )"
          R"(\"skybattleNewGuesstime\": {\"value\": \"00:00:01\"}, \"skybattleStarttime\": {\"value\": )"
          R"(\"00:00:02\"}}"})",
          "until btn_sky 5", "tap btn_sky", "wait 3", "tap tog_guess", "wait 2", "tap btn_receive", "wait 2",
          "tap btn_ok", "wait 1", "tap tog_schedule", "wait 2"}},
        // Its first round all day: getting ready, when the team is changed, or taking stakes, when they are laid and,
        // once the rounds have begun, a right one's winnings claimed.
        {{"SkyArena.changeSkyArenaTeam"},
         {"btn_jjc"},
         {skyArenaDay("23:59:58", "23:59:59"), passing("SkyArena.getSkyjjcPlayerList"),
          passing("SkyArena.getUserGameData"), "until btn_sky 5", "tap btn_sky", "wait 3", "tap btn_formation",
          "wait 3", "tap other[0]", "tap other[1]", "tap btn_fight", "wait 2", "tap btn_return", "wait 2"}},
        {{"SkyArena.doGuessing", "SkyArena.getGuessAward"},
         {"btn_jjc"},
         {skyArenaDay("00:00:01", "23:59:58"), "until btn_sky 5", "tap btn_sky", "wait 3", "tap tog_guess", "wait 2",
          "tap btn_bet", "wait 1", "tap \"OK\"", "wait 2", skyArenaDay("00:00:01", "00:00:02"), "tap tog_schedule",
          "wait 2", "tap tog_guess", "wait 2", "tap btn_receive", "wait 2"}},
        {{"UserGuild."}, {"btn_group"}},
        // A player in no guild founds one, or asks to join one.
        {{"UserGuild.createGuild"},
         {"btn_group"},
         {"until btn_create 5", "tap btn_create", "wait 1", "tap label_input_name", "type Lanterns", "tap btn_sure",
          "wait 3"}},
        {{"UserGuild.joinGuild"}, {"btn_group"}, {"until btn_enter 5", "tap btn_enter", "wait 2"}},
        // The guild's officers' actions want a guild of the player's own, with a manager, a member and a request.
        {{"UserGuild.unsetManager", "UserGuild.setManager"},
         {"btn_group"},
         {"server gatherGuild", "tap btn_return", "wait 1", "tap btn_group", "until render[1] 5", "tap render[1]",
          "wait 1", "tap role_auth/btn_auth", "wait 2"}},
        {{"UserGuild.kickOutGuild"},
         {"btn_group"},
         {"server gatherGuild", "tap btn_return", "wait 1", "tap btn_group", "until render[2] 5", "tap render[2]",
          "wait 1", "tap role_auth/btn_exit", "wait 2"}},
        {{"UserGuild.setOwner"},
         {"btn_group"},
         {"server gatherGuild", "tap btn_return", "wait 1", "tap btn_group", "until render[1] 5", "tap render[1]",
          "wait 1", "tap role_auth/btn_changeAuth", "wait 2"}},
        {{"UserGuild.doRequest", "UserGuild.setCondition", "UserGuild.cleanRequest"},
         {"btn_group"},
         {"server gatherGuild", "tap btn_return", "wait 1", "tap btn_group", "until btn_manager 5", "tap btn_manager",
          "wait 1", "tap manager/btn_sure", "wait 2", "tap manager/btn_left", "tap manager/btn_close", "wait 2"}},
        {{"UserGuild.changeGuildName", "UserGuild.changeFlag"},
         {"btn_group"},
         {"server gatherGuild", "tap btn_return", "wait 1", "tap btn_group", "until btn_manager 5", "tap btn_manager",
          "wait 1", "tap manager/label_title", "type Lamplighters", "key enter", "wait 1", "tap btn_ok", "wait 2",
          "tap manager/btn_refresh", "wait 2"}},
        // The notice, which only the owner and the managers may change: the guild gathered for the way has none, so
        // that the one typed is always new.
        {{"UserGuild.changeNotice"},
         {"btn_group"},
         {"server gatherGuild", "tap btn_return", "wait 1", "tap btn_group", "until p2/label_input 5",
          "tap p2/label_input", "type Gather at dusk", "key enter", "wait 2"}},
        {{"UserGuild.levelUpOneScience"},
         {"btn_group"},
         {"server gatherGuild", "tap btn_return", "wait 1", "tap btn_group", "until \"Science\" 5", "tap \"Science\"",
          "wait 2", "tap btn_levelup", "wait 2"}},
        // The guild shop's wares, each sold once, bought with guild coins in a guild of the player's own.
        {{"UserGuild.buyOneItem"}, {"btn_group"}, guildShopWare(0)},
        {{"UserGuild.buyOneItem"}, {"btn_group"}, guildShopWare(1)},
        {{"UserGuild.buyOneItem"}, {"btn_group"}, guildShopWare(2)},
        {{"UserGuild.buyOneItem"}, {"btn_group"}, guildShopWare(3)},
        {{"UserGuild.getUserRank", "UserGuild.getGuildRank"},
         {"btn_group"},
         {"until page_4 5", "tap page_4", "wait 2", "tap btn_2", "wait 2", "tap btn_1", "wait 2"}},
        {{"UserGuild.finishBossFight"},
         {"btn_group"},
         {"until page_4 5", "tap page_4", "wait 2", "tap btn_challenge", "wait 2", "tap other[0]", "tap btn_fight",
          "wait 3", "autofight"}},
        // A member leaves; an owner with members is refused.
        {{"UserGuild.leaveGuild"},
         {"btn_group"},
         {"until btn_exit 5", "tap btn_exit", "wait 1", "tap btn_ok", "wait 2"}},
        {{"Strength.", "UserRole.", "SetPoint.", "EmployRole.", "UserStar.", "UserEquip.", "UserGem."}, {"btn_role"}},
        {{"UserRole.addStar"}, {"btn_role"}, {"tap btn_star", "tap RoleMercenaryStars/btn_star"}},
        {{"UserRole.levelupOneSkill"},
         {"btn_role"},
         {"tap btn_player4", "tap btn_skill_up", "tap cell1/item", "tap btn_select"}},
        {{"UserRole.doEvolve"},
         {"btn_role"},
         {"tap btn_player2", "tap slot0/ItemPrefab", "tap slot1/ItemPrefab", "tap slot2/ItemPrefab",
          "tap slot3/ItemPrefab", "tap slot4/ItemPrefab", "tap btn_advance"}},
        // The main character, whom the local server makes ready to break through: the client sees him below his level
        // cap and asks, for the server to say what is missing. His break-through page is the third tab.
        {{"UserRole.breakThrough"},
         {"btn_role"},
         {"server readyToBreakThrough", "tap btn_player3", "wait 1", "tap p6/btn_tupo", "wait 2"}},
        {{"Strength.evoloveOneRolePart"}, {"btn_role"}, {"tap btn_strength", "tap btn_strength[0]", "tap btn_advance"}},
        // A body part advances once the piece worn there stands at the stage's level: each of the four parts for its
        // first stage. No charms are granted: the client takes a part's off by itself, and would then show fewer than
        // the server keeps.
        {{"Strength.evoloveOneRolePart"},
         {"btn_role"},
         {"tap btn_strength", "tap btn_strength[0]", "tap part_1", "tap btn_advance", "wait 2"}},
        {{"Strength.evoloveOneRolePart"},
         {"btn_role"},
         {"tap btn_strength", "tap btn_strength[0]", "tap part_2", "tap btn_advance", "wait 2"}},
        {{"Strength.evoloveOneRolePart"},
         {"btn_role"},
         {"tap btn_strength", "tap btn_strength[0]", "tap part_3", "tap btn_advance", "wait 2"}},
        {{"UserEquip.insertOneGem"},
         {"btn_role"},
         {"tap ItemPrefab_7", "tap btn_strengthen", "tap toggle_gem", "tap gem_cell[0]", "tap btn_equip"}},
        // A gem is set in the weapon first, which holds none at the start.
        {{"UserEquip.unInsertOneGem"},
         {"btn_role"},
         {"tap ItemPrefab_7", "tap btn_strengthen", "tap toggle_gem", passing("UserEquip.insertOneGem"),
          "tap gem_cell[0]", "tap btn_equip", "wait 2", "tap Label_info[0]", "tap btn_equipLeft", "wait 2"}},
        {{"UserEquip.decomposeOneEquip"},
         {"btn_bag"},
         {"tap toggle4", "tap Grid/render[0]", "tap btn_sell", "tap btn_ok"}},
        // Two pieces marked and salvaged at once.
        {{"UserEquip.decomposeManyEquip"},
         {"btn_bag"},
         {"tap toggle4", "wait 1", "tap Grid/render[0]/sprite_bg", "tap Grid/render[1]/sprite_bg", "tap btn_sellMany",
          "wait 1", "tap btn_ok", "wait 2"}},
        {{"UserEquip.levelUpOneEquip"},
         {"btn_role"},
         {"tap ItemPrefab_7", "tap btn_strengthen", "tap btn_quick_eat", "tap btn_jinjie"}},
        // The weapon resonates with a piece given up for it; three gems of a level make one of the next.
        {{"UserEquip.resonateOneEquip"},
         {"btn_role"},
         {"tap ItemPrefab_7", "tap btn_strengthen", "wait 1", "tap toggle_resonate", "wait 1", "tap btn_add", "wait 1",
          "tap grid_change_equip/render[0]", "tap btn_select", "wait 1", "tap btn_resonate", "wait 2"}},
        {{"UserGem.composeGem"},
         {"btn_role"},
         {"tap ItemPrefab_7", "tap btn_strengthen", "wait 1", "tap toggle_gem", "wait 1", "tap 370 -11",
          "tap GemBtnPanel/btn_levelUp", "wait 1", "tap -155 -26", "tap -155 -26", "tap -155 -26", "tap 0 -224",
          "wait 2"}},
        {{"UserHero.", "UserHeroComment.", "UserEvolveActivity."}, {"btn_zhaomu"}},
        {{"UserHero.addStar"},
         {"btn_zhaomu"},
         {"tap kind_ice", "tap \"Halvard\"", "tap btn_star", "tap RoleMercenaryStars/btn_star", "tap \"OK\""}},
        {{"UserHero.composeRune"},
         {"btn_zhaomu"},
         {"tap kind_ice", "tap \"Halvard\"", "tap btn_p2", "tap p2/Grid/slot0/ItemPrefab"}},
        {{"UserHero.composeOneHero"}, {"btn_zhaomu"}, {"tap select_role/render[0]", "tap btn_ok"}},
        // A hero whom the veteran lacks, recruited from the shards granted for him, which the client counts once the
        // workshop has asked for the stacks.
        {{"UserHero.composeOneHero"},
         {"btn_zhaomu"},
         {R"(grant [{"id": 1003, "count": 10}])", "tap btn_return", "wait 1", passing("UserItem.getUserItems"),
          "tap btn_compose", "wait 2", "tap btn_return", "wait 1", passing("UserHero.getUserHero"), "tap btn_zhaomu",
          "wait 2", "tap kind_physical", "tap \"Sylvi\"", "wait 1", "tap btn_ok", "wait 3"}},
        {{"UserHero.doEvolve"},
         {"btn_zhaomu"},
         {"tap kind_ice", "tap \"Halvard\"", "tap btn_p2", "tap p2/Grid/slot0/ItemPrefab",
          "tap p2/Grid/slot1/ItemPrefab", "tap p2/Grid/slot2/ItemPrefab", "tap p2/Grid/slot3/ItemPrefab",
          "tap p2/Grid/slot4/ItemPrefab", "tap btn_advance"}},
        {{"UserHero.backOneHero"}, {"btn_zhaomu"}, {"tap kind_ice", "tap \"Halvard\"", "tap p4/btn_recover"}},
        // A hero below his level cap in the client's eyes, whom the local server makes ready to break through: the
        // client asks, for the server to say what is missing.
        {{"UserHero.breakThrough"},
         {"btn_zhaomu"},
         followedBy({passing("UserHero.getUserHero"), "tap btn_return", "wait 1", "tap btn_zhaomu", "wait 2",
                     "server readyToBreakThrough"},
                    kCeleste, {"tap btn_p6", "wait 1", "tap btn_tupo", "wait 2"})},
        // A skill of hers raised by a book.
        {{"UserHero.levelupOneSkill"},
         {"btn_zhaomu"},
         followedBy(
             {passing("UserHero.getUserHero"), "tap btn_return", "wait 1", "tap btn_zhaomu", "wait 2"}, kCeleste,
             {"tap btn_p3", "wait 1", "tap btn_skill_up", "wait 1", "tap cell1/item", "tap btn_select", "wait 2"})},
        // The veteran's strongest hero has sublimation levels to place: a point placed, and all taken back.
        {{"UserHero.addOneSublimationAtta", "UserHero.resetSublimation"},
         {"btn_zhaomu"},
         {"tap kind_thunder", "tap \"Kaida\"", "tap btn_sublimation", "tap RoleMercenaryAddAtt/btn_add[0]", "wait 2",
          "tap RoleMercenaryAddAtt/btn_reset", "tap btn_ok", "wait 2"}},
        {{"UserHeroComment.supportHeroComment"},
         {"btn_zhaomu"},
         {"tap kind_ice", "tap \"Halvard\"", "tap btn_tujian", "tap btn_good"}},
        {{"UserHeroComment.addHeroComment"},
         {"btn_zhaomu"},
         {"tap kind_ice", "tap \"Halvard\"", "tap btn_tujian", "tap Label_input", "type Strong", "tap btn_send"}},
        {{"UserRunes."}, {"btn_role", "btn_runes"}},
        {{"UserRunes.divine"}, {"btn_role", "btn_runes"}, {"tap btn_divine", "tap rank_1"}},
        {{"UserRunes.unloadRunes"}, {"btn_role", "btn_runes"}, {"tap btn[0]", "tap btn_a", "tap btn_ok"}},
        {{"UserRunes.decompress"}, {"btn_bag"}, {"tap toggle5", "tap Grid/render[1]", "tap btn_split", "tap btn_ok"}},
        {{"UserRunes.strengthRunes"}, {"btn_role", "btn_runes"}, {"tap btn[0]", "tap btn_b", "tap Con_Strength/btn_a"}},
        // A rune's crafts open at +12, where the first way strengthens it. Each craft that costs gold has a way of its
        // own, leading to it first, for the holdings that a trial is held against are those before its way.
        {{"UserRunes.recastRune", "UserRunes.saverecastRune", "UserRunes.enchantingRune",
          "UserRunes.changeSecondAttrRune"},
         {"btn_role", "btn_runes"},
         {"tap btn[0]", "tap btn_b", "wait 1", "tap Con_Strength/btn_b", "wait 1", "tap \"+12\"",
          "tap \"Strengthen\"[-1]", "wait 20", "tap DialogRuneStrength/btn_close", "wait 1"}},
        {{"UserRunes.recastRune", "UserRunes.saverecastRune"},
         {"btn_role", "btn_runes"},
         {"tap btn[0]", "tap btn_b", "wait 1", "tap tog_bath", "wait 1", "tap Con_RuneBefore/btn_a", "wait 2",
          "tap Con_RuneAfter/btn_a", "wait 2"}},
        {{"UserRunes.enchantingRune"},
         {"btn_role", "btn_runes"},
         {kRuneCrafts, "tap btn[0]", "tap btn_b", "wait 1", "tap tog_enchant", "wait 1", "tap Con_Enchant/btn[0]",
          "tap bg", "tap Con_Enchant/btn_a", "wait 2"}},
        {{"UserRunes.changeSecondAttrRune"},
         {"btn_role", "btn_runes"},
         {kRuneCrafts, "tap btn[0]", "tap btn_b", "wait 1", "tap tog_enchant", "wait 1", "tap tog_change", "wait 1",
          "tap Con_Enchant/btn[0]", "tap bg", "tap Con_Enchant/btn_a", "wait 2"}},
        // Another rune of the set takes the slot's place, the character's or a hero's.
        {{"UserRunes.equipRunesToRole"},
         {"btn_role", "btn_runes"},
         {"tap btn[0]", "tap \"Fury\"", "wait 1", "tap \"Replace\"", "tap btn_ok", "wait 2"}},
        {{"UserRunes.equipRunesToHero"},
         {"btn_zhaomu"},
         {"tap kind_ice", "tap \"Halvard\"", "tap btn_runes", "wait 1", "tap btn[0]", "tap \"Fury\"", "wait 1",
          "tap \"Replace\"", "tap btn_ok", "wait 2"}},
        {{"UserRunes.unloadRunes"}, {"btn_role", "btn_runes"}, {"tap btn[1]", "tap btn_a", "tap btn_ok", "wait 2"}},
        {{"UserBabel."}, {"btn_tower"}},
        // The tower's reset, once its data has come as it is: it answers with the floors anew.
        {{"UserBabel.refreshBabel"},
         {"btn_tower"},
         {"until btn_reset 5", passing("UserBabel.getUserBabelData"), "tap btn_return", "wait 1", "tap btn_tower",
          "until btn_reset 5", "tap btn_reset", "wait 1", "tap btn_ok", "wait 2"}},
        // The lowest door of the floor, and what it offers: a fight, a healing or a hero.
        {{"UserBabel.finishBabelFloor", "UserBabel.choseBuff"},
         {"btn_tower"},
         {"until bg 5", "tap bg[1]", "wait 2", "tap btn_select", "wait 2", "tap other[0]", "tap btn_fight", "wait 3",
          "autofight", "tap 0 -250", "wait 3", "tap btn_select", "wait 2"}},
        // The box at the top of the level, opened, and the way to the next level.
        {{"UserBabel.getLevelAward", "UserBabel.changeBabelLevel"},
         {"btn_tower"},
         {"wait 2",
          R"(server patchSave {"name": "tower", "value": {"climb": {"status": 2, "floor": 10, "boxid": 0, )"
          R"("history": ["1_0_0", "1_10_0"]}}})",
          "tap btn_return", "wait 1", "tap btn_tower", "wait 3", "drag 0 0 by 0 -900", "drag 0 0 by 0 -900",
          "drag 0 0 by 0 -900", "drag 0 0 by 0 -900", "drag 0 0 by 0 -900", "wait 1", "tap btn_next", "wait 2",
          "tap \"Collect\"", "wait 1", "tap btn_next", "wait 2"}},
        {{"UserKuangWar."}, {"btn_mine"}},
        // A pit that another player holds, robbed; one that nobody holds, held.
        {{"UserKuangWar.doAttackKuang", "UserKuangWar.finishAttackKuang"},
         {"btn_mine"},
         {"until Txt_PlayerName 5", "tap Txt_PlayerName", "wait 2", "tap btn_fight", "wait 2", "tap other[0]",
          "tap btn_fight", "wait 20"}},
        {{"UserKuangWar.setHeroOnKuang", "UserKuangWar.finishKuang"},
         {"btn_mine"},
         followedBy(
             {"until Con 5"}, kPitHeld,
             {"tap btn_formation", "wait 2", "tap other[1]", "tap btn_fight", "wait 2", "tap btn_award", "wait 2"})},
        // The pit held, as above, opens by itself once its fight is over: its guards are changed, or it is collected.
        // What leads there passes the sweep by, so that the faults go to the pit's own actions.
        {{"UserKuangWar.setHeroOnKuang"},
         {"btn_mine"},
         followedBy({"until Con 5", passing("UserKuangWar.getKuangInfo", 2), passing("UserKuangWar.doAttackKuang"),
                     passing("UserKuangWar.finishAttackKuang"), passing("UserKuangWar.getUserKuangData"),
                     passing("UserKuangWar.getWorldKuangMap")},
                    kPitHeld, {"tap btn_formation", "wait 2", "tap other[1]", "tap btn_fight", "wait 2"})},
        {{"UserKuangWar.finishKuang"},
         {"btn_mine"},
         followedBy({"until Con 5", passing("UserKuangWar.getKuangInfo", 2), passing("UserKuangWar.doAttackKuang"),
                     passing("UserKuangWar.finishAttackKuang"), passing("UserKuangWar.getUserKuangData"),
                     passing("UserKuangWar.getWorldKuangMap")},
                    kPitHeld, {"tap btn_award", "wait 2"})},
        {{"UserKuangWar.unlockKuangKeng"},
         {"btn_mine"},
         {"until \"Locked\" 5", "tap \"Locked\"", "wait 1", "tap \"OK\"", "wait 2"}},
        {{"UserKuangWar.buyOccupyNum"},
         {"btn_mine"},
         {"until btn_HoldaddTime 5", "tap btn_HoldaddTime", "wait 1", "tap btn_ok", "wait 2"}},
        {{"UserForge.", "UserItem.composeEvolutionItem"}, {"btn_compose"}},
        {{"UserForge.forgeOneEquip"}, {"btn_compose"}, {"tap btn_forge", "tap btn_compound"}},
        // A recipe forged today may have its extras rolled, for forge energy, and graded by the alchemy's stop.
        {{"UserForge.preForge", "UserForge.doForgeSuffix"},
         {"btn_compose"},
         {R"(server patchSave {"name": "forge", "value": {"energy": 3}})", "tap btn_forge", "wait 1",
          "tap btn_compound", "wait 2", "tap btn_ok", "wait 1", "tap btn_suffix", "wait 2", "tap btn_forge", "wait 1",
          "tap btn_forge", "wait 2"}},
        {{"UserForge.preForge", "UserForge.doForgeSuffix"},
         {"btn_compose"},
         {R"(server patchSave {"name": "forge", "value": {"energy": 3}})", "tap btn_forge", "wait 1", "tap btn_suffix",
          "wait 2", "tap btn_forge", "wait 1", "tap btn_forge", "wait 2"}},
        {{"UserItem.composePatchAndBook"}, {"btn_compose"}, {"tap btn_max", "tap btn_compose"}},
        // The first stack of shards, and of books, salvaged for their essence.
        {{"UserItem.decomposePatchAndBook"},
         {"btn_compose"},
         {"tap Toggle_decompose", "wait 1", "tap ListGrid/render[-1]/sprite_bg", "tap MaterialRoot/btn_decompose",
          "wait 1", "tap btn_ok", "wait 2"}},
        {{"UserItem.decomposePatchAndBook"},
         {"btn_compose"},
         {"tap Toggle_wnjns", "wait 1", "tap Toggle_decompose", "wait 1", "tap ListGrid/render[-1]/sprite_bg",
          "tap MaterialRoot/btn_decompose", "wait 1", "tap btn_ok", "wait 2"}},
        // Three pieces of rank S given up for another.
        {{"UserItem.composeEvolutionItem"},
         {"btn_compose"},
         {"tap Toggle_szhc", "wait 1", "tap -288 115", "tap -182 115", "tap -76 115", "tap btn_compose", "wait 1",
          "tap btn_ok", "wait 2"}},
        // The essences that shards and books are composed of.
        {{"UserItem.composePatchAndBook"},
         {"btn_compose"},
         {R"(grant [{"id": 86, "count": 100}, {"id": 87, "count": 100}])", "tap btn_max", "tap btn_compose", "wait 2"}},
        {{"UserItem.composePatchAndBook"},
         {"btn_compose"},
         {R"(grant [{"id": 86, "count": 100}, {"id": 87, "count": 100}])", "tap Toggle_wnjns", "wait 1", "tap btn_max",
          "tap btn_compose", "wait 2"}},
        {{"UserFriend.", "UserInvite."}, {"btn_friends"}},
        {{"UserFriend.receiveFriendHelpEnergy"}, {"btn_friends"}, {"until btn_sure 5", "tap btn_sure", "wait 2"}},
        {{"UserFriend.doWithFriendApply"},
         {"btn_friends"},
         {"server askFriendship", "tap btn_close", "skip 400", "tap btn_friends", "until btn_cancel 5",
          "tap render[-1]/btn_sure", "wait 2"}},
        {{"UserFriend.sendAllFriendEnergy"},
         {"btn_friends"},
         {"until Sprite_1 5", "tap Sprite_1", "wait 2", "tap btn_all"}},
        {{"UserFriend.deleteFriend"},
         {"btn_friends"},
         {"until Sprite_1 5", "tap Sprite_1", "wait 2", "tap btn_sure", "wait 2", "tap FriendInfo/btn_ok", "wait 1",
          "tap btn_ok", "wait 2"}},
        {{"UserFriend.presentFriendOneChip", "UserFriend.receiveFriendChip", "UserFriend.sendChipRequest"},
         {"btn_friends"},
         {"until btn_chipShare 5", "tap btn_chipShare", "wait 3", "tap btn_ret", "wait 2", "tap btn_give", "wait 2"}},
        // The veteran waits for shards already; once his wish is gone he may ask for the knight's helm, one of the
        // pieces whose shards friends give. It is found by its name among the heads, whatever else the list holds:
        // the list opens on the kind last looked at, and holds what the player forged, can forge or holds. What the
        // sharing's page asks as it opens passes the sweep by, so that the fault is kept for the wish.
        {{"UserFriend.sendChipRequest"},
         {"btn_friends"},
         {R"(server patchSave {"name": "shardWish", "value": {"it": null, "t": null, "num": null, "got": null, )"
          R"("un": null, "uids": null, "users": null}})",
          passing("UserFriend.getFriendRequests"), passing("UserFriend.getMyRequestInfo"), "until btn_chipShare 5",
          "tap btn_chipShare", "wait 3", "tap btn_goWant", "wait 2", "tap page_0", "wait 1", "tap \"Knight's Helm\"",
          "tap btn_sure", "wait 2"}},
        {{"UserInvite."},
         {"btn_friends"},
         {"until btn_inviteFriends 5", "tap btn_inviteFriends", "wait 2", "tap btn_gotAward", "wait 2"}},
        {{"UserMail."}, {"btn_cangKu"}},
        // A letter with gifts is taken, one without is deleted.
        {{"UserMail.readOneMail"},
         {"btn_cangKu"},
         {"until mail_list 5", "tap mail_list/render[1]", "wait 1", "tap btn_close", "wait 2"}},
        {{"UserMail.delOneMail"},
         {"btn_cangKu"},
         {"until mail_list 5", "tap mail_list/render[2]", "wait 1", "tap btn_close", "wait 2"}},
        {{"UserDungeon.", "UserWeiTuoTask."}, {"btn_fight"}},
        // A hard stage's three tries of the day, swept, and one more bought: the sweeps pass the sweep by.
        {{"UserDungeon.buyOneHardDungonTime"},
         {"btn_fight"},
         followedBy({R"(grant [{"id": 6, "count": 60}])", passing("UserDungeon.saoDang", 3)}, kHardTriesBought)},
        // The same from a chapter's map, where the campaign opens on the chapter last seen.
        {{"UserDungeon.buyOneHardDungonTime"},
         {"btn_fight"},
         followedBy(
             {R"(grant [{"id": 6, "count": 60}])", passing("UserDungeon.saoDang", 3), "tap btn_return", "wait 1"},
             kHardTriesBought)},
        // The talents open from the main character's details, held down in a stage's line-up, where he is the one
        // chosen at first; the stage is of the normal campaign, and fought with energy enough. A talent is learned,
        // and by another way one is learned and all are given up, so that the points that each brings back are checked
        // on their own.
        {{"UserStar.getUserStar", "UserStar.levelUpOneStar"},
         {"btn_fight"},
         followedBy({R"(grant [{"id": 6, "count": 60}])"}, kTalents, {"tap stars/Sprite_1", "tap btn_lvUP", "wait 2"})},
        // What opens the talents, the main character's details shown as he is held down and the talents' own state,
        // passes the sweep by: before, the faults went to them, and the sweep was disarmed when the reset came.
        {{"UserStar.resetAllStar"},
         {"btn_fight"},
         followedBy(followedBy({R"(grant [{"id": 6, "count": 60}])", passing("UserDungeon.getOneUserDetailInfo"),
                                passing("UserStar.getUserStar")},
                               kTalents),
                    talentsGivenUp())},
        // The same from a chapter's map, where the campaign opens on the chapter last seen.
        {{"UserStar.resetAllStar"},
         {"btn_fight"},
         followedBy(followedBy({R"(grant [{"id": 6, "count": 60}])", passing("UserDungeon.getOneUserDetailInfo"),
                                passing("UserStar.getUserStar"), "tap btn_return", "wait 1"},
                               kTalents),
                    talentsGivenUp())},
        // The march's first town fought for, and the march started again.
        {{"UserExpedition.finishOneLevel"},
         {"btn_expediton"},
         {"wait 2", "tap sprite_bottom[0]", "wait 2", "tap btn_fight", "wait 3", "tap other[0]", "tap btn_fight",
          "wait 3", "autofight", "wait 2"}},
        {{"UserExpedition.resetUserExpedition"},
         {"btn_expediton"},
         {"until btn_reset 5", "tap btn_reset", "wait 1", "tap btn_ok", "wait 2"}},
        // A commission sent with the first pieces that fit, finished at once for diamonds, and its award taken.
        {{"UserWeiTuoTask."}, {"btn_fight"}, followedBy({"until btn_weituo 5"}, kCommissionDone)},
        // The same for its award alone: what leads there passes the sweep by.
        {{"UserWeiTuoTask.getTaskAward"},
         {"btn_fight"},
         followedBy({"until btn_weituo 5", passing("UserWeiTuoTask.getUserWeiTuoTask"),
                     passing("UserWeiTuoTask.startOneTask"), passing("UserWeiTuoTask.finishWithRMB")},
                    kCommissionDone)},
        {{"UserLuckyChest."}, {"btn_fold", "btn_luckbox"}},
        {{"UserLuckyChest.openAllBox"},
         {"btn_fold", "btn_luckbox"},
         {R"(grant [{"id": 5, "count": 400}])", "tap btn_all", "tap btn_ok"}},
        {{"UserLuckyChest.resetChestUseRmb"},
         {"btn_fold", "btn_luckbox"},
         {R"(grant [{"id": 5, "count": 400}])", "tap btn_reset", "tap btn_ok"}},
        {{"UserEquipShop.", "UserLuckyShop.", "UserMysteryShop."}, {"btn_fold", "btn_zhaHuoDian"}},
        {{"UserMysteryShop.refreshShop"},
         {"btn_fold", "btn_zhaHuoDian"},
         {R"(grant [{"id": 5, "count": 100}])", "tap toggle_shop", "tap btn_refresh", "tap btn_ok"}},
        {{"UserEquipShop.refreshShop"},
         {"btn_fold", "btn_zhaHuoDian"},
         {R"(grant [{"id": 5, "count": 100}])", "tap toggle_equip", "tap btn_refresh", "tap btn_ok"}},
        // The diamond shop's wares, each sold out once bought.
        {{"UserLuckyShop.buyDiamondShopItem"},
         {"btn_fold", "btn_zhaHuoDian"},
         {"tap toggle_diamond", "wait 1", "tap render[0]/label_price", "tap btn_ok", "wait 2"}},
        {{"UserLuckyShop.buyDiamondShopItem"},
         {"btn_fold", "btn_zhaHuoDian"},
         {"tap toggle_diamond", "wait 1", "tap render[1]/label_price", "tap btn_ok", "wait 2"}},
        {{"UserLuckyShop.buyDiamondShopItem"},
         {"btn_fold", "btn_zhaHuoDian"},
         {"tap toggle_diamond", "wait 1", "tap render[2]/label_price", "tap btn_ok", "wait 2"}},
        {{"UserBuyCoin.", "UserForge."}, {"btn_fold", "btn_lianjin"}},
        // The alchemy's series of five stops sells its gold; once the day's series are spent, more are bought.
        {{"UserBuyCoin.buyCoin", "UserBuyCoin.buyTime"},
         {"btn_fold", "btn_lianjin"},
         {"tap btn_start", "wait 4", "tap btn_forge", "wait 1", "tap btn_forge", "wait 1", "tap btn_forge", "wait 1",
          "tap btn_forge", "wait 1", "tap btn_forge", "wait 1", "tap btn_forge", "wait 2", "tap GetSomething/btn_ok",
          "wait 1", "tap btn_start", "tap btn_ok", "wait 2"}},
        // The day's plays spent, a play is bought: the screen is opened again to show that none are left.
        {{"UserBuyCoin.buyTime"},
         {"btn_fold", "btn_lianjin"},
         {R"(server patchSave {"name": "alchemy", "value": {"buyCoinTime": 20}})",
          passing("UserBuyCoin.getUserBuyCoin"), "tap btn_return", "wait 1", "tap btn_lianjin", "wait 2",
          "tap btn_start", "wait 1", "tap btn_ok", "wait 2"}},
        {{"UserEquip."}, {"btn_fold", "btn_xilian"}},
        // A piece's random attributes re-rolled and the roll kept, with the stones they cost; from level 55, another
        // piece's passed on to it.
        {{"UserEquip.saveEquipAtt"},
         {"btn_fold", "btn_xilian"},
         {R"(grant [{"id": 48, "count": 10}, {"id": 50, "count": 10}])", "tap EquipPanel/render[1]", "wait 1",
          "tap btn_reset2", "wait 2", passing("UserEquip.resetEquipAtt"), "tap \"Re-roll\"", "wait 2", "tap \"Keep\"",
          "wait 2"}},
        // The same for the first piece, where the list holds fewer.
        {{"UserEquip.saveEquipAtt"},
         {"btn_fold", "btn_xilian"},
         {R"(grant [{"id": 48, "count": 10}, {"id": 50, "count": 10}])", "tap EquipPanel/render[0]", "wait 1",
          "tap btn_reset2", "wait 2", passing("UserEquip.resetEquipAtt"), "tap \"Re-roll\"", "wait 2", "tap \"Keep\"",
          "wait 2"}},
        {{"UserEquip.inheritAtta"},
         {"btn_fold", "btn_xilian"},
         {"tap EquipPanel/render[1]", "wait 1", "tap btn_inherit", "wait 1", "tap btn_addNeed", "wait 1",
          "tap EquipPanel[-1]/render[0]", "tap btn_onSelected", "wait 1", "tap btn_saveInherit", "wait 2"}},
        // The starter packs, each bought and then collected by itself.
        {{"UserRechargeAward.getFirstRechargeAward"}, {"btn_fold", "btn_shouchong"}, {"tap btn_get", "wait 4"}},
        {{"UserRechargeAward.getFirstRechargeAward"},
         {"btn_fold", "btn_shouchong"},
         {"tap toggle2", "wait 1", "tap btn_get", "wait 4"}},
        {{"UserRechargeAward.getFirstRechargeAward"},
         {"btn_fold", "btn_shouchong"},
         {"tap toggle3", "wait 1", "tap btn_get", "wait 4"}},
        {{"UserVip."}, {"btn_fold", "btn_vip"}},
        // A recharge raises the VIP level, and the next way claims the level awards of the levels reached, from the
        // highest down, against the holdings after the recharge.
        {{"UserVip.getVipLevelAward"},
         {"btn_fold", "btn_vip"},
         {"tap btn_getvip", "wait 2", "tap -26 168", "wait 3", "tap btn_return", "wait 2"}},
        {{"UserVip.getVipLevelAward"},
         {"btn_fold", "btn_vip"},
         {"tap btn_right", "wait 1", "tap btn_awards", "wait 2", "tap GetSomething/btn_ok", "tap btn_right", "wait 1",
          "tap btn_awards", "wait 2", "tap GetSomething/btn_ok", "tap btn_right", "wait 1", "tap btn_awards",
          "wait 2"}},
        // The level awards of a player at VIP level 5, whom the way makes so: the client hears of it on the way
        // through the activities screen, and the VIP screen opens again on the next level.
        {{"UserVip.getVipLevelAward"},
         {"btn_fold", "btn_vip"},
         {kVipAwardsOpen, kVipAwardsTold, "tap btn_return", "wait 1", "tap btn_active", "wait 2", "tap btn_close",
          "wait 1", "tap btn_vip", "wait 2", "tap btn_right", "wait 1", "tap btn_awards", "wait 2",
          "tap GetSomething/btn_ok", "tap btn_right", "wait 1", "tap btn_awards", "wait 2"}},
        {{"UserRank.", "UserGuild.getGuildRank"}, {"btn_fold", "btn_rank"}},
        {{"Login.bindGuest"}, {"btn_fold", "btn_facebook_bind"}},
        {{"UserActivity.getActivityScoreAward", "UserActivity.getActivityRankAward"}, {"btn_events", "btn_zhuanpan"}},
        {{"UserActivity.getActivityRankAward"}, {"btn_events", "btn_xunbao"}},
        {{"UserActivity.getActivityScoreAward"},
         {"btn_events", "btn_zhuanpan"},
         {R"(grant [{"id": 5, "count": 3000}])", "tap btn_ten", "tap btn_ok", "wait 3", "tap GetSomething/btn_ok",
          "tap toggle_jifen", "tap btn_get"}},
        // The wheel's points awards and the limited summon's chests, with the points they want: the screen is opened
        // again to show them.
        {{"UserActivity.getActivityScoreAward"},
         {"btn_events", "btn_zhuanpan"},
         {R"(server patchSave {"name": "event28", "value": {"score": 100000, "got": []}})", "tap btn_return", "wait 1",
          "tap btn_events", "tap btn_zhuanpan", "wait 2", "tap toggle_jifen", "wait 1", "tap btn_get", "wait 2"}},
        {{"UserActivity.getAwardUseJiFen"},
         {"btn_events", "btn_xianshi"},
         {R"(server patchSave {"name": "limitedSummon", "value": {"jifen": 100000, "step": 0}})", "tap btn_return",
          "wait 1", "tap btn_events", "tap btn_xianshi", "wait 2", "tap Box/btn_low", "wait 1",
          "tap PopUp_jifen/btn_ok", "wait 2"}},
        {{"UserActivity.buyCardAct", "UserActivity.cardAct", "UserActivity.getUserCard", "UserActivity.refreshCardAct",
          "UserActivity.useSpecialEffects"},
         {"btn_events", "btn_card"}},
        {{"UserActivity.buyCardActUnlockNum", "UserActivity.useSpecialEffects"},
         {"btn_events", "btn_card"},
         {R"(grant [{"id": 5, "count": 100}])", "tap Btn_Special1", "tap MessageBox1/btn_ok", "wait 2",
          "tap CardRoot/card9"}},
        // A card turned with a token.
        {{"UserActivity.extractOneCard"},
         {"btn_events", "btn_card"},
         {R"(grant [{"id": 2701, "count": 1}])", "tap Btn_Get", "wait 3"}},
        // The shop's first three wares, each bought with the points it costs, which the player has none of at first
        // (before, each purchase was refused): the screen is opened again to show them, and its wares refreshed.
        {{"UserActivity.cardActBuyItem"}, {"btn_events", "btn_card"}, cardFlipWare(0)},
        {{"UserActivity.cardActBuyItem"}, {"btn_events", "btn_card"}, cardFlipWare(1)},
        {{"UserActivity.cardActBuyItem"}, {"btn_events", "btn_card"}, cardFlipWare(2)},
        // The rows' awards, once the rows are done and the awards not yet claimed: the screen is opened again to show
        // it.
        {{"UserActivity.getUserCardAreaAward"},
         {"btn_events", "btn_card"},
         {R"(server patchSave {"name": "cardFlip", "value": {"allarea": [3, 3, 3, 3], "claimed": [0, 0, 0, 0]}})",
          "tap btn_return", "wait 1", "tap btn_events", "tap btn_card", "wait 2", "tap toggle_area", "wait 1",
          "tap \"Claim\"", "wait 2"}},
        {{"UserActivity.buyHero"},
         {"btn_events", "btn_xianshi"},
         {R"(grant [{"id": 5, "count": 300}])", "tap btn_one", "tap btn_ok"}},
        {{"UserActivity.doActivityLotteryDraw"}, {"btn_events", "btn_xunbao"}, {"tap btn_one", "tap btn_ok"}},
        {{"UserActivity.refreshCardActShop"},
         {"btn_events", "btn_card"},
         {"tap toggle_shop", "tap btn_refresh", "tap btn_ok"}},
        {{"UserActivity.getCompositeWelfareAward"}, {"btn_events", "btn_moban"}, {"tap btn_get"}},
        // The welfare's login gift, claimed again once its claim is undone and the screen opened again.
        {{"UserActivity.getCompositeWelfareAward"},
         {"btn_events", "btn_moban"},
         {R"(server patchSave {"name": "welfare", "value": {"got": []}})", "tap btn_return", "wait 1", "tap btn_events",
          "tap btn_moban", "wait 2", "tap \"Claim\"", "wait 2"}},
        {{"UserHerobreakShop.buyBreakShopItem"},
         {"btn_events", "btn_limitShop"},
         {R"(grant [{"id": 5, "count": 1200}])", "tap render[0]", "tap btn_buy", "tap btn_ok"}},
        // A hero's week of gifts begun anew, which the client hears of when the seven days' screen opens again, and
        // today's gift claimed: for the veteran too, whose heroes have none at the start. Before, the ways claimed the
        // seasoned veteran's gift of the day and then moved the clock on a day, and were stopped by a gift claimed
        // meanwhile and by the end of the week.
        {{"UserEvolveActivity.getEvolveActAward"},
         {"btn_events", "btn_sevenDay"},
         {"server beginEvolveGifts", passing("UserSevenDayActivity.getUserSevenDayActivity"), "tap btn_return",
          "wait 1", "tap btn_events", "tap btn_sevenDay", "wait 2", "tap btn_return", "wait 1", "tap btn_events",
          "tap btn_hero_awards", "wait 2", "tap \"Claim\"", "wait 2"}},
        {{"UserSevenDayActivity.", "UserSevenDayAward."}, {"btn_events", "btn_sevenDay"}},
        {{"UserSevenDayActivity.finisiSevenDayActivityTask"}, {"btn_events", "btn_sevenDay"}, {"tap btn_award"}},
        // A points box opened, with the points it wants and none opened yet, where before the box was refused for want
        // of points: the screen is opened again to show them.
        {{"UserSevenDayActivity.getProgressAward"}, {"btn_events", "btn_sevenDay"}, sevenDaysBox(0)},
        {{"UserSevenDayActivity.getProgressAward"}, {"btn_events", "btn_sevenDay"}, sevenDaysBox(4)},
        {{"UserSevenDayActivity.buyOneItem"},
         {"btn_events", "btn_sevenDay"},
         {"tap toggle_onSale", "tap btn_buy", "tap btn_ok"}},
        {{"UserTimes.getLikeFBPageAward"}, {"btn_events", "btn_facebook"}},
        {{"UserTimes.getLikeFBPageAward"}, {"btn_events", "btn_facebook"}, {"tap btn_concern", "tap btn_get"}},
        {{"UserChengZhangJiJin.", "UserLevelUpAward.", "UserActivity.getDailyActivityAward",
          "UserActivity.getRechargeActivityAward", "UserActivity.buyLevelGift", "UserSevenDayAward."},
         {"btn_active"}},
        // The level packs below the level gifts, each bought once.
        {{"UserActivity.buyLevelGift"},
         {"btn_active"},
         {"tap tab_2", "wait 1", "drag 112 -84 by 0 400", "wait 1", "tap \"100\"", "wait 1", "tap btn_ok", "wait 2"}},
        {{"UserActivity.buyLevelGift"},
         {"btn_active"},
         {"tap tab_2", "wait 1", "drag 112 -84 by 0 400", "wait 1", "tap \"200\"", "wait 1", "tap btn_ok", "wait 2"}},
        {{"UserActivity.buyLevelGift"},
         {"btn_active"},
         {"tap tab_2", "wait 1", "drag 112 -84 by 0 400", "wait 1", "tap \"300\"", "wait 1", "tap btn_ok", "wait 2"}},
        {{"UserActivity.buyLevelGift"},
         {"btn_active"},
         {"tap tab_2", "wait 1", "drag 112 -84 by 0 400", "wait 1", "tap \"400\"", "wait 1", "tap btn_ok", "wait 2"}},
        // The screen's gifts are claimed once each: the claim is undone first, and the screen opened again to show it.
        {{"UserSevenDayAward.getSevenDayAward"},
         {"btn_active"},
         {R"(server patchSave {"name": "signIn", "value": {"awardDays": 0, "lastGetAwardTime": 0}})", "tap btn_close",
          "wait 1", "tap btn_active", "wait 2", "tap tab_0", "wait 1", "tap \"Collect\"", "wait 2",
          "tap GetSomething/btn_ok"}},
        {{"UserSevenDayAward.getMonthAward"},
         {"btn_active"},
         {R"(server patchSave {"name": "signIn", "value": {"lastMonthAwardTime": 0}})", "tap btn_close", "wait 1",
          "tap btn_active", "wait 2", "tap tab_1", "wait 1", "tap \"Collect\"", "wait 2", "tap GetSomething/btn_ok"}},
        {{"UserLevelUpAward.getLevelUpAward"},
         {"btn_active"},
         {R"(server patchSave {"name": "levelUpGifts", "value": {"got": ""}})", "tap btn_close", "wait 1",
          "tap btn_active", "wait 2", "tap tab_2", "wait 1", "tap \"Collect\"", "wait 2", "tap GetSomething/btn_ok"}},
        {{"UserVip.getRechargeAward"},
         {"btn_active"},
         {kVipAwardsOpen, kVipAwardsTold, "tap btn_close", "wait 1", "tap btn_active", "wait 2", "tap tab_4", "wait 1",
          "tap \"Collect\"", "wait 2", "tap GetSomething/btn_ok"}},
        {{"UserChengZhangJiJin.getChengZhangJiJinAward"},
         {"btn_active"},
         {R"(server patchSave {"name": "growthFund", "value": {"bought": true, "got": ""}})", "tap btn_close", "wait 1",
          "tap btn_active", "wait 2", "tap tab_5", "wait 1", "tap \"Collect\"", "wait 2", "tap GetSomething/btn_ok"}},
        {{"UserActivity.getRechargeActivityAward"},
         {"btn_active"},
         {kVipAwardsOpen, kVipAwardsTold,
          R"(server patchSave {"name": "timedActivities", "value": {"40": {"gotAward": ""}}})", "tap btn_close",
          "wait 1", "tap btn_active", "wait 2", "tap tab_6", "wait 1", "tap \"Collect\"", "wait 2",
          "tap GetSomething/btn_ok"}},
        {{"UserActivity.getDailyActivityAward"},
         {"btn_active"},
         {R"(server patchSave {"name": "timedActivities", "value": {"41": {"lastGetAwardTime": 0}}})", "tap btn_close",
          "wait 1", "tap btn_active", "wait 2", "tap tab_7", "wait 1", "tap \"Collect\"", "wait 2",
          "tap GetSomething/btn_ok"}},
        {{"User.change", "UserInvite."}, {"btn_setting"}},
        // The arena's gifts, open to a player of a high rank.
        {{"UserArenaLiBao.getArenaLiBao"},
         {"btn_active"},
         {"wait 1",          R"(server patchSave {"name": "arena", "value": {"rank": 5}})",
          "tap btn_close",   "wait 2",
          "tap btn_active",  "wait 3",
          "tap tab_3",       "wait 2",
          "tap btn_get",     "wait 2",
          "tap \"Collect\"", "wait 1",
          "tap btn_get",     "wait 2",
          "tap \"Collect\"", "wait 1",
          "tap btn_get",     "wait 2",
          "tap \"Collect\"", "wait 1",
          "tap btn_get",     "wait 2"}},
        // The player's own card: the name and the title.
        {{"User.changeName"},
         {"Sprite_zhiye"},
         {"until btn_modify 5", passing("UserTimes.getUserTimes"), "tap btn_modify", "wait 1", "tap label_sign[-1]",
          "type Rodrick", "tap btn_ok[-1]", "wait 2"}},
        // The motto, which grows by a word at each way, so that it is never the one that the player has.
        {{"User.changeSign"},
         {"Sprite_zhiye"},
         {"until btn_modify 5", "tap label_sign", "type Onward", "tap btn_ok", "wait 2"}},
        {{"User.changeUseAchievement", "User.changeHeadIcon"},
         {"Sprite_zhiye"},
         {"until sprite_class 5", "tap sprite_class", "wait 1", "tap btn_2", "wait 1"}},
        // A title and a portrait of those open, chosen and kept: two of each, for the one already chosen is not sent.
        {{"User.changeUseAchievement"},
         {"Sprite_zhiye"},
         {"until sprite_class 5", "tap sprite_class", "wait 1", "tap btn_2", "wait 1", "tap grid/2", "tap btn_ok",
          "wait 2"}},
        {{"User.changeUseAchievement"},
         {"Sprite_zhiye"},
         {"until sprite_class 5", "tap sprite_class", "wait 1", "tap btn_2", "wait 1", "tap grid/3", "tap btn_ok",
          "wait 2"}},
        {{"User.changeHeadIcon"},
         {"Sprite_zhiye"},
         {"until sprite_class 5", "tap sprite_class", "wait 1", "tap grid/2", "tap btn_ok", "wait 2"}},
        {{"User.changeHeadIcon"},
         {"Sprite_zhiye"},
         {"until sprite_class 5", "tap sprite_class", "wait 1", "tap grid/3", "tap btn_ok", "wait 2"}},
        // The registration alone, from the login's form, each way for a name of its own: its reply holds nothing to
        // spoil, which the sweep is sure of only after three registrations, and a name taken is refused. The way after
        // them registers once and then logs in by the account that the device remembers.
        {{"Spp.sdkregister"}, {}, registration("sweeper2")},
        {{"Spp.sdkregister"}, {}, registration("sweeper3")},
        {{"Spp.sdkregister"}, {}, registration("sweeper4")},
        // The login's own ways come late: each login that they lead to may end in a refusal whose way is taken next,
        // and before, the ways after them in the list were seldom taken. An account of the sweep's own: logged in with
        // when the device remembers it, else registered.
        {{"Spp.loginandcheckAccount", "Spp.sdkregister", "Create.createUser"},
         {},
         {"until loginPanel/btn_login 30", "tap loginPanel/btn_login", "wait 3", "tap loginPanel/btn_reg",
          "tap regPanel/Label_user", "type sweeper", "tap regPanel/Label_pass", "type sweep1234",
          "tap regPanel/Label_pass1", "type sweep1234", "tap regPanel/btn_reg", "wait 3"}},
        // An account that comes back to the game server as one who never played there: its login makes a character
        // after the opening's story and its fight. A server of veterans gives every new account its veteran.
        {{"Create.createUser"},
         {},
         {"server startAfresh", "until btn_guest 30", "tap btn_guest", "wait 2", "tap btn_login_platform_1",
          "until PianTou 60", "tap PianTou/btn_skip", "taps ShowLine until create_user 120", "wait 2", "tap btn_ok",
          "wait 3"},
         true},
        // The login screen's own forms, for an account of the game server: a name checked, registered, and logged in
        // with, each by a way of its own, so that each is the first request of its way.
        {{"UserPass.checkUserName"},
         {},
         {"until btn_direct 30", "tap btn_direct", "wait 1", "tap btn_reg", "tap regPanel/Label_user",
          "type gamesweeper", "tap btn_testUserName", "wait 2"}},
        {{"UserPass.regUser"},
         {},
         {"until btn_direct 30", "tap btn_direct", "wait 1", "tap btn_reg", "tap regPanel/Label_user",
          "type gamesweeper", "tap regPanel/Label_pass", "type sweep1234", "tap regPanel/Label_pass1", "type sweep1234",
          "tap btn_create", "wait 3"}},
        // A name is registered once: two more, each a way of its own, so that the registration's replies come without
        // the save put back between them. The client logs in by each at once.
        {{"UserPass.regUser", "Login.loginWithUsernameAndPassword"},
         {},
         {"until btn_direct 30", "tap btn_direct", "wait 1", "tap btn_reg", "tap regPanel/Label_user",
          "type gamesweeper2", "tap regPanel/Label_pass", "type sweep1234", "tap regPanel/Label_pass1",
          "type sweep1234", "tap btn_create", "wait 3"}},
        {{"UserPass.regUser", "Login.loginWithUsernameAndPassword"},
         {},
         {"until btn_direct 30", "tap btn_direct", "wait 1", "tap btn_reg", "tap regPanel/Label_user",
          "type gamesweeper3", "tap regPanel/Label_pass", "type sweep1234", "tap regPanel/Label_pass1",
          "type sweep1234", "tap btn_create", "wait 3"}},
        {{"Login.loginWithUsernameAndPassword"},
         {},
         {"until btn_direct 30", "tap btn_direct", "wait 1", "tap loginPanel/Label_user", "type gamesweeper",
          "tap loginPanel/Label_pass", "type sweep1234", "tap loginPanel/btn_login", "wait 3"}},
        // A table that has changed since the device downloaded it is downloaded again at the next login.
        {{"Configs.getOneTableConfig"}, {}, {R"(server patchTable {"name": "config_inviteAward", "text": "{}"})"}},
        // The hunt's shop, its first three wares bought with the points they cost, none bought before: the screen is
        // opened again to show them. It comes before the rank awards, which end the hunt.
        {{"UserActivity.doActivityShopAward"}, {"btn_events", "btn_xunbao"}, huntShopWare(0)},
        {{"UserActivity.doActivityShopAward"}, {"btn_events", "btn_xunbao"}, huntShopWare(1)},
        {{"UserActivity.doActivityShopAward"}, {"btn_events", "btn_xunbao"}, huntShopWare(2)},
        // Among the last, for it ends the events' drawings for the rest of the sweep: the hunt's rank awards, which
        // come out seven weeks into its round, when its drawing is over. The clock goes there once, and the player has
        // the
        // points of the first place and his award not yet claimed; the screen is opened again to show it.
        {{"UserActivity.getActivityRankAward"},
         {"btn_events", "btn_xunbao"},
         {"skip to 1708300900",
          R"(server patchSave {"name": "event30", "value": {"score": 1000, "costscore": 0, "got": {}, "gotrank": 0, )"
          R"("receive": {}}})",
          passing("UserActivity.getUserActivity"), "tap btn_return", "wait 1", "tap btn_events", "tap btn_xunbao",
          "wait 2", "tap toggle_jifen", "wait 1", "tap btn_get", "wait 2"}},
    };
    // A ware that was bought is sold out until the shop's goods change: a way for each of the first five buys another.
    [[maybe_unused]] static const bool purchases = [] {
        constexpr std::string_view kMoney = R"(grant [{"id": 4, "count": 30000}, {"id": 5, "count": 300}])";
        // The ways hold views of their lines, which live as long as they do.
        static std::deque<std::string> lines;
        const std::pair<std::string_view, std::string_view> shops[] = {{"UserMysteryShop.buyOneItem", "toggle_shop"},
                                                                       {"UserLuckyShop.buyOneItem", "toggle_lucky"},
                                                                       {"UserEquipShop.buyOneItem", "toggle_equip"}};
        // The lucky shop stays open for some hours after it opens: it is kept open, and the screen opened again to
        // show its tab.
        const std::vector<std::string_view> luckyShopOpen{
            R"(server patchSave {"name": "luckyShop", "value": {"closeTime": 2000000000}})",
            passing("UserMysteryShop.getUserMysteryShopNew"),
            passing("UserLuckyShop.getUserLuckyShop"),
            "tap btn_return",
            "wait 1",
            "tap btn_zhaHuoDian",
            "wait 2"};
        for (const auto& [action, toggle] : shops) {
            for (int ware = 1; ware <= 5; ++ware) {
                const std::string_view tab = lines.emplace_back(fmt::format("tap {}", toggle));
                const std::string_view price = lines.emplace_back(fmt::format("tap render{}/label_price", ware));
                WayIn way{{action}, {"btn_fold", "btn_zhaHuoDian"}, {kMoney}};
                if (action == "UserLuckyShop.buyOneItem")
                    way.then.insert(way.then.end(), luckyShopOpen.begin(), luckyShopOpen.end());
                way.then.insert(way.then.end(), {tab, price, "tap btn_ok"});
                ways.push_back(std::move(way));
            }
        }
        return true;
    }();
    return ways;
}

/// The player whose holdings count: the one who posted last, as the server knows him, for a spoilt profile may tell
/// the client another uid, and the account forms may have signed in another player.
int playerUid(Driver& driver) {
    try {
        return json::parse(driver.server().saved("user", "/uid")).get<int>();
    } catch (const std::exception&) {
        // Nobody has logged in yet, or a new player has no character yet.
        return 0;
    }
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

bool isInTheTown(const sceneQuery::Touch& touch) {
    return touch.object->path().find("/MainPage") != std::string::npos;
}

/// Whether the town is the frontmost screen, with a lesson's finger or a banner over it at most.
bool isTownInFront() {
    const SceneObject* root = SceneObject::findActive(GameConfig::AnchorMain);
    if (!root) return false;
    const auto& screens = root->childList();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (!(*screen)->isActive() || (*screen)->isDoomed()) continue;
        const std::string name = text::replaceAll((*screen)->name(), "(Clone)", "");
        if (name == "TutorialGuide" || name == "Panel_guangbo" || name.ends_with("(leaving)")) continue;
        return name == "MainPage";
    }
    return false;
}

/// The account that the client has logged in by, and the player whose profile it shows: until a new account's profile
/// has come, the client shows the player before it.
std::string shownAccount() {
    const auto& profile = UserModel::instance().userInfo();
    return fmt::format("{} {}", LoginModel::instance().loginData.token, profile ? profile->uid : 0);
}

/// Whether the game loads after a login: the tables behind the game's own picture, and then the player's records,
/// which the client takes as they come. The records load behind a veil of their own, and what they bring is the
/// server's word, not a loss, even an emptied list of stacks.
bool isLoadingTheGame() {
    return UserModel::instance().isStartingUp ||
           std::ranges::any_of(sceneQuery::matches("Loading"), [](const SceneObject* object) {
               const auto* veil = object->get<LoadingVL>();
               return veil && veil->gameLoading;
           });
}

bool isVeil(const sceneQuery::Touch& touch) {
    return touch.object->getInParents<LoadingVL>() != nullptr;
}

/// The shade of a new hero's card, which takes a touch and does nothing with it.
bool isNewHerosCard(const sceneQuery::Touch& touch) {
    return touch.object->getInParents<GetHeroEffect>() != nullptr;
}

/// The OK of an award box, a new hero's among them, which leads on to the next box or back to the screen beneath.
bool isAwardBoxesOk(const sceneQuery::Touch& touch) {
    return touch.object->name() == "btn_ok" && touch.object->getInParents<GetSomethingView>() != nullptr;
}

bool isBoxButton(const SceneObject& object) {
    const std::string name = text::toLower(text::replaceAll(object.name(), "(Clone)", ""));
    return name.starts_with("btn") &&
           std::ranges::any_of(kBoxWords, [&](std::string_view word) { return name.find(word) != name.npos; });
}

std::string stack(int itemType, int count) {
    return fmt::format("{} of item {}", count, itemType);
}

/// Starts the game again at the login, as the box that logs in again does. The game's own reload ends what the screens
/// leave waiting, such as a new player's start-up that waits for a refusal's box to be read before it tells the
/// opening's tale: with the login's scene loaded alone, the tale went on over the login and covered its way in.
void startAgain(Driver& driver) {
    PreLoaderController::instance().reloadGame();
    driver.step();
}

/// Whether the fight under way waits for the player to choose what his fighter does.
bool isWaitingForThePlayer() {
    const FightController& fights = FightController::instance();
    if (!fights.fsvl || !fights.fsvl->hasBattle()) return false;
    const RoleStateMachine* awaited = fights.fsvl->model().waitingfor();
    return awaited && awaited->awaitsPlayer();
}

/// Where the foes are that a player may pick to strike.
std::vector<Vec2> foesToStrike(const std::vector<sceneQuery::Touch>& touchable) {
    std::vector<Vec2> foes;
    for (const sceneQuery::Touch& touch : touchable)
        if (touch.object->name().starts_with("role_right")) foes.push_back(touch.point);
    return foes;
}

/// The frontmost screens' names, for a find.
std::string screensShown() {
    std::set<std::string> names;
    for (const sceneQuery::Touch& touch : sceneQuery::touchable()) {
        const std::string path = text::replaceAll(touch.object->path(), "(Clone)", "");
        const auto main = path.find("anchor_main/");
        const std::string below = main == path.npos ? path : path.substr(main + 12);
        names.insert(below.substr(0, below.find('/')));
    }
    return names.empty() ? "nothing" : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

ShapeSweep::ShapeSweep(Driver& driver, std::uint32_t seed) : driver_(driver), player_(driver, seed), dice_(seed) {
    // Spoilt replies are passed over and logged; the summary tells them, and the finds are what the sweep looks for.
    player_.stopsAtFault = false;
    player_.betweenActions = [this] { return afterAction(); };
    driver_.server().sweepShapes(seed);
}

void ShapeSweep::play(int actions, int logins) {
    logInArmed(logins);
    for (const int end = player_.played() + actions; player_.played() < end;) {
        try {
            player_.play(end - player_.played());
        } catch (const DriveError& error) {
            // A dead end that random play met on its own; the reply that led there is among the latest faults.
            const std::string what = error.what();
            finds_.push_back("random play: " + firstLine(what));
            if (++logins_ > kMostLogins) throw;
            if (!logInAgain()) throw;
            driver_.server().armSweep();
        }
    }
    noteNews(driver_.server().takeSweepNews());
}

void ShapeSweep::noteNews(const LocalServer::SweepNews& news) {
    for (const auto& [action, count] : news.left)
        left_[action] = count;
    for (const auto& [action, faults] : news.noPlaceFor)
        noPlaceFor_[action] = faults;
    // A reply with no place for the faults left counts towards giving them up, as a fault counts: an action that the
    // server refuses after each success (a commission's award, a name) has the save put back for it again.
    for (const std::string& action : news.shapeless)
        putBacks_.erase(action);
    for (const std::string& action : news.floods)
        finds_.push_back(fmt::format("{} was asked for more than ten times within a second", action));
}

bool ShapeSweep::afterAction() {
    // At the login the next town is to come: the account forms' way may lead to a new player's opening.
    hasSeenTheTown_ = !Login::instance && (hasSeenTheTown_ || isTownInFront());
    // The save that the ways start from: the player's, once the opening is over.
    if (!hasKeptTheSave_ && hasSeenTheTown_) {
        driver_.server().keepSave();
        hasKeptTheSave_ = true;
    }
    LocalServer::SweepNews news = driver_.server().takeSweepNews();
    noteNews(news);
    // A way that a dead end broke off leaves what it met to be looked after now.
    isOnTheWay_ = false;
    news.trials.insert(news.trials.begin(), trialsOnTheWay_.begin(), trialsOnTheWay_.end());
    trialsOnTheWay_.clear();
    bool isOnTheWay = false;
    // A reply of the way's own action that had no place for its faults counts towards giving them up: the way is taken
    // again, as after a trial, until they are tried or given up.
    if (news.trials.empty() && waysTaken_ > 0 && player_.played() - wayTakenAt_ < kUntriedFor &&
        std::ranges::any_of(news.shapeless, [this](const std::string& action) {
            return hasFaultsLeft(action) && leadsTo(waysIn()[lastWay_], action);
        }))
        wayAgain_ = lastWay_;
    if (news.trials.empty()) {
        // A way that has just led to one of its actions is taken again at once, while they have faults left; so is
        // the way to one that was refused, once the save is put back.
        if (!putSaveBackFor(news.refused) && ++sinceTrial_ < (wayAgain_ ? 1 : kUntriedFor)) {
            noteHoldings();
            return false;
        }
        const bool hasTakenAWay = goWhereFaultsAreLeft();
        sinceTrial_ = 0;
        // The way there may have met a fault already.
        news.trials = takeTrialsOfTheWay();
        if (news.trials.empty()) {
            if (hasTakenAWay) settleTheWay();
            noteHoldings();
            return true;
        }
        isOnTheWay = true;
    }
    sinceTrial_ = 0;
    for (const LocalServer::SweepNews::Trial& trial : news.trials) {
        if (player_.played() - wayTakenAt_ < kUntriedFor && leadsTo(waysIn()[lastWay_], trial.action)) {
            wayAgain_ = lastWay_;
            wayAgainForOthers_ = 0;
            wayPutBacks_[lastWay_] = 0;
        } else if (isOnTheWay && wayAgainForOthers_ < kWayAgainForOthers) {
            // An action that the way passes through, such as the screen's own list, took the fault: the way is taken
            // again, for its own actions come after it.
            wayAgain_ = lastWay_;
            ++wayAgainForOthers_;
        }
        // What the way's controls gave or took on its way is not yet shown, nor as it was before.
        judge(trial, !(isOnTheWay && hasWayChangedTheSave_));
        // A screen that a long list stalls may hold the sweep for good: what it has tried so far is told now and then.
        if (faultsTried() % kToldEvery == 0) fmt::print(stderr, "{}", summary());
    }
    noteNews(driver_.server().takeSweepNews());
    noteHoldings();
    driver_.server().armSweep();
    return true;
}

bool ShapeSweep::tryOnTheWay(const std::vector<std::function<void()>>& steps) {
    driver_.server().armSweep();
    isOnTheWay_ = true;
    noteHoldingsOnTheWay();
    for (const std::function<void()>& step : steps) {
        step();
        noteHoldingsOnTheWay();
    }
    const std::vector<LocalServer::SweepNews::Trial> trials = takeTrialsOfTheWay();
    for (const LocalServer::SweepNews::Trial& trial : trials)
        judge(trial, true);
    return !trials.empty();
}

void ShapeSweep::judge(const LocalServer::SweepNews::Trial& trial, bool comparesHoldings) {
    tried_[trial.action].push_back(trial.fault);
    putBacks_.erase(trial.action);
    Login::instance ? checkAtTheLogin(trial) : check(trial, comparesHoldings);
}

void ShapeSweep::noteHoldingsOnTheWay() {
    if (!isOnTheWay_ || !trialsOnTheWay_.empty()) return;
    trialsOnTheWay_ = takeNewsOnTheWay().trials;
    if (trialsOnTheWay_.empty()) noteHoldings();
}

LocalServer::SweepNews ShapeSweep::takeNewsOnTheWay() {
    LocalServer::SweepNews news = driver_.server().takeSweepNews();
    noteNews(news);
    refusedOnTheWay_.insert(refusedOnTheWay_.end(), news.refused.begin(), news.refused.end());
    answeredOnTheWay_.insert(answeredOnTheWay_.end(), news.refused.begin(), news.refused.end());
    answeredOnTheWay_.insert(answeredOnTheWay_.end(), news.shapeless.begin(), news.shapeless.end());
    shapelessOnTheWay_.insert(shapelessOnTheWay_.end(), news.shapeless.begin(), news.shapeless.end());
    for (const auto& [action, faults] : news.noPlaceFor)
        answeredOnTheWay_.push_back(action);
    return news;
}

std::vector<LocalServer::SweepNews::Trial> ShapeSweep::takeTrialsOfTheWay() {
    isOnTheWay_ = false;
    std::vector<LocalServer::SweepNews::Trial> trials = std::exchange(trialsOnTheWay_, {});
    const LocalServer::SweepNews news = takeNewsOnTheWay();
    trials.insert(trials.end(), news.trials.begin(), news.trials.end());
    return trials;
}

void ShapeSweep::settleTheWay() {
    const WayIn& way = waysIn()[lastWay_];
    const auto isOwn = [&](const std::string& action) { return leadsTo(way, action); };
    // Refused on the way, as an award already taken or a reset of the day spent: the save is put back for it, and the
    // way taken again, as for a refusal that random play met.
    if (putSaveBackFor(refusedOnTheWay_)) return;
    // Answered with no place for the faults left: taken again until they are tried or given up.
    if (std::ranges::any_of(shapelessOnTheWay_,
                            [&](const std::string& action) { return isOwn(action) && hasFaultsLeft(action); })) {
        wayAgain_ = lastWay_;
        wayPutBacks_[lastWay_] = 0;
        return;
    }
    // Lines that all ran and sent none of the way's actions: what they lead to was done once, or its button is gone
    // with what it wants, and the save as it was kept has it again.
    if (!way.then.empty() && std::ranges::none_of(answeredOnTheWay_, isOwn)) hasWayStopped_ = true;
    putSaveBackForTheWay();
}

bool ShapeSweep::hasFaultsLeft(const std::string& action) const {
    if (noPlaceFor_.contains(action)) return false;
    const auto left = left_.find(action);
    return left == left_.end() || left->second > 0;
}

bool ShapeSweep::logInAgain(std::string* failure) {
    try {
        // From the login's own screen too, which a fault may have left with a box over it.
        startAgain(driver_);
        driver_.logIn();
        hasSeenTheTown_ = isTownInFront();
        return true;
    } catch (const DriveError& error) {
        if (!failure) return false;
        *failure = firstLine(error.what());
        // The box in the way tells what stopped the login.
        if (driver_.sees("label_message")) *failure += fmt::format(" (\"{}\")", driver_.text("label_message"));
        return false;
    }
}

void ShapeSweep::logInArmed(int logins) {
    for (int login = 0; login < logins; ++login) {
        driver_.server().armSweep();
        ++armedLogins_;
        std::string failure;
        const bool isIn = logInAgain(&failure);
        LocalServer::SweepNews news = driver_.server().takeSweepNews();
        noteNews(news);
        if (news.trials.empty()) {
            if (isIn) return;
            finds_.push_back("a login with no fault of the sweep's failed: " + failure);
            continue;
        }
        for (const LocalServer::SweepNews::Trial& trial : news.trials) {
            tried_[trial.action].push_back(trial.fault);
            isIn ? check(trial, false) : checkAtTheLogin(trial);
        }
    }
    // The latest trial disarmed the sweep, so that this login is a clean one.
    if (Login::instance && !logInAgain()) throw DriveError("the sweep could not log in");
    driver_.server().armSweep();
}

void ShapeSweep::checkAtTheLogin(const LocalServer::SweepNews::Trial& trial, bool settles) {
    if (settles)
        if (const auto stuck = settle()) find(trial, *stuck + " at the login");
    if (std::ranges::none_of(sceneQuery::touchable(), std::not_fn(isVeil)))
        find(trial, "nothing could be tapped at the login");
    // As a player would, it starts the game again.
    ++logins_;
    if (!logInAgain()) find(trial, "the login failed again without a fault");
}

bool ShapeSweep::goWhereFaultsAreLeft() {
    const std::vector<std::string> served = driver_.server().actions();
    const std::vector<WayIn>& ways = waysIn();
    const bool startsNew = driver_.progress() == Driver::Progress::Newcomer;
    const auto leadsToSome = [&](const WayIn& way) {
        // A look at some actions alone takes the ways that name them, not those to the whole of their screen.
        const bool isNamed = waysOnlyTo.empty() || std::ranges::any_of(way.actions, [&](std::string_view start) {
                                 return start.starts_with(waysOnlyTo);
                             });
        return (startsNew || !way.isForNewcomers) && isNamed &&
               std::ranges::any_of(served, [&](const std::string& action) {
                   return action.starts_with(waysOnlyTo) && hasFaultsLeft(action) && leadsTo(way, action);
               });
    };
    // A way to be taken again goes first, and the round of the ways then goes on from where it stood: before, each
    // refusal that random play met moved the round to the way of its action, and the ways after the login's were
    // seldom reached.
    std::optional<std::size_t> chosen = std::exchange(wayAgain_, std::nullopt);
    if (chosen && !leadsToSome(ways[*chosen])) chosen.reset();
    for (std::size_t tried = 0; !chosen && tried < ways.size(); ++tried) {
        const std::size_t next = std::exchange(nextWay_, (nextWay_ + 1) % ways.size());
        if (leadsToSome(ways[next])) chosen = next;
    }
    if (!chosen) return false;
    // From here on the holdings are noted after each step: what the player spends on the way is his own doing.
    isOnTheWay_ = true;
    refusedOnTheWay_.clear();
    shapelessOnTheWay_.clear();
    answeredOnTheWay_.clear();
    noteHoldingsOnTheWay();
    lastWay_ = *chosen;
    const WayIn& way = ways[lastWay_];
    wayTakenAt_ = player_.played();
    fmt::print(stderr, "sweep: the way to {} at action {}\n", way.actions.front(), wayTakenAt_);
    ++waysTaken_;
    if (way.buttons.empty()) {
        // The account forms are on the login's screen, where the play goes on. Their login may lead straight into a
        // new account's opening, before the sweep has looked at the login again.
        hasSeenTheTown_ = false;
        startAgain(driver_);
        noteHoldingsOnTheWay();
        hasWayStopped_ = !leadOn(way.then);
        return true;
    }
    // The way back ends at the login where a box led there or random play had gone: the way begins in the town, after
    // a login. Before, its buttons were looked for on the login's screen, and its lines stopped at their first tap.
    if (!goBackToTheTown().empty() || Login::instance) {
        ++logins_;
        // The login loads the holdings afresh, and its loading may take an emptied list as the server's last word: a
        // fault met in it is judged as at the login, where the holdings are not compared.
        if (trialsOnTheWay_.empty()) accountBefore_.reset();
        if (!logInAgain()) throw DriveError("the sweep could not log in");
        // What the login opens over the town, a notice or an award, is closed as on any way back.
        goBackToTheTown();
        noteHoldingsOnTheWay();
    }
    // The ways name much of what they tap by its English text (a hero, a tab, a box's word), and random play may have
    // chosen another language on the settings screen: the client speaks English again, as the player may choose.
    // Before, every way that named a text stopped at it from then on.
    Lan::instance().setLan(Lan::kEnglish);
    // From the furthest button that can be tapped: a tray or a folded rail opens first.
    std::size_t first = 0;
    for (std::size_t button = 0; button < way.buttons.size(); ++button)
        if (driver_.canTap(way.buttons[button])) first = button;
    for (std::size_t button = first; button < way.buttons.size(); ++button) {
        if (!driver_.canTap(way.buttons[button])) break;
        driver_.tap(way.buttons[button]);
        driver_.wait(kSettling);
        noteHoldingsOnTheWay();
    }
    hasWayStopped_ = !leadOn(way.then);
    return true;
}

bool ShapeSweep::leadsTo(const WayIn& way, const std::string& action) {
    return std::ranges::any_of(way.actions, [&](std::string_view start) { return action.starts_with(start); });
}

std::optional<std::size_t> ShapeSweep::wayTo(const std::string& action) {
    std::optional<std::size_t> nearest;
    std::size_t longest = 0;
    const std::vector<WayIn>& ways = waysIn();
    for (std::size_t way = 0; way < ways.size(); ++way)
        for (const std::string_view start : ways[way].actions)
            if (action.starts_with(start) && start.size() > longest) {
                longest = start.size();
                nearest = way;
            }
    return nearest;
}

void ShapeSweep::putSaveBackForTheWay() {
    int& putBacks = wayPutBacks_[lastWay_];
    if (!hasKeptTheSave_ || !hasWayStopped_ || putBacks >= kPutBacksInARow) return;
    ++putBacks;
    ++savesPutBack_;
    putSaveBackAndLogIn();
    wayAgain_ = lastWay_;
}

bool ShapeSweep::putSaveBackFor(const std::vector<std::string>& refused) {
    if (!hasKeptTheSave_) return false;
    const auto action = std::ranges::find_if(refused, [this](const std::string& action) {
        return hasFaultsLeft(action) && putBacks_[action] < kPutBacksInARow && wayTo(action);
    });
    if (action == refused.end()) return false;
    ++putBacks_[*action];
    ++savesPutBack_;
    // The client still shows what the player held before: it learns of the save as put back at the next login.
    putSaveBackAndLogIn();
    noteHoldings();
    wayAgain_ = wayTo(*action);
    return true;
}

void ShapeSweep::putSaveBackAndLogIn() {
    // The kept save holds only the sessions begun before it was kept: a request still under way, such as the loading
    // that a login on the account forms set off, would be told that its session has ended, and that box would cover
    // the login. The client is let finish first.
    try {
        driver_.untilIdle(kLongestBusy);
    } catch (const DriveError&) {
        // A screen that never settles is left as it is: the login below tells whether it matters.
    }
    driver_.server().putSaveBack();
    // The client forgets the player, as a game started again does: a reload of the same player keeps what the stores
    // hold, and the save put back holds less, such as fewer heroes, whose roster the client would refuse (heroes are
    // never taken away).
    PlayerScope::enter({}, 0);
    std::string failure;
    if (logInAgain(&failure)) return;
    // The sweep is armed: a fault that spoilt this login is a trial like any other at the login, and disarmed it.
    LocalServer::SweepNews news = driver_.server().takeSweepNews();
    noteNews(news);
    if (news.trials.empty() && driver_.canTap("MessageBox1/btn_ok")) {
        // The save put back knows no session begun since it was kept: a request that the client made of itself
        // meanwhile (a purchase's check that tries again a moment later) was told that the session has ended, and the
        // box that says so stands over the login. A player takes its way, which starts the game again, and logs in.
        driver_.tap("MessageBox1/btn_ok");
        if (logInAgain(&failure)) return;
        news = driver_.server().takeSweepNews();
        noteNews(news);
    }
    if (news.trials.empty()) throw DriveError("the sweep could not log in after putting the save back: " + failure);
    for (const LocalServer::SweepNews::Trial& trial : news.trials) {
        tried_[trial.action].push_back(trial.fault);
        putBacks_.erase(trial.action);
        checkAtTheLogin(trial);
    }
    driver_.server().armSweep();
}

bool ShapeSweep::leadOn(const std::vector<std::string_view>& lines) {
    hasWayChangedTheSave_ = false;
    for (const std::string_view line : lines) {
        try {
            // The local server's controls that set up what the actions need, but its tables', give or change holdings
            // that the client learns of only when it asks.
            hasWayChangedTheSave_ |=
                line.starts_with("grant ") || (line.starts_with("server ") && !line.starts_with("server patchTable"));
            runCommand(driver_, line);
            noteHoldingsOnTheWay();
        } catch (const std::exception& error) {
            // The screen is not as the way expects (a spoilt reply, a lock not yet open): random play goes on from
            // where it stands. Told, for a way that always stops early leads nowhere.
            fmt::print(stderr, "sweep: the way to {} stopped at \"{}\": {}\n", waysIn()[lastWay_].actions.front(), line,
                       firstLine(error.what()));
            return false;
        }
    }
    return true;
}

void ShapeSweep::check(const LocalServer::SweepNews::Trial& trial, bool comparesHoldings) {
    if (const auto stuck = settle()) find(trial, *stuck);
    // A reply that the loading refused sends the player back to the login.
    if (Login::instance) return checkAtTheLogin(trial, false);
    if (comparesHoldings) compareHoldings(trial);
    // A new player's opening, its story and first fights, has no town to go back to: it must only go on.
    if (!hasSeenTheTown_) {
        if (std::ranges::none_of(sceneQuery::touchable(), std::not_fn(isVeil))) {
            find(trial, "nothing could be tapped in the opening");
            ++logins_;
            if (!logInAgain()) throw DriveError("the sweep could not log in again after the opening");
        }
        return;
    }

    const int objects = sceneQuery::objectsOnTheScreens();
    const std::string stuck =
        objects > sceneQuery::kMostObjects ? fmt::format("the screens hold {} objects", objects) : goBackToTheTown();
    // A box that tells of a failed loading may lead back to the login.
    if (stuck.empty() && Login::instance) return checkAtTheLogin(trial, false);
    if (!stuck.empty()) {
        find(trial, stuck);
        // As a player would, it starts the game again.
        ++logins_;
        if (!logInAgain()) throw DriveError("the sweep could not log in again after " + stuck);
    }
}

void ShapeSweep::noteHoldings() {
    before_ = shownHoldings();
    // At the login the client still shows what the latest player held, whoever logs in next; and while the game loads
    // after a login, what it loads is taken afresh, as the server's last word (an emptied list of stacks), as at the
    // login.
    accountBefore_ = Login::instance || isLoadingTheGame() ? std::nullopt : std::optional(shownAccount());
}

void ShapeSweep::compareHoldings(const LocalServer::SweepNews::Trial& trial) {
    // Another account's holdings are its own: the account forms' way may have signed in one.
    if (accountBefore_ != shownAccount()) return;
    const int uid = playerUid(driver_);
    const Holdings shown = shownHoldings(), kept = keptHoldings(driver_, uid);
    // Another request of the same step may have changed the holdings rightly before the spoilt one was answered, as
    // an order check that credits a purchase: the client may show what the server held just before it.
    const Holdings keptBefore = uid != 0 && trial.heldBy == uid ? keptHoldings([&](std::string_view name) {
        const auto found = trial.heldBefore.find(std::string(name));
        return found == trial.heldBefore.end() ? std::string("null") : found->second;
    })
                                                                : Holdings();
    std::set<std::string> names;
    for (const Holdings* holdings : std::initializer_list<const Holdings*>{&before_, &shown, &kept, &keptBefore})
        for (const auto& entry : *holdings)
            names.insert(entry.first);
    std::vector<std::string> disagreements;
    const auto of = [](const Holdings& holdings, const std::string& name) {
        const auto found = holdings.find(name);
        return found == holdings.end() ? std::string("none") : found->second;
    };
    for (const std::string& name : names) {
        const std::string now = of(shown, name), was = of(before_, name), is = of(kept, name);
        if (now != was && now != is && (keptBefore.empty() || now != of(keptBefore, name)))
            disagreements.push_back(fmt::format(
                "{}: shown {}, where it was {} and the server keeps {}{}", name, now, was, is,
                keptBefore.empty() ? "" : fmt::format(" (before the spoilt request {})", of(keptBefore, name))));
    }
    if (!disagreements.empty()) {
        const std::size_t told = std::min(disagreements.size(), kToldDisagreements);
        find(trial, fmt::format("the holdings changed ({} of {}): {}", told, disagreements.size(),
                                fmt::join(disagreements.begin(), disagreements.begin() + std::ptrdiff_t(told), "; ")));
    }
}

std::optional<std::string> ShapeSweep::settle() {
    driver_.wait(kSettling);
    try {
        driver_.untilIdle(kLongestBusy);
        return std::nullopt;
    } catch (const DriveError&) {
        return fmt::format("the requests or the veil went on for {:.0f} s", kLongestBusy);
    }
}

std::string ShapeSweep::goBackToTheTown() {
    double foughtFor = 0, cardsFor = 0;
    int lessonSteps = 0, awardBoxes = 0;
    for (int step = 0; step < kStepsHome; ++step) {
        noteHoldingsOnTheWay();
        // A list made 100,000 long may fill the screens on the way, once a fight has ended or a box has opened.
        if (const int objects = sceneQuery::objectsOnTheScreens(); objects > sceneQuery::kMostObjects)
            return fmt::format("on the way back to the town, the screens hold {} objects", objects);
        const std::vector<sceneQuery::Touch> touchable = sceneQuery::touchable();
        if (std::ranges::any_of(touchable, isInTheTown) || isTownInFront() || Login::instance) return {};
        // A lesson leads where its finger points, and nothing else takes a touch: the player follows it.
        const auto finger = std::ranges::find_if(
            touchable, [](const sceneQuery::Touch& touch) { return sceneQuery::isLessonsFinger(*touch.object); });
        if (finger != touchable.end() && lessonSteps < kLessonSteps) {
            ++lessonSteps;
            --step;
            if (const auto to = sceneQuery::fingersDragTo(*finger->object)) {
                driver_.drag(finger->point, *to);
            } else {
                driver_.tap(finger->point);
            }
            if (const auto stuck = settle()) return "in a lesson, " + *stuck;
            continue;
        }
        if (FightController::instance().isFighting() && foughtFor < kLongestFight) {
            // A fight on the player's own choices waits for them for ever: one who sits it out lets it fight itself.
            if (!fightPreference::kAutoUseSkill.isOn() && driver_.canTap("btn_autoFight")) driver_.tap("btn_autoFight");
            // Before the campaign's stage that opens it, a fight cannot fight itself nor be given up, and waits for the
            // player to pick whom to strike: he taps one of the foes, or, where something covers them (the tip of a
            // buff that a tap opened), that.
            if (isWaitingForThePlayer()) {
                std::vector<Vec2> places = foesToStrike(touchable);
                if (places.empty())
                    for (const sceneQuery::Touch& touch : touchable)
                        if (!isVeil(touch)) places.push_back(touch.point);
                if (!places.empty()) {
                    driver_.tap(places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(dice_)]);
                    driver_.wait(kSettling);
                    foughtFor += kSettling;
                    --step;
                    continue;
                }
            }
            driver_.wait(kFightWait);
            foughtFor += kFightWait;
            --step;
            continue;
        }
        // A new hero's card closes by itself, and its box, like each award box after another, goes on by its OK: the
        // player watches the card and taps OK, one tap a hero.
        if (std::ranges::any_of(touchable, isNewHerosCard) && cardsFor < kLongestCards) {
            driver_.wait(kCardWait);
            cardsFor += kCardWait;
            --step;
            continue;
        }
        if (const auto ok = std::ranges::find_if(touchable, isAwardBoxesOk);
            ok != touchable.end() && awardBoxes < kAwardBoxes) {
            ++awardBoxes;
            --step;
            driver_.tap(ok->point);
            if (const auto stuck = settle()) return "past an award box, " + *stuck;
            continue;
        }
        std::vector<const sceneQuery::Touch*> wayBack, box, buttons, screenWide, any, giveUp, pause;
        for (const sceneQuery::Touch& touch : touchable) {
            if (isVeil(touch)) continue;
            any.push_back(&touch);
            if (sceneQuery::coversTheScreen(*touch.object)) screenWide.push_back(&touch);
            if (text::toLower(touch.object->name()).starts_with("btn")) buttons.push_back(&touch);
            if (sceneQuery::isWayBack(*touch.object)) wayBack.push_back(&touch);
            if (isBoxButton(*touch.object)) box.push_back(&touch);
            if (touch.object->name() == "btn_giveUp") giveUp.push_back(&touch);
            if (touch.object->name() == "btn_pause") pause.push_back(&touch);
        }
        // A fight that has gone on longer than any fight takes is given up from its pause, as a player gets out of it.
        if (FightController::instance().isFighting() && (!giveUp.empty() || !pause.empty())) {
            driver_.tap((giveUp.empty() ? pause : giveUp).front()->point);
            driver_.wait(kSettling);
            continue;
        }
        if (any.empty()) {
            driver_.wait(kLongestBusy);
            if (std::ranges::none_of(sceneQuery::touchable(), std::not_fn(isVeil)))
                return fmt::format("nothing could be tapped for {:.0f} s", kLongestBusy);
            continue;
        }
        // The way back first, then a box's buttons, the back key now and then, then any button (a won stage's chest
        // may hold many awards, each of which shows its tip), then, every other step, a touch over the whole screen (a
        // forge's result that a tap beside its wares closes, where each ware's icon opens a tip whose buttons lead
        // further away), and last whatever is there.
        const auto& choices = !wayBack.empty()                       ? wayBack
                              : !box.empty() && step % 3 != 2        ? box
                              : !buttons.empty() && step % 3 != 2    ? buttons
                              : !screenWide.empty() && step % 2 == 0 ? screenWide
                                                                     : any;
        if (step % 4 == 3) {
            driver_.key(Key::Escape);
        } else {
            driver_.tap(choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(dice_)]->point);
        }
        if (const auto stuck = settle()) return "on the way back to the town, " + *stuck;
    }
    // The last step may have been the one that led there.
    if (std::ranges::any_of(sceneQuery::touchable(), isInTheTown) || isTownInFront() || Login::instance) return {};
    return fmt::format("no way led back to the town in {} steps from {}", kStepsHome, screensShown());
}

void ShapeSweep::find(const LocalServer::SweepNews::Trial& trial, const std::string& what) {
    finds_.push_back(fmt::format("{} with {} at {}: {}", trial.action, trial.fault, trial.place, what));
}

ShapeSweep::Holdings ShapeSweep::shownHoldings() {
    Holdings holdings;
    UserModel& user = UserModel::instance();
    if (const auto& profile = user.userInfo()) {
        const std::pair<const char*, int> currencies[] = {{"coin", profile->coin},
                                                          {"rmb", profile->rmb},
                                                          {"energy", profile->energy},
                                                          {"juanxianZhi", profile->juanxianZhi}};
        for (const auto& [name, value] : currencies)
            holdings[name] = std::to_string(value);
    }
    for (const auto& item : user.userItems)
        if (item && item->num != 0) holdings[fmt::format("stack {}", item->id)] = stack(item->itemType, item->num);
    for (const auto& role : user.userRoles)
        if (role) holdings[fmt::format("character {}", role->id)] = fmt::format("level {}", role->level);
    for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
        if (hero) holdings[fmt::format("hero {}", type)] = fmt::format("level {}", hero->lv);
    for (const auto& piece : user.userEquips)
        if (piece) holdings[fmt::format("piece {}", piece->id)] = fmt::format("kind {}", piece->equipType);
    for (const auto& rune : RuneModel::instance().myRune)
        if (rune) holdings[fmt::format("rune {}", rune->i)] = fmt::format("kind {} level {}", rune->t, rune->l);
    return holdings;
}

ShapeSweep::Holdings ShapeSweep::keptHoldings(Driver& driver, int uid) {
    if (uid == 0) return {};
    return keptHoldings([&](std::string_view name) { return driver.server().savedOf(uid, name); });
}

ShapeSweep::Holdings ShapeSweep::keptHoldings(const std::function<std::string(std::string_view)>& savedOf) {
    Holdings holdings;
    const auto saved = [&](std::string_view name) {
        const json document = json::parse(savedOf(name));
        return document.is_null() ? json::array() : document;
    };
    const json profile = json::parse(savedOf("user"));
    if (profile.is_object())
        for (const char* name : kCurrencies)
            holdings[name] = std::to_string(profile.value(name, 0));
    for (const json& item : saved("items"))
        if (item.value("num", 0) != 0)
            holdings[fmt::format("stack {}", item.at("id").get<int>())] = stack(item.at("itemType"), item.at("num"));
    for (const json& role : saved("roles"))
        holdings[fmt::format("character {}", role.at("id").get<int>())] =
            fmt::format("level {}", role.at("level").get<int>());
    for (const json& hero : saved("heroes"))
        holdings[fmt::format("hero {}", hero.at("heroType").get<int>())] =
            fmt::format("level {}", hero.at("lv").get<int>());
    for (const json& piece : saved("equips"))
        holdings[fmt::format("piece {}", piece.at("id").get<int>())] =
            fmt::format("kind {}", piece.at("equipType").get<int>());
    for (const json& rune : saved("runes"))
        holdings[fmt::format("rune {}", rune.at("i").get<int>())] =
            fmt::format("kind {} level {}", rune.at("t").get<int>(), rune.at("l").get<int>());
    return holdings;
}

int ShapeSweep::faultsTried() const {
    int tried = 0;
    for (const auto& entry : tried_)
        tried += int(entry.second.size());
    return tried;
}

std::string ShapeSweep::summary() const {
    std::string lines = player_.summary();
    const std::vector<std::string> served = driver_.server().actions();
    std::vector<std::string> unreached;
    for (const std::string& action : served)
        if (!tried_.contains(action) && !noPlaceFor_.contains(action)) unreached.push_back(action);
    const auto whole = std::ranges::count_if(
        served, [this](const std::string& action) { return tried_.contains(action) && !hasFaultsLeft(action); });
    lines += fmt::format(
        "shape faults tried: {} on {} of the {} actions served, {} of them with all their faults; {} "
        "logins armed, {} after a dead end; {} ways taken to untried actions; the save put back {} times\n",
        faultsTried(), tried_.size(), served.size(), whole, armedLogins_, logins_, waysTaken_, savesPutBack_);
    for (const auto& [action, tried] : tried_)
        lines += fmt::format("  {} ({}): {}\n", action, tried.size(), fmt::join(tried, " "));
    for (const auto& [action, faultsLeft] : noPlaceFor_)
        lines += fmt::format("  {} had no place for: {}\n", action, fmt::join(faultsLeft, " "));
    lines += fmt::format("not reached ({}): {}\n", unreached.size(), fmt::join(unreached, " "));
    lines += fmt::format("{} finds\n", finds_.size());
    for (const std::string& found : finds_)
        lines += "  " + found + '\n';
    return lines;
}

}  // namespace velmora
