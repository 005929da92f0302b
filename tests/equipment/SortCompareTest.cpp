/*
 * Installs small config tables, builds pieces and skills that point at their rows by id, and
 * checks the order the comparators give them. A negative result puts the first argument ahead and
 * zero leaves the two tied.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "equipment/SortCompare.h"
#include "player/records/PlainRecords.h"
#include "player/records/UserEquipVO.h"
#include "support/InstallTable.h"

namespace velmora {
namespace {

// The kind has to be the id of a row in the installed table, because the body position, tier and
// worth are read from there.
std::shared_ptr<UserEquipVO> piece(int id, int kind, int level) {
    auto made = std::make_shared<UserEquipVO>();
    made->id = id;
    made->equipType = kind;
    made->level = level;
    return made;
}

TEST(SortCompare, TheBestPieceComesFirst) {
    // Kinds by id: type (body position), tier and worth.
    installTable("config_equip",
                 R"([{"id": 1, "type": 4, "lv": 2, "score": 10}, {"id": 2, "type": 7, "lv": 2, "score": 5},
                                     {"id": 3, "type": 5, "lv": 3, "score": 1}, {"id": 4, "type": 4, "lv": 2, "score": 30},
                                     {"id": 5, "type": 8, "lv": 1, "score": 99}])");
    EquipList pieces{piece(10, 1, 5), piece(11, 2, 5), piece(12, 3, 1),
                     piece(13, 4, 5), piece(14, 5, 9), piece(15, 1, 7)};
    // The sort wants a yes-or-no "goes before", so the three-way result is reduced to "below
    // zero".
    std::ranges::stable_sort(pieces,
                             [](const auto& a, const auto& b) { return SortCompare::CompareOhter(*a, *b) < 0; });
    // Piece 12 alone has tier 3. Level 7 puts 15 ahead of the level 5 pieces, type 7 then puts 11
    // ahead, and score 30 puts 13 before 10. Piece 14 stays last despite level 9 and score 99,
    // since tier 1 outweighs both.
    std::vector<int> ids;
    for (const auto& sorted : pieces)
        ids.push_back(sorted->id);
    // Tier 3 first; among tier 2 the higher level, then the weapon, then the worthier; tier 1 last.
    EXPECT_EQ(ids, (std::vector<int>{12, 15, 11, 13, 10, 14}));

    EXPECT_EQ(SortCompare::CompareEquip(*pieces[0], *pieces[0]), 0);
    // Tier and level are equal here, so the type decides, although the hair has the higher score
    // (10 against 5).
    EXPECT_LT(SortCompare::CompareEquip(*piece(0, 2, 1), *piece(0, 1, 1)), 0) << "the weapon before the hair";
    EXPECT_LT(SortCompare::CompareEquip(*piece(0, 1, 1), *piece(0, 5, 1)), 0) << "the hair before a ring";
}

TEST(SortCompare, SkillsInTheOrderTheyOpen) {
    installTable("config_skill",
                 R"([{"id": 1, "openLevel": 30}, {"id": 2, "openLevel": 5}, {"id": 3, "openLevel": 5}])");
    const auto skill = [](int kind) {
        UserSkillVO made;
        made.skillType = kind;
        return made;
    };
    EXPECT_GT(SortCompare::CompareSkill(skill(1), skill(2)), 0);
    EXPECT_LT(SortCompare::CompareSkill(skill(2), skill(1)), 0);
    EXPECT_EQ(SortCompare::CompareSkill(skill(2), skill(3)), 0);
    // Kind 9 is not in the table, and it still sorts ahead of open level 5.
    EXPECT_LT(SortCompare::CompareSkill(skill(9), skill(2)), 0) << "a skill without a row opens at once";
}

}  // namespace
}  // namespace velmora
