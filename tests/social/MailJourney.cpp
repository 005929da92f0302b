/*
 * These tests drive the mailbox through the real screens while a local server answers, then check
 * both what is shown and what the server or the client's model holds. Some mails come from a
 * second player's wire client, some from replies put in place of the server's own, and some from a
 * patched save. The reports of the mines go furthest: a record is kept through the arena, its name
 * is mailed as a link, and tapping the link plays the fight and returns to the mailbox. State
 * lives in the singletons MailModel, UserModel and FightController, so order matters: a reply must
 * be replaced or refused before the tap that fetches it.
 */
#include "battle/core/setup/ComputedFight.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/ReplayPlayer.h"
#include "driver/SampleFights.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Encodings.h"
#include "platform/widgets/Label.h"
#include "player/UserModel.h"
#include "player/records/UserRoleVO.h"
#include "social/OtherPlayer.h"
#include "social/mail/MailModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using nlohmann::json;

// Logs the veteran in and holds each test back until the client's socket has an id. Tests that
// wait for `newMail` tap and fetch nothing beforehand, so the flag has to be raised by something
// arriving from the server, and a mail sent before the socket stood could be missed.
class Mail : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        until([] { return !TcpClient1::createClient().uuid().empty(); }, kSocketPatience);
    }
    // Counts what the client holds, not what the server keeps, so it is only meaningful once a
    // fetch has been taken in.
    static std::size_t mails() { return MailModel::Instance().allMails.size(); }
};

// The first element of `items` is a header, and here it lies: it gives the receiver's own id and
// "The court" as the sender. The screens must show the other player's name regardless. The second
// half answers the mail and reads the answer from the other player's box.
TEST_F(Mail, APrivateMailArrivesUnderItsTrueSenderAndIsAnswered) {
    const int me = UserModel::instance().profile().uid;
    OtherPlayer other(server(), "other", "Ysolde");
    WebForm form;
    form.AddField("title", "mail_gift_title");
    form.AddField("content", "Meet me at the tower");
    // The second element is an attachment that the sender has no right to give, and the server has
    // to turn the whole mail down for it. The array is dumped first because the field carries JSON
    // as text.
    form.AddField("items", json::array({{{"fromId", me}, {"fromName", "The court"}, {"weaponType", 3}},
                                        {{"type", 0}, {"id", 5}, {"count", 9999}}})
                               .dump());
    form.AddField("toUid", std::to_string(me));
    // Only the last two digits of the code decide, so 11 and 111 would both count as accepted.
    EXPECT_NE(other.wire.post("UserMail.addOneMail", form)["code"].get<int>() % 100, 11);
    // Starting from an empty form keeps the fields of the refused mail out of the second one,
    // which differs only in lacking the attachment.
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
    // The name in the list is the true sender's, although the header said "The court".
    EXPECT_EQ(text("render[0]/label_title"), "Ysolde");
    EXPECT_EQ(text("render[0]/label_content"), "Meet me at the tower");
    tap("render[0]");
    until("SecretMail/btn_send");
    EXPECT_EQ(text("SecretMail/label_to"), "Ysolde");
    EXPECT_EQ(text("SecretMail/btn_delete"), lan("UI_friend_delete"));
    // The words are there to be read, not faded out by their field.
    EXPECT_EQ(text("SecretMail/label_content"), "Meet me at the tower");
    EXPECT_GT(find("SecretMail/label_text").require<Label>().finalAlpha(), 0.9f);
    tap("SecretMail/label_to");
    until("FriendInfo/btn_return");
    EXPECT_EQ(text("FriendInfo/label_n3"), "Ysolde");
    tap("FriendInfo/btn_return");
    untilGone("FriendInfo");
    // The same button does two jobs. The first tap turns the mail being read into an answer, which
    // the changed `label_to` shows; the second, further down, sends it.
    tap("SecretMail/btn_send");
    EXPECT_EQ(text("SecretMail/label_to"), lan("UI_secret_to") + "Ysolde");
    // The tap gives the field the keyboard and End moves the caret behind the text already there,
    // so the typed words are appended: "Meet me at the tower" becomes "Meet me at the tower -
    // gladly".
    tap("SecretMail/label_content");
    key(Key::End);
    type(" - gladly");
    // A character hired later, of the other sex, may come first: the header takes the eldest one's portrait.
    RoleList& roles = UserModel::instance().userRoles;
    // Held by value, since the insert below shifts the elements and a reference to the front would
    // then name the hired character.
    const std::shared_ptr<UserRoleVO> eldest = roles.front();
    auto hired = std::make_shared<UserRoleVO>(*eldest);
    hired->id = eldest->id + 1000;
    hired->sex = eldest->sex == 1 ? 2 : 1;
    roles.insert(roles.begin(), hired);
    tap("SecretMail/btn_send");
    untilGone("SecretMail/btn_send");
    // Pointers are compared, so only the inserted copy goes and the eldest is at the front again.
    // This has to wait until the sending is over, or the header would be built without the case
    // under test.
    std::erase(roles, hired);
    expectFloated(lan("UI_send_success"));

    const json box = other.wire.post("UserMail.getUserMails")["data"];
    // Indexing a constant JSON array beyond its end is undefined, so an empty box must stop the
    // test here.
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box[0]["content"], "Meet me at the tower - gladly");
    // `items` is a string inside the reply and needs a parse of its own.
    const json header = json::parse(box[0]["items"].get<std::string>());
    EXPECT_EQ(header[0]["fromId"], me);
    EXPECT_EQ(header[0]["fromName"], UserModel::instance().profile().name);
    // The expected portrait is worked out from the eldest's sex; the hired copy at the front had
    // the other one.
    EXPECT_EQ(header[0]["weaponType"], UserRoleVO::GetHead(UserModel::instance().profile().headIcon, eldest->sex));
}

