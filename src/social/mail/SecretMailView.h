#pragma once

#include <memory>

#include "screen/View.h"
#include "social/mail/MailVO.h"

namespace velmora {

/// A private mail: read, and answered; or written to a player.
class SecretMailView : public View {
public:
    static constexpr int kMaxChars = 220;

    void Init(const std::shared_ptr<MailVO>& vo);

private:
    void InitData(const std::shared_ptr<MailVO>& vo);
    void OnSend();
    void OnDelete();

    std::shared_ptr<MailVO> _vo;
    bool _isReply = false;
    int toId = 0;
    std::string fromName;
    std::string plz_input;
};

}  // namespace velmora
