/*
 * Plays the chat against a test server, with lines that come from another player's socket, from a
 * push by the server or from a direct call to ChatController::onMessage. They end up in
 * channelMsgDic, which the tests read through lines(), while the labels show what the player would
 * see. The fixture logs in and waits for the socket before a test begins. Lines sent from the
 * input are checked by what the server received or by what comes back. The last test changes
 * accounts within one run and checks that the shared models kept nothing of the first player.
 */
#include "battle/core/machine/RoleStateMachine.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "net/Settings.h"
#include "net/UrlConfig.h"
#include "net/push/TcpClient1.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/InputField.h"
#include "player/UserModel.h"
#include "social/OtherPlayer.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsModel.h"
#include "social/mail/MailModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

constexpr double kPatience = kSocketPatience;

class Chat : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        // The uuid may come some time after the login, and this wait keeps a test from pushing or
        // speaking before the client has one.
        until([] { return !TcpClient1::createClient().uuid().empty(); }, kPatience);
    }
    // Works only when the link is the last text of the label: the caret stands after the final
    // character, and 8 units to its left should lie within the link.
    void tapLinkAtEnd(std::string_view target) {
        const auto& label = find(target).require<Label>();
        const Vec2 end = label.caretPosition();
        const Vec3 point = label.object().localToWorld({end.x - 8, end.y, 0});
        tap(Vec2{point.x, point.y});
    }
    InputField& input(std::string_view target) { return find(target).require<InputField>(); }
    // Returns the controller's own deque and not a copy, so a condition polled by until sees the
    // lines that arrive while it waits.
    static const std::deque<JsonData>& lines(ChatMessageType channel) {
        return ChatController::instance().channelMsgDic[channel];
    }
};

TEST_F(Chat, AWorldLineReachesEveryoneUnderItsTrueSender) {
    OtherPlayer other(server());
    // The second argument passes this player's own uid as the sender's, and the line must still
    // arrive under other.uid.
    other.say("Well met", UserModel::instance().profile().uid);
    until([&] { return !lines(ChatMessageType::World).empty(); }, kPatience);
    EXPECT_EQ(lines(ChatMessageType::World).back()["from"].toInt(), other.uid);
    EXPECT_EQ(lines(ChatMessageType::World).back()["useAchievement"].toText(), "");
    until("label_unread_chat");
    EXPECT_EQ(text("label_unread_chat"), "1");
    // The other player's socket is read apart from the game's, when it gets to it.
    until([&] { return other.hasHeard("Well met"); }, kPatience);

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
    // The player's own line came back while the chat was open, so it must not count as unread.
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
    EXPECT_FALSE(sees("Chat/label_empty"));

    // Without a guild the line is stopped before it is posted: a notice floats up, the count for
    // 101002 stays 0 and the chat stays open.
    tap("btn_channel_Group");
    EXPECT_EQ(text("Chat/label_empty"), lan("UI_chat_empty"));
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
    // With 51 lines held, number 52 pushes out the oldest: the size stays 51 and the front goes
    // from "1" to "2".
    ChatController::instance().onMessage(JsonData::object({{"from", 7}, {"to", -1}, {"id", 101001}, {"c", "52"}}));
    EXPECT_EQ(lines(ChatMessageType::World).size(), 51u);
    EXPECT_EQ(lines(ChatMessageType::World).front()["c"].toText(), "2");
}

TEST_F(Chat, LinksOpenWhatTheyNameAndBrokenOnesNothing) {
    const int hero = tables().heroDic.rows().front()->id;
    const auto say = [](std::string words) {
        ChatController::instance().onMessage(JsonData::object({{"from", 0}, {"id", 102002}, {"c", std::move(words)}}));
    };
    say("[url=runes__%%%]A broken rune[/url]");
    say(fmt::format("A rune [url=runes__x]here[/url] and a hero [url=hero__{}]there[/url]", hero));
    say("[url=hero__nobody]A hero of no kind[/url]");
    say(fmt::format("[url=hero__{}]A hero[/url]", hero));
    tap("btn_chat");
    until("Chat/btn_return");
    tap("btn_channel_System");
    wait(1);
    // Row 1 ends in a link to a real hero but has a broken rune link before it, and a tap at its
    // end must open nothing either. Only row 3, whose one link names that hero, opens HeroInfo.
    for (int row = 0; row < 3; ++row) {
        tapLinkAtEnd(fmt::format("Chat/render[{}]/label_content", row));
        wait(1);
        EXPECT_FALSE(sees("HeroInfo")) << "row " << row;
    }
    tapLinkAtEnd("Chat/render[3]/label_content");
    until("HeroInfo");
}

