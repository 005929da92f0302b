#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/base/Value.h"

namespace velmora {

/// The services of the host that have no class name of their own.
namespace hostClass {
inline constexpr std::string_view kDevice = "Device";
inline constexpr std::string_view kPublisher = "Publisher";
inline constexpr std::string_view kAttribution = "Attribution";
inline constexpr std::string_view kExpansionFiles = "ExpansionFiles";
inline constexpr std::string_view kStore = "Store";
}  // namespace hostClass

struct HostCall {
    std::string className;
    std::string method;
    Value::List arguments;
};

/// The one door to the services of the phone: publisher, attribution, push notifications, store. A port, or a test,
/// provides the methods it has. Any other is logged by name and gives an absent value, which reads as false or "".
/// Main thread only.
class HostBridge {
public:
    using Method = Delegate<Value(const HostCall&)>;

    static HostBridge& instance();

    Value call(std::string_view className, std::string_view method, Value::List arguments = {});
    void provide(std::string_view className, std::string_view method, Method implementation);

    /// The host's way back: hands a text to the receiver, at the start of the next frame.
    void post(std::string receiver, std::string message);
    /// Replaces the earlier listener of that name.
    void listen(std::string receiver, CallbackOf<const std::string&> listener);

    /// Hears every call before it is made.
    CallbackList<const HostCall&> onCall;

private:
    HostBridge();
    void deliverPosted();

    std::map<std::pair<std::string, std::string>, Method> methods_;
    std::map<std::string, CallbackOf<const std::string&>> listeners_;
    std::vector<std::pair<std::string, std::string>> posted_;
};

}  // namespace velmora
