#include "player/records/AttributeSet.h"

#include "foundation/config/rows/FighterRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"

namespace velmora {

double attributeValue(const JsonData& value) {
    return value.isPresent() ? CT::JsonSum(value, {}) : 0;
}

void addAttribute(JsonData& set, std::string_view name, const JsonData& amount) {
    set.set(name, set.Contains(name) ? JsonData(attributeValue(set[name]) + attributeValue(amount)) : amount);
}

void addAttributes(JsonData& set, const JsonData& more) {
    for (const auto& [name, amount] : more.members())
        addAttribute(set, name, amount);
}

std::shared_ptr<config_att> toAttributeBlock(const JsonData& set) {
    return set.Count() > 0 ? set.GetType<config_att>() : nullptr;
}

std::string attributeName(std::string_view name) {
    return lan(std::string("atts.").append(name));
}

bool IsBaseAttInt(std::string_view name) {
    return name.ends_with('V') && name != "criOddsV";
}

}  // namespace velmora
