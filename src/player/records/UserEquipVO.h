#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/Row.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/records/NoZero.h"
#include "player/records/UserGemVO.h"

namespace velmora {

struct config_att;
struct config_equip;
struct config_equip_att;

/// A piece of equipment: one that a player owns or, with `uid` 0, a sample that shows what a piece would be.
class UserEquipVO {
public:
    /// For `getStrengthAtt`: the piece's own level or grade.
    static constexpr int kOwn = -1;
    /// The attributes that the screens of heroes and of the main character list.
    static constexpr std::array<std::string_view, 10> atts{
        "hpMaxV",  "atkV",       "defenceV",          "speedV",         "criOddsV",
        "criMore", "effectHitR", "effectEesistanceR", "deGetDamageRev", "getDamageRev"};
    /// The order of attribute lines.
    static const std::array<std::string_view, 49> atts_all_field;

    /// Every piece that comes in holds these, also those that fights are built from; one among awards without its id
    /// was added as a piece 0. The grades are counts where a piece has them: a fight's pieces come without the
    /// experience, the stars and the advance. The id counts too: one made negative put a piece that no request can
    /// name in the place of the player's own.
    static constexpr std::array<std::string_view, 3> kAlwaysSent{"id", "equipType", "level"};
    static constexpr std::array<std::string_view, 5> kCounts{"id", "level", "exp", "star", "evolveLevel"};

    int id = 0;
    int uid = 0;
    int equipType = 0;  ///< Its `config_equip` row.
    int star = 0;
    int evolveLevel = 0;
    int level = 1;  ///< How far it is strengthened.
    int exp = 0;
    std::string baseAtt;    ///< JSON: a list of {"id": `config_equip_att` row, "v": value before any factor}.
    std::string randomAtt;  ///< Likewise.
    int resonateLevel = 0;
    int cuilian = 0;  ///< Tempering grade.

    // What the badge check found, for the screens to show.
    std::string strengthStateStr;
    std::string stateAdvance;
    std::string stateStar;

    /// JSON: the sockets "p1" to "p4", each with the gem's kind "t" (0 for none) and level "l".
    const std::string& gems() const { return gems_; }
    JsonData gems_Json() const { return gemsJson_; }
    void setGems(std::string text);

    /// Leaves out `cuilian` and the badge check's texts.
    std::shared_ptr<UserEquipVO> copy() const;

    /// `baseAtt` and `randomAtt` parsed, once while each text stays as it is, to be read and not changed. Throw for a
    /// text that is no JSON.
    JsonData baseAttEntries() const;
    JsonData randomAttEntries() const;

    /// Throws for a kind that the table lacks.
    Row<config_equip> config() const;
    /// In the colour of its rank.
    std::string name() const;
    /// Both throw outside the grades 0 to 15.
    static int getRankByEvolveLevel(int el);
    static int getShowEvolveLevel(int el);

    // Attribute sets.
    JsonData getStrengthAtt(int strengthLevel = kOwn, int resonance = kOwn) const;
    JsonData getRandomAtt() const;
    JsonData getGemAtt() const;
    /// The three together.
    JsonData GetAttJson() const;
    /// Never null. A piece with no attributes of its own has the lowest that its kind can roll.
    std::shared_ptr<config_att> GetEquipAtt() const;
    /// Adds a JSON list of entries, grown to the piece's level, to `mergeJ` or a new set. Each entry itself is kept
    /// under its attribute's name and "_".
    JsonData GetAtt(std::string_view str, JsonData mergeJ, bool onlyIncrease) const;
    /// The constant of that name: the bonuses of resonance, by slot, rank and highest level.
    JsonData resonateMore() const;

    /// The lines of `cfgAtt`, or else of the piece, with the drawbacks last and in red. A sample shows ranges.
    std::vector<NoZero> getNoZeroAtts(const config_att* cfgAtt = nullptr) const;
    std::vector<NoZero> getBaseAtts() const;
    std::vector<NoZero> getRandomAtts() const;
    /// The inline picture that grades a random line of a piece; empty when it has no grade.
    static std::string GetRandomScore(const NoZero& nz, const UserEquipVO& uevo);
    /// What each socket holds; every line begins with a line break.
    std::string getGemAttStr() const;

    static void describe(Members<UserEquipVO>& members);

private:
    /// Its `t` is 0 for an empty socket. Sockets count from 1.
    UserGemVO gemIn(int socket) const;
    JsonData resonanceBonus(int grade) const;
    // The attribute sets, into either a JSON set or a sum that only ends in a block (`AttributeSum`).
    template <class Set>
    void addStrengthAtt(Set& set, int strengthLevel, int resonance) const;
    template <class Set>
    void addGemAtt(Set& set) const;
    template <class Set>
    void putRandomAtt(Set& set) const;
    template <class Set>
    Set attributeSet() const;
    /// What a piece of this kind rolls its base attributes from.
    std::vector<Row<config_equip_att>> rolledAttributes() const;
    std::string valueText(std::string_view attribute, double value) const;
    std::vector<NoZero> linesOf(const JsonData& set) const;

    /// A text and what it parses to.
    struct ParsedText {
        std::string text;
        JsonData parsed;
    };
    static JsonData entriesOf(const std::string& text, std::optional<ParsedText>& kept);

    std::string gems_;
    JsonData gemsJson_;
    mutable std::optional<ParsedText> baseAttParsed_, randomAttParsed_;
    mutable JsonData resonateMore_;
};

using EquipList = std::vector<std::shared_ptr<UserEquipVO>>;

/// The pieces of a reply's list (or of its entries with ids) whose kinds the table has. A record that a damaged reply
/// gave an unknown kind is left out and named in the log once: every screen that showed it would fail on it until the
/// next reload.
EquipList piecesOfKnownKinds(const JsonData& records, RecordsIn where = RecordsIn::list);

}  // namespace velmora
