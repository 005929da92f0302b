#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "heroes/HeroInfoView.h"
#include "mainpage/MainPageController.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "screen/list/UIList.h"
#include "social/OtherPlayer.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsInfoVL.h"
#include "social/friends/FriendsModel.h"
#include "social/friends/FriendsVL.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using nlohmann::json;

class Friends : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        until([] { return !TcpClient1::createClient().uuid().empty(); }, kSocketPatience);
    }
    /// Taps the link at the end of a label's text.
    void tapLinkAtEnd(std::string_view target) {
        const auto& label = find(target).require<Label>();
        const Vec2 end = label.caretPosition();
        const Vec3 point = label.object().localToWorld({end.x - 8, end.y, 0});
        tap(Vec2{point.x, point.y});
    }
    static FriendsModel& model() { return FriendsModel::instance(); }
};

TEST_F(Friends, AStrangerFromTheChatBecomesAFriendWhoGetsEnergy) {
    OtherPlayer other(server(), "other", "Ysolde");
    const int me = UserModel::instance().profile().uid;
    other.say("Anyone for the tower?");
    until("label_unread_chat", kSocketPatience);
    EXPECT_EQ(text("label_unread_chat"), "1");

    tap("btn_chat");
    until("Chat/render");
    wait(1);
    tapLinkAtEnd("Chat/render/label_name");
    until("FriendInfo/btn_ok");
    EXPECT_EQ(text("FriendInfo/label_n3"), "Ysolde");
    EXPECT_EQ(text("FriendInfo/btn_ok"), lan("UI_group_6_fr"));
    tap("FriendInfo/btn_ok");
    expectFloated(lan("UI_send_invite_friend"));
    until([&] { return other.hasHeardFrom(-2); }, kSocketPatience);
    tap("Chat/btn_return");
    untilGone("Chat/btn_return");

    // The other player accepts, and is told of it by the server; the player's list goes stale by a push.
    WebForm accept;
    accept.AddField("targetUid", std::to_string(me));
    accept.AddField("isAccept", "1");
    EXPECT_EQ(other.wire.post("UserFriend.doWithFriendApply", accept)["code"].get<int>() % 100, 11);
    until([] { return model().point_control.list == -3; }, kSocketPatience);

    tap("btn_friends");
    until("Friends/Sprite_1");
    tap("Sprite_1");
    until("\"Ysolde\"");
    EXPECT_TRUE(model().IsMyFriend(other.uid));
    EXPECT_TRUE(sees("render[0]/red_point"));
    tap("btn_all");
    untilIdle();
    EXPECT_FALSE(sees("red_point"));
    EXPECT_EQ(posted("UserFriend.sendAllFriendEnergy"), 1u);

    // The friend takes the energy; the day's limit allows no more than it says.
    const json messages = other.wire.post("UserFriend.getFriendMessages")["data"]["msg"];
    const auto gift = std::ranges::find_if(messages, [&](const json& message) { return message["fuid"] == me; });
    ASSERT_NE(gift, messages.end());
    WebForm take;
    take.AddField("id", std::to_string((*gift)["id"].get<int>()));
    const json taken = other.wire.post("UserFriend.receiveFriendHelpEnergy", take);
    EXPECT_EQ(taken["data"]["todayGotEnergy"], 2);
    EXPECT_NE(other.wire.post("UserFriend.receiveFriendHelpEnergy", take)["code"].get<int>() % 100, 11);

    // The player drops the friend from the card.
    for (FriendsViewRender* cell : find("Friends/Scroll View").require<UIList>().cells<FriendsViewRender>()) {
        if (cell->item()["user"]["uid"].toInt() != other.uid) continue;
        const Vec3 button = findNamed(cell->object(), "btn_sure").worldPosition();
        tap(Vec2{button.x, button.y});
    }
    until("FriendInfo/btn_ok");
    EXPECT_EQ(text("FriendInfo/btn_ok"), lan("UI_friend_delete"));
    tap("FriendInfo/btn_ok");
    tap("MessageBox1/btn_ok");
    untilIdle();
    wait(1);
    EXPECT_EQ(posted("UserFriend.deleteFriend"), 1u);
    EXPECT_FALSE(model().IsMyFriend(other.uid));
    EXPECT_FALSE(sees("\"Ysolde\""));
}

TEST_F(Friends, EnergyIsTakenUpToTheDaysLimit) {
    server().patchSave("friendEnergy", R"({"got":28})");
    tap("btn_friends");
    until("Friends/render");
    const std::size_t before = model().friendsMessages.size();
    const int energy = UserModel::instance().profile().energy;
    tap("render[0]/btn_sure");
    untilIdle();
    EXPECT_EQ(model().friendsMessages.size(), before - 1);
    EXPECT_EQ(UserModel::instance().profile().energy, energy + 2);
    EXPECT_EQ(text("label_count"), lan("UI_friend_perday_energy", 30, 30));

    tap("render[0]/btn_sure");
    until("btn_ok");
    tap("btn_ok");
    untilIdle();
    EXPECT_EQ(model().friendsMessages.size(), before - 1);
    EXPECT_TRUE(sees("Friends/btn_close"));
}

