/*
 * Checks how the chat, friends, mail and gift models of a logged-in veteran react to chat lines
 * and server replies. Lines go straight to the chat controller or are pushed through the local
 * server. The models are singletons, so each step of a test builds on what the steps before it
 * left. After a request, untilIdle() has to run before its effects are read.
 */
#include "common/rewards/GetSomethingView.h"
#include "platform/engine/Preferences.h"
#include "platform/host/Device.h"
#include "player/UserModel.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsModel.h"
#include "social/mail/MailModel.h"
#include "social/share/FriendsShareModel.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

using Social = ModelJourney;

ChatController& chat() {
    return ChatController::instance();
}

void receive(int from, int id, std::string_view content = "") {
    chat().onMessage(JsonData::object({{"from", from}, {"id", id}, {"c", content}}));
}

TEST_F(Social, LinesAreFiledByChannelAndBounded) {
    int roomMessages = 0;
    chat().toFightRoom = [&](const JsonData&) { ++roomMessages; };
    chat().startFightJob = [](const JsonData&) { FAIL(); };
    chat().OnMessageUpdate.add(counted);

    // None of these five lines may reach OnMessageUpdate, with content that is broken, empty, cut
    // short or a bare word. They still have effects: new mail is flagged.
    receive(7, 102001, "{broken");
    receive(0, 100002);
    receive(-8, 102002);
    receive(-9, 102002, R"({"left":")");
    receive(-10, 102002, "btn_mail");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(MailModel::Instance().newMail);
    EXPECT_FALSE(chat().server_ctrl_red_point.at("btn_mail"));

    receive(7, 104009);
    receive(0, 104009);
    receive(7, 101005);
    // Fighter 0's move is a system line as well, and still reaches the room.
    EXPECT_EQ(roomMessages, 2);
    EXPECT_EQ(chat().unread, 2);
    EXPECT_TRUE(chat().new_group_msg && chat().new_system_msg && !chat().new_world_msg);

    for (int line = 1; line <= 120; ++line)
        receive(7, 101001, std::to_string(line));
    EXPECT_EQ(chat().channelMsgDic[ChatMessageType::World].front()["c"].toText(), "70");
    EXPECT_EQ(chat().unread, 99);
}

TEST_F(Social, PushesReachThePlayer) {
    server().push(R"({"from":-7,"id":102002,"c":"A feast tonight"})");
    until("\"A feast tonight\"");
    server().push(R"({"from":-1,"id":102002,"c":"We close at noon."})");
    until("\"We close at noon.\"");
    EXPECT_EQ(chat().channelMsgDic[ChatMessageType::System].size(), 2u);
}

TEST_F(Social, FriendListsAreReusedUntilTheyAgeOrAPushComes) {
    Device::instance().networkKind = NetworkKind::MobileData;
    // Tells, friends first and messages second, whether asking now caused a new request. Asking
    // also renews a stale list, so each check below starts from what the one before fetched.
    const auto fetches = [&] {
        const std::size_t lists = posted("UserFriend.getFriendList"), messages = posted("UserFriend.getFriendMessages");
        FriendsModel::instance().GetFriendsList();
        FriendsModel::instance().GetFriendMessages();
        untilIdle();
        return std::pair(posted("UserFriend.getFriendList") > lists, posted("UserFriend.getFriendMessages") > messages);
    };
    fetches();
    EXPECT_EQ(fetches(), std::pair(false, false));
    receive(-3, 102002);
    EXPECT_EQ(fetches(), std::pair(true, false));
    receive(-201, 102002);
    EXPECT_EQ(fetches(), std::pair(false, true));
    // After this wait only the friends list is too old; the messages are still reused.
    wait(62);
    EXPECT_EQ(fetches(), std::pair(true, false));
}

TEST_F(Social, AStrangerCanBeAskedOnce) {
    FriendsModel& friends = FriendsModel::instance();
    server().patchSave("friends", "[]");
    friends.GetRandomFriend("0");
    untilIdle();
    const JsonData stranger = friends.friendsList_stranger.at(0);
    EXPECT_GT(stranger["roleData"]["heros"][0]["score"].toInt(), 0);

    friends.SendFriendApply(stranger["user"]["uid"].toInt(), counted);
    // Sent without waiting for a reply to the first. Only one of the two runs the callback, and
    // the message box tells of the repeat.
    friends.SendFriendApply(stranger["user"]["uid"].toInt(), counted);
    untilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text("label_message"), "You have asked that player already.");
}

TEST_F(Social, ReadMarksFollowTheMailbox) {
    MailModel& mail = MailModel::Instance();
    // The items are JSON text inside the JSON reply, hence the escaped quotes. A mail without that
    // field has no attachments.
    answer("UserMail.getUserMails",
           R"([{"id":1,"time":1700000001,"items":"[null,true,{\"id\":4,\"count\":9}]"},{"id":2,"time":1700000002}])");
    mail.GetAllMails();
    untilIdle();
    ASSERT_EQ(mail.allMails.at(0)->GetItems().size(), 1u) << "an entry that is no object is no attachment";
    EXPECT_EQ(mail.allMails.at(0)->GetItems().at(0)->count, 9);
    EXPECT_TRUE(mail.allMails.at(1)->GetItems().empty());
    answer("UserMail.getUserMails", R"([null,{"id":1,"time":1700000001,"items":"[{\"id\":4,\"count\":9}]"},null,)"
                                    R"({"id":2,"time":1700000002}])");
    mail.GetAllMails();
    untilIdle();
    ASSERT_EQ(mail.allMails.size(), 2u) << "a null in the list is no mail";

    // Mails are marked as read by their time, not their id. Mail 2 has no mark yet, so unread mail
    // remains.
    mail.RefreshReaded("1700000001");
    mail.CheckUnreadMail();
    EXPECT_TRUE(mail.haveUnreadMail);

    answer("UserMail.delOneMail", "{}");
    mail.DeleteOneMail(1);
    untilIdle();
    mail.RefreshReaded("1700000002");
    mail.CheckUnreadMail();
    EXPECT_FALSE(mail.haveUnreadMail);
    // Only the remaining mail's time is saved; the mark of the deleted one is gone.
    EXPECT_EQ(Preferences::instance().getString("mail" + std::to_string(UserModel::instance().profile().uid)),
              "1700000002,");
}

TEST_F(Social, AGiftsAwardsThatAreNoRecordsAreLeftOutOfThePopUp) {
    // A null among them was dereferenced.
    answer("UserFriend.presentFriendOneChip", R"({"del":[null,{"type":0,"id":4,"count":2},7],"todayPresentTime":3})");
    FriendsShareModel::instance().PresentFriendOneChip(2, 4, counted);
    untilIdle();
    // The entries that are no records must not keep the callback from running.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FriendsShareModel::instance().todayPresentTime, 3);
    EXPECT_TRUE(GetSomethingView::isShowing());
}

}  // namespace
}  // namespace velmora
