/*
 * Ties mails and attachments to their JSON fields.
 */
#include "social/mail/MailVO.h"

#include "foundation/json/JsonMapper.h"

namespace velmora {

void MailItemVO::describe(Members<MailItemVO>& members) {
    members.inherit<ItemVO>();
    VELMORA_FIELDS(members, weaponType, fromId, toId, fromName, useAchievement);
}

// Parses the text anew on each call, so callers get entries of their own; a text that does not
// read throws.
std::vector<std::shared_ptr<MailItemVO>> MailVO::GetItems() const {
    return recordsOf<MailItemVO>(JsonMapper::ToObject(items));
}

void MailVO::describe(Members<MailVO>& members) {
    VELMORA_FIELDS(members, uid, id, title, content, items, time);
}

}  // namespace velmora
