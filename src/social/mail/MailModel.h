#pragma once

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "social/mail/MailVO.h"

namespace velmora {

/// The mailbox. Which mails have been opened is known only to this device. Requests call back on success only.
class MailModel {
public:
    static MailModel& Instance();

    std::vector<std::shared_ptr<MailVO>> allMails;
    /// As of the last `CheckUnreadMail`.
    bool haveUnreadMail = false;
    /// Raised by a push, and lowered by the mail screen.
    bool newMail = false;

    /// A refusal, or mails that do not read, call `onFailed` and leave the mails as they were.
    void GetAllMails(Callback cb = {}, Callback onFailed = {});
    /// Claims a mail's attachments, and calls back with the reply's data.
    void ReadOneMail(int id, CallbackOf<const JsonData&> cb = {});
    void SendOneMail(const std::string& title, const std::string& content, const std::string& items, int toUid,
                     Callback cb = {});
    void DeleteOneMail(int id, Callback cb = {});
    /// Claiming every mail at once has no action on the server, so it does nothing and never calls back.
    void ReadAllMails(Callback /*cb*/ = {}) {}

    /// Marks the mail of that time as read, and drops the marks of mails that are gone.
    void RefreshReaded(const std::string& time);
    void CheckUnreadMail();
    static bool isRead(const MailVO& mail);

private:
    void remove(int id);
};

}  // namespace velmora
