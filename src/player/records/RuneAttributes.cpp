/*
 * Adds up what worn runes give, in two separate ways. One sums the attributes of the runes
 * themselves; the other counts runes by kind, finds the completed sets and lists their buffs and
 * texts. Empty slots are skipped in both.
 */
#include "player/records/RuneAttributes.h"

#include "foundation/config/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/records/AttributeSet.h"

namespace velmora {
namespace {

/// A kind appears once for each set that it completes.
std::vector<Row<config_runes>> completedSets(const RuneList& runes) {
    // Runes are counted by kind first, as the runes of one set need not sit in neighbouring slots.
    OrderedMap<int, int> countByKind;
    for (const auto& rune : runes) {
        if (rune) ++countByKind[rune->t];
    }
    std::vector<Row<config_runes>> sets;
    for (const auto& [kind, count] : countByKind) {
        const auto row = tables().runesDict.at(kind);
        // Whole division: five runes of a kind that needs two complete it twice. The test also
        // keeps a zero from being divided by.
        if (row->coordinatesnum > 0) sets.insert(sets.end(), count / row->coordinatesnum, row);
    }
    return sets;
}

}  // namespace

JsonData RunesToAtt(const RuneList& someRunes) {
    JsonData set = JsonData::object();
    const auto add = [&set](const JsonData& attribute) {
        addAttribute(set, attribute["n"].toText(), attribute["v"].toDouble());
    };
    for (const auto& rune : someRunes) {
        if (!rune) continue;
        add(rune->m);
        if (rune->hasPrefix()) add(rune->f);
        for (const JsonData& extra : rune->e.elements())
            add(extra);
    }
    return set.Count() > 0 ? set : JsonData();
}

JsonData RunesCoordToAtt(const RuneList& someRunes) {
    // Only a list without slots ends here; one of nothing but empty slots still returns the
    // object, with empty texts.
    if (someRunes.empty()) return {};
    JsonData bonuses = JsonData::object({{"att", ""}, {"buffers", ""}, {"desc", ""}});
    std::string buffs;
    std::string descriptions;
    int number = 0;
    for (const auto& set : completedSets(someRunes)) {
        buffs += "," + set->buff;
        descriptions += set->desc() + "\n";
        // Numbered over all sets, so a kind completed twice takes two numbers.
        bonuses.set(fmt::format("coord_{}", ++number), set->id);
    }
    bonuses.set("buffers", text::trim(buffs, ","));
    bonuses.set("desc", descriptions);
    return bonuses;
}

JsonData RunesSuitToAtt(const RuneList& someRunes) {
    JsonData bonuses = RunesCoordToAtt(someRunes);
    if (bonuses.isPresent()) bonuses.Remove("desc");
    return bonuses;
}

int GetRuneColor(int pos) {
    const auto colors = text::split(tables().constant("runesPosition"), ',');
    // With three entries, `pos` 5 is cut to 2 and reads the last.
    return parseInt(colors.at(std::min(pos, static_cast<int>(colors.size()) - 1)));
}

}  // namespace velmora
