// The configuration tables: when each last changed, and each table's rows.

#include <fmt/format.h>

#include "core/Crypto.h"
#include "game/Feature.h"

namespace velmora::server {
namespace {

Json getChangeTimes(Call& call) {
    Tables& tables = call.transaction.world.tables;
    Json times = Json::object();
    for (const std::string& name : tables.names()) {
        times[name] = std::to_string(tables[name].changeTime());
        call.sys[name + "_md5"] = md5Hex(tables[name].wireText());
    }
    return times;
}

/// The client cuts the rows out of this text to digest them, so its form is fixed to the byte.
Json getTable(Call& call) {
    const std::string name = call.text("table_name");
    require(call.transaction.world.tables.has(name), "There is no such table.");
    const Table& table = call.realm().table(name);
    call.dataText = fmt::format(R"({{"data":{},"lastChangeTime":"{}"}})", table.wireText(), table.changeTime());
    return {};
}

const Registration registration({
    .name = "configs",
    // The fight service asks without a login.
    .openActions = {{"Configs.getTablesLastChangeTimes", getChangeTimes}, {"Configs.getOneTableConfig", getTable}},
});

}  // namespace
}  // namespace velmora::server
