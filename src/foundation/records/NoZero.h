#pragma once

#include <string>

#include "foundation/util/CT.h"

namespace velmora {

/// One attribute line of a detail panel.
class NoZero {
public:
    const std::string& value() const { return value_; }
    /// Decimals take the form of the current language.
    void setValue(std::string text) { value_ = CT::FrTxtReplace(std::move(text)); }

    std::string key;
    double num_value = 0;
    std::string fileName;
    std::string color;

private:
    std::string value_;
};

}  // namespace velmora
