/*
 * Opens and closes the mailbox and the private mail, and holds a reference to each. The mailbox
 * waits for the mails to be fetched, while a private mail opens at once from the record handed in.
 * Closing the private mail lists the mails again when the mailbox is open, so a deleted mail
 * leaves the list.
 */
#include "social/mail/MailController.h"

#include "mainpage/MainPageController.h"
#include "screen/Screens.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailVL.h"
#include "social/mail/SecretMailView.h"

namespace velmora {
namespace {

constexpr Vec3 kOutOfSight{0, 6400, 0};

}  // namespace

MailController& MailController::Instance() {
    static MailController controller;
    return controller;
}

void MailController::ShowMail(Callback whenNotOpened) {
    MailModel::Instance().GetAllMails(
        [this] {
            MainPageController::instance().hideMainPage();
            MailModel::Instance().newMail = false;
            // Closes a mailbox that is still open, so the reference below is never overwritten
            // while its screen lives.
            HideMail();
            _view = openScreen<MailVL>("Mail/Mail");
            _view->Init();
            _view->ShowMailsList();
        },
        // A mailbox that broke while it opened goes before the screen it was opened from comes back.
        [this, whenNotOpened] {
            HideMail();
            whenNotOpened();
        });
}

void MailController::HideMail() {
    closeScreen(_view);
}

void MailController::ShowSecretMail(const std::shared_ptr<MailVO>& vo) {
    HideSecretMail();
    _sm = openScreen<SecretMailView>("Mail/SecretMail");
    _sm->Init(vo);
}

void MailController::HideSecretMail() {
    closeScreen(_sm);
    if (isOpen(_view)) _view->ShowMailsList();
}

void MailController::MoveMailVisible(bool isVisible) {
    // A closed screen gives a null entry, which the loop skips.
    for (SceneObject* screen : {isOpen(_view) ? &_view->object() : nullptr, isOpen(_sm) ? &_sm->object() : nullptr})
        if (screen) screen->setLocalPosition(isVisible ? Vec3{} : kOutOfSight);
}

}  // namespace velmora
