#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/base/OrderedMap.h"

namespace velmora {

/// Hiring further main characters, and the weight points that each of them carries above the base. Requests call back
/// on success only.
class RoleManagerModel {
public:
    /// A character's id, and its weight above the base.
    using Weights = OrderedMap<int, int>;

    static RoleManagerModel& instance();

    /// The base weight of every character.
    static int baseWeight();

    /// Replaces the characters and the equipment with what the server sends back.
    void EmployRole(int randomId, const std::string& name, Callback callback = {});
    /// Sends the weights in their order; there must be at least one.
    void SetPoints(const Weights& idPoints, Callback callback = {});
    /// Calls back with the sum of the weights that are left.
    void ResetAllWeight(CallbackOf<int> callback = {});

    /// Run after every change of the characters' weights.
    CallbackList<> OnWeightChange;

private:
    RoleManagerModel() = default;
};

}  // namespace velmora
