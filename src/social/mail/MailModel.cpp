/*
 * Keeps the mails of the last fetch, less those claimed or deleted since. The list changes only in
 * the callbacks of successful requests, so a refused request leaves it alone. Read marks stay
 * apart from the mails, in one preference string under a key that holds the player's uid.
 */
#include "social/mail/MailModel.h"

#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Preferences.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

const PostOptions kMailOptions{.refusalWord = MessageBox::kOk};

std::string marksKey() {
    return "mail" + std::to_string(UserModel::instance().profile().uid);
}

bool isMarked(std::string_view time) {
    return text::contains(Preferences::instance().getString(marksKey()), time);
}

}  // namespace

MailModel& MailModel::Instance() {
    return perPlayer<MailModel>();
}

void MailModel::GetAllMails(Callback cb, Callback onFailed) {
    PostOptions options = kMailOptions;
    options.onFailed = [onFailed](const Response&) { onFailed(); };
    // Mails that do not read throw before any is kept, and so fail like a refusal.
    post(ActionConfig::USERMAIL_GETUSERMAILS, {}, options, [this, cb](const Response& reply) {
        allMails = recordsOf<MailVO>(listIn(reply.data));
        cb();
    });
}

void MailModel::ReadOneMail(int id, CallbackOf<const JsonData&> cb) {
    post(ActionConfig::USERMAIL_READONEMAIL, {{"id", id}}, kMailOptions, [this, id, cb](const Response& reply) {
        UserModel::instance().doWithAward(reply.data);
        // Removed before the callback runs, so a list drawn from the callback no longer has the
        // mail.
        remove(id);
        cb(reply.data);
    });
}

void MailModel::SendOneMail(const std::string& title, const std::string& content, const std::string& items, int toUid,
                            Callback cb) {
    post(ActionConfig::USERMAIL_ADDONEMAIL,
         {{"title", title}, {"content", content}, {"items", items}, {"toUid", toUid}}, kMailOptions,
         [cb](const Response&) { cb(); });
}

void MailModel::DeleteOneMail(int id, Callback cb) {
    post(ActionConfig::USERMAIL_DELONEMAIL, {{"id", id}}, kMailOptions, [this, id, cb](const Response&) {
        remove(id);
        cb();
    });
}

void MailModel::remove(int id) {
    // An id that is not in the list changes nothing. Erasing drops only this list's share, so a
    // screen that holds the mail can still read it.
    if (const auto mail = std::ranges::find(allMails, id, &MailVO::id); mail != allMails.end()) allMails.erase(mail);
}

void MailModel::RefreshReaded(const std::string& time) {
    haveUnreadMail = false;
    if (isMarked(time)) return;
    // The marks are rebuilt from the mails in the box, each time followed by a comma. With marks
    // "1000,2000," and mails of 2000 and 3000, opening the one of 3000 stores "2000,3000,".
    std::string marks;
    for (const auto& mail : allMails)
        if (const std::string sent = std::to_string(mail->time); sent == time || isMarked(sent)) marks += sent + ",";
    Preferences::instance().setString(marksKey(), marks);
}

void MailModel::CheckUnreadMail() {
    haveUnreadMail = !std::ranges::all_of(allMails, [](const auto& mail) { return isRead(*mail); });
}

bool MailModel::isRead(const MailVO& mail) {
    return isMarked(std::to_string(mail.time));
}

}  // namespace velmora