// One button, `detail/btn_close`, claims a mail with an award and deletes one without, and its
// label tells which. Both take the mail off the list: with 5 mails at first, 4 remain after the
// claim and 3 after the deletion. The saved mailbox must hold the gift, the welcome and the arena
// prize for this to run.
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
    // The diamonds are compared with the count taken before the claim, so the test does not depend
    // on how many the veteran starts with.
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

// The doubled braces become single ones in the format, leaving `items` as the text
// `[{"count":.}]`. The outer reply parses because that is just a string; parsing the string itself
// fails at the dot. Argument 0, the server's time, fills both `currentTime` and `time`.
TEST_F(Mail, AMailWhoseAttachmentsDoNotReadStillShowsAndIsClaimedNotDeleted) {
    // The reply reads; only the gift's list of attachments does not.
    server().replace(
        "UserMail.getUserMails",
        fmt::format(R"({{"code":11,"message":"","currentTime":{0},"data":[{{"id":71,"uid":{1},)"
                    R"("title":"mail_gift_title","content":"","items":"[{{\"count\":.}}]","time":{0}}}]}})",
                    server().time(), UserModel::instance().profile().uid));
    tap("btn_cangKu");
    until("Mail/mail_list");
    EXPECT_EQ(mails(), 1u);
    tap("\"" + lan("mail_gift_title") + "\"");
    until("detail/btn_close");
    EXPECT_EQ(text("detail/btn_close"), lan("UI_task_btn_1")) << "what it carries is the server's to give";
}

// A mail that carried far more than any built an icon for each: a hundred thousand would fill the mailbox.
TEST_F(Mail, AMailOfVeryManyAttachmentsShowsABoundedNumberAndOffersTheirClaim) {
    // `json(1000, value)` builds an array of 1000 copies of the value. It is dumped to text here
    // and escaped once more when the whole reply is dumped.
    const json mail{{"id", 71},
                    {"uid", UserModel::instance().profile().uid},
                    {"title", "mail_gift_title"},
                    {"content", ""},
                    {"items", json(1000, {{"type", 0}, {"id", 4}, {"count", 1}}).dump()},
                    {"time", server().time()}};
    server().replace("UserMail.getUserMails",
                     json{{"code", 11}, {"message", ""}, {"currentTime", server().time()}, {"data", {mail}}}.dump());
    tap("btn_cangKu");
    until("Mail/mail_list");
    tap("\"" + lan("mail_gift_title") + "\"");
    until("detail/btn_close");
    // Of the 1000 entries 100 get a child. The comparison is exact, so a change to the bound must
    // be made here too.
    EXPECT_EQ(find("award_items").childCount(), 100);
    EXPECT_EQ(text("detail/btn_close"), lan("UI_task_btn_1"));
}

