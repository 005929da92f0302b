/*
 * Maps each badge key to a shared state and passes updates and queries on to it; a key without a
 * state is quietly skipped.
 */
#include "screen/badges/RedPointModel.h"

namespace velmora {

RedPointModel& RedPointModel::instance() {
    static RedPointModel model;
    return model;
}

// One object may serve several keys, so `Init` runs once, before the loop, and a later `Update`
// through one key recomputes it for the others too.
void RedPointModel::Regiest(const std::shared_ptr<RedPointState>& red, std::initializer_list<RedPointFunction> keys) {
    red->Init();
    for (const RedPointFunction what : keys)
        AddRed(what, red);
}

void RedPointModel::AddRed(RedPointFunction what, std::shared_ptr<RedPointState> red) {
    dict_.try_emplace(what, std::move(red));
}

void RedPointModel::Update(RedPointFunction what) {
    if (const auto found = dict_.find(what); found != dict_.end()) found->second->Update();
}

bool RedPointModel::GetState(RedPointFunction what) const {
    const auto found = dict_.find(what);
    return found != dict_.end() && found->second->isLit(what);
}

}  // namespace velmora
