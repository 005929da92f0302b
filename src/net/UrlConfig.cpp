/*
 * Copies the addresses, id and name of one server-list entry into shared static fields and lists
 * the fields that scripts see; SPP_ROOT is listed too, but choose() leaves it alone.
 */
#include "net/UrlConfig.h"

#include "platform/script/ScriptClass.h"

namespace velmora {

void UrlConfig::choose(const JsonData& entry) {
    SERVER_ROOT = entry["url"].toText();
    CDN_ROOT = entry["cdn_root"].toText();
    SOCKET_SERVER_ROOT = entry["msg_root"].toText();
    SOCKET_PROT = entry["msg_port"].toInt();
    server = entry["sid"].toText();
    serverName = entry["name"].toText();
}

void UrlConfig::describe(Members<UrlConfig>& members) {
    VELMORA_FIELDS(members, SPP_ROOT, SERVER_ROOT, server, CDN_ROOT, SOCKET_SERVER_ROOT, SOCKET_PROT, serverName);
}

VELMORA_SCRIPT_CLASS(UrlConfig);

}  // namespace velmora
