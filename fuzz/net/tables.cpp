// A configuration table as the game server sends it and the device keeps it: the reply is deciphered, read and checked
// against the change time and digest that the server names, and its rows are installed and mapped. The first byte
// chooses the table among the local server's, the second whether the target packs the text, as the server may, before
// it enciphers it as the server does; the rest is the reply's text.
#include <algorithm>
#include <filesystem>

#include "FuzzSupport.h"
#include "foundation/config/ConfigManager.h"
#include "net/Settings.h"
#include "net/http/EncryptUtils.h"
#include "net/tables/TableReply.h"
#include "platform/base/Encodings.h"
#include "platform/engine/Folders.h"

using namespace velmora;

namespace {

std::vector<std::string> tableNames;

/// Reads every table, so that those mapped at their first use are mapped now, and what is worked out from them.
void readEveryTable() {
    ConfigManager& store = tables();
    for (const Member& member : typeOf<ConfigManager>().members()) {
        if (member.kind != Member::Kind::Property || !member.shape || member.shape->kind != Value::Kind::Instance)
            continue;
        const Value table = member.get(&store);
        if (table.toInstance().type->isA(typeOf<AnyTable>())) table.member("Count");
    }
    store.zoneConfig();
    store.dict_pit_type_num();
    for (const auto& piece : store.equipDic.rows())
        store.getCoordinateByEquipType(piece->id);
    for (const auto& item : store.itemDic.rows()) {
        const std::string id = std::to_string(item->id);
        store.dungeonDropList(id);
        store.hardDungeonDropList(id);
        store.heroDungeonDropList(id);
        store.specialDungeonDropList(id);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    Settings::install(Settings::read(Settings::defaultFile()));
    for (const auto& file : std::filesystem::directory_iterator(folders::program() / "tables"))
        tableNames.push_back(file.path().stem().string());
    std::ranges::sort(tableNames);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string& name = tableNames[data[0] % tableNames.size()];
    std::string text(fuzz::textOf(data + 2, size - 2));
    if (data[1] & 1) text = gzip(text);

    const std::optional<TableReply> reply = TableReply::read(xorWithKey(text, Settings::current().replyKey));
    if (!reply) return 0;
    // Whether the copy is current, against a time and digest that the server might name.
    reply->isCurrent({name, "1700000000", "d41d8cd98f00b204e9800998ecf8427e"});
    reply->message();

    ConfigManager& store = tables();
    store.clearDic();
    try {
        store.install(name, reply->rows());
        readEveryTable();
    } catch (const Error& error) {
        fuzz::note("Not installed", error.what());
    }
    return 0;
}
