// Chat lines as the open panel shows them, then every link in their rows, tapped: a player's card, a rune's tip, a
// hero's details. The input is a list of lines, or one line.
#include "FuzzPlayer.h"
#include "FuzzSupport.h"
#include "foundation/config/GameConfig.h"
#include "foundation/json/JsonMapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/input/Pointer.h"
#include "screen/View.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatVL.h"

using namespace velmora;

namespace {

constexpr std::size_t kLinksTried = 8;
constexpr float kStep = 4;

SceneObject& panel() {
    for (SceneObject* screen : SceneObject::findActive(GameConfig::AnchorMain)->children())
        if (screen->get<ChatVL>()) return *screen;
    fuzz::require(false, "the panel stays open");
    __builtin_unreachable();
}

/// A label at the scene's root that shows the same text, so that its own points are the touch's.
Label& tapper() {
    static Label& label = []() -> Label& {
        SceneObject& object = SceneObject::create("links");
        object.add<ChatInvate>();
        return object.add<Label>();
    }();
    return label;
}

/// Taps each link of the label's text once, as each kind of link handler.
void tapLinks(const Label& shown) {
    if (shown.text().find("[url=") == std::string::npos) return;
    Label& label = tapper();
    label.fontSize = shown.fontSize;
    label.setText(shown.text());
    label.setOverflow(shown.overflow());
    label.setWidth(shown.width());
    label.object().setLocalPosition({});
    const Rect box = label.localRect();
    std::vector<std::pair<std::string, Vec2>> links;
    for (float y = box.min.y + 1; y < box.max.y && links.size() < kLinksTried; y += kStep)
        for (float x = box.min.x + 1; x < box.max.x && links.size() < kLinksTried; x += kStep)
            if (std::string link = label.linkAt({x, y});
                !link.empty() && std::ranges::find(links, link, &std::pair<std::string, Vec2>::first) == links.end())
                links.emplace_back(std::move(link), Vec2{x, y});
    const Vec2 touch = Pointer::instance().position();
    for (const auto& [link, at] : links) {
        label.object().setLocalPosition({touch.x - at.x, touch.y - at.y, 0});
        fuzz::require(label.linkAt(touch) == link, "the link is under the touch");
        // A player's card is fetched from the server, which is not here.
        for (const ChatInvate::Kind kind : {ChatInvate::Rune, ChatInvate::Hero}) {
            label.object().require<ChatInvate>().type = kind;
            try {
                label.object().require<ChatInvate>().handleClick();
            } catch (const Error& error) {
                fuzz::note("The link broke", error.what());
            }
        }
    }
}

void tapRows(SceneObject& object) {
    if (const Label* label = object.get<Label>(); label && object.isActive()) tapLinks(*label);
    for (SceneObject* child : object.children())
        tapRows(*child);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::installFightRules(false);
    fuzz::logInAPlayer();
    fuzz::makeInterfaceRoot();
    ChatController& chat = ChatController::instance();
    chat.toFightRoom = [](const JsonData&) {};
    chat.startFightJob = [](const JsonData&) {};
    chat.showChat();
    // The slide in.
    for (int frame = 0; frame < 30; ++frame)
        fuzz::closeScreens(&panel());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonData lines;
    try {
        lines = JsonMapper::ToObject(fuzz::textOf(data, size));
    } catch (const Error& error) {
        fuzz::note("Not JSON", error.what());
        return 0;
    }
    if (lines.GetJsonType() != JsonType::Array) lines = JsonData::array({lines});
    ChatController& chat = ChatController::instance();
    chat.channelMsgDic.clear();
    for (const JsonData& line : lines.elements()) {
        if (line.GetJsonType() != JsonType::Object || !line.Contains("c")) continue;
        try {
            chat.onMessage(line);
        } catch (const Error& error) {
            fuzz::note("Refused", error.what());
        }
    }
    fuzz::require(chat.isChatOpen(), "the panel stays open");
    // Each tab in turn shows its lines.
    for (const char* tab : {"btn_channel_System", "btn_channel_Group", "btn_channel_World"}) {
        try {
            findNamed(panel(), tab).require<Toggle>().setValue(true);
        } catch (const Error& error) {
            fuzz::note("A tab broke", error.what());
        }
        tapRows(panel());
    }
    fuzz::closeScreens(&panel());
    return 0;
}
