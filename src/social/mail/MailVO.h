#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/items/ItemVO.h"

namespace velmora {

/// An attachment, or the header that is a private mail's only entry.
struct MailItemVO : ItemVO {
    /// The sender's head number; 0 for an attachment.
    int weaponType = 0;
    int fromId = 0;
    int toId = 0;
    std::string fromName;
    std::string useAchievement;

    static void describe(Members<MailItemVO>& members);
};

/// A mail in the player's box.
struct MailVO {
    int uid = 0;
    int id = 0;
    std::string title;
    std::string content;
    std::string items;  ///< JSON: a list of `MailItemVO`.
    int time = 0;       ///< When it was sent. The read marks know a mail by it.

    std::vector<std::shared_ptr<MailItemVO>> GetItems() const;

    static void describe(Members<MailVO>& members);
};

}  // namespace velmora
