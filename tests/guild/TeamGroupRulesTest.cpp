/*
 * Checks two display rules of the guild screens: how a flag number picks its two sprites, and how
 * a list of rank bands gets its labels. The flag check draws on a loaded screen, while the band
 * check builds JSON, has it changed in place and reads the labels back.
 */
#include "guild/TeamGroupAwardsView.h"
#include "guild/TeamGroupController.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "support/ScreenJourney.h"

namespace velmora {
namespace {

class GuildFlag : public ScreenJourney {
protected:
    GuildFlag() : ScreenJourney("TeamGroup/Flag") {}
};

TEST_F(GuildFlag, TheTensDigitIsTheClothAndTheUnitsDigitTheEmblem) {
    // 35 splits into cloth 3 and emblem 5. A tens digit of 0 still draws cloth 1, as 5 shows, and
    // 100 draws the same as 99.
    const std::pair<int, std::pair<const char*, const char*>> kFlags[] = {{5, {"d_01", "b_01"}},
                                                                          {35, {"d_03", "b_05"}},
                                                                          {40, {"d_04", "b_00"}},
                                                                          {99, {"d_09", "b_09"}},
                                                                          {100, {"d_09", "b_09"}}};
    for (const auto& [value, drawn] : kFlags) {
        TeamGroupController::SetGroupFlag(*screen, value);
        EXPECT_EQ(screen->require<Sprite>().spriteName(), drawn.first) << value;
        EXPECT_EQ(the<Sprite>("sprite_flag").spriteName(), drawn.second) << value;
    }
}

JsonData bands(std::initializer_list<int> starts) {
    JsonData list = JsonData::array();
    for (const int start : starts)
        list.Add(JsonData::object({{"start", start}}));
    return list;
}

std::vector<std::string> namesOf(const JsonData& list) {
    std::vector<std::string> names;
    for (const JsonData& band : list.elements())
        names.push_back(band["i_key"].toText());
    return names;
}

TEST_F(GuildFlag, RankBandsNameSinglePlacesRangesAndTheOpenEnd) {
    JsonData several = bands({1, 2, 3, 4, 11});
    nameRankBands(several);
    // A band ends just before the next one starts: 4 followed by 11 reads 4 to 10, while 3
    // followed by 4 is a single place. The last band has no successor and stays open, even when it
    // is the only one.
    EXPECT_EQ(namesOf(several), (std::vector<std::string>{"No. 1", "No. 2", "No. 3", "No. 4 -> No. 10", "No. 11 +"}));
    EXPECT_EQ(several[4]["i"].toInt(), 5);
    JsonData single = bands({1});
    nameRankBands(single);
    EXPECT_EQ(namesOf(single), std::vector<std::string>{"No. 1 +"});
}

}  // namespace
}  // namespace velmora
