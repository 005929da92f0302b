#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace velmora {

/// Calls that wait. They outlive screens and scenes and cannot be cancelled singly, so `bind` what touches a view.
class TimeDelayUtil : public Component {
public:
    using CallBack = CallbackOf<Value::List>;
    using CallBackWithNone = Callback;

    static TimeDelayUtil& instance();

    /// In scaled seconds, and never in this frame.
    void delaySeconds(float time, CallBackWithNone callback);
    void delaySeconds(float time, CallBack callback, Value::List args);
    void DelayEventDelegate(float delay, Callback handler) { delaySeconds(delay, std::move(handler)); }

    /// Calls back once `have(name)` equals `show`, which may be before this returns.
    void waitForName(std::string name, CallBackWithNone callback, bool show);
    /// Whether the object at this path below the interface root is there and active.
    static bool have(std::string_view name);

    void stopAll() { stopAllRoutines(); }

    static void describe(Members<TimeDelayUtil>& members);
};

}  // namespace velmora
