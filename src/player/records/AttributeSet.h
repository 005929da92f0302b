#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/json/JsonData.h"

// An attribute set is a JSON object from the name of a `config_att` column to a number.
namespace velmora {

struct config_att;

/// A fraction as it is, anything else as a whole number; 0 for an absent value.
double attributeValue(const JsonData& value);

/// Adds to the attribute, or enters it.
void addAttribute(JsonData& set, std::string_view name, const JsonData& amount);
void addAttributes(JsonData& set, const JsonData& more);

/// Null for a set without members. Names that are no attribute are ignored.
std::shared_ptr<config_att> toAttributeBlock(const JsonData& set);

/// In the current language.
std::string attributeName(std::string_view name);
/// Whether an attribute is shown as a plain number and not in per cent.
bool IsBaseAttInt(std::string_view name);

}  // namespace velmora
