// The configuration tables: when each last changed, and each table's rows.

#include <fmt/format.h>

#include "core/Crypto.h"
#include "game/Feature.h"

namespace velmora::server {
namespace {

using OrderedJson = nlohmann::ordered_json;

/// The dates of an event's row, in its settings or, for one whose settings are a list, its `endtime`.
constexpr const char* kEventDates[] = {"start", "end", "rankstart"};

/// A timed event whose row `renews` runs in rounds of that many seconds: once a round is over, its dates move on by
/// whole rounds to the one under way. The client hears of it with the tables' next change, as it would of a live
/// game's next round.
void renewEvents(Tables& tables, int now) {
    if (!tables.has("config_activity")) return;
    OrderedJson changed = OrderedJson::object();
    for (const Json& row : tables["config_activity"].rows()) {
        const int round = row.value("renews", 0);
        if (round <= 0) continue;
        OrderedJson settings = OrderedJson::parse(row.at("data").get<std::string>());
        const bool datesInSettings = settings.is_object() && settings.contains("end");
        const std::int64_t end =
            datesInSettings ? settings.at("end").get<std::int64_t>() : std::stoll(row.at("endtime").get<std::string>());
        if (now < end) continue;
        const std::int64_t shift = ((now - end) / round + 1) * round;
        const Json& id = row.at("id");
        OrderedJson& moved = changed[id.is_string() ? id.get<std::string>() : jsonText(id)];
        if (datesInSettings) {
            for (const char* date : kEventDates)
                if (settings.contains(date)) settings[date] = settings[date].get<std::int64_t>() + shift;
            moved["data"] = jsonText(settings);
        } else {
            moved["endtime"] = std::to_string(end + shift);
        }
    }
    if (!changed.empty()) tables.patch("config_activity", jsonText(changed));
}

Json getChangeTimes(Call& call) {
    Tables& tables = call.transaction.world.tables;
    renewEvents(tables, call.transaction.now);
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
