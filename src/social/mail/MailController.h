#pragma once

#include <memory>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class MailVL;
class SecretMailView;
struct MailVO;

/// The mailbox and the private mail.
class MailController {
public:
    static MailController& Instance();

    /// Fetches the mails, then shows them in place of the town. A refusal leaves the player in the town; when the town
    /// has gone already, `whenNotOpened` brings back what the player came from.
    void ShowMail(Callback whenNotOpened = {});
    void HideMail();
    /// Reads a private mail, or writes one to the player that a mail of time 0 names by `uid` and `title`.
    void ShowSecretMail(const std::shared_ptr<MailVO>& vo);
    void HideSecretMail();
    /// Moves the mailbox and the private mail out of sight, as for another player's character, or back.
    void MoveMailVisible(bool isVisible);

private:
    Ref<MailVL> _view;
    Ref<SecretMailView> _sm;
};

}  // namespace velmora