TEST_F(Chat, ALineIsRefusedBelowTheLevelAndFilteredOfForbiddenWords) {
    UserModel::instance().profile().level = 3;
    tap("btn_chat");
    until("Chat/btn_return");
    tap("btn_channel_World");
    EXPECT_EQ(text("Chat/label_input"), lan("UI_plz_input"));
    tap("label_input");
    type("Hello");
    tap("btn_send");
    until(fmt::format("\"{}\"", lan("UI_limit_chat_lv", 5)));
    tap("MessageBox1/btn_ok");
    // A refused line stays in the input, while one that is sent empties it.
    EXPECT_EQ(input("Chat/label_input").value(), "Hello");

    UserModel::instance().profile().level = 40;
    Lan::instance().setLan(Lan::kSimplifiedChinese);
    input("Chat/label_input").setValue("卖外挂啦");
    tap("btn_send");
    until([&] { return !lines(ChatMessageType::World).empty(); }, kPatience);
    EXPECT_EQ(lines(ChatMessageType::World).back()["c"].toText().find("外挂"), std::string::npos);
}

TEST_F(Chat, TheInputTakesTheDevelopersCommands) {
    tap("btn_chat");
    until("Chat/btn_return");
    // The arguments are a path that climbs out of its folder, a file called nothing.bin and
    // nothing at all. A command leaves its text in the input, and by that the checks tell it from
    // a line that was sent.
    for (const std::string typed :
         {"showFightRecordLocal:../../etc/passwd", "showFightRecordLocal:nothing.bin", "ss:"}) {
        input("Chat/label_input").setValue(typed);
        tap("btn_send");
        untilIdle();
        EXPECT_EQ(input("Chat/label_input").value(), typed);
        EXPECT_FALSE(sees("FightScene"));
    }
    // The designers' checks are for the test server alone, and elsewhere they are words like any other.
    input("Chat/label_input").setValue("story:1001");
    tap("btn_send");
    until([&] { return posted("101001") == 1; }, kPatience);
    EXPECT_EQ(input("Chat/label_input").value(), "");

    // On the server that the settings name for the designers, their checks are commands too.
    const std::string realm = std::exchange(UrlConfig::server, Settings::current().testServer);
    input("Chat/label_input").setValue("skillRMultip:1.5");
    tap("btn_send");
    untilIdle();
    UrlConfig::server = realm;
    EXPECT_EQ(RoleStateMachine::skillRMultip, 1.5f);
    EXPECT_EQ(input("Chat/label_input").value(), "skillRMultip:1.5");

    input("Chat/label_input").setValue("ShowEvaluateView:");
    tap("btn_send");
    until("Evaluate");
    // This is still the one post of story:1001, so neither of the later commands went out as a
    // line.
    EXPECT_EQ(posted("101001"), 1u);
    forgiveLogged();
}

TEST_F(Chat, AnotherAccountAfterAReloadHearsNothingOfTheFirst) {
    const int first = UserModel::instance().profile().uid;
    server().push(R"({"from":-1,"id":102002,"c":"For the first player"})");
    until([&] { return !lines(ChatMessageType::System).empty(); }, kPatience);
    tap("MessageBox1/btn_ok");
    ChatController::instance().onMessage(JsonData::object({{"from", 7}, {"to", -1}, {"id", 101001}, {"c", "Hello"}}));
    FriendsModel::instance().GetFriendsList();
    MailModel::Instance().GetAllMails();
    untilIdle();
    // The first player must have left something behind, or the checks for emptiness after the
    // change of account would prove nothing.
    ASSERT_FALSE(FriendsModel::instance().friendsList.empty());
    ASSERT_GT(ChatController::instance().unread, 0);
    // Both players are veterans, with mailboxes and messages of the same kinds: their records differ.
    FriendsModel::instance().GetFriendMessages();
    untilIdle();
    std::set<int> firstRecords;
    for (const auto& mail : MailModel::Instance().allMails)
        firstRecords.insert(mail->id);
    for (const JsonData& message : FriendsModel::instance().friendsMessages)
        firstRecords.insert(message["id"].toInt());

    // The refusal is set up before the tap on btn_cangKu, which then brings up the message whose
    // button leads back to where a new account can be registered.
    server().refuse("UserMail.getUserMails", 0, "Logged in elsewhere");
    tap("btn_cangKu");
    until("label_message");
    tap(fmt::format("\"{}\"", lan("UI_message_box_1")));
    registerAccount("second");
    ASSERT_NE(UserModel::instance().profile().uid, first);
    // Looked at before the second player asks for mail or messages, so it shows what the change of
    // account itself cleared.
    EXPECT_TRUE(ChatController::instance().channelMsgDic.empty());
    EXPECT_EQ(ChatController::instance().unread, 0);
    EXPECT_FALSE(ChatController::instance().new_world_msg || ChatController::instance().new_system_msg);
    MailModel::Instance().GetAllMails();
    FriendsModel::instance().GetFriendMessages();
    untilIdle();
    for (const auto& mail : MailModel::Instance().allMails)
        EXPECT_FALSE(firstRecords.contains(mail->id));
    for (const JsonData& message : FriendsModel::instance().friendsMessages)
        EXPECT_FALSE(firstRecords.contains(message["id"].toInt()));
    // The second player's client needs a uuid of its own first; then the newest 100001 must carry
    // the new uid, written as text.
    until([] { return !TcpClient1::createClient().uuid().empty(); }, kPatience);
    EXPECT_EQ(server().received("100001").back().at("from"), std::to_string(UserModel::instance().profile().uid));
}

}  // namespace
}  // namespace velmora
