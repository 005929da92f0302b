#include "net/http/Response.h"

#include "platform/script/ScriptClass.h"

namespace velmora {

void Response::describe(Members<Response>& members) {
    VELMORA_FIELDS(members, code, message, data, sys, currentTime, timeZone, request_SID, rawData);
}

VELMORA_SCRIPT_CLASS(Response);

}  // namespace velmora
