#pragma once

#include <memory>

#include "foundation/json/JsonData.h"
#include "platform/widgets/input/Control.h"
#include "screen/View.h"
#include "screen/list/UIListRender.h"
#include "social/mail/MailVO.h"

namespace velmora {

/// What a mail's row and its detail show.
struct MailLook {
    std::string title, text;
    /// A report of a lost mine: nothing to take, and no award.
    bool isLostMine = false;
    /// A player's portrait in place of the first attachment, when not empty.
    std::string headIcon;
    int sex = 1;

    static MailLook of(const MailVO& mail);
};

/// One mail in the list: its first attachment or its sender's portrait, title, text and age.
class MailRender : public ListCell<std::shared_ptr<MailVO>> {
public:
    void init() override;
    void initSelectCallBack() override;
    const MailLook& look() const { return look_; }

protected:
    void installData(const std::shared_ptr<MailVO>& mail, bool onlyRefreshData) override;

private:
    MailLook look_;
};

/// The mailbox: the list, and the detail of the mail opened, with its attachments to take.
class MailVL : public View {
public:
    void Init();
    void ShowMailsList();

private:
    void OnRenderClick(MailRender& row);
    void showAttachments(const MailVO& mail);
    void OnAction();
    void OnClaimed(const JsonData& data);

    std::shared_ptr<MailVO> _mail;
    bool isLostMine_ = false;
    bool canClaim_ = false;
};

/// Replays the fight of a link in a mail's text.
class MailUnderLine : public Control {
public:
    void handleClick() override;

protected:
    void onCreate() override;
    /// The words may be a single line, lower than a thumb: the touch reaches a little above and below them.
    void onLateUpdate() override;
};

}  // namespace velmora
