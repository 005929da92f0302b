/*
 * Turns a gem's kind and level into its attribute set, and that set and the kind's name pattern
 * into the texts that show the gem.
 */
#include "player/records/UserGemVO.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "player/records/AttributeSet.h"

namespace velmora {

// Here `t` must name a gem row and `l` be at least 1. The row's `att` text maps each attribute to
// a list of values by level, and levels count from 1 while the list counts from 0, so level 3
// reads index 2.
JsonData UserGemVO::attributes() const {
    JsonData set = JsonData::object();
    for (const auto& [name, valuesByLevel] : JsonMapper::ToObject(tables().gemsDict.at(t)->att).members())
        set.set(name, valuesByLevel[l - 1]);
    return set;
}

std::string UserGemVO::getGemName() const {
    return formatText(tables().gemsDict.at(t)->name(), l);
}

std::string UserGemVO::getExtraAttDes() const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : attributes().members())
        lines.push_back(attributeName(name) + " +" + value.toText());
    return text::join(lines, "\n");
}

std::string UserGemVO::getAllInfostring() const {
    return getGemName() + "\n" + getExtraAttDes();
}

void UserGemVO::describe(Members<UserGemVO>& members) {
    VELMORA_FIELDS(members, t, l, n);
    VELMORA_METHODS(members, getGemName, getExtraAttDes, getAllInfostring);
}

}  // namespace velmora
