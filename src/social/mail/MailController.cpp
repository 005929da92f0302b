#include "social/mail/MailController.h"

#include "mainpage/MainPageController.h"
#include "screen/Screens.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailVL.h"
#include "social/mail/SecretMailView.h"

namespace velmora {

MailController& MailController::Instance() {
    static MailController controller;
    return controller;
}

void MailController::ShowMail() {
    MailModel::Instance().GetAllMails([this] {
        MainPageController::instance().hideMainPage();
        MailModel::Instance().newMail = false;
        HideMail();
        _view = openScreen<MailVL>("Mail/Mail");
        _view->Init();
        _view->ShowMailsList();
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

}  // namespace velmora
