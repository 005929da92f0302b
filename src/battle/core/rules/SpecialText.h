#pragma once

#include <memory>
#include <string>

#include "battle/core/FightScripts.h"
#include "battle/core/rules/RuleText.h"

namespace velmora {

/// The special text of one skill or buff: a script's answer, or else the row's text with its formulas worked out.
class SpecialText {
public:
    bool isKnown() const { return text_ != nullptr; }
    const RuleText& text() const { return *text_; }

    /// Stays unknown, and gives the empty text, when the script fails or has no answer yet, and when a formula comes
    /// round to asking for the text that it is part of.
    const RuleText& resolve(const ScriptHook& hook, const std::string& rowText, const Value& owner);

private:
    std::shared_ptr<const RuleText> text_;
    bool isResolving_ = false;
};

}  // namespace velmora
