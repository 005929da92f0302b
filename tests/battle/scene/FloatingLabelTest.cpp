/*
 * Checks the markup a floating text turns into: spoken words as given, or a buff's words from the
 * table, put between tags for bold.
 */
#include <gtest/gtest.h>

#include "battle/core/BattleObserver.h"
#include "battle/scene/fighter/FloatingLabel.h"
#include "support/InstallTable.h"

namespace velmora {
namespace {

TEST(FloatingLabel, SpeechAndWhatABuffDoesAreBold) {
    installTable("config_buff", R"([{"id": 31, "name": "Rally", "buffText": "Rallied", "icon": "buff_rally"}])");
    using Kind = FloatingText::Kind;
    // A buff trigger takes buffText from the row its id names, not the row's name, and appends the
    // text it was given: "Rallied" and "x3" give "Ralliedx3". Colour tags inside the words are
    // kept as they are.
    const std::pair<FloatingText, std::string_view> cases[] = {
        {{Kind::Words, 0, "[ffff00]Cleave[-]"}, "[b][ffff00]Cleave[-][-]"},
        {{Kind::Words, 0, "Not yet!"}, "[b]Not yet![-]"},
        {{Kind::BuffTrigger, 31, "x3"}, "[b]Ralliedx3[-]"},
        {{Kind::BuffTrigger, 31}, "[b]Rallied[-]"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(FloatingLabel::of(text).text, shown) << text.text;
}

}  // namespace
}  // namespace velmora
