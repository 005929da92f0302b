#pragma once

#include <memory>

#include "platform/base/OrderedMap.h"
#include "screen/View.h"

namespace velmora {

class RoleManagerRender;
class UserRoleVO;

/// The frame of the weight-points screen: the points still free, and the way out. How points are shared out on it is
/// not decided yet, so its set-up, confirmation and reset do nothing.
class RoleManagerVL : public View {
public:
    void Init(int currSelectPos);
    void InitAddPoint();
    void OnOk();
    void OnReset();
    void OnReturn();

    int remain() const { return _remain; }
    /// Shows the free points; the reset is offered only once they differ from those at the start.
    void setRemain(int points);

    int _configPoint = 0;
    OrderedMap<std::shared_ptr<UserRoleVO>, Ref<RoleManagerRender>> _dic;

private:
    int _remain = 0;
};

}  // namespace velmora