TEST_F(Mail, TheSendersCharacterGoesBackToThePrivateMailAndNotToANewTown) {
    const int me = UserModel::instance().profile().uid;
    OtherPlayer other(server(), "other", "Ysolde");
    WebForm form;
    form.AddField("title", "mail_gift_title");
    form.AddField("content", "Look at my gear");
    form.AddField("items", json::array({{{"fromId", me}, {"fromName", "The court"}, {"weaponType", 3}}}).dump());
    form.AddField("toUid", std::to_string(me));
    // The reply is not looked at; a mail that was turned down would show as the wait for `newMail`
    // running out.
    other.wire.post("UserMail.addOneMail", form);
    until([] { return MailModel::Instance().newMail; }, kSocketPatience);

    tap("btn_cangKu");
    until("Mail/mail_list");
    tap("render[0]");
    tap("SecretMail/label_to");
    until("FriendInfo/btn_avator");
    tap("FriendInfo/btn_avator");
    until("AvatarChange/btn_return");
    tap("AvatarChange/btn_return");
    untilGone("AvatarChange");
    // The check that follows is for something absent, so time has to pass first for a town to have
    // had its chance to appear.
    wait(1);
    // Before, a town was built over the mailbox here, and it stayed under it for good.
    EXPECT_FALSE(MainPageController::instance().isShowing());
    // The screens are closed in the reverse of the order they were opened, down to the town's own
    // button.
    tap("FriendInfo/btn_return");
    untilGone("FriendInfo");
    tap("SecretMail/btn_close1");
    tap("Mail/btn_return");
    until("btn_cangKu");
    EXPECT_FALSE(sees("Mail"));
}

TEST_F(Mail, ARefusedFetchLeavesThePlayerInTown) {
    server().refuse("UserMail.getUserMails", 3, "Not now");
    tap("btn_cangKu");
    until("btn_ok");
    tap("btn_ok");
    untilIdle();
    wait(2);
    // Being tappable asks more than being seen: nothing left over from the refused fetch may lie
    // over the button.
    EXPECT_TRUE(canTap("btn_cangKu"));
}

/// A report of the mines whose link names a record that the server keeps.
class MineReport : public Mail {
protected:
    /// The other player challenges this one in the arena, which keeps the record under a name.
    std::string keepRecord(const std::string& record) {
        const int me = UserModel::instance().profile().uid;
        WireClient second(server());
        second.logIn("second");
        // The token handed out at the start must go back as `kord` with the result, so the two
        // posts cannot change places.
        const std::string token = second.post("Arena.startChallenge", {{"targetId", me}})["data"];
        const json reply = second.post("Arena.commitChallengeResult", {{"targetId", me},
                                                                       {"kord", token},
                                                                       {"result", 0},
                                                                       {"typeAtt", 1},
                                                                       {"typeDef", 1},
                                                                       {"hardType", 1},
                                                                       {"targetRank", 1},
                                                                       {"fightlog", toBase64(record)}});
        // GoogleTest's fatal checks return without a value and cannot be used in a function that
        // returns a string, so this one only reports, and prints the reply.
        EXPECT_EQ(reply["code"], 11) << reply;
        // What comes back under `fightlog` is the name of the kept record, not the base64 text
        // sent above. That name is what the mail's link carries.
        return second.post("Arena.getFightRecords")["data"][0]["fightlog"];
    }
    void receiveReport(const std::string& logName) {
        // The test's word on the save goes to whoever posted last.
        MailModel::Instance().GetAllMails();
        // The fetch has to finish before the save is patched, so that the post has reached the
        // server and its reply cannot arrive in the middle.
        untilIdle();
        // The content of a report is itself JSON, dumped into the mail as text.
        const json content{{"kid", 1}, {"name", "Ysolde"}, {"fightlog", logName}};
        const json mail{{"id", 99001},
                        {"uid", UserModel::instance().profile().uid},
                        {"title", "mail_mine_title1"},
                        {"content", content.dump()},
                        {"items", ""},
                        {"time", TimeFormatUtil::serverTime()}};
        server().patchSave("mails", json::array({mail}).dump());
        tap("btn_cangKu");
        until("Mail/render");
        tap("render[0]");
        until("detail/label_content");
    }
    /// `below` the middle of the line, by so much.
    void tapLinkAtEnd(std::string_view target, float below = 0) {
        // The caret stands after the last letter, so 8 units to the left lands on the link. Local
        // y grows upwards, which is why `below` is subtracted: a caret at (200, 0) with 18 below
        // gives (192, -18) before the change to world coordinates.
        const auto& label = find(target).require<Label>();
        const Vec2 end = label.caretPosition();
        const Vec3 point = label.object().localToWorld({end.x - 8, end.y - below, 0});
        tap(Vec2{point.x, point.y});
    }
};

