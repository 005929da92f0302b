/*
 * Shows a private mail that was received or writes a new one, as InitData decides by whether the
 * mail's time is 0. Pressing the send button while reading sends nothing: it calls InitData again
 * with a fresh mail addressed to the sender, which turns the same screen into a letter. Sending
 * and deleting both close the screen through MailController once the server has agreed.
 */
#include "social/mail/SecretMailView.h"

#include "foundation/json/JsonData.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/InputField.h"
#include "player/UserModel.h"
#include "player/records/UserRoleVO.h"
#include "screen/dialogs/MessageText.h"
#include "social/friends/FriendsController.h"
#include "social/mail/MailController.h"
#include "social/mail/MailModel.h"

namespace velmora {

void SecretMailView::Init(const std::shared_ptr<MailVO>& vo) {
    // Kept as a member because OnSend compares the typed text with it.
    plz_input = fmt::format("{0}({1})", lan("UI_plz_input"), lan("UI_max_char", kMaxChars));
    input("label_content").characterLimit = kMaxChars;
    onClick("btn_close1", [] { MailController::Instance().HideSecretMail(); });
    onClick("btn_send", &SecretMailView::OnSend);
    onClick("btn_delete", &SecretMailView::OnDelete);
    caption("btn_delete").setKey("UI_friend_delete");
    InitData(vo);
}

void SecretMailView::InitData(const std::shared_ptr<MailVO>& vo) {
    _vo = vo;
    InputField& content = input("label_content");
    _isReply = vo->time != 0;
    if (_isReply) {
        content.setEnabled(false);
        const auto items = vo->GetItems();
        // Without a header, toId keeps its value, 0 in a new view, and the name then opens no
        // card.
        const bool hasHeader = !items.empty() && items.front()->weaponType != 0;
        show("btn_delete", hasHeader);
        if (hasHeader) {
            toId = items.front()->fromId;
            fromName = items.front()->fromName;
        }
        label("label_to").setText(vo->title);
        // The sender's name opens their card.
        const int sender = toId;
        onClick("label_to", [sender] {
            if (sender > 0) FriendsController::instance().ShowPlayer(sender);
        });
        content.setValue(vo->content);
        label("label_title").setKey("UI_secret_reply");
        caption("btn_send").setKey("UI_mail_reply");
    } else {
        hide("btn_delete");
        // Undoes the lock that the reading state put on the same field.
        content.setEnabled(true);
        content.setPlaceholder(plz_input);
        label("label_to").setText(lan("UI_secret_to") + vo->title);
        // Replaces the handler of the reading state, so the name no longer opens a card.
        onClick("label_to", [] {});
        toId = vo->uid;
        label("label_title").setKey("UI_secret_write");
        caption("btn_send").setKey("UI_mail_send");
    }
}

void SecretMailView::OnSend() {
    if (_isReply) {
        // Its time stays 0, which sends InitData down the writing branch; uid and title carry the
        // receiver's number and name.
        auto reply = std::make_shared<MailVO>();
        reply->uid = toId;
        reply->title = fromName;
        return InitData(reply);
    }
    const std::string text = input("label_content").value();
    // The prompt itself is not sent as a letter, and neither is an empty field.
    if (text.empty() || text == plz_input) return;

    const UserModel& store = UserModel::instance();
    // The eldest character's portrait, whichever comes first.
    const auto eldest = std::ranges::min_element(store.userRoles, {}, [](const auto& role) { return role->id; });
    const int sex = eldest == store.userRoles.end() ? store.mainRole().sex : (*eldest)->sex;
    // The field names are those of MailItemVO, and a weaponType other than 0 is what marks the
    // mail as private on reading. The brackets below make it a list of one, the form that GetItems
    // reads.
    const JsonData header = JsonData::object({{"fromId", store.profile().uid},
                                              {"toId", toId},
                                              {"fromName", store.profile().name},
                                              {"weaponType", UserRoleVO::GetHead(store.profile().headIcon, sex)},
                                              {"useAchievement", store.profile().useAchievement}});
    MailModel::Instance().SendOneMail(store.profile().name, text, "[" + header.ToJson() + "]", toId, bind(this, [] {
                                          MessageText::AddMessageText(lan("UI_send_success"));
                                          MailController::Instance().HideSecretMail();
                                      }));
}

void SecretMailView::OnDelete() {
    // The model drops the mail before this callback, so the list that HideSecretMail redraws is
    // already without it.
    MailModel::Instance().DeleteOneMail(_vo->id, bind(this, [] {
                                            MailController::Instance().HideSecretMail();
                                            MessageText::AddMessageText(lan("UI_secret_delete_success"));
                                        }));
}

}  // namespace velmora
