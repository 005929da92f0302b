/*
 * Loads the built-in mine map into two static containers, a list of pits and a lookup of their
 * kinds, which are cleared and filled together.
 */
#include "foundation/config/GenDefineReader.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/resources/Resources.h"

namespace velmora {

void GenDefineReader::Ready() {
    if (inited) return;
    ReadAll();
    // Set even when the file was not found, so `Ready` does not look for it again.
    inited = true;
}

void GenDefineReader::ReadAll() {
    ReadMineList();
}

void GenDefineReader::ReadMineList() {
    const auto list = Resources::instance().find<TextAsset>("Mine/Define/MineList");
    if (!list) return;
    pit_config_list.clear();
    dict_minelist.clear();
    for (const std::string& line : text::split(list->text, '\n')) {
        const auto fields = text::split(line, '\t');
        if (fields.size() < 2) continue;
        const std::optional<int> id = tryParseInt(fields[0]);
        const std::optional<int> kind = tryParseInt(fields[1]);
        // The first line of an id wins; skipping later ones keeps both containers matched.
        if (!id || !kind || dict_minelist.contains(*id)) continue;
        pit_config_list.push_back(std::make_shared<pit_config>(*id, *kind, "", 0, 0, ""));
        dict_minelist.add(*id, *kind);
    }
}

}  // namespace velmora
