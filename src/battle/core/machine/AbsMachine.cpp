/*
 * A state's tick tries its transitions in order, and the first that holds takes the machine to its
 * target. A transition keeps the pointer found for its target's name, which is good only under the
 * names stamp it was found with, so a rename makes it look again. Changes of state come together
 * in changeTo, which leaves the old state, makes the new one current and enters it.
 */
#include "battle/core/machine/AbsMachine.h"

#include <algorithm>
#include <atomic>

namespace velmora {

void AbsTranslation::setTargetStateName(std::string name) {
    targetStateName_ = std::move(name);
    target_ = nullptr;
}

AbsState* AbsTranslation::targetIn(const AbsMachine& machine) {
    // A name that finds no state is looked for again at its next use, since a state of that name may come.
    if (target_ && targetFoundAt_ == machine.namesStamp()) return target_;
    target_ = machine.getState(targetStateName_);
    targetFoundAt_ = machine.namesStamp();
    return target_;
}

void AbsState::addTranslation(const std::shared_ptr<AbsTranslation>& translation) {
    if (!translation || std::ranges::count(_translations, translation) != 0) return;
    _translations.push_back(translation);
    _machine.changed();
}

void AbsState::removeTranslation(const std::shared_ptr<AbsTranslation>& translation) {
    if (std::erase(_translations, translation) != 0) _machine.changed();
}

void AbsState::tick(float deltime) {
    for (std::size_t i = 0; i < _translations.size(); ++i) {
        AbsTranslation& translation = *_translations[i];
        if (translation.tick(deltime, *this)) return _machine.changeTo(translation.targetIn(_machine));
    }
}

void AbsState::rename(std::string newName) {
    name_ = std::move(newName);
    _machine.isRenamed_ = true;
    _machine.namesStamp_ = AbsMachine::newNamesStamp();
}

std::uint64_t AbsMachine::newNamesStamp() {
    // The first stamp given out is 1, so the 0 that a transition starts with in targetFoundAt_
    // matches no machine.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void AbsMachine::addState(std::string_view stateName, std::unique_ptr<AbsState> state) {
    // Comes before the move, so that a taken name throws while nothing has been stored yet.
    enrol(stateName, *state);
    _ownStates.push_back(std::move(state));
}

void AbsMachine::addKeptState(std::string_view stateName, AbsState& state) {
    enrol(stateName, state);
}

void AbsMachine::addKeptStateOfFreeName(std::string_view stateName, AbsState& state) {
    state.name_ = stateName;
    _states.push_back(&state);
}

void AbsMachine::enrol(std::string_view stateName, AbsState& state) {
    if (getState(stateName)) throw ArgumentError("There already is a state named " + std::string(stateName));
    addKeptStateOfFreeName(stateName, state);
}

AbsState* AbsMachine::getState(std::string_view stateName) const {
    const auto found = std::ranges::find(_states, stateName, &AbsState::name_);
    return found == _states.end() ? nullptr : *found;
}

void AbsMachine::translateTo(std::string_view stateName) {
    changeTo(getState(stateName));
}

void AbsMachine::changeTo(AbsState* next) {
    if (!next) return;
    if (_currentState) {
        const unsigned changesBefore = changes_;
        _prevState = _currentState;
        _currentState->onExit();
        // If changes_ was 4 and onExit made a change of its own, it is 5 by now, and going on
        // would override that change.
        if (changes_ != changesBefore) return;
    }
    ++changes_;
    _currentState = next;
    changed();
    entering(*next);
    // onEnter may itself change the state, and entered then still comes for this one, after the
    // inner change is done.
    next->onEnter();
    entered(*next);
}

}  // namespace velmora
