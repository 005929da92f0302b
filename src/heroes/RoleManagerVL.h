#pragma once

#include <memory>

#include "platform/base/OrderedMap.h"
#include "screen/View.h"

namespace velmora {

class RoleManagerRender;
class UserRoleVO;

/// The weight-points screen: the free points, shared out among the characters and confirmed, or all taken back.
class RoleManagerVL : public View {
public:
    /// The weight points that a player shares out among all characters.
    static int pointsToShare();

    void Init(int currSelectPos);
    void InitAddPoint();
    void OnOk();
    void OnReset();
    void OnReturn();

    int remain() const { return _remain; }
    void setRemain(int points);

    int _configPoint = 0;
    OrderedMap<std::shared_ptr<UserRoleVO>, Ref<RoleManagerRender>> _dic;

private:
    /// Shows the weights as the store has them, with nothing added.
    void refill();
    void add(RoleManagerRender& cell);
    void reduce(RoleManagerRender& cell);

    int _remain = 0;
};

}  // namespace velmora
