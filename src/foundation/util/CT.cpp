/*
 * Helps screens find objects, shorten amounts of money, adapt decimals to the language and lay out
 * cells around a centre. The functions keep no state of their own; those for texts ask `Lan` for
 * the language, and `Lan::getLan` in turn passes its texts through `FrTxtReplace`.
 */
#include "foundation/util/CT.h"

#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/script/ScriptClass.h"

namespace velmora {

namespace {

constexpr std::string_view kDigits = "0123456789";

std::string inUnitsOf(float unit, int money, std::string_view format) {
    return formatNumber(static_cast<float>(money) / unit, format);
}

// The largest unit is tried first: 1500000 gives "1,5M", 15400 gives "15K", 1500 gives "1,5K" and
// 999 stays as it is. Negative amounts pass all the limits and are written out in full.
std::string englishMoney(int money) {
    if (money > 999'999) return text::replaceAll(inUnitsOf(1e6f, money, "F1"), ".", ",") + "M";
    if (money > 9999) return inUnitsOf(1e3f, money, "F0") + "K";
    if (money > 999) return text::replaceAll(inUnitsOf(1e3f, money, "F1"), ".", ",") + "K";
    return std::to_string(money);
}

std::string chineseMoney(int money) {
    // Exactly 100000 is not above the limit and still gives "100K".
    if (money > 100'000) return inUnitsOf(1e4f, money, "F1") + lan("UI_unit_wan");
    if (money > 9999) return inUnitsOf(1e3f, money, "F0") + "K";
    return std::to_string(money);
}

double termOf(const JsonData& json) {
    const JsonType kind = json.GetJsonType();
    return kind == JsonType::Double || kind == JsonType::Long ? json.toDouble() : json.GetType<int>();
}

/// From the first of `count` cells to their middle, in whole units.
int halfSpan(int cellSize, int count) {
    return roundToInt(cellSize * (count - 1) * 0.5);
}

}  // namespace

// Goes depth first, so a match deep below the first child wins over a nearer one below the second.
// `parent` itself is never the result.
SceneObject* CT::DeepChildSearch(const SceneObject& parent, std::string_view path) {
    if (SceneObject* direct = parent.child(path)) return direct;
    for (const SceneObject* child : parent.children())
        if (SceneObject* found = DeepChildSearch(*child, path)) return found;
    return nullptr;
}

std::string CT::FormatMoney(int money) {
    return Lan::instance().getLannguage() == Lan::kEnglish ? englishMoney(money) : chineseMoney(money);
}

std::string CT::FrTxtReplace(std::string source) {
    if (Lan::instance().nowLan != Lan::kEnglish) return source;
    for (std::size_t at = source.find_first_of(kDigits); at != source.npos; at = source.find_first_of(kDigits, at)) {
        // Moves to the end of this run of digits. If the text ends there, the next search finds
        // nothing and the loop stops.
        const std::size_t point = at = source.find_first_not_of(kDigits, at);
        if (point == source.npos || source[point] != '.') continue;
        const std::size_t end = std::min(source.find_first_not_of(kDigits, point + 1), source.size());
        if (end == point + 1) continue;
        // True when the decimals are all zeros; then the point goes with them.
        if (source.find_first_not_of('0', point + 1) >= end) {
            source.erase(point, end - point);
        } else {
            source[point] = ',';
            // Continuing behind the decimals keeps them from being read as a new whole number:
            // "1.2.3" becomes "1,2.3".
            at = end;
        }
    }
    return source;
}

double CT::JsonSum(const JsonData& a, const JsonData& b) {
    return termOf(a) + (b.isPresent() ? termOf(b) : 0);
}

Vec3 CT::GetPosWithZero(int cellWidth, int cellHeight, int perLine, int count, int index) {
    if (perLine <= 0 || index >= count) return {};
    const int line = index / perLine, column = index % perLine;
    // `index - column` is the first cell of the line. With 5 cells, 3 per line and index 4, the
    // line starts at 3 and holds 2 cells. Cells of 100 by 80 then put index 4 at x = 100 - 50 = 50
    // and y = 40 - 80 = -40.
    const int inThisLine = std::min(perLine, count - (index - column));
    const int lines = (count + perLine - 1) / perLine;
    return {float(cellWidth * column - halfSpan(cellWidth, inThisLine)),
            float(halfSpan(cellHeight, lines) - cellHeight * line), 0};
}

Vec3 CT::GetStarsPos(int cellWidth, int count, int index) {
    // With all cells in one line, y is 0; a count of 0 gives the origin.
    return GetPosWithZero(cellWidth, 0, count, count, index);
}

void CT::describe(Members<CT>& members) {
    VELMORA_METHODS(members, DeepChildSearch, FormatMoney, JsonSum, GetPosWithZero, FrTxtReplace);
}

VELMORA_SCRIPT_CLASS(CT);

}  // namespace velmora
