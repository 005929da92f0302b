#pragma once

#include <initializer_list>
#include <map>
#include <memory>

#include "screen/badges/RedPointState.h"

namespace velmora {

/// The red dots on buttons. The application registers each feature's state as it starts.
class RedPointModel {
public:
    static RedPointModel& instance();

    /// Initialises a state and enters it under each of the keys.
    void Regiest(const std::shared_ptr<RedPointState>& red, std::initializer_list<RedPointFunction> keys);
    /// The first state of a key stays.
    void AddRed(RedPointFunction what, std::shared_ptr<RedPointState> red);

    void Update(RedPointFunction what);
    /// As of the last `Update`; false for a key without a state.
    bool GetState(RedPointFunction what) const;

    /// Raised by pushes, and cleared by the friend screens that they point to.
    bool s2c_friends_invite = false;
    bool s2c_friends_share_chip = false;

private:
    std::map<RedPointFunction, std::shared_ptr<RedPointState>> dict_;
};

}  // namespace velmora
