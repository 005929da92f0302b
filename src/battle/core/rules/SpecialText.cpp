/*
 * Turns a script's answer or a row's text into a `RuleText`: a plain row comes from the shared
 * cache, while an answer or a worked-out formula gets an object of its own.
 */
#include "battle/core/rules/SpecialText.h"

#include <utility>

#include "battle/core/rules/FightUtil.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace velmora {

const RuleText& SpecialText::resolve(const ScriptHook& hook, const std::string& rowText, const Value& owner) {
    // A nested call leaves here without touching the flag, which the outer call still holds.
    if (std::exchange(isResolving_, true)) return RuleText::of("");
    try {
        if (hook) {
            const std::string answer = hook({owner}).value_or(Value()).toText();
            if (!answer.empty()) text_ = std::make_shared<RuleText>(answer);
        } else if (text::contains(rowText, "{")) {
            text_ = std::make_shared<RuleText>(FightUtil::processSpecial(rowText, "_;", owner));
        } else {
            text_ = RuleText::shared(rowText);
        }
    } catch (const Error& error) {
        log::error("The special text \"{}\" is ignored: {}", rowText, error.what());
        text_ = RuleText::shared("");
    }
    isResolving_ = false;
    return text_ ? *text_ : RuleText::of("");
}

}  // namespace velmora
