/*
 * Checks the game's own art rather than made-up samples. Each monster figure and both dolls must
 * have the actions, bones and animation lengths that fights rely on, and each picture in a part
 * atlas must have an attachment of the same name on a doll.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/json/JsonParse.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/skeleton/PartAtlas.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

// Named here because the listing below covers just the monster folder.
const std::vector<std::string> kDolls{"SpineRes/male_base/male", "SpineRes/femal_base/female"};

TEST(Cast, EveryFighterHasItsActionsAtTheLengthsThatFightsUse) {
    const LogCapture log;
    Resources& resources = Resources::instance();
    const auto table = resources.load<TextAsset>("SpineRes/spine.json");
    ASSERT_TRUE(table);
    const JsonData lengths = JsonParse::decode(table->text);
    std::vector<std::string> figures = resources.list("SpineRes/monster", ".xml");
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(figures.empty());
    figures.insert(figures.end(), kDolls.begin(), kDolls.end());

    for (const std::string& path : figures) {
        SCOPED_TRACE(path);
        auto& figure = resources.load<Template>(path)->instantiate().require<SkeletonAnimation>();
        for (const char* action : {"Idle7", "run7", "attack7", "skill7", "by_hit7", "die7", "win7", "win7_1"})
            EXPECT_TRUE(figure.hasAnimation(action)) << action;
        for (const char* bone :
             {"buff_bar_1", "buff_bar_2", "buff_bar_3", "buff_bar_4", "buff_bar_5", "bar_fly_effect"})
            EXPECT_TRUE(figure.skeleton().bonePosition(bone)) << bone;
        // The table is keyed by the last piece of the path: "SpineRes/male_base/male" is looked up
        // as "male".
        const JsonData listed = lengths[path.substr(path.rfind('/') + 1)];
        // Goes by the figure's animations, so a table entry that no animation uses goes unnoticed.
        for (const Animation& animation : figure.skeleton().data().animations)
            EXPECT_FLOAT_EQ(listed[animation.name].toFloat(), animation.length) << animation.name;
    }
    // Holds for all figures together: a message logged while one loads or is built fails the test
    // too.
    EXPECT_THAT(log.messages(), testing::IsEmpty());
}

TEST(Cast, EveryPictureOfAPartHasAPlaceOnADoll) {
    Resources& resources = Resources::instance();
    // Names from both dolls in one set: a place on either of them is enough.
    std::set<std::string> places;
    for (const std::string& doll : kDolls)
        for (const SlotData& slot : resources.load<SkeletonData>(doll)->slots)
            for (const AttachmentData& attachment : slot.attachments)
                places.insert(attachment.name);

    const std::vector<std::string> parts = resources.list("SpineRes", ".atlas");
    ASSERT_FALSE(parts.empty());
    for (const std::string& part : parts)
        for (const auto& [name, art] : resources.load<PartAtlas>(part)->regions)
            EXPECT_TRUE(art.image && places.contains(name)) << part << ": " << name;
}

}  // namespace
}  // namespace velmora
