#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/FightType.h"
#include "battle/core/Forward.h"
#include "battle/core/model/Codes.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

/// What the fighters of one fight share: the teams, whose turn it is, who acts next, and the fight's flags.
class FightSceneModel : public Tracked {
public:
    /// The length of every fighter's action bar.
    static constexpr int FIGHT_ACT_BAR_LEN = 600000;

    /// For scripts; the rules do not read them.
    static inline double criRate = 0.2, blockRate = 0.14, missRate = 0.07;
    static void initParamRate();

    explicit FightSceneModel(Battle& battle) : battle_(battle) { _turnQueue.reserve(kTurnsKept); }

    std::shared_ptr<TeamModel> teamLeft, teamRight;
    FightType ftype = FightType::Main;
    /// In a replay, the kind of the recorded fight.
    FightType recordType = FightType::Main;
    int dungeonId = 0;
    bool isrecoding = false;
    /// The choices arrive from the fight room.
    bool isOneLine = false;
    bool fastAndHide = false;
    /// Both players of an online fight see themselves on the left. For one of them the sides swap their precedence, so
    /// that the two compute the same fight.
    bool mirrored = false;
    /// The end has held for two steps.
    bool finished = false;
    /// The `FightFeat` bits.
    int special = 0;
    /// Drops collected so far; the scene counts them.
    int itemNum = 0;
    /// Only scripts write these two.
    int coin = 0;
    std::string currentZone;
    /// Who died last and has not had its slow motion.
    Ref<RoleStateMachine> lastDie;
    /// The fighter that the player is pressing on. Only the scene uses it.
    Ref<RoleStateMachine> tempTarget;

    /// `ftype`, or for a replay the kind of fight that it shows.
    FightType playedType() const { return ftype == FightType::BattleRecord ? recordType : ftype; }
    /// The two sides, as values of `isLeft`, for every rule in which their order matters.
    std::array<bool, 2> sidesLeftFirst() const { return {!mirrored, mirrored}; }
    std::array<bool, 2> sidesRightFirst() const { return {mirrored, !mirrored}; }
    TeamModel& team(bool isLeft) const { return isLeft ? *teamLeft : *teamRight; }
    void mark(FightFeat feat) { special |= int(feat); }

    /// A paused fight does not step. It starts paused, and is paused between waves and once it is over.
    bool isPause() const { return _isPause; }
    void setPause(bool isPaused);
    void pauseAllAnimation(bool isPaused);

    /// Whose turn it is, from the start of its round to the end; null between turns.
    RoleStateMachine* waitingfor() const { return _waittingfor.get(); }
    void setWaitingfor(RoleStateMachine* fighter);

    /// The enemy that the player's automatic fighters attack first. The player sets it by `Battle::setFirstTarget`.
    RoleStateMachine* autlFightSelectTarget() const { return _autoFightSelectTarget.get(); }
    void setAutlFightSelectTarget(RoleStateMachine* enemy);

    // The queue of those whose turn has come. The dead never join it.
    void addActAtEnd(RoleStateMachine& fighter);
    void addActAtBegin(RoleStateMachine& fighter, bool remove);
    RoleStateMachine* actFirst() const { return _waitActRsm.empty() ? nullptr : _waitActRsm.front(); }
    RoleStateMachine* getNextAct();
    bool isInAct(const RoleStateMachine& fighter) const { return std::ranges::count(_waitActRsm, &fighter) > 0; }
    bool removeOneActRsm(const RoleStateMachine& fighter);
    /// Calls off the extra actions that were aimed at this fighter.
    void removeInActAssistForRsm(const RoleStateMachine& fighter);
    void clearAct() {
        _waitActRsm.clear();
        noteChange();
    }

    /// Moves on whenever the queue, whose turn is on, a fighter's state, the transitions of its state or the hits that
    /// it awaits change, so that what was found of the fighters holds for as long as it stays.
    std::uint64_t changes() const { return changes_; }
    void noteChange() { ++changes_; }
    /// Moves on whenever a fighter falls or rises and whenever a side is placed, so that whether a side is beaten holds
    /// for as long as it stays.
    std::uint64_t fallenChanges() const { return fallenChanges_; }
    void noteFallenChange() { ++fallenChanges_; }

    static void describe(Members<FightSceneModel>& members);

private:
    /// Room for the turns of most fights, so that the list seldom grows.
    static constexpr std::size_t kTurnsKept = 256;

    Battle& battle_;
    Fighters _waitActRsm;
    /// Everybody who has had a turn, for scripts.
    std::vector<Ref<RoleStateMachine>> _turnQueue;
    Ref<RoleStateMachine> _waittingfor, _autoFightSelectTarget;
    std::uint64_t changes_ = 0;
    std::uint64_t fallenChanges_ = 0;
    bool _isPause = true;
};

}  // namespace velmora
