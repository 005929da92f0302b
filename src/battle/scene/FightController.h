#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/FightType.h"
#include "battle/core/record/FightRecord.h"
#include "platform/base/Callback.h"
#include "platform/base/TypeInfo.h"
#include "platform/engine/Routine.h"

namespace velmora {

class FightSceneVL;
class ReplayCheck;
struct BattleSetup;

using FightResultCallBack = CallbackOf<FightOutcome>;

/// A fight as a mode asks for it. Name the members in this order.
struct FightPlan {
    static constexpr int kAnySeed = -1;

    /// Built, with `isLeft` set on every fighter. A team serves one fight.
    std::shared_ptr<TeamModel> teamLeft, teamRight;
    /// Called once, with the scene still open; it sees to `hideFight`, at once or later. Without one the scene ends
    /// with a box that leads to the main page.
    FightResultCallBack fightResultCallBack;
    /// Pictures split by ",".
    std::string background;
    /// How many drops the monsters carry.
    int dropItems = 0;
    /// The stories that a campaign stage names for its fight; the scene itself plays none of them.
    std::vector<int> storys;
    FightType ftype = FightType::Main;
    std::string sceneEffect;
    int dungeonId = 0;
    /// Matters only for a replay; every other fight is recorded.
    bool isrecording = false;
    bool isOnLine = false;
    int seed = kAnySeed;
    /// Fought unseen and at top speed, behind the veil.
    bool fastAndHide = false;
    /// See `FightSceneModel::mirrored`.
    bool mirrored = false;
};

/// Where every fight on screen starts and ends. There is one at a time.
class FightController {
public:
    static FightController& instance();

    /// Does nothing, and never calls back, while another fight is open.
    void showFight(FightPlan plan);
    /// Plays a record, given as the server holds it, in Base64. One that cannot be played gives a box and false.
    /// `background` replaces the recorded one.
    bool showReplay(std::string_view fightlog, FightResultCallBack onResult, const std::string& background = {});
    void hideFight();
    /// Closes the fight and goes to the main page.
    void back();
    bool isFighting() const;
    /// Takes the fight's veil away, if it is up, and caps the frame rate again.
    void liftVeil();

    /// The open air by the server's time of day, for the modes that have no scenery of their own.
    static std::string dayOrNightBackground();

    // For the result callback.

    /// Takes the record for the field "fightlog": Base64, and empty when there is none.
    std::string takeFightLog();
    /// "1001_0.5000" for a hero at half HP, "1001_0" for a dead one; the main character is -1, a monster its number.
    std::vector<std::string> getMyDieHeros() const;
    std::vector<std::string> getEnemyDieHeros() const;
    int getDieNum() const;
    /// The waves of enemies that have been reached.
    int getFightGroups() const;
    /// What the enemies have taken, as a whole number.
    std::string getDamage() const;
    /// These four throw without a fight.
    int getMyTeamMp() const;
    int getFinishRound() const;
    bool allFightAuto() const;
    int special() const;

    /// The kind of fight that is being prepared. Modes set it before they open the line-up.
    FightType currFightType = FightType::None;
    Ref<FightSceneVL> fsvl;
    /// The application fills it.
    Callback openMainPage;

    static void describe(Members<FightController>& members);

private:
    FightController() = default;

    void open(FightPlan plan, std::unique_ptr<ReplayCheck> replay);
    Routine start(BattleSetup setup);
    Routine stage(BattleSetup setup);
    Routine warmUpEffects();
    /// Null until the open scene has one.
    const Battle* findBattle() const;
    const Battle& battle() const;

    FightRecord record_;
    RoutineHandle starting_;
    double fightStartTime_ = 0;
    /// From the staging on until `liftVeil`: the veil is up, or an unseen fight runs at full pace.
    bool isVeiled_ = false;
};

}  // namespace velmora
