// The members of the guild screen: the member list, a member's pop-up with roles and friendship, and the management
// pop-up with the requests to join, the conditions, the flag and the name; and the notice.

#include <ranges>

#include "common/HeadPortrait.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/CT.h"
#include "guild/GuildShortcuts.h"
#include "guild/TeamGroupController.h"
#include "guild/TeamGroupModel.h"
#include "guild/TeamGroupView.h"
#include "platform/base/Format.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "player/records/UserVO.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/ListItem.h"
#include "screen/list/MostRows.h"
#include "screen/widgets/ChangePage.h"
#include "social/friends/FriendsModel.h"
#include "social/mail/MailController.h"
#include "social/mail/MailVO.h"

namespace velmora {
namespace {

constexpr int kRoundPortrait = 1, kMale = 1;
// One step of the join level stepper is worth this many levels.
constexpr int kLevelStep = 5;
constexpr float kRequestHeadScale = 0.7f;

bool isOwner(int uid) {
    return myGuild().members["owner"].toInt() == uid;
}

void showHead(SceneObject& head, const std::string& headIcon, const std::string& achievement) {
    Picture& portrait = head.require<Picture>();
    portrait.setImage(GetHeadIcon(headIcon, kMale, kRoundPortrait));
    AddHeadAchievement(portrait, achievement);
}

std::string warning(const std::string& word) {
    // Argument 1, the warning text, comes first, and argument 0, the word itself, follows it in
    // red.
    return formatText("{1}[ff0000]{0}[-]", word, lan("UI_input_warn"));
}

}  // namespace

// Redraws the member list from the guild record held by the model. The grid is emptied first, so
// the method can be called again after every change, and the rows stop at kMostRowsDrawn however
// many members there are. A click on a row opens ShowRoleAuth for its member.
void TeamGroupView::UpdateMembersList() {
    label("p2/label_11").setText(lan("UI_group_109"));
    label("p2/label_12").setText(lan("UI_power"));
    label("p2/label_13").setText(lan("UI_group_110"));
    label("p2/label_14").setText(lan("UI_group_111"));
    SceneObject& list = object("p2/Scroll View/Grid");
    emptyGrid(list);
    drawEach(myGuild().members["infos"].elements() | std::views::take(kMostRowsDrawn), [&](const JsonData& entry) {
        const auto member = recordIn<UserVO>(entry);
        SceneObject& row = rowIn(list, "p2/render");
        showHead(findNamed(row, "head"), member->headIcon, member->useAchievement);
        findNamed(row, "label_level").require<Label>().setText(std::to_string(member->level));
        findNamed(row, "label_name").require<Label>().setText(member->name);
        // Authority is tested before ownership, which gives three titles: one for members without
        // authority, one for the owner and one for the others who have authority.
        const bool hasAuthority = myGuild().IsOwnAuthority(member->uid);
        findNamed(row, "label_official")
            .require<Label>()
            .setText(!hasAuthority          ? UI_group_202
                     : isOwner(member->uid) ? UI_group_200
                                            : UI_group_201);
        findNamed(row, "label_login_t")
            .require<Label>()
            .setText(TimeFormatUtil::FormatTimeToRemain(TimeFormatUtil::serverTime() - member->lastLogin));
        findNamed(row, "label_contribution").require<Label>().setText(std::to_string(member->todayJuanXian));
        // The score is read from the raw entry, and an entry that brings none shows 0.
        findNamed(row, "label_power")
            .require<Label>()
            .setText(entry.Contains("fightScore") ? CT::FormatMoney(entry["fightScore"].toInt()) : "0");
        row.require<Button>().onClick = bind(this, [this, member] { ShowRoleAuth(*member); });
    });
    list.require<Grid>().reposition();
}

// Opens the pop-up for another member; a click on the player's own row does nothing. What the
// buttons offer follows from three facts: whether the member has authority, whether the player has
// it, and whether the player is the owner. The handlers keep these facts as they stood when the
// pop-up opened.
void TeamGroupView::ShowRoleAuth(const UserVO& member) {
    if (member.uid == myUid()) return;
    show("role_auth");
    onClick("role_auth/btn_close", [this] { hide("role_auth"); });
    Picture& head = picture("role_auth/icon");
    showHead(head.object(), member.headIcon, member.useAchievement);
    head.useNaturalSize();
    label("role_auth/label_title").setText(lan("UI_group_209"));
    label("role_auth/label_name").setText(member.name);
    label("role_auth/label_team").setText(myGuild().name);
    caption("role_auth/btn_changeAuth").setText(lan("UI_setOwner"));

    // The handlers run long after this call, so they capture copies of the id and the name and not
    // the reference to the member.
    const int uid = member.uid;
    const bool memberHasAuthority = myGuild().IsOwnAuthority(uid);
    const bool playerIsOwner = isOwner(myUid());
    Button& auth = button("role_auth/btn_auth");
    // Only the owner can hand over the guild or appoint and dismiss managers. The pop-up is reused
    // from one member to the next, so both branches set the state of btn_auth and the visibility
    // of btn_changeAuth again.
    if (playerIsOwner) {
        show("role_auth/btn_changeAuth");
        button("role_auth/btn_changeAuth").setInteractable(true);
        onClick("role_auth/btn_changeAuth", [this, uid] {
            // SetOwner changes nothing in the held guild, so the guild is fetched again before the
            // page is redrawn. The two manager calls below need no fetch, because their replies
            // bring the new member list.
            guildModel().SetOwner(uid, bind(this, [this] {
                                      guildModel().GetGuild(myGuild().id, bind(this, &TeamGroupView::ToggleMyGroup));
                                  }));
        });
        auth.setInteractable(true);
        caption("role_auth/btn_auth").setText(lan(memberHasAuthority ? "UI_group_29" : "UI_group_28"));
        onClick("role_auth/btn_auth", [this, uid, memberHasAuthority] {
            const Callback done = bind(this, &TeamGroupView::ToggleMyGroup);
            // The same stored value chose the caption, so the click does what the button says.
            memberHasAuthority ? guildModel().UnsetManager(uid, done) : guildModel().SetManager(uid, done);
        });
    } else {
        caption("role_auth/btn_auth").setText(lan("UI_group_28"));
        auth.setInteractable(false);
        hide("role_auth/btn_changeAuth");
    }

    caption("role_auth/btn_exit").setText(lan("UI_group_30"));
    const bool playerHasAuthority = myGuild().IsOwnAuthority(myUid());
    button("role_auth/btn_exit").setInteractable(playerHasAuthority);
    onClick("role_auth/btn_exit", [this, uid, memberHasAuthority, playerIsOwner] {
        // The owner may remove whoever is shown here, but a manager may not remove someone who
        // also has authority: that click ends without a request or a message.
        if (memberHasAuthority && !playerIsOwner) return;
        // KickOutGuild fetches the guild itself before it calls back, so redrawing is enough here.
        guildModel().KickOutGuild(uid, bind(this, &TeamGroupView::ToggleMyGroup));
    });
    // The handler was set above whatever the player's rights, so it is taken off again for a
    // player without authority.
    if (!playerHasAuthority) button("role_auth/btn_exit").onClick.clear();

    caption("role_auth/btn_message").setText(lan("UI_friend_message"));
    const std::string name = member.name;
    onClick("role_auth/btn_message", [this, uid, name] {
        hide("role_auth");
        // No mail exists yet: this new record only tells the mail screen whom to write to, with
        // the member's name as its title.
        auto mail = std::make_shared<MailVO>();
        mail->uid = uid;
        mail->title = name;
        MailController::Instance().ShowSecretMail(mail);
    });

    if (FriendsModel::instance().IsMyFriend(uid)) {
        caption("role_auth/btn_add_friend").setText(lan("UI_friend_delete"));
        onClick("role_auth/btn_add_friend", [uid, name] {
            // Ending a friendship asks for confirmation first, while the invitation below goes out
            // at once and is announced when it has been accepted by the server.
            MessageBox::showMessage(lan("UI_delete_friend", name), MessageBox::kOk,
                                    [uid] { FriendsModel::instance().Deletefriend(uid, [] {}); });
        });
    } else {
        caption("role_auth/btn_add_friend").setText(lan("UI_friend_invite"));
        onClick("role_auth/btn_add_friend", [uid] {
            FriendsModel::instance().SendFriendApply(uid,
                                                     [] { MessageText::AddMessageText(lan("UI_send_invite_friend")); });
        });
    }
}

void TeamGroupView::ManagerRequest() {
    show("manager");
    // Each opening starts afresh: accepted_ records whether a request was accepted while the
    // pop-up was open, and closeManager reads it to decide whether the guild must be fetched
    // again.
    accepted_ = false;
    label("manager/label_t").setText(lan("UI_group_203"));
    label("manager/label_t2").setText(lan("UI_group_6"));
    label("manager/label_t3").setText(lan("UI_group_5"));
    label("manager/label_1").setText(lan("UI_group_205"));
    label("manager/label_2").setText(lan("UI_group_206"));
    onClick("manager/btn_close", &TeamGroupView::closeManager);

    // Kept apart from the guild record so that the count can rise with each accepted request
    // before the guild is fetched again.
    shownMembers_ = myGuild().members["members"].Count();
    maxMembers_ = levelRowOf(myGuild())["memberMax"].toInt();
    showMemberCount();

    caption("manager/btn_clean").setText(lan("UI_group_204"));
    onClick("manager/btn_clean", [this] {
        guildModel().CleanRequest(bind(this, [this] { emptyGrid(object("manager/Scroll View/Grid")); }));
    });
    SceneObject& requests = object("manager/Scroll View/Grid");
    emptyGrid(requests);
    for (const JsonData& request : myGuild().joinRequest.elements())
        addRequestRow(request);
    requests.require<Grid>().reposition();

    // The level stepper counts fifths of the level table, so a join level between two steps opens on the lower one,
    // and closing the pop-up sends it.
    ChangePage& level = component<ChangePage>("manager/condition_1");
    level.Init(false);
    // The handler is set before the data and the index so that the opening step passes through it
    // into condition_level, which closeManager later compares with the guild's own value. The
    // second stepper keeps the same order.
    level.OnChange = bind(this, &TeamGroupView::OnChangeConditionOne);
    std::vector<int> steps;
    // The division rounds up so that the highest levels stay in reach: a table of 98 levels gives
    // (98 + 4) / 5 = 20, so the steps run from 0 to 20 and stand for levels 0 to 100.
    for (int step = 0; step <= (tables().levelDic.size() + kLevelStep - 1) / kLevelStep; ++step)
        steps.push_back(step);
    level.setData(steps);
    // A join level of 23 gives index 4, which stands for level 20.
    level.setCurrIndex(myGuild().GetJoinLevel() / kLevelStep);

    ChangePage& review = component<ChangePage>("manager/condition_2");
    review.Init(false);
    review.OnChange = bind(this, &TeamGroupView::OnChangeConditionTwo);
    // The values equal their indexes, so the guild's setting can be used as the index directly.
    review.setData(std::vector<int>{0, 1});
    review.setCurrIndex(myGuild().GetJoinResponse());

    TeamGroupController::SetGroupFlag(object("manager/icon"), myGuild().icon);
    onClick("manager/btn_refresh", [this] {
        // The two digits are drawn separately, tens for the cloth and units for the emblem: 3 and
        // 7 make flag 37.
        _flag_value = 10 * displayRandom::range(1, 10) + displayRandom::range(1, 10);
        // ChangeFlag has written the new flag into the held guild by the time this callback runs,
        // so both pictures are drawn from there.
        guildModel().ChangeFlag(_flag_value, bind(this, [this] {
                                    MessageText::AddMessageText(lan("UI_change_success"));
                                    TeamGroupController::SetGroupFlag(object("p2/icon"), myGuild().icon);
                                    TeamGroupController::SetGroupFlag(object("manager/icon"), myGuild().icon);
                                }));
    });

    InputField& name = input("manager/label_title");
    name.setValue(myGuild().name);
    name.onEnd = bind(this, &TeamGroupView::OnChangeName);
}

void TeamGroupView::OnChangeConditionOne(ChangePage& stepper) {
    // Step 4 becomes level 20. Nothing is sent from here; the value waits for closeManager.
    condition_level = stepper.currData().as<int>() * kLevelStep;
    label("manager/label_condition_1").setText(std::to_string(condition_level));
}

void TeamGroupView::OnChangeConditionTwo(ChangePage& stepper) {
    condition_response = stepper.currData().as<int>();
    label("manager/label_condition_2").setText(lan(condition_response != 0 ? "UI_group_207" : "UI_group_208"));
}

void TeamGroupView::showMemberCount() {
    label("manager/label_count").setText(formatText("{0} : {1}/{2}", lan("UI_group_39"), shownMembers_, maxMembers_));
}

// Adds one request to join with its two answer buttons. An answered row stays in the list and only
// loses its buttons, so the other rows do not move under the player's finger.
void TeamGroupView::addRequestRow(const JsonData& request) {
    SceneObject& row = rowIn(object("manager/Scroll View/Grid"), "manager/render");
    std::string text = request["name"].toText() + "\n" + lan("UI_role_level", request["lv"].toInt());
    if (request.Contains("fightScore"))
        text += formatText(" {0}:{1}", lan("UI_power"), CT::FormatMoney(request["fightScore"].toInt()));
    findNamed(row, "label_name").require<Label>().setText(text);
    SceneObject& head = findNamed(row, "head");
    showHead(head, request["headIcon"].toText(), request["useAchievement"].toText());
    head.require<Picture>().useNaturalSize();
    head.setLocalScale(Vec3::all(kRequestHeadScale));

    const int uid = request["uid"].toInt();
    // The grid can be emptied while a handler still exists, so the row is held by a Ref that is
    // tested before use.
    const Ref<SceneObject> kept(&row);
    const auto answered = [kept] {
        if (!kept) return;
        findNamed(*kept, "btn_sure").setActive(false);
        findNamed(*kept, "btn_cancel").setActive(false);
    };
    findNamed(row, "btn_sure").require<Button>().onClick = bind(this, [this, uid, answered] {
        // The buttons go before the request is sent, so a second click cannot answer it twice. A
        // refusal from the server does not bring them back.
        answered();
        guildModel().DoRequest(uid, 1, bind(this, [this] {
                                   // Raises only the number on the screen and stops at the limit,
                                   // so a guild at 50/50 does not read 51/50. The newcomer's own
                                   // record comes with the fetch that accepted_ brings about on
                                   // closing.
                                   shownMembers_ = std::min(shownMembers_ + 1, maxMembers_);
                                   showMemberCount();
                                   accepted_ = true;
                               }));
    });
    findNamed(row, "btn_cancel").require<Button>().onClick = bind(this, [uid, answered] {
        answered();
        guildModel().DoRequest(uid, 0);
    });
}

// Hides the pop-up, then sends the two conditions if either differs from the guild's. If a request
// was accepted, the guild is fetched again, since the held member list lacks the newcomer. With
// neither, nothing is sent or redrawn.
void TeamGroupView::closeManager() {
    hide("manager");
    const TeamGroupVO& record = myGuild();
    const Callback refetch =
        bind(this, [this] { guildModel().GetGuild(myGuild().id, bind(this, &TeamGroupView::ToggleMyGroup)); });
    if (record.GetJoinLevel() == condition_level && record.GetJoinResponse() == condition_response) {
        if (accepted_) refetch();
        return;
    }
    // Copied because opening the pop-up again resets accepted_, and that can happen before the
    // reply comes.
    const bool accepted = accepted_;
    guildModel().SetCondition(condition_level, condition_response,
                              bind(this, [this, accepted, refetch] { accepted ? refetch() : ToggleMyGroup(); }));
}

// Runs when the player ends the entry of the name. A sensitive word brings a warning, an empty or
// unchanged name ends quietly, and any other is sent only after the player confirms.
void TeamGroupView::OnChangeName() {
    InputField& name = input("manager/label_title");
    const std::string value = name.value();
    if (const auto word = Lan::instance().checkHaveSensitiveWord(value)) {
        MessageBox::showMessage(warning(*word), MessageBox::kOk);
        return;
    }
    if (value.empty() || value == myGuild().name) return;
    // Shared by the handlers of the box, which outlive this call: confirming sets it, and the
    // others read it to tell whether the old name must come back.
    auto confirmed = std::make_shared<bool>(false);
    MessageBox& box = MessageBox::showMessage(lan("UI_modify_guild_name"), MessageBox::kOk,
                                              bind(this,
                                                   [this, value, confirmed] {
                                                       *confirmed = true;
                                                       guildModel().ChangeGuildName(
                                                           value, bind(this, [this, value] {
                                                               label("p2/label_team_name").setText("[b]" + value);
                                                               MessageText::AddMessageText(lan("UI_change_success"));
                                                           }));
                                                   }),
                                              std::string(MessageBox::kClose));
    // Leaving the box without confirming puts the guild's name back in the field. The guild is
    // tested first because the model may hold none by then. The handler is added to the buttons,
    // not assigned, so what they already do is kept.
    const Callback putBack = bind(this, [this, confirmed] {
        if (!*confirmed && guildModel().guild) input("manager/label_title").setValue(myGuild().name);
    });
    box.button("btn_close").onClick.add(putBack);
    box.button("btn_cancel").onClick.add(putBack);
}

void TeamGroupView::OnChangeNotice() {
    InputField& notice = input("p2/label_input");
    const std::string value = notice.value();
    if (const auto word = Lan::instance().checkHaveSensitiveWord(value)) {
        MessageBox::showMessage(warning(*word), MessageBox::kOk);
        return;
    }
    // A guild without a notice shows a default text, so entering that same text counts as no
    // change.
    const std::string current = myGuild().notice.empty() ? lan("UI_group_55") : myGuild().notice;
    if (value.empty() || value == current) return;
    guildModel().ChangeNotice(value, bind(this, [this, value] {
                                  // ChangeNotice stores nothing in the model, unlike
                                  // ChangeGuildName, so the held guild is brought up to date here.
                                  myGuild().notice = value;
                                  InputField& field = input("p2/label_input");
                                  // The notice is shown as the placeholder and the field itself is
                                  // emptied, so ending an entry without typing yields an empty
                                  // value and sends nothing.
                                  field.setPlaceholder(value);
                                  field.setValue("");
                                  MessageText::AddMessageText(lan("UI_change_success"));
                              }));
}

}  // namespace velmora
