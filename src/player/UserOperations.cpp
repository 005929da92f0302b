/*
 * Keeps a running list of the player's operations, which it can join into one text, and looks up
 * sections of a built-in table of numbers. Both live in one shared instance; the table is parsed
 * at the first lookup and kept from then on.
 */
#include "player/UserOperations.h"

#include <ranges>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr int kHeadingLines = 2;

/// A line "-name-5" is an entry of the section that the last other line named.
OrderedMap<std::string, UserOperations::Section> parseSections(std::string_view table) {
    OrderedMap<std::string, UserOperations::Section> sections;
    UserOperations::Section* current = nullptr;
    const std::vector<std::string> lines = text::split(table, '\n');
    for (const std::string& line : lines | std::views::drop(kHeadingLines)) {
        if (line.empty()) continue;
        if (!line.starts_with('-')) {
            // Renewed at each insertion, so the pointer is not used after the map has grown.
            current = &sections.set(line, {});
            continue;
        }
        // "-name-5" splits into "", "name" and "5", hence the indexes 1 and 2.
        const std::vector<std::string> pieces = text::split(line, '-');
        const auto value = pieces.size() > 2 ? tryParseInt(pieces[2]) : std::nullopt;
        if (current && value) current->set(pieces[1], *value);
    }
    return sections;
}

}  // namespace

UserOperations& UserOperations::instance() {
    static UserOperations operations;
    return operations;
}

std::string UserOperations::getopsS() const {
    std::string lines = "\n";
    for (const std::string& op : *ops_)
        lines.append(op).append("\n");
    return lines;
}

const UserOperations::Section* UserOperations::getOp(std::string_view status) {
    if (!_opsS) {
        const auto table = ResUtil::getTextAsset("ops/opSta");
        // A missing table is kept as an empty one, so later lookups give null without loading
        // again.
        _opsS = parseSections(table ? table->text : "");
    }
    return _opsS->tryGet(status);
}

}  // namespace velmora
