#include "screen/dialogs/MessageText.h"

#include <algorithm>
#include <array>

#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr double kSecondsBetweenNotices = 1;
constexpr float kRise = 50;
/// A notice that comes while others still show rests in the highest band that none of them holds.
constexpr float kBandStep = 58;
constexpr int kBands = 4;

}  // namespace

VELMORA_COMPONENT(MessageText);

void MessageText::AddMessageText(std::string message, int posX, int posY) {
    AddMessageTextAndFlyTime(std::move(message), posX, posY, kUsualFlyTime);
}

void MessageText::AddMessageTextAndFlyTime(std::string message, int posX, int posY, float flytime) {
    msgQueue.push_back(std::move(message));
    if (isOpen(messageText)) return;

    messageText = openScreen<MessageText>("MessageText/MessageText");
    if (posX != 0 && posY != 0) messageText->object().setLocalPosition({float(posX), float(posY)});
    messageText->flytime = flytime;
    messageText->init();
}

void MessageText::init() {
    hide("Label");
}

void MessageText::onUpdate() {
    if (lastPop_ && Time::realtime() - *lastPop_ <= kSecondsBetweenNotices) return;
    lastPop_ = Time::realtime();
    OnPop();
}

void MessageText::OnPop() {
    if (msgQueue.empty()) {
        close();
        messageText = nullptr;
        OnPopComplete();
        return;
    }
    std::string message = std::move(msgQueue.front());
    msgQueue.pop_front();
    if (message.empty()) return;

    // The notices still showing have nearly come to rest, since they came a second or more ago: their bands are taken.
    const SceneObject& pattern = object("Label");
    std::array<bool, kBands> taken{};
    for (const SceneObject* shown : pattern.parent()->children()) {
        if (shown == &pattern || !shown->isActiveSelf()) continue;
        const int band = roundToInt((kRise - shown->localPosition().y) / kBandStep);
        if (band >= 0 && band < kBands) taken[std::size_t(band)] = true;
    }
    const auto free = std::ranges::find(taken, false);
    const int band = free == taken.end() ? 0 : int(free - taken.begin());
    SceneObject& notice = addCopyOf("Label");
    notice.require<Label>().setText(std::move(message));

    // Each rises the same height into its own band, so that no flight crosses a notice that still shows.
    const float rest = kRise - kBandStep * float(band);
    notice.setLocalPosition({0, rest - kRise});
    TweenPosition& flight = TweenPosition::begin(notice, flytime, {0, rest});
    flight.ease = Ease::ExponentialOut;
    flight.onFinished = bind(&notice, &SceneObject::destroy);
}

void MessageText::describe(Members<MessageText>& members) {
    members.inherit<View>();
    VELMORA_METHODS(members, AddMessageText, AddMessageTextAndFlyTime, OnPop, init);
    VELMORA_FIELDS(members, messageText, OnPopComplete, flytime);
    members.property("label_message", [](MessageText& host) { return &host.label("Label"); });
    members.property(
        "msgQueue", [] { return std::vector(msgQueue.begin(), msgQueue.end()); },
        [](const std::vector<std::string>& texts) { msgQueue.assign(texts.begin(), texts.end()); });
}

VELMORA_SCRIPT_CLASS(MessageText);

}  // namespace velmora
