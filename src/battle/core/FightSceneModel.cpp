/*
 * Carries out the changes to what a fight's fighters share: the pause, whose turn is on, the first
 * target and the queue of those about to act. Changes of turn or queue end in `noteChange`, so
 * that findings kept against `changes()` lapse. Pauses and first targets are passed on to the
 * observer.
 */
#include "battle/core/FightSceneModel.h"

#include "battle/core/Battle.h"
#include "battle/core/FightListener.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Log.h"

namespace velmora {

void FightSceneModel::initParamRate() {
    try {
        const RuleText& rates = RuleText::of(tables().findConstant("inFightParam").value_or(""));
        int index = 0;
        for (double* rate : {&criRate, &blockRate, &missRate})
            *rate = rates.piece(',', index++).toFloat();
    } catch (const FormatError& error) {
        // Rates read before the bad piece keep their new values, and the rest stay as they were.
        log::debug("inFightParam: {}", error.what());
    }
}

void FightSceneModel::setPause(bool isPaused) {
    // Setting the same value again does nothing, so fighters and observer hear only real changes.
    if (std::exchange(_isPause, isPaused) != isPaused) pauseAllAnimation(isPaused);
}

void FightSceneModel::pauseAllAnimation(bool isPaused) {
    for (const bool isLeft : {true, false})
        for (RoleStateMachine* fighter : battle_.side(isLeft))
            fighter->setPause(isPaused);
    battle_.observer().animationsPaused(isPaused);
}

void FightSceneModel::setWaitingfor(RoleStateMachine* fighter) {
    _waittingfor = fighter;
    if (fighter) _turnQueue.emplace_back(fighter);
    // The head of the queue waits for whoever's turn is on.
    noteChange();
}

void FightSceneModel::setAutlFightSelectTarget(RoleStateMachine* enemy) {
    _autoFightSelectTarget = enemy;
    battle_.recorder().logAutoSelectTarget(enemy ? enemy->frm.get() : nullptr);
    battle_.observer().firstTargetChanged(enemy);
}

void FightSceneModel::addActAtEnd(RoleStateMachine& fighter) {
    // Taking it out first keeps it from standing twice: A, B, C becomes B, C, A. A dead fighter is
    // taken out and not put back.
    removeOneActRsm(fighter);
    if (!fighter.isDie()) _waitActRsm.push_back(&fighter);
    noteChange();
}

void FightSceneModel::addActAtBegin(RoleStateMachine& fighter, bool remove) {
    // Without `remove` an earlier place stays: B, A becomes A, B, A, and A acts twice.
    if (remove) removeOneActRsm(fighter);
    if (!fighter.isDie()) _waitActRsm.insert(_waitActRsm.begin(), &fighter);
    noteChange();
}

RoleStateMachine* FightSceneModel::getNextAct() {
    RoleStateMachine* first = actFirst();
    if (first) _waitActRsm.erase(_waitActRsm.begin());
    noteChange();
    return first;
}

bool FightSceneModel::removeOneActRsm(const RoleStateMachine& fighter) {
    const auto found = std::ranges::find(_waitActRsm, &fighter);
    // Nothing has changed, so `changes()` stays. Otherwise only the first place goes, and a second
    // one remains queued.
    if (found == _waitActRsm.end()) return false;
    _waitActRsm.erase(found);
    noteChange();
    return true;
}

void FightSceneModel::removeInActAssistForRsm(const RoleStateMachine& fighter) {
    // Walks a copy, since `removeOneActRsm` erases from the queue itself and would invalidate the
    // loop's iterators.
    for (RoleStateMachine* queued : Fighters(_waitActRsm)) {
        if (queued->frm->assistFor.get() != &fighter) continue;
        removeOneActRsm(*queued);
        queued->frm->selectSkill = nullptr;
        queued->frm->assistFor = nullptr;
    }
}

}  // namespace velmora
