/*
 * Serves one equipment set's config row; `setConfig` must come before the text getters, which
 * throw `NullError` while there is no row.
 */
#include "battle/core/model/CoordinateModel.h"

#include "battle/core/rules/RuleText.h"
#include "foundation/config/rows/ItemRows.h"

namespace velmora {

const config_coordinates& CoordinateModel::row() const {
    if (!config_) throw NullError("The equipment set has no row");
    return *config_;
}

// The need is the number of comma-separated entries; a null row throws only after `config_` has
// been replaced.
void CoordinateModel::setConfig(Row<config_coordinates> set) {
    config_ = std::move(set);
    totalNeed = int(RuleText::of(row().coordinates).split(',').size());
}

std::string CoordinateModel::buffers() const {
    return row().buffers;
}

std::string CoordinateModel::desc() const {
    return row().desc();
}

std::string CoordinateModel::addBuff() const {
    return row().addBuff;
}

}  // namespace velmora
