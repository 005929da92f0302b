/*
 * Maps the event type of a task to the module that must be unlocked and the function that opens
 * the matching screen. TaskController asks taskDoorFor for the entry, tests its gate, closes the
 * task screen and then calls the opener with the task's row. The openers share one signature so
 * that they fit the table, though only openTrials reads the row.
 */
#include "activities/tasks/TaskLinks.h"

#include "campaign/DungeonMainController.h"
#include "campaign/expedition/ExpeditionController.h"
#include "campaign/tower/SkyTowerController.h"
#include "foundation/config/ConfigManager.h"
#include "guild/TeamGroupController.h"
#include "heroes/AvatarPanelController.h"
#include "heroes/RoleMercenaryController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/ModuleOpenController.h"
#include "platform/base/Numbers.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/mine/MineController.h"
#include "shop/LotteryController.h"

namespace velmora {
namespace {

/// The trial that the meadow task of the first lessons points at.
constexpr int kMeadowChapter = 9;
constexpr int kGuildMembersPage = 2;

void openArena(const config_task&) {
    BattleAreaControl::instance().ShowBattle();
}

void openSummons(const config_task&) {
    LotteryController::instance().ShowLotteryNew();
}

void openTrials(const config_task& cfg) {
    // Type 57 goes to the fixed chapter 9. Types 12 and 52 take the chapter from needCount, so "4"
    // opens chapter 4, and text that is no number gives 0.
    const int chapter = cfg.eventType == 57 ? kMeadowChapter : tryParseInt(cfg.needCount).value_or(0);
    DungeonMainController::instance().ShowDungeonMainVL(FightType::Activity, chapter, 0);
}

void openHeroes(const config_task&) {
    RoleMercenaryController::instance().ShowView(RoleMercenaryController::kAnyHero, 0);
}

void openFriends(const config_task&) {
    // The main page is shown first and the friends page opened after it; keep this order.
    MainPageController::instance().showMainPage(true);
    openFriendsPage();
}

void openExpedition(const config_task&) {
    ExpeditionController::instance().ShowView();
}

void openLeader(const config_task&) {
    AvatarPanelController::instance().showAvatarPanel();
}

void openTower(const config_task&) {
    SkyTowerController::instance().ShowTowerView();
}

void openMine(const config_task&) {
    MineController::instance().showMinePanel(true);
}

void openGuild(const config_task&) {
    TeamGroupController::instance().ShowView(kGuildMembersPage);
}

}  // namespace

const TaskDoor* taskDoorFor(int eventType) {
    using namespace ModuleName;
    // Several types may share an opener, but each type has one entry. An empty gate makes the
    // caller skip the unlock test, so a feature that can be locked needs its module name here.
    static const std::map<int, TaskDoor> doors{
        {1, {Battle, openArena}},         {2, {Battle, openArena}},
        {7, {"", openSummons}},           {30, {"", openSummons}},
        {41, {"", openSummons}},          {44, {"", openSummons}},
        {12, {Activity, openTrials}},     {52, {Activity, openTrials}},
        {57, {Activity, openTrials}},     {29, {"", openHeroes}},
        {32, {"", openHeroes}},           {33, {"", openHeroes}},
        {34, {"", openHeroes}},           {42, {"", openHeroes}},
        {43, {"", openFriends}},          {46, {Expedition, openExpedition}},
        {47, {BreakThrough, openLeader}}, {48, {SkyTower, openTower}},
        {53, {Mine, openMine}},           {54, {Mine, openMine}},
        {55, {TeamGroup, openGuild}},
    };
    const auto door = doors.find(eventType);
    // The map is static and const, so the pointer stays valid after the call. Null stands for a
    // type without a screen, and the caller then leaves the task screen open.
    return door == doors.end() ? nullptr : &door->second;
}

}  // namespace velmora
