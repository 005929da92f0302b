/*
 * Builds the body by encoding each name and value apart, so that an `&` or `=` inside one cannot
 * pass for a separator.
 */
#include "platform/network/WebForm.h"

#include "platform/base/Encodings.h"
#include "platform/base/Members.h"

namespace velmora {

std::string WebForm::data() const {
    std::string body;
    for (const Field& field : fields_) {
        if (!body.empty()) body += '&';
        body += urlEncode(field.name) + '=' + urlEncode(field.value);
    }
    return body;
}

void WebForm::describe(Members<WebForm>& members) {
    VELMORA_GETTERS(members, data);
    VELMORA_METHODS(members, AddField);
}

}  // namespace velmora
