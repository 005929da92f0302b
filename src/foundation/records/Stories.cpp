/*
 * Lists the fields of a story and of its single actions for the member tables, which know them by
 * these names.
 */
#include "foundation/records/Stories.h"

#include "platform/base/Members.h"

namespace velmora {

void CardStoryAction::describe(Members<CardStoryAction>& members) {
    VELMORA_FIELDS(members, eventType, image1, image2, image3, bg, speaker, name, content, option1, groupID1, option2,
                   groupID2);
}

void CardStoryVO::describe(Members<CardStoryVO>& members) {
    VELMORA_FIELDS(members, actions);
}

}  // namespace velmora
