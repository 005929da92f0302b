#pragma once

#include <deque>
#include <optional>
#include <string>

#include "screen/View.h"

namespace velmora {

/// Short notices that float up over the screen, one a second. Their host exists only while there is one to show.
class MessageText : public View {
public:
    static constexpr float kUsualFlyTime = 1;

    /// The position and the flight time count only for the call that makes the host, and the position only when both
    /// of its numbers are non-zero.
    static void AddMessageText(std::string message, int posX = 0, int posY = 0);
    static void AddMessageTextAndFlyTime(std::string message, int posX, int posY, float flytime);

    void init();
    /// Shows the next notice, or takes the host down when none waits.
    void OnPop();

    /// A screen may clear it as it closes, to drop the notices that still wait.
    static inline std::deque<std::string> msgQueue;
    static inline Ref<MessageText> messageText;
    /// Called each time a host takes itself down.
    static inline Callback OnPopComplete;
    float flytime = kUsualFlyTime;

    static void describe(Members<MessageText>& members);

protected:
    void onUpdate() override;

private:
    std::optional<double> lastPop_;
};

}  // namespace velmora
