#pragma once

#include <memory>

#include "foundation/config/Row.h"
#include "screen/list/UIListRender.h"

namespace velmora {

class UserHeroVO;
struct config_hero;

/// A hero of the handbook's list, shaded while the player lacks it.
class HandBookListRender : public ListCell<Row<config_hero>> {
public:
    void init() override;

protected:
    void installData(const Row<config_hero>& row, bool onlyRefreshData) override;

private:
    Row<config_hero> ch;
    std::shared_ptr<UserHeroVO> hero_vo;
    bool unlock = false;
};

}  // namespace velmora
