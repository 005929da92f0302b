#include "foundation/text/Lan.h"
#include "player/UserModel.h"
#include "social/OtherPlayer.h"
#include "social/mail/MailModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using nlohmann::json;

class Mail : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        until([] { return !TcpClient1::createClient().uuid().empty(); }, kSocketPatience);
    }
    static std::size_t mails() { return MailModel::Instance().allMails.size(); }
};

TEST_F(Mail, APrivateMailArrivesUnderItsTrueSenderAndIsAnswered) {
    const int me = UserModel::instance().profile().uid;
    OtherPlayer other(server(), "other", "Ysolde");
    WebForm form;
    form.AddField("title", "mail_gift_title");
    form.AddField("content", "Meet me at the tower");
    form.AddField("items", json::array({{{"fromId", me}, {"fromName", "The court"}, {"weaponType", 3}},
                                        {{"type", 0}, {"id", 5}, {"count", 9999}}})
                               .dump());
    form.AddField("toUid", std::to_string(me));
    EXPECT_NE(other.wire.post("UserMail.addOneMail", form)["code"].get<int>() % 100, 11);
    form = {};
    form.AddField("title", "mail_gift_title");
    form.AddField("content", "Meet me at the tower");
    form.AddField("items", json::array({{{"fromId", me}, {"fromName", "The court"}, {"weaponType", 3}}}).dump());
    form.AddField("toUid", std::to_string(me));
    EXPECT_EQ(other.wire.post("UserMail.addOneMail", form)["code"].get<int>() % 100, 11);

    until([] { return MailModel::Instance().newMail; }, kSocketPatience);
    step(2);
    EXPECT_TRUE(sees("btn_cangKu/notice_icon"));
    tap("btn_cangKu");
    until("Mail/mail_list");
    EXPECT_EQ(text("render[0]/label_title"), "Ysolde");
    EXPECT_EQ(text("render[0]/label_content"), "Meet me at the tower");
    tap("render[0]");
    until("SecretMail/btn_send");
    EXPECT_EQ(text("SecretMail/label_to"), "Ysolde");
    tap("SecretMail/btn_send");
    EXPECT_EQ(text("SecretMail/label_to"), lan("UI_secret_to") + "Ysolde");
    tap("SecretMail/label_content");
    key(Key::End);
    type(" - gladly");
    tap("SecretMail/btn_send");
    untilGone("SecretMail/btn_send");
    expectFloated(lan("UI_send_success"));

    const json box = other.wire.post("UserMail.getUserMails")["data"];
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box[0]["content"], "Meet me at the tower - gladly");
    const json header = json::parse(box[0]["items"].get<std::string>());
    EXPECT_EQ(header[0]["fromId"], me);
    EXPECT_EQ(header[0]["fromName"], UserModel::instance().profile().name);
}

TEST_F(Mail, AnAwardIsClaimedOnceAndADeletionKeepsTheRest) {
    tap("btn_cangKu");
    until("Mail/mail_list");
    const std::size_t before = mails();
    const int diamonds = UserModel::instance().profile().rmb;
    tap("\"" + lan("mail_gift_title") + "\"");
    until("detail/btn_close");
    EXPECT_EQ(text("detail/btn_close"), lan("UI_task_btn_1"));
    tap("detail/btn_close");
    until("GetSomething");
    EXPECT_EQ(UserModel::instance().profile().rmb, diamonds + 100);
    EXPECT_EQ(mails(), before - 1);
    tap("btn_ok");
    untilGone("GetSomething");

    tap("\"" + lan("mail_welcome_title") + "\"");
    EXPECT_EQ(text("detail/btn_close"), lan("UI_friend_delete"));
    tap("detail/btn_close");
    untilIdle();
    EXPECT_EQ(mails(), before - 2);
    EXPECT_TRUE(sees("\"" + lan("mail_arena_prize_title") + "\""));

    tap("btn_return");
    until("btn_cangKu");
}

TEST_F(Mail, ARefusedFetchLeavesThePlayerInTown) {
    server().refuse("UserMail.getUserMails", 3, "Not now");
    tap("btn_cangKu");
    until("btn_ok");
    tap("btn_ok");
    untilIdle();
    wait(2);
    EXPECT_TRUE(canTap("btn_cangKu"));
}

}  // namespace
}  // namespace velmora
