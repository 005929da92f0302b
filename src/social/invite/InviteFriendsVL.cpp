/*
 * Shows the player's invitations with a row for each configured award, and lets them collect those
 * they have earned. The controller requests the record, then opens the screen, calls `init` once
 * and passes the record to `installData`. Collecting an award or sharing for the first time
 * updates the record in `InviteFriendModel`, and the whole grid is then rebuilt from it.
 */
#include "social/invite/InviteFriendsVL.h"

#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/badges/RedPointModel.h"
#include "screen/dialogs/MessageText.h"
#include "social/friends/FriendsController.h"
#include "social/invite/InviteFriendModel.h"

namespace velmora {
namespace {

/// What the number in the code's text stands for is the server's business; it is shown as it is.
constexpr int kCodeNumber = 10;
constexpr int kIconDepth = 8;
constexpr float kIconScale = 0.5f, kGap = 60;

// Empty and unreadable text both give an empty array, so callers can loop over the result without
// a check. Only unreadable text is logged.
JsonData parsed(const std::string& text) {
    if (text.empty()) return JsonData::array();
    try {
        return JsonMapper::ToObject(text);
    } catch (const std::exception& error) {
        log::warning("An award list cannot be read: {}", error.what());
        return JsonData::array();
    }
}

}  // namespace

void InviteFriendsVL::init() {
    onClick("btn_back", &InviteFriendsVL::back);
    onClick("btn_share", &InviteFriendsVL::share);
    label("Label").setKey("UI_invite_title");
    SceneObject& pattern = object("render");
    // The pattern is moved directly under the screen, because `clearGrid` destroys everything in
    // the grid and `installData` still needs it to clone. It is inactive, so each copy has to be
    // switched on.
    pattern.setParent(&object());
    pattern.setActive(false);
}

// Can be called again at any time after `init`, since it clears the old rows first.
void InviteFriendsVL::installData(const UserInvite& userinvite) {
    label("Label_desc")
        .setText(lan("UI_invite_code", UserModel::instance().profile().uid, kCodeNumber,
                     lan(userinvite.dailyInvite != 0 ? "UI_invite_ok" : "UI_invite_no")));
    label("Label_invited").setText(lan("UI_invite_more", invitedCount(userinvite)));
    clearGrid();
    const JsonData gotAwards = parsed(userinvite.got_awards);
    for (const auto& row : tables().inviteAwardDic.rows()) {
        SceneObject& copy = object("render").clone(&object("Grid"));
        copy.setActive(true);
        installOneRender(*row, copy, gotAwards);
    }
    grid("Grid").reposition();
    scrollView("Scroll View").resetPosition();
}

void InviteFriendsVL::clearGrid() {
    for (SceneObject* row : object("Grid").children()) {
        // Detaching takes the row out of the grid at once, so `reposition` lays out only the new
        // ones.
        row->setParent(nullptr);
        row->destroy();
    }
}

void InviteFriendsVL::installOneRender(const config_inviteAward& row, SceneObject& go, const JsonData& gotAwards) {
    const auto part = [&go](std::string_view name) -> SceneObject& { return findNamed(go, name); };
    part("Label").require<Label>().setKey("UI_can_get");
    part("Label_title").require<Label>().setText(row.title());
    // Both stay 0 when the record has no entry for this award. Otherwise `left` is what can still
    // be collected: a "have" of 5 and a "gt" of 3 leave 2. The first entry with the id decides.
    int have = 0, left = 0;
    for (const JsonData& entry : gotAwards.elements()) {
        if (entry["id"].toInt() != row.id) continue;
        have = entry["have"].toInt();
        left = have - entry["gt"].toInt();
        break;
    }
    auto& condition = part("Label_condition").require<Label>();
    condition.setText(lan("UI_invite_friend_level", row.id, have, row.maxTimes));
    part("Label_have").require<Label>().setText("x" + std::to_string(left));

    GoodsList items;
    float x = 0;
    for (const auto& award : recordsOf<ItemVO>(parsed(row.awards))) {
        items.emplace_back(*award);
        ItemRender& icon = ItemRender::CreateWithDepth(part("go_items"), kIconDepth, ItemVO(*award));
        icon.object().setLocalScale(Vec3(kIconScale, kIconScale, 1));
        icon.object().setLocalPosition({x, 0, 0});
        // The amount is a clone of the condition label, which saves a widget of its own in the
        // pattern; its text, size and colour are then replaced.
        SceneObject& count = condition.object().clone(&icon.object());
        auto& countLabel = count.require<Label>();
        countLabel.fontSize = 20;
        countLabel.setOverflow(Overflow::GrowFreely);
        // Undoes the icon's scale, as the label is its child: 0.5 times 2 is 1.
        count.setLocalScale({2, 2, 1});
        countLabel.setText(std::to_string(award->count));
        countLabel.setColor(Color{0, 1, 0, 1});
        count.setLocalPosition({44, -20, 0});
        // Has to come after the text is set, as a longer number is wider. A label 30 wide puts the
        // next icon 90 further right.
        x += countLabel.size().x + kGap;
    }
    auto& button = part("btn_gotAward").require<Button>();
    const int id = row.id;
    // Everything the click needs is captured by value. The redraw after a success destroys all
    // rows, the pressed one included, so nothing here may refer to `go` or `row`.
    button.onClick = bind(this, [this, id, left, items] {
        if (left <= 0) return;
        InviteFriendModel::instance().getInviteAward(
            id, bind(this, [this, items] {
                GetSomethingView::showAwards(items);
                // The new record brings new counts, so the button and the red point are decided
                // afresh.
                if (const auto& record = InviteFriendModel::instance().userInvite) installData(*record);
            }));
    });
    // Each row is a fresh clone, so neither branch has to undo the other's look.
    if (left < 1) {
        button.setEnabled(false);
        part("btn_gotAward").require<Widget>().setColor(Color{0.5f, 0.5f, 0.5f, 1});
    } else {
        part("redPoint").setActive(true);
    }
    part("Texture_icon").require<Picture>().setImage(ResUtil::getIconTexture(row.img));
}

void InviteFriendsVL::back() {
    InviteFriendsController::instance().hideInvite();
    MainPageController::instance().showMainPage(true);
}

void InviteFriendsVL::feedSuccessCB() {
    MessageText::AddMessageText(lan("UI_feed_sucess"));
    InviteFriendModel& model = InviteFriendModel::instance();
    // The first award is requested only when the record is known and its `dailyInvite` is still 0.
    if (!model.userInvite || model.userInvite->dailyInvite != 0) return;
    model.getUserFirstInviteAward(bind(this, [this] {
        // This also runs after a refusal; the record is then the old one, and the screen is drawn
        // from it unchanged.
        if (const auto& record = InviteFriendModel::instance().userInvite) installData(*record);
    }));
}

InviteFriendsController& InviteFriendsController::instance() {
    static InviteFriendsController controller;
    return controller;
}

void InviteFriendsController::showInvite() {
    // Closes an open screen before asking. It is closed again in the callback because two quick
    // calls can both pass this point before either reply, and the second would otherwise open a
    // screen over the first.
    hideInvite();
    InviteFriendModel::instance().getUserInvite([this] {
        // Cleared on any reply, even when there is no record to show.
        RedPointModel::instance().s2c_friends_invite = false;
        const auto& record = InviteFriendModel::instance().userInvite;
        // A refusal with no earlier record ends here and leaves the friends screen open; with an
        // earlier record, that one is shown.
        if (!record) return;
        hideInvite();
        FriendsController::instance().HideFriendsVL();
        ivl = openScreen<InviteFriendsVL>("InviteFriends/PanelInvite");
        // Must come before `installData`, whose `clearGrid` would otherwise meet the pattern
        // before it is moved to safety under the screen.
        ivl->init();
        ivl->installData(*record);
    });
}

void InviteFriendsController::hideInvite() {
    closeScreen(ivl);
}

}  // namespace velmora