// The messages and the day's energy are read before either is kept, and a message is taken away only once the energy
// it brought has read: a count past any integer leaves the messages as they were, and the player is told. Before, the
// messages were replaced, or the message taken away, and the count then threw.
TEST_F(Friends, MessagesWhoseEnergyCountDoesNotReadLeaveThoseHeld) {
    tap("btn_friends");
    until("Friends/render");
    untilIdle();
    const std::vector<JsonData> held = model().friendsMessages;
    const int count = model().totalCount;
    ASSERT_FALSE(held.empty());
    const auto spoil = [this](std::string_view action, std::string_view messages) {
        server().replace(action, fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{{}"todayGotEnergy":
                                             9007199254740992}}}})",
                                             server().time(), messages));
    };
    spoil("UserFriend.getFriendMessages", R"("msg": [], )");
    model().point_control.msg = 0;
    model().GetFriendMessages();
    closeNotTaken();
    expectLogged("The reply to UserFriend.getFriendMessages could not be taken");
    EXPECT_EQ(model().friendsMessages, held);
    EXPECT_EQ(model().totalCount, count);

    spoil("UserFriend.receiveFriendHelpEnergy", "");
    tap("render[0]/btn_sure");
    closeNotTaken();
    expectLogged("The reply to UserFriend.receiveFriendHelpEnergy could not be taken");
    EXPECT_EQ(model().friendsMessages, held);
    EXPECT_EQ(model().totalCount, count);
}

TEST_F(Friends, TheSearchFindsAPlayerByIdAndIgnoresTheRest) {
    OtherPlayer other(server(), "other", "Ysolde");
    tap("btn_friends");
    until("Friends/Sprite_2");
    tap("Sprite_2");
    for (const std::string& typed :
         std::vector<std::string>{"0", "abc", std::to_string(UserModel::instance().profile().uid)}) {
        tap("label_input");
        type(typed);
        tap("btn_invite");
        untilIdle();
        EXPECT_FALSE(sees("FriendInfo"));
        tap("Sprite_2");
        tap("Sprite_2");
    }
    tap("Sprite_1");
    tap("Sprite_2");
    tap("label_input");
    type(std::to_string(other.uid));
    tap("btn_invite");
    until("FriendInfo/btn_ok");
    EXPECT_EQ(text("FriendInfo/label_n5"), std::to_string(other.uid));
    tap("FriendInfo/btn_return");
    untilGone("FriendInfo");

    tap("btn_send_msg");
    expectFloated(lan("UI_send_success"));
    tap("btn_send_msg");
    expectFloated(lan("UI_send_hurry"));
    until([&] { return other.hasHeard(lan("UI_send_all")); }, kSocketPatience);

    tap("btn_close");
    until("btn_friends");
}

TEST_F(Friends, AFriendsCharacterGoesBackToTheFriendsAndNotToANewTown) {
    tap("btn_friends");
    until("Friends/Sprite_1");
    tap("Sprite_1");
    until("Friends/render[0]/btn_sure");
    tap("render[0]/btn_sure");
    until("FriendInfo/btn_avator");
    tap("FriendInfo/btn_avator");
    until("AvatarChange/btn_return");
    tap("AvatarChange/btn_return");
    untilGone("AvatarChange");
    wait(1);
    // Before, a town was built over the friends here, and they stayed under it for good.
    EXPECT_FALSE(MainPageController::instance().isShowing());
    tap("FriendInfo/btn_return");
    untilGone("FriendInfo");
    tap("Friends/btn_close");
    until("btn_friends");
    EXPECT_FALSE(sees("Friends"));
}

TEST_F(Friends, AnArenaRivalsCardOffersTheChallengeAndStartsIt) {
    tap("btn_jjc");
    until("BattleAreaSelect/cell_0/btn_detail");
    untilIdle();
    tap("BattleAreaSelect/cell_0/btn_detail");
    until("FriendInfo/btn_onChallenge");
    EXPECT_EQ(text("FriendInfo/btn_onChallenge"), lan("UI_battle_challenge"));
    EXPECT_EQ(text("FriendInfo/btn_ok"), lan("UI_group_6_fr"));
    tap("FriendInfo/btn_onChallenge");
    until("FightParter");
    EXPECT_FALSE(sees("FriendInfo"));
}

// The way back from a friend's character leads to the card and the friends, which it had moved aside; before, it
// opened the town over them and left them there.
TEST_F(Friends, AFriendsCharacterLeadsBackToTheCard) {
    tap("btn_friends");
    until("Friends/Sprite_1");
    tap("Friends/Sprite_1");
    until("Friends/btn_sure");
    tap("Friends/btn_sure");
    until("FriendInfo/btn_avator");
    tap("FriendInfo/btn_avator");
    until("AvatarChange/btn_return");
    tap("AvatarChange/btn_return");
    untilGone("AvatarChange");
    until("FriendInfo/btn_return");
    EXPECT_FALSE(sees("MainPage"));
    tap("FriendInfo/btn_return");
    untilGone("FriendInfo");
    EXPECT_TRUE(sees("Friends/btn_close"));
}

