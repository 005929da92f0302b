#include "foundation/text/Lan.h"
#include "net/UrlConfig.h"
#include "net/push/TcpClient1.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "player/UserModel.h"
#include "social/OtherPlayer.h"
#include "social/chat/ChatController.h"
#include "support/Journey.h"

namespace velmora {
namespace {

constexpr double kPatience = kSocketPatience;

class Chat : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        until([] { return !TcpClient1::createClient().uuid().empty(); }, kPatience);
    }
    static const std::deque<JsonData>& lines(ChatMessageType channel) {
        return ChatController::instance().channelMsgDic[channel];
    }
};

TEST_F(Chat, AWorldLineReachesEveryoneUnderItsTrueSender) {
    OtherPlayer other(server());
    other.say("Well met", UserModel::instance().profile().uid);
    until([&] { return !lines(ChatMessageType::World).empty(); }, kPatience);
    EXPECT_EQ(lines(ChatMessageType::World).back()["from"].toInt(), other.uid);
    until("label_unread_chat");
    EXPECT_EQ(text("label_unread_chat"), "1");
    EXPECT_TRUE(other.hasHeard("Well met"));

    tap("btn_chat");
    until("Chat/btn_return");
    wait(1);
    EXPECT_EQ(ChatController::instance().unread, 0);
    EXPECT_EQ(text("Chat/render[0]/label_content"), "Well met");
    EXPECT_NE(text("Chat/render[0]/label_name").find(lan("UI_chat_review")), std::string::npos);

    tap("label_input");
    type("Hello there");
    tap("btn_send");
    until([&] { return other.hasHeard("Hello there"); }, kPatience);
    until("render_me", kPatience);
    EXPECT_EQ(text("Chat/render_me/label_content"), "Hello there");
    EXPECT_EQ(ChatController::instance().unread, 0);

    tap("Chat/btn_return");
    untilGone("Chat/btn_return");
}

TEST_F(Chat, TheSystemTabShowsPushesAndAGuildLineNeedsAGuild) {
    server().push(R"({"from":-3,"id":102002,"c":"Your friends changed"})");
    until([&] { return !lines(ChatMessageType::System).empty(); }, kPatience);
    tap("btn_chat");
    until("Chat/btn_return");
    tap("btn_channel_System");
    EXPECT_EQ(text("Chat/render[0]/label_name"), lan("UI_chat_system"));
    EXPECT_EQ(text("Chat/render[0]/label_content"), "Your friends changed");

    tap("btn_channel_Group");
    tap("label_input");
    type("Anyone?");
    tap("btn_send");
    expectFloated(lan("UI_group_210"));
    EXPECT_EQ(posted("101002"), 0u);
    EXPECT_TRUE(sees("Chat/btn_return"));
}

TEST_F(Chat, ChannelsKeepTheirNewestLines) {
    for (int line = 1; line <= 51; ++line)
        ChatController::instance().onMessage(
            JsonData::object({{"from", 7}, {"to", -1}, {"id", 101001}, {"c", std::to_string(line)}}));
    EXPECT_EQ(lines(ChatMessageType::World).size(), 51u);
    ChatController::instance().onMessage(JsonData::object({{"from", 7}, {"to", -1}, {"id", 101001}, {"c", "52"}}));
    EXPECT_EQ(lines(ChatMessageType::World).size(), 51u);
    EXPECT_EQ(lines(ChatMessageType::World).front()["c"].toText(), "2");
}

}  // namespace
}  // namespace velmora
