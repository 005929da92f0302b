/*
 * Works out the attributes of a piece of equipment from the texts the server sends and the config
 * tables. Base attributes are scaled by strengthening and resonance, then gems and rolled
 * attributes are added. The same templates fill either a JSON set or an `AttributeSum`, so both
 * follow one order of sums. Parsed texts are kept in the piece, and `piecesOfKnownKinds` reads
 * them once beforehand to drop pieces that would fail later.
 */
#include "player/records/UserEquipVO.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/records/AttributeSet.h"
#include "player/records/KnownKinds.h"

namespace velmora {
namespace {

constexpr int kMaxSockets = 4;
// The mode of an attribute decides which strengthening column applies and, in `GetAtt`, whether
// growth multiplies the value or is added to it.
constexpr int kScalingMode = 1;
constexpr int kAddingMode = 2;

// This table and the next are read with the same evolve level, 0 to 15, and must stay equally
// long. Level 6 gives rank 3 with shown level 1; the shown level starts again from 0 at each new
// rank.
constexpr std::array kRankByEvolveLevel{1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5};
constexpr std::array kShownEvolveLevel{0, 0, 1, 2, 3, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5};

Row<config_equip_att> attributeOf(const JsonData& entry) {
    return tables().equipAttDict.at(entry["id"].toInt());
}

double strengthFactor(const config_equip_att& attribute, int strengthLevel) {
    // An unstrengthened piece keeps its values and needs no row in the level table.
    if (strengthLevel < 1) return 1;
    const auto row = tables().levelDic.at(strengthLevel);
    return attribute.mode == kScalingMode ? row->eg1 : row->eg2;
}

double resonanceFactor(int grade) {
    if (grade <= 0) return 1;
    const std::vector<std::string> multiples = text::split(tables().constant("resonateMultiple"), ',');
    // Grades count from 1, so the last valid grade equals the number of entries.
    if (grade > std::ssize(multiples)) throw FormatError(fmt::format("There is no resonance grade {}", grade));
    // The constant holds the gain alone: with "0.1,0.25", grade 2 gives a factor of 1.25.
    return parseDouble(multiples[static_cast<std::size_t>(grade - 1)]) + 1;
}

}  // namespace

void UserEquipVO::setGems(std::string text) {
    // An unchanged text is not parsed again. A new one is parsed before `gems_` is replaced, so a
    // text that fails to parse leaves both old values in place.
    if (text == gems_) return;
    // A reply without the sockets keeps those that were read before.
    if (!text.empty()) gemsJson_ = JsonMapper::ToObject(text);
    gems_ = std::move(text);
}

// The copy keeps the piece's identity, levels and attribute texts, but starts without `cuilian`
// and the three state texts.
std::shared_ptr<UserEquipVO> UserEquipVO::copy() const {
    auto piece = std::make_shared<UserEquipVO>(*this);
    piece->cuilian = 0;
    piece->strengthStateStr = piece->stateAdvance = piece->stateStar = "";
    // Screens change a copy's sockets to preview them, so it gets its own.
    piece->gemsJson_ = JsonMapper::ToObject(gems_);
    // Dropped, so that the copy parses its own table at first use.
    piece->resonateMore_ = {};
    return piece;
}

// The source text is kept beside its parse. `baseAtt` and `randomAtt` are plain fields that can
// change without notice, and comparing the texts catches that without a reset. If parsing throws,
// the earlier pair stays.
JsonData UserEquipVO::entriesOf(const std::string& text, std::optional<ParsedText>& kept) {
    // A team's pieces are checked and then summed, and each sum reads both texts.
    if (!kept || kept->text != text) kept = ParsedText{text, JsonMapper::ToObject(text)};
    return kept->parsed;
}

JsonData UserEquipVO::baseAttEntries() const {
    return entriesOf(baseAtt, baseAttParsed_);
}

JsonData UserEquipVO::randomAttEntries() const {
    return entriesOf(randomAtt, randomAttParsed_);
}

Row<config_equip> UserEquipVO::config() const {
    return tables().equipDic.at(equipType);
}

int UserEquipVO::getRankByEvolveLevel(int el) {
    return kRankByEvolveLevel.at(el);
}

int UserEquipVO::getShowEvolveLevel(int el) {
    return kShownEvolveLevel.at(el);
}

template <class Set>
void UserEquipVO::addStrengthAtt(Set& set, int strengthLevel, int resonance) const {
    // A piece without base attributes gets no resonance bonus either.
    if (baseAtt.empty()) return;
    // `kOwn` stands for the piece's current level or grade; other numbers let a caller ask about
    // one it has not reached.
    if (strengthLevel == kOwn) strengthLevel = level;
    if (resonance == kOwn) resonance = resonateLevel;

    const double resonated = resonanceFactor(resonance);
    for (const JsonData& entry : baseAttEntries().elements()) {
        const auto attribute = attributeOf(entry);
        set.set(attribute->name, strengthFactor(*attribute, strengthLevel) * attributeValue(entry["v"]) * resonated);
    }
    // The bonus comes after the loop, so the factors do not scale it and no `set` overwrites it.
    addAttributes(set, resonanceBonus(resonance));
}

JsonData UserEquipVO::getStrengthAtt(int strengthLevel, int resonance) const {
    JsonData set = JsonData::object();
    addStrengthAtt(set, strengthLevel, resonance);
    return set;
}

JsonData UserEquipVO::resonanceBonus(int grade) const {
    if (grade <= 0) return {};
    const auto kind = config();
    // Type 3, rank 5 and `lvMax` 60 read the list "r_3_5_60".
    const JsonData byGrade = resonateMore()[fmt::format("r_{}_{}_{}", kind->type, kind->rank, kind->lvMax)];
    // Grade 1 is entry 0. A grade past the end of the list brings no bonus.
    return grade <= byGrade.Count() ? byGrade[grade - 1] : JsonData();
}

JsonData UserEquipVO::resonateMore() const {
    if (resonateMore_.isAbsent()) resonateMore_ = JsonMapper::ToObject(tables().constant("resonateMore"));
    return resonateMore_;
}

template <class Set>
void UserEquipVO::putRandomAtt(Set& set) const {
    // `set` replaces, so this needs a set of its own when other sources have already been counted.
    for (const JsonData& entry : randomAttEntries().elements())
        set.set(attributeOf(entry)->name, entry["v"]);
}

JsonData UserEquipVO::getRandomAtt() const {
    JsonData set = JsonData::object();
    putRandomAtt(set);
    return set;
}

UserGemVO UserEquipVO::gemIn(int socket) const {
    // Sockets are named "p1", "p2" and so on; a gem type of 0 means that the socket is empty.
    const JsonData gem = gemsJson_[fmt::format("p{}", socket)];
    return {.t = gem["t"].toInt(), .l = gem["l"].toInt()};
}

template <class Set>
void UserEquipVO::addGemAtt(Set& set) const {
    for (int socket = 1; socket <= kMaxSockets; ++socket) {
        if (const UserGemVO gem = gemIn(socket); gem.t != 0) addAttributes(set, gem.attributes());
    }
}

JsonData UserEquipVO::getGemAtt() const {
    JsonData set = JsonData::object();
    addGemAtt(set);
    return set;
}

template <class Set>
Set UserEquipVO::attributeSet() const {
    // Gems and rolled attributes are gathered apart. `putRandomAtt` would overwrite values already
    // in `set`, and summing the gems first fixes the order of the floating-point additions, which
    // decides the last digits.
    Set set = emptySet<Set>(), gems = emptySet<Set>(), rolled = emptySet<Set>();
    addStrengthAtt(set, kOwn, kOwn);
    addGemAtt(gems);
    addAttributes(set, gems);
    putRandomAtt(rolled);
    addAttributes(set, rolled);
    return set;
}

JsonData UserEquipVO::GetAttJson() const {
    return attributeSet<JsonData>();
}

std::vector<Row<config_equip_att>> UserEquipVO::rolledAttributes() const {
    // `find` rather than `at`: an unknown kind gives an empty list instead of failing.
    const auto kind = tables().equipDic.find(equipType);
    std::vector<Row<config_equip_att>> attributes;
    if (!kind || kind->attId == "0") return attributes;
    // Entries are split by ";" and start with the attribute's id before a ",": "101,5;102,3"
    // yields attributes 101 and 102.
    for (const std::string& entry : text::withoutEmpty(text::split(kind->attId, ';')))
        attributes.push_back(tables().equipAttDict.at(parseInt(text::split(entry, ',').front())));
    return attributes;
}

std::shared_ptr<config_att> UserEquipVO::GetEquipAtt() const {
    AttributeSum set = attributeSet<AttributeSum>();
    // When nothing has been rolled or set, as for a piece known only by its kind, the lowest value
    // of each possible attribute stands in.
    if (set.Count() == 0) {
        for (const auto& attribute : rolledAttributes())
            set.set(attribute->name, attribute->min);
    }
    return set.block();
}

// Adds the entries of any attribute text to `mergeJ`, or to a new set, with growth for the piece's
// level. The totals stand under the attribute's name.
JsonData UserEquipVO::GetAtt(std::string_view str, JsonData mergeJ, bool onlyIncrease) const {
    JsonData set = mergeJ.isPresent() ? std::move(mergeJ) : JsonData::object();
    for (const JsonData& entry : JsonMapper::ToObject(str).elements()) {
        const auto attribute = attributeOf(entry);
        const std::string& key = attribute->name;
        // The raw entry is stored under the name with "_" added. This comes before the skip below,
        // so an attribute that does not grow is still recorded.
        set.set(key + "_", entry);
        if (onlyIncrease && std::abs(attribute->value) < std::numeric_limits<float>::min()) continue;

        const double value = attributeValue(entry["v"]);
        // Level 1 has no growth; at level 11, a step of 0.02 gives 0.2.
        const double growth = attribute->value * (level - 1);
        // A value of 50 with a step of 3 at level 11 adds 50 + 30 = 80 to what the set already
        // holds.
        if (attribute->mode == kAddingMode) set.set(key, attributeValue(set[key]) + value + growth);
        // A value of 100 with growth 0.2 adds 100 * 1.2 = 120.
        if (attribute->mode == kScalingMode) addAttribute(set, key, value * (growth + 1));
    }
    return set;
}

EquipList piecesOfKnownKinds(const JsonData& records, RecordsIn where) {
    EquipList pieces =
        recordsOfKnownKinds(records, tables().equipDic, &UserEquipVO::equipType, "A piece of equipment", where);
    // Texts of attributes that a damaged reply spoilt, or that name an attribute the table lacks, would fail every
    // fight and screen that counts the piece.
    const auto reads = [](const auto& parse) {
        // The parse is passed in as a callable so that it runs inside this `try`. Only JSON errors
        // mark a piece as unreadable; other exceptions go on to the caller.
        try {
            const JsonData entries = parse();
            return std::ranges::all_of(entries.elements(), [](const JsonData& entry) {
                return bool(tables().equipAttDict.find(entry["id"].toInt()));
            });
        } catch (const JsonException&) {
            return false;
        }
    };
    std::erase_if(pieces, [&](const std::shared_ptr<UserEquipVO>& piece) {
        // A piece has to pass for both texts. The parses made here stay in the piece and serve the
        // later sums.
        if (reads([&] { return piece->baseAttEntries(); }) && reads([&] { return piece->randomAttEntries(); }))
            return false;
        log::warning("A piece of equipment whose attributes do not read was left out: {} {}", piece->baseAtt,
                     piece->randomAtt);
        return true;
    });
    return pieces;
}

void UserEquipVO::describe(Members<UserEquipVO>& members) {
    VELMORA_FIELDS(members, id, uid, equipType, star, evolveLevel, level, exp, baseAtt, randomAtt, resonateLevel,
                   cuilian, strengthStateStr, stateAdvance, stateStar);
    // Written through the setter, so that the parsed sockets follow the text.
    members.property("gems", &UserEquipVO::gems, &UserEquipVO::setGems);
    VELMORA_GETTERS(members, gems_Json, name, resonateMore);
    VELMORA_METHODS(members, getStrengthAtt, getRandomAtt, getGemAtt, GetAttJson, GetEquipAtt, GetAtt, getGemAttStr);
}

}  // namespace velmora
