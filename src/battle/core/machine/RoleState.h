#pragma once

#include "battle/core/machine/RoleStateMachine.h"

namespace velmora {

/// One of the states of a fighter.
class RoleState : public AbsState {
public:
    explicit RoleState(RoleStateMachine& owner) : AbsState(owner), fighter(owner) {}

    RoleStateMachine& fighter;

    /// Which of the fighter's states it is, whatever a script has named it.
    RoleStateNames kind() const { return kind_; }

    /// Gives it the transition that it is made with, held so that no other can take its address.
    void addOwnTranslation(const std::shared_ptr<AbsTranslation>& translation) {
        own_ = translation;
        addTranslation(translation);
    }

protected:
    /// Whether that transition is still its only one: a state that knows when that one holds need not ask it at every
    /// step while it cannot. A script may add others.
    bool hasOnlyItsOwn() const {
        const auto& all = translations();
        return all.size() == 1 && all.front() == own_;
    }

private:
    friend class RoleStateMachine;

    std::shared_ptr<AbsTranslation> own_;
    RoleStateNames kind_ = RoleStateNames::looping;
};

}  // namespace velmora