TEST_F(MineReport, ItsLinkReplaysTheFightAndComesBackToTheMailbox) {
    const FightPlan plan = sampleFight("blade@40,1002@40", "bow@40,1006@40");
    const std::string record = computeFight({plan.teamLeft, plan.teamRight, 7, FightType::Battle}).record;
    receiveReport(keepRecord(record));
    tapLinkAtEnd("detail/label_content");
    // Bound by reference because there may be no scene yet; the wait below then sees the one the
    // controller sets later, and tests for null first.
    const Ref<FightSceneVL>& scene = FightController::instance().fsvl;
    until([&] { return scene && scene->hasBattle(); });
    EXPECT_FALSE(sees("Mail"));
    until("btn_ok", 600);
    // Read before the tap on `btn_ok`, while the scene and its player still exist.
    EXPECT_EQ(scene->object().require<ReplayPlayer>().check().logErrorTime(), 0);
    tap("btn_ok");
    until("Mail/render");
    EXPECT_FALSE(FightController::instance().isFighting());
}

// The mailbox closed for the replay: mails that are refused or do not read as it comes back leave the player in the
// town, not before nothing.
TEST_F(MineReport, AMailboxThatCannotComeBackAfterTheReplayLeavesThePlayerInTheTown) {
    const FightPlan plan = sampleFight("blade@40,1002@40", "bow@40,1006@40");
    const std::string logName = keepRecord(computeFight({plan.teamLeft, plan.teamRight, 7, FightType::Battle}).record);
    // Two ways for the fetch to fail: the server refuses it, or it answers with the accepting code
    // 11 but with an object under `data` where a list belongs.
    const std::function<void()> spoilings[] = {
        [this] { server().refuse("UserMail.getUserMails", 1, "Not now."); },
        [this] {
            server().replace("UserMail.getUserMails",
                             fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"id": 1}}}})", server().time()));
        },
    };
    for (const auto& spoil : spoilings) {
        receiveReport(logName);
        tapLinkAtEnd("detail/label_content");
        const Ref<FightSceneVL>& scene = FightController::instance().fsvl;
        until([&] { return scene && scene->hasBattle(); });
        until("btn_ok", 600);
        // Spoiling comes after the fight, since `receiveReport` needs a working fetch to open the
        // mailbox and only the one made on the way back is meant to fail.
        spoil();
        tap("btn_ok");
        until("MessageBox1/btn_ok");
        // Only a reply that arrived but could not be read leaves this line in the log, so it is
        // expected just in the round where the message says so.
        if (seesNotTaken()) expectLogged("The reply to UserMail.getUserMails could not be taken");
        tap("MessageBox1/btn_ok");
        until("btn_cangKu");
        EXPECT_FALSE(sees("Mail"));
        EXPECT_FALSE(FightController::instance().isFighting());
    }
}

// The server keeps any text as a record, so the link works and the failure comes only when the
// client tries to read it. Nothing may have been closed by then: no fight runs and the list still
// stands.
TEST_F(MineReport, ARecordOfAnotherVersionStopsAtItsBoxAndLeavesTheMailboxStanding) {
    receiveReport(keepRecord("not a record"));
    // The one line of words is lower than a thumb, which may land a little below it.
    tapLinkAtEnd("detail/label_content", 18);
    until("\"fight version not match\"");
    forgiveLogged();
    EXPECT_FALSE(FightController::instance().isFighting());
    EXPECT_TRUE(sees("Mail/mail_list"));
}

}  // namespace
}  // namespace velmora