// A card that slides away after its way back takes no more touches. Before, its challenge started a fight from a
// card that was going, and the player's character that it then opened came out over screens it no longer knew of,
// and led back to a town above them.
TEST_F(Friends, ACardThatSlidesAwayTakesNoMoreTouches) {
    tap("btn_jjc");
    until("BattleAreaSelect/cell_0/btn_detail");
    untilIdle();
    tap("BattleAreaSelect/cell_0/btn_detail");
    until("FriendInfo/btn_onChallenge");
    tap("FriendInfo/btn_return");
    const Vec3 place = find("FriendInfo/btn_onChallenge").localToWorld({});
    tap(Vec2{place.x, place.y});
    untilGone("FriendInfo");
    untilIdle();
    EXPECT_FALSE(sees("FightParter"));
}

// An application is answered by a mark of its own size beside the refusal, and the rows that are used again for energy
// take back their buttons with words. Before, the answer was a second button of words.
TEST_F(Friends, AnApplicationIsAcceptedByAMarkBesideTheRefusal) {
    OtherPlayer other(server(), "other", "Ysolde");
    WebForm apply;
    apply.AddField("targetUid", std::to_string(UserModel::instance().profile().uid));
    EXPECT_EQ(other.wire.post("UserFriend.sendFriendApply", apply)["code"].get<int>() % 100, 11);
    until([] { return model().point_control.msg == -2; }, kSocketPatience);
    tap("btn_friends");
    until("\"Ysolde\"");
    wait(1);

    const auto buttonOf = [](FriendsViewRender& cell, std::string_view name) -> Widget& {
        return findNamed(cell.object(), name).require<Widget>();
    };
    FriendsViewRender* application = nullptr;
    for (FriendsViewRender* cell : find("Friends/Scroll View").require<UIList>().cells<FriendsViewRender>())
        if (cell->item()["fuid"].toInt() == other.uid) application = cell;
    ASSERT_NE(application, nullptr);
    Widget& accept = buttonOf(*application, "btn_sure");
    EXPECT_EQ(accept.object().require<Sprite>().spriteName(), "haoxinxi007");
    EXPECT_EQ(findNamed(accept.object(), "label_btn").require<Label>().text(), "");
    EXPECT_FALSE(accept.worldRect().overlaps(buttonOf(*application, "btn_cancel").worldRect()));
    const Vec3 place = accept.object().worldPosition();
    tap(Vec2{place.x, place.y});
    untilIdle();
    EXPECT_TRUE(model().IsMyFriend(other.uid));

    for (FriendsViewRender* cell : find("Friends/Scroll View").require<UIList>().cells<FriendsViewRender>()) {
        if (!cell->object().isActiveSelf()) continue;
        EXPECT_EQ(buttonOf(*cell, "btn_sure").size(), (Vec2{110, 56}));
        EXPECT_EQ(findNamed(buttonOf(*cell, "btn_sure").object(), "label_btn").require<Label>().text(),
                  lan("UI_sky_tower_got"));
    }
}

// Each defender on a card shows its first-skill choice, and carries the player's runes into its details. Before, the
// choice showed nowhere and the details held no runes.
TEST_F(Friends, ADefenceOnACardShowsItsSkillChoicesAndCarriesTheRunes) {
    // The friends wear no runes, so this one's card borrows the veteran's.
    JsonData own, friendsCard;
    model().GetUserInfo(UserModel::instance().profile().uid, [&](const JsonData& record) { own = record; });
    model().GetFriendsList([&] {
        model().GetUserInfo(model().friendsList.at(0)["user"]["uid"].toInt(),
                            [&](const JsonData& record) { friendsCard = record; });
    });
    untilIdle();
    ASSERT_TRUE(own.isPresent() && friendsCard.isPresent());
    const std::size_t runes = JsonMapper::ToObject(own["runes"].toText()).Count();
    ASSERT_GT(runes, 0u);
    friendsCard.set("runes", own["runes"].toText());
    FriendsController::instance().ShowInfoVL().ShowMore(friendsCard, 0);
    until("FriendInfo/slot_0/image");

    int defenders = 0;
    for (SceneObject* slot : find("FriendInfo/slt").children()) {
        if (!slot->isActiveSelf()) continue;
        ++defenders;
        EXPECT_NE(findNamed(*slot, "sprite_skill_asdf").require<Picture>().image(), nullptr) << slot->name();
    }
    EXPECT_GT(defenders, 1);
    tap("FriendInfo/slot_0/image");
    const HeroInfoView& details = until("HeroInfo").require<HeroInfoView>();
    ASSERT_NE(details.uhvo, nullptr);
    EXPECT_EQ(details.uhvo->myRune.size(), runes);
}

}  // namespace
}  // namespace velmora
