#pragma once

#include <memory>

#include "screen/list/UIListRender.h"

namespace velmora {

class UserRoleVO;

/// One character on the weight-points screen: its base weight, and what it will carry with the points added here.
class RoleManagerRender : public ListCell<std::shared_ptr<UserRoleVO>> {
public:
    using UIListRender::installData;

    void init() override;

    int addPoint() const { return _addPoint; }
    void setAddPoint(int points);
    /// The weight above the base that the character is to carry.
    int GetPoint() const { return _addPoint + _nowPoint; }

    Callback OnAdd, OnReduce;

    int _basePoint = 0;
    int weight = 0;
    int _nowPoint = 0;

protected:
    void installData(const std::shared_ptr<UserRoleVO>& role, bool onlyRefreshData) override;

private:
    void refresh();

    int _addPoint = 0;
};

}  // namespace velmora
