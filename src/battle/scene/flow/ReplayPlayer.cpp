/*
 * Watches a replay's check at the start of each frame and ends the replay through `FightEnding`. A
 * recorded result is shown in a box first, while a record used up without one leaves as
 * unfinished. `setFightLogs` must come before the first frame.
 */
#include "battle/scene/flow/ReplayPlayer.h"

#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightEnding.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/controls/Button.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {

void ReplayPlayer::setFightLogs(std::unique_ptr<ReplayCheck> check) {
    check_ = std::move(check);
    check_->onStrayed = bind(this, &ReplayPlayer::offerToLeave);
}

void ReplayPlayer::frameBegins() {
    if (hasEnded_) return;
    if (const auto result = check_->result())
        showResult(*result);
    else if (check_->isUsedUp())
        leaveWith(FightOutcome::Unfinished);
}

void ReplayPlayer::fightOver(bool /*leftWon*/) {
    // A result already in the record is left for `frameBegins` to show.
    if (!hasEnded_ && !check_->result()) leaveWith(FightOutcome::Unfinished);
}

void ReplayPlayer::showResult(FightOutcome result) {
    // Set before the box opens, so that later frames do not open it again.
    hasEnded_ = true;
    setPause(true);
    const std::string verdict = lan(result == FightOutcome::Won ? "UI_fight_attacker_win" : "UI_fight_attacker_lose");
    MessageBox::showMessage(verdict, MessageBox::kClose, bind(this, [this, result] { leaveWith(result); }))
        .hideCloseButton();
}

void ReplayPlayer::offerToLeave() {
    // An open box, the verdict included, is not replaced by this offer.
    if (MessageBox::msgBox) return;
    setPause(true);
    const auto leave = bind(this, [this] { leaveWith(FightOutcome::Unfinished); });
    MessageBox& box = MessageBox::showMessage(lan("UI_fight_record_error"), lan("UI_fight_record_error_close"), leave);
    // Closing the box lets the replay run on despite the mismatch.
    box.button("btn_close").onClick.add(bind(this, [this] { setPause(false); }));
}

void ReplayPlayer::leaveWith(FightOutcome result) {
    hasEnded_ = true;
    object().require<FightEnding>().leaveWith(result);
}

void ReplayPlayer::setPause(bool isPaused) {
    object().require<FightSceneVL>().model().setPause(isPaused);
}

}  // namespace velmora
