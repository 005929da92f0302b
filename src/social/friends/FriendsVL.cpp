/*
 * Draws the friends screen one page at a time and the cells of its list, and turns clicks into
 * requests to `FriendsModel`. The open page lives in the model, not the view, because the cells
 * read it too when they draw themselves and when a button is pressed. Choosing a tab stores the
 * page, shows or hides its widgets at once, and fills the list in the request's callback. After a
 * cell's request succeeds, the cell asks `FriendsController` for `UpdateList`, which draws the
 * open page again from the model.
 */
#include "social/friends/FriendsVL.h"

#include "common/HeadPortrait.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/UserModel.h"
#include "player/records/UserRoleVO.h"
#include "player/records/UserVO.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsModel.h"
#include "social/invite/InviteFriendsVL.h"
#include "social/share/FriendsShareVL.h"

namespace velmora {
namespace {

constexpr int kPages = 3, kRoundPortrait = 1, kMale = 1;
constexpr double kGreetingPause = 5;
constexpr int kWorldLine = 101001;
/// The row's button when it carries words; an application's is a mark of its own size.
constexpr Vec2 kTextButton{110, 56};

FriendsModel& model() {
    return FriendsModel::instance();
}

// Returns the configured value as text, ready to be put into a message, or "0" when the row is
// absent.
std::string baseValue(std::string_view name) {
    const auto row = tables().baseDic.find(name);
    return row ? row->value() : std::string("0");
}

// The limit follows the player's current level; a level with no row gives 0.
int friendLimit() {
    const auto row = tables().levelDic.find(UserModel::instance().profile().level);
    return row ? row->friendMax : 0;
}

}  // namespace

// The tab index is used as the `Page` value, as the model's page and in the widget names: index 1
// is `FriendList`, with toggle "Sprite_1" and caption "Sprite_1/label_page_1". `kPages`, the enum
// and the layout therefore have to change together.
void FriendsVL::Init(int page) {
    onClick("btn_close", &FriendsVL::OnClose);
    label("label_all").setKey("UI_friend_give_all");
    label("label_title").setKey("UI_friend_manager");
    for (int index = 0; index < kPages; ++index) {
        const std::string tab = "Sprite_" + std::to_string(index);
        label(tab + "/label_page_" + std::to_string(index)).setKey("UI_friend_page_" + std::to_string(index));
        toggle(tab).whenChosen(bind(this, [this, index] {
            model().page = index;
            // This page fills no list, so it returns before the scroll position is reset.
            if (index == AddFriend) return InitAddFriend();
            index == FriendList ? InitFriendsList() : InitFriendsInformation();
            component<UIList>("Scroll View").resetPosition();
        }));
    }
    model().page = page;
    // `Init` fills no page itself; that is left to the handlers, which is why they are bound in
    // the loop above before a toggle is set.
    toggle("Sprite_" + std::to_string(page)).setValue(true);
    // Shard sharing and invitations take the friends screen's place once they open.
    onClick("btn_chipShare", [] { FriendsShareController::instance().ShowVL(); });
    onClick("btn_inviteFriends", [] { InviteFriendsController::instance().showInvite(); });
}

// The search page has nothing to draw again, so nothing happens while it is open.
void FriendsVL::UpdateList() {
    if (model().page == Messages) InitFriendsInformation();
    if (model().page == FriendList) InitFriendsList();
}

// The widgets change at once, but the rows, the count and the notice for an empty list wait for
// the callback. Until it runs, the list still holds what it showed before.
void FriendsVL::InitFriendsInformation() {
    show("information");
    hide("add");
    hide("btn_all");
    hide("label_all");
    model().GetFriendMessages(bind(this, [this] {
        component<UIList>("Scroll View").show(model().friendsMessages);
        label("label_count")
            .setText(lan("UI_friend_perday_energy", model().totalCount, baseValue("friendEnergyReceiveMax")));
        show("label_empty", model().friendsMessages.empty());
    }));
}

void FriendsVL::InitFriendsList() {
    show("information");
    show("btn_all");
    show("label_all");
    hide("add");
    model().GetFriendsList(bind(this, [this] {
        std::vector<JsonData>& friends = model().friendsList;
        // This sorts the model's own list, not a copy, so other readers of `friendsList` see the
        // new order too. The latest login comes first: 100, 300, 200 becomes 300, 200, 100, and
        // equal times keep their order.
        std::ranges::stable_sort(friends, std::greater<>(),
                                 [](const JsonData& record) { return record["user"]["lastLogin"].toInt(); });
        component<UIList>("Scroll View").show(friends);
        // The placeholders are numbered because the caption is passed last but shown first: 3
        // friends with a limit of 20 give the caption followed by "3/20 ".
        label("label_count").setText(fmt::format("{2} {0}/{1} ", friends.size(), friendLimit(), lan("UI_max_friend")));
        show("label_empty", friends.empty());
    }));
    // The callback captures nothing of this view and reaches the screen through the controller, as
    // the reply comes later.
    onClick("btn_all", [] { model().SendAllFriendEnergy([] { FriendsController::instance().UpdateList(); }); });
}

void FriendsVL::InitAddFriend() {
    hide("information");
    show("add");
    // `std::exchange` returns the old flag, false on the first visit only, so the captions and
    // handlers are set once per view. The input is cleared on each visit.
    if (!std::exchange(isAddPageBound_, true)) {
        label("label_send").setKey("UI_send_friends");
        label("label_input_tips").setKey("UI_friend_input_id");
        label("label_uid").setText(lan("UI_friend_uid", UserModel::instance().profile().uid));
        onClick("btn_invite", &FriendsVL::ShowInvitePanel);
        caption("btn_invite").setKey("UI_friend_search");
        onClick("btn_send_msg", &FriendsVL::SayHelloWorld);
    }
    input("label_input").setValue("");
}

void FriendsVL::ShowInvitePanel() {
    const std::string typed = input("label_input").value();
    if (typed.empty()) return;
    // Text that is not a number becomes 0 and is dropped just like a typed 0. The player's own id
    // is refused as well.
    const int uid = tryParseInt(typed).value_or(0);
    if (uid == 0 || uid == UserModel::instance().profile().uid) return;
    FriendsController::instance().ShowPlayer(uid);
}

void FriendsVL::SayHelloWorld() {
    // A `_cd` of 0 means that this view has sent no greeting yet, so the first is not held back.
    // After one at 100 s, a try at 104 s is refused and one at 105 s goes out.
    if (_cd > 0 && Time::realtime() - _cd < kGreetingPause) return MessageText::AddMessageText(lan("UI_send_hurry"));
    const UserModel& store = UserModel::instance();
    ChatController::instance().sendMsg(
        JsonData::object({{"from", store.profile().uid},
                          {"to", -1},
                          {"id", kWorldLine},
                          {"name", store.profile().name},
                          {"head", UserRoleVO::GetHead(store.profile().headIcon, store.mainRole().sex)},
                          {"c", lan("UI_send_all")},
                          {"useAchievement", store.profile().useAchievement}}));
    // Only a greeting that went out restarts the pause; a refused try returns earlier and does not
    // prolong it.
    _cd = Time::realtime();
    MessageText::AddMessageText(lan("UI_send_success"));
}

void FriendsVL::OnClose() {
    FriendsController::instance().HideFriendsVL();
    // The town made way for the screen.
    MainPageController::instance().showMainPage(true);
}

VELMORA_COMPONENT(FriendsViewRender);

void FriendsViewRender::init() {
    onClick("btn_cancel", &FriendsViewRender::Cancel);
    onClick("btn_sure", &FriendsViewRender::Sure);
}

// "roleData" tells a friend from a message. The page changes as soon as a tab is chosen, while the
// list changes in a callback, so a record can meet the wrong page; it then draws nothing and the
// cell stays as it was.
void FriendsViewRender::installData(const JsonData& record, bool /*onlyRefreshData*/) {
    const bool isFriend = record.Contains("roleData");
    if (model().page == FriendsVL::Messages && !isFriend) showMessage(record);
    if (model().page == FriendsVL::FriendList && isFriend) showFriend(record);
}

void FriendsViewRender::showMessage(const JsonData& record) {
    const auto user = recordIn<UserVO>(record["user"]);
    hide("red_point");
    auto& head = picture("sprite_class");
    // A message has no "roleData" to take the sex from, so a fixed one is passed; `showFriend`
    // reads the real one.
    head.setImage(GetHeadIcon(user->headIcon, kMale, kRoundPortrait));
    Picture* frame = AddHeadAchievement(head, user->useAchievement);
    // A cell may be drawn again for another record, so the portrait's first child is switched both
    // on and off here. The count is checked first because a portrait may have no child.
    if (head.object().childCount() > 0) head.object().childAt(0).setActive(frame != nullptr);
    // Kept for `Sure`, which picks its request by it.
    _type = record["type"].toInt();
    // Messages and friends place these labels differently, so both drawing methods set each
    // position.
    object("label_desc").setLocalPosition({-137, 2, 0});
    object("label_name").setLocalPosition({-72, 22, 0});
    object("label_lv").setLocalPosition({55, 22, 0});
    // Shared by both energy messages. It sets the sprite, size, caption and position together,
    // since the same button may last have been an application's mark.
    const auto energyButton = [this] {
        hide("btn_cancel");
        Sprite& button = sprite("btn_sure");
        button.setSprite("anniu");
        button.setSize(kTextButton);
        caption("btn_sure").setKey("UI_sky_tower_got");
        object("btn_sure").setLocalPosition({167, 0, 0});
    };
    // A type outside these three leaves the background, texts and buttons untouched.
    switch (FriendsModel::MessageType(_type)) {
        case FriendsModel::MessageType::Application: {
            sprite("bg").setSprite("haoxinxi014");
            label("label_desc").setKey("UI_ok_friend");
            label("label_name").setText(user->name);
            label("label_lv").setText(lan("UI_role_level", user->level));
            show("btn_cancel");
            // A mark to accept by, beside the refusal.
            Sprite& accept = sprite("btn_sure");
            accept.setSprite("haoxinxi007");
            // Has to follow `setSprite`, as the size comes from the sprite in place.
            accept.useNaturalSize();
            caption("btn_sure").setText("");
            object("btn_sure").setLocalPosition({198, 0, 0});
            break;
        }
        case FriendsModel::MessageType::HelpEnergy:
            sprite("bg").setSprite("haoxinxi015");
            label("label_desc").setText(lan("UI_energy_friend", baseValue("friendHelpEnergy")));
            label("label_name").setText(user->name);
            label("label_lv").setText("");
            energyButton();
            break;
        case FriendsModel::MessageType::SentEnergy:
            sprite("bg").setSprite("haoxinxi015");
            label("label_desc").setText(lan("UI_energy_friend_0", baseValue("sendFriendEnergy")));
            label("label_name").setText(user->name);
            label("label_lv").setText("");
            energyButton();
            break;
    }
}

void FriendsViewRender::showFriend(const JsonData& record) {
    const auto user = recordIn<UserVO>(record["user"]);
    auto& head = picture("sprite_class");
    head.setImage(GetHeadIcon(user->headIcon, record["roleData"]["firstRole"]["sex"].toInt(), kRoundPortrait));
    Picture* frame = AddHeadAchievement(head, user->useAchievement);
    if (head.object().childCount() > 0) head.object().childAt(0).setActive(frame != nullptr);
    sprite("bg").setSprite("haoyouguan005");
    hide("btn_cancel");
    Sprite& more = sprite("btn_sure");
    more.setSprite("button_blue");
    more.setSize(kTextButton);
    caption("btn_sure").setKey("UI_friend_more");
    object("btn_sure").setLocalPosition({167, 0, 0});
    object("label_desc").setLocalPosition({-137, -8, 0});
    label("label_desc").setText(lan("UI_role_level", user->level));
    object("label_name").setLocalPosition({-72, 15, 0});
    label("label_name").setText(user->name);
    object("label_lv").setLocalPosition({55, 15, 0});
    // For a friend this label holds the time since the last login, and the level goes to
    // "label_desc". With the server at 10000 and a login at 6400, 3600 seconds are formatted.
    label("label_lv").setText(TimeFormatUtil::FormatTimeToRemain(TimeFormatUtil::serverTime() - user->lastLogin));
    // The mark stays on until energy has been sent to this friend.
    show("red_point", !record["haveSendEnergy"].toBool());
}

// The page is tested before `_type`, because `showFriend` does not set `_type` and a reused cell
// may still hold a message's. Both energy types end in the same request.
void FriendsViewRender::Sure() {
    const JsonData record = item();
    const Callback refresh = [] { FriendsController::instance().UpdateList(); };
    if (model().page == FriendsVL::FriendList)
        return FriendsController::instance().ShowPlayer(record["user"]["uid"].toInt());
    if (_type == int(FriendsModel::MessageType::Application)) return model().DoWithFriendApply(record, 1, refresh);
    model().ReceiveFriendHelpEnergy(record, refresh);
}

// The button is shown only for applications and hidden for energy messages and friends, so `_type`
// is not consulted. The 0 refuses, where `Sure` passes 1.
void FriendsViewRender::Cancel() {
    model().DoWithFriendApply(item(), 0, [] { FriendsController::instance().UpdateList(); });
}

}  // namespace velmora
