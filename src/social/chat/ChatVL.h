#pragma once

#include "platform/widgets/input/Control.h"
#include "screen/View.h"
#include "social/chat/ChatController.h"

namespace velmora {

/// The chat panel: a tab for each channel, the lines of the open one, and the line that the player types. It keeps no
/// lines itself; those are the controller's.
class ChatVL : public View {
public:
    /// The tab that the player opened last, for the next panel too.
    static inline ChatMessageType sRecentChannel = ChatMessageType::World;

    void init();
    /// Draws the lines again, if that channel's tab is open.
    void showMessage(ChatMessageType msgType);
    void send();
    void OnClose();

private:
    void addRow(const JsonData& line);
    void RefreshTabel();

    std::string luip;
};

/// Makes the links of a label's text open what they name: a player's card, a rune's tip or a hero's details.
class ChatInvate : public Control {
public:
    enum Kind { Player = 1, Rune = 2, Hero = 3 };
    int type = Player;

    void handleClick() override;
};

}  // namespace velmora
