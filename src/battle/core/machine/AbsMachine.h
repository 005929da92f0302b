#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

class AbsMachine;
class AbsState;

/// A condition on which a machine leaves a state.
class AbsTranslation {
public:
    explicit AbsTranslation(std::string_view target) : targetStateName_(target) {}
    virtual ~AbsTranslation() = default;

    const std::string& targetStateName() const { return targetStateName_; }
    void setTargetStateName(std::string name);

    virtual bool tick(float deltime, AbsState& state) = 0;

    static void describe(Members<AbsTranslation>& members);

private:
    friend class AbsState;

    /// The state of that name in the machine, found once while the machine's names stay as they are.
    AbsState* targetIn(const AbsMachine& machine);

    std::string targetStateName_;
    AbsState* target_ = nullptr;
    std::uint64_t targetFoundAt_ = 0;
};

class AbsState : public Tracked {
public:
    // A fighter has eight states, made anew for every fight, and few are ever handed to a script.
    explicit AbsState(AbsMachine& machine) : Tracked(FlagOnFirstHandle{}), _machine(machine) {}
    virtual ~AbsState() = default;

    const std::string& name() const { return name_; }
    /// A script may rename a state, after which its machine finds its states by their names again.
    void rename(std::string newName);
    AbsMachine& machine() const { return _machine; }

    void addTranslation(const std::shared_ptr<AbsTranslation>& translation);
    void removeTranslation(const std::shared_ptr<AbsTranslation>& translation);
    const std::vector<std::shared_ptr<AbsTranslation>>& translations() const { return _translations; }

    /// Takes the first transition that holds. An override calls this first, and so may go on after it has been left.
    virtual void tick(float deltime);
    virtual void onEnter() {}
    virtual void onExit() {}

    static void describe(Members<AbsState>& members);

private:
    friend class AbsMachine;

    AbsMachine& _machine;
    std::string name_;
    std::vector<std::shared_ptr<AbsTranslation>> _translations;
};

/// Named states, one of them current.
class AbsMachine : public Tracked {
public:
    virtual ~AbsMachine() = default;

    /// Throws `ArgumentError` for a name that is taken.
    void addState(std::string_view stateName, std::unique_ptr<AbsState> state);
    AbsState* getState(std::string_view stateName) const;
    AbsState* getCurrentState() const { return _currentState; }
    AbsState* prevState() const { return _prevState; }

    /// Stands for this machine and the names of its states: no other machine has it, and it changes with every
    /// rename.
    std::uint64_t namesStamp() const { return namesStamp_; }

    /// In place, as a fighter's tick comes through here at most steps.
    virtual void tick(float delTime) {
        if (_currentState) _currentState->tick(delTime);
    }
    /// An unknown name changes nothing, and the current state's own name leaves and enters it again. A change that is
    /// made while the old state is being left holds over this one.
    void translateTo(std::string_view stateName);

    static void describe(Members<AbsMachine>& members);

protected:
    /// As `translateTo`, for a state of this machine that was found already; null changes nothing.
    void changeTo(AbsState* next);
    /// Whether every state still has the name that it was added with, so that a subclass may keep its states by
    /// their names.
    bool keepsItsNames() const { return !isRenamed_; }
    /// Room for that many states, for a machine that knows how many it will have.
    void reserveStates(std::size_t count) { _states.reserve(count); }
    bool hasStates() const { return !_states.empty(); }
    /// As `addState`, for a state that the subclass keeps itself for as long as the machine lives.
    void addKeptState(std::string_view stateName, AbsState& state);
    /// The same for a name that the caller knows no state of this machine to have, without looking.
    void addKeptStateOfFreeName(std::string_view stateName, AbsState& state);
    /// Come before and after the new state's `onEnter`.
    virtual void entering(AbsState&) {}
    virtual void entered(AbsState&) {}
    /// Comes whenever the current state or the transitions of a state change.
    virtual void changed() {}

private:
    friend class AbsState;

    void enrol(std::string_view stateName, AbsState& state);

    std::vector<AbsState*> _states;
    /// Those of them that `addState` was given.
    std::vector<std::unique_ptr<AbsState>> _ownStates;
    AbsState* _currentState = nullptr;
    AbsState* _prevState = nullptr;
    unsigned changes_ = 0;
    bool isRenamed_ = false;
    std::uint64_t namesStamp_ = newNamesStamp();

    static std::uint64_t newNamesStamp();
};

}  // namespace velmora
