/*
 * Writes small XML templates into a temporary resource folder, loads them by name and instantiates
 * them into the scene. The cases follow a template through styles, parameters, repeats and
 * includes, then through cloning, the messages for malformed markup, and the rules for how long
 * objects and cached templates live. Sign gives the markup a component with text, number and
 * reference fields to set.
 */
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Scene.h"
#include "platform/engine/resources/Bundle.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Sign : Component {
    std::string words;
    int height = 0;
    Ref<BoxCollider> post;
    std::vector<Ref<SceneObject>> lamps;

    static void describe(Members<Sign>& members) {
        members.inherit<Component>();
        // The names listed here double as attribute names in the markup, so renaming a field
        // changes what a template may say.
        VELMORA_SETTINGS(members, words, height, post, lamps);
    }
};
VELMORA_COMPONENT(Sign);

class TemplateTest : public testing::Test {
protected:
    TemplateTest() { Resources::instance().addRoot(folder.path()); }

    void write(const std::string& name, std::string_view xml) { files::write(folder.path() / (name + ".xml"), xml); }
    static SceneObject& open(std::string_view name) {
        return Resources::instance().load<Template>(name)->instantiate();
    }

    TemporaryFolder folder;
};

TEST_F(TemplateTest, WorksInStylesFragmentsAndRepeats) {
    // A style gives defaults: tall is 9, and the board's sign takes that height unless something
    // closer to it sets another.
    write("Styles/signs",
          R"(<Styles><Value name="tall" is="9"/><Style name="sign" height="$tall" words="?"/></Styles>)");
    write("Board", R"xml(<Object>
        <Param name="words"/><Param name="width" default="100"/><Param name="lit"/>
        <Sign name="sign" style="sign" words="$words" at="$(width / 2 - 10) 0"/>
        <Object name="lamp" if="$lit"/>
    </Object>)xml");
    // i counts from 1, so the second board gets width 200 and its sign stands at 200 / 2 - 10 =
    // 90. Boards that leave lit out get no lamp.
    write("Street", R"xml(<Object>
        <Repeat count="2"><Include template="Board" name="board$i" width="$(i * 100)" words="No. ${i}"/></Repeat>
        <Include template="Board" name="last" lit="true"><Set target="sign" height="3"><Object name="bird"/></Set></Include>
    </Object>)xml");

    const SceneObject& street = open("Street");
    EXPECT_EQ(street.name(), "Street(Clone)");
    const Sign& second = street.child("board2/sign")->require<Sign>();
    EXPECT_EQ(second.words, "No. 2");
    EXPECT_EQ(second.height, 9);
    EXPECT_EQ(second.object().localPosition(), Vec3(90, 0));
    EXPECT_EQ(street.find("lamp")->parent()->name(), "last");
    const Sign& last = street.find("bird")->parent()->require<Sign>();
    // No words were passed to this board, so the attribute falls away and the style's text shows.
    // The height of 3 from Set beats the style's 9.
    EXPECT_EQ(last.words, "?");
    EXPECT_EQ(last.height, 3);
}

TEST_F(TemplateTest, ACopyPointsIntoItselfButStillAtWhatLiesOutside) {
    // The sign names its post and lamp before the elements that make them, and moon lies outside
    // the sign.
    write("Street", R"(<Object>
        <Object name="moon"/>
        <Sign name="sign" post="post" lamps="lamp moon">
            <BoxCollider name="post" size="4 30" active="false"/><Object name="lamp"/>
        </Sign>
    </Object>)");
    SceneObject& street = open("Street");
    Sign& original = street.child("sign")->require<Sign>();
    original.words = "changed since";

    const Sign& copy = original.object().clone(&street).require<Sign>();
    EXPECT_EQ(copy.object().name(), "sign(Clone)");
    EXPECT_EQ(copy.words, "changed since");
    // References into the copied subtree are moved to the copy's own objects, while moon, outside
    // it, stays shared.
    EXPECT_EQ(&copy.post->object(), copy.object().child("post"));
    EXPECT_EQ(copy.post->size, Vec3(4, 30));
    EXPECT_FALSE(copy.post->isRunning());
    EXPECT_THAT(copy.lamps, ElementsAre(copy.object().child("lamp"), street.child("moon")));
}

TEST_F(TemplateTest, AMalformedOneIsLoggedWithItsName) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<Object>\n<Sign></Object>", "line 2"},
        {"<Windmill/>", "no component Windmill"},
        {R"(<Sign name="inn" hieght="2"/>)", "hieght"},
        {R"(<Object style="none"/>)", "style \"none\""},
        {R"(<Object name="$who"/>)", "$who"},
        {R"(<Object at="left"/>)", "left"},
        {R"(<Include template="../Outside"/>)", "../Outside"},
        {R"(<Object><Include template="Broken"/></Object>)", "too deep"},
        {R"(<Object><Repeat count="2000000000"/></Object>)", "too large"},
    };
    for (const auto& [xml, complaint] : cases) {
        write("Broken", xml);
        // The same name is rewritten for each case, so the cached result has to go before the next
        // lookup.
        Resources::instance().clearCache();
        LogCapture log;
        EXPECT_EQ(Resources::instance().find<Template>("Broken"), nullptr) << xml;
        // A failure gives null and exactly one message, which names both the template and the
        // complaint.
        EXPECT_THAT(log.messages(), ElementsAre(AllOf(HasSubstr("Broken"), HasSubstr(complaint))));
    }
}

TEST_F(TemplateTest, LoadingASceneSparesOnlyKeptObjects) {
    write("Harbour", "<Object/>");
    const Ref<SceneObject> passing = SceneObject::create("passing");
    const Ref<Sign> kept = persistentComponent<Sign>("kept");
    Scene::instance().load("Harbour");
    // load() only asks for the change and the next step() carries it out, so passing survives
    // until then.
    EXPECT_TRUE(passing);
    Scene::instance().step();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
    EXPECT_NE(SceneObject::findActive("Harbour(Clone)"), nullptr);
}

TEST_F(TemplateTest, OneAskedForLatelyOutlivesItsLastHolderSoThatAScreenOpenedAgainDoesNotReadItAnew) {
    write("Kiosk", "<Object/>");
    std::weak_ptr<Template> kiosk = Resources::instance().load<Template>("Kiosk");
    // Nothing holds the template any more, but a recent request keeps it cached until kKeptFrames
    // frames have gone by.
    Resources::instance().unloadUnused();
    ASSERT_FALSE(kiosk.expired());
    EXPECT_EQ(Resources::instance().load<Template>("Kiosk"), kiosk.lock());

    for (int frame = 0; frame < Template::kKeptFrames; ++frame)
        Scene::instance().step();
    Resources::instance().unloadUnused();
    EXPECT_TRUE(kiosk.expired());
}

TEST_F(TemplateTest, AMalformedBundleIsRefusedByName) {
    // The file starts like a zip archive, so a check of the first two letters alone would let it
    // pass.
    files::write(folder.path() / "Icons", "PK but no archive");
    EXPECT_THAT([&] { Bundle(folder.path() / "Icons"); }, testing::ThrowsMessage<IoError>(HasSubstr("Icons")));
}

}  // namespace
}  // namespace velmora
