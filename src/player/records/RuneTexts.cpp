/*
 * Builds the attribute lines of runes as marked-up text. A line is made of a translated label, a
 * gap that lines up the values, and the gain, with colour tags put around the finished pieces. The
 * index given by a screen picks the line, and extras are reached by their offset from
 * `runeLine::kFirstExtra`.
 */
#include "player/records/RuneTexts.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/config/GameConfig.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/records/AttributeSet.h"

namespace velmora {
namespace {

// Line types: `kPlain` leaves a line uncoloured and `kGreen` colours label and value. Other
// numbers colour the value alone, so they need no constant.
constexpr int kPlain = 0;
constexpr int kGreen = 1;
constexpr std::string_view kLightGreen = "18ff00";
constexpr std::string_view kDarkGreen = "0f9c00";

std::string coloured(std::string_view color, std::string_view content) {
    return fmt::format("[{}]{}[-]", color, content);
}

/// Lines up the values behind Chinese labels of up to four characters, each as wide as two blanks.
std::string gapAfter(std::string_view label) {
    constexpr int kLabelColumns = 8;
    // A label of two characters takes four columns and gets 1 + 8 - 4 = 5 blanks; from four
    // characters on, one blank remains.
    return std::string(1 + std::max(0, kLabelColumns - 2 * text::utf16Length(label)), ' ');
}

std::string gainText(std::string_view name, double value) {
    // Attributes that are not whole numbers are shown as a percentage with one decimal, without
    // the blank that the format may put before the sign.
    const std::string number =
        IsBaseAttInt(name) ? numberText(value) : text::replaceAll(formatNumber(value, "P1"), " ", "");
    return CT::FrTxtReplace("+" + number);
}

std::string lineOf(std::string_view name, double value, int type) {
    const std::string label = attributeName(name);
    const std::string gain = gainText(name, value);
    // The gap is measured on the bare label: colour tags take no width on screen and would spoil
    // the alignment.
    return (type == kGreen ? coloured(GameConfig::greed_str, label) : label) + gapAfter(label) +
           (type == kPlain ? gain : coloured(GameConfig::greed_str, gain));
}

std::string lineOf(const JsonData& attribute, int type) {
    return attribute.Contains("n") ? lineOf(attribute["n"].toText(), attribute["v"].toDouble(), type) : "";
}

JsonData extraAt(const RuneVO& rune, int index) {
    // Index 4 is the second extra, `e[1]`. An index below the first extra or past the last gives
    // an absent value, which becomes an empty line.
    const int number = index - runeLine::kFirstExtra;
    return rune.e.IsArray() && number >= 0 && number < rune.e.Count() ? rune.e[number] : JsonData();
}

std::string allLines(const RuneVO& rune) {
    // A rune without a prefix leaves an empty line in its place.
    std::string lines = lineOf(rune.m, kPlain) + "\n" + lineOf(rune.f, kPlain) + "\n";
    for (const JsonData& extra : rune.e.elements())
        lines += lineOf(extra, kGreen) + "\n";
    return lines;
}

}  // namespace

std::string AttToStr(std::string_view name, double value, int type) {
    return lineOf(name, value, type) + "\n";
}

std::string RunesAttToStr(const RuneVO* r, int index) {
    if (!r) return "";
    if (index == runeLine::kAll) return allLines(*r);
    if (index == runeLine::kMain) return lineOf(r->m, kPlain);
    if (index == runeLine::kPrefix) return lineOf(r->f, kPlain);
    // Without a table row, the two set indexes fall through to the extras below.
    if (const auto kind = tables().runesDict.find(r->t)) {
        if (index == runeLine::kSetRule) return lan("UI_runes_5", kind->coordinatesnum);
        if (index == runeLine::kSetEffect) return kind->desc();
    }
    return lineOf(extraAt(*r, index), kGreen);
}

std::string GrowthAttToStr(std::string_view name, double base, double growth, bool islight) {
    const std::string label = attributeName(name);
    std::string line = coloured(islight ? kLightGreen : kDarkGreen, label + gapAfter(label) + gainText(name, base));
    if (growth > 0) line += coloured(GameConfig::yellow_str, gainText(name, growth));
    return line;
}

std::string RunesGrowthAttToStr(const RuneVO& r, int index, bool islight) {
    if (index == runeLine::kMain || index == runeLine::kPrefix) return RunesAttToStr(&r, index);
    const JsonData extra = extraAt(r, index);
    if (extra.isAbsent()) return "";
    // An extra never enchanted has no "b", so its value is its own base and the growth is 0. With
    // "b" 10 and "v" 12 the line shows 10 and, in yellow, a growth of 2.
    const double base = extra[extra.Contains("b") ? "b" : "v"].toDouble();
    return GrowthAttToStr(extra["n"].toText(), base, extra["v"].toDouble() - base, islight);
}

std::string GetRuneBeforeName(const RuneVO& runeVO, const std::string& name) {
    // Without a prefix attribute the name is returned bare, without the slot.
    if (runeVO.f.isAbsent()) return name;
    if (!text::toLower(Lan::instance().nowLan).starts_with("zh")) return fmt::format("{} ({})", name, runeVO.p);
    const auto prefix = runeVO.hasPrefix() ? tables().runesPrefixAttDict.find(runeVO.f["a"].toInt()) : nullptr;
    return fmt::format("{}{}:{}({})", prefix ? prefix->name() : "", lan("UI_runes_6"), name, runeVO.p);
}

}  // namespace velmora
