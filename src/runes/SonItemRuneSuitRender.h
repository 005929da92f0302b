#pragma once

#include "foundation/config/Row.h"
#include "foundation/config/rows/RuneRows.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// A set in the panel's set list, with how many free runes of it fit the chosen slot. A tap lists them.
class SonItemRuneSuitRender : public ListCell<Row<config_runes>> {
public:
    void InitBaseInfo();
    void OnSuitBtnClick();

    int count = 0;

protected:
    void init() override;
    void installData(const Row<config_runes>& item, bool onlyRefreshData) override;
};

/// Fills a row under the slots with a completed set, or empties it for an id below 1.
void InitRuneSuitData(SceneObject& row, int id);

}  // namespace velmora
