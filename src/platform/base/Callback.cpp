/*
 * Binds script names to the handler list's own methods, so `Add` from a script also ignores
 * duplicates.
 */
#include "platform/base/Callback.h"

#include "platform/base/Members.h"

namespace velmora {

void describe(Members<CallbackList<>>& members) {
    members.method("Add", &CallbackList<>::add);
    members.method("Remove", &CallbackList<>::remove);
    members.method("Clear", &CallbackList<>::clear);
}

}  // namespace velmora
