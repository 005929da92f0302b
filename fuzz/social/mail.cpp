// The mailbox as the server sends it: each mail's title, content and attachment list, or the header that makes it a
// private mail, then the read marks kept for them.
#include "FuzzPlayer.h"
#include "FuzzSupport.h"
#include "foundation/json/JsonMapper.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailVL.h"

using namespace velmora;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::installFightRules(false);
    fuzz::logInAPlayer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MailModel& box = MailModel::Instance();
    try {
        // As the model takes the fetch's reply.
        box.allMails = JsonMapper::ToObject(fuzz::textOf(data, size)).GetType<std::vector<MailVO>>();
        std::erase(box.allMails, nullptr);
    } catch (const Error& error) {
        fuzz::note("No mailbox", error.what());
        return 0;
    }
    for (const auto& mail : box.allMails) {
        try {
            mail->GetItems();
        } catch (const Error& error) {
            fuzz::note("Unreadable attachments", error.what());
        }
        // Every mail has its row, however its parts read.
        MailLook::of(*mail);
    }
    box.CheckUnreadMail();
    if (!box.allMails.empty()) {
        box.RefreshReaded(std::to_string(box.allMails.back()->time));
        fuzz::require(MailModel::isRead(*box.allMails.back()), "an opened mail counts as read");
    }
    return 0;
}
