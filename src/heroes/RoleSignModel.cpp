/*
 * Posts the text a player writes on their card and calls back once a successful reply arrives,
 * passing on none of its content.
 */
#include "heroes/RoleSignModel.h"

#include "net/Post.h"

namespace velmora {

RoleSignModel& RoleSignModel::instance() {
    static RoleSignModel model;
    return model;
}

void RoleSignModel::SendSign(const std::string& sign, Callback cb) {
    post(ActionConfig::USER_CHANGESIGN, {{"sign", sign}}, [cb](const Response&) { cb(); });
}

}  // namespace velmora
