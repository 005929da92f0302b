#include <regex>

#include "driver/SceneQuery.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "screen/View.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

/// The parts that give a screen its way out, the parameter that names it, and the name it has when none is given.
struct WayOut {
    std::string_view part, parameter, byDefault;
};
constexpr WayOut kWaysOut[] = {
    {"Theme/Window", "close", "btn_close"}, {"Theme/Page", "back", "btn_back"}, {"Login/Card", "close", ""}};

// The sweep goes back to the town, and random play's homesick player home, by the ways back: every window's close and
// every page's back, whatever the template named it, must be one of them.
TEST(WaysBack, EveryTemplatesCloseAndBackAreWaysBack) {
    const LogCapture log;
    Resources& resources = Resources::instance();
    constexpr std::string_view kXml[] = {".xml"};
    int checked = 0;
    for (const std::string& path : resources.list("", ".xml")) {
        const auto file = resources.read(path, kXml);
        if (!file) continue;
        for (const WayOut& way : kWaysOut) {
            const std::regex include(fmt::format(R"re(<Include template="{}"([^>]*)>)re", way.part));
            const std::regex named(fmt::format(R"re(\b{}="([^"]*)")re", way.parameter));
            for (auto match = std::sregex_iterator(file->bytes.begin(), file->bytes.end(), include);
                 match != std::sregex_iterator(); ++match) {
                std::smatch given;
                const std::string attributes = (*match)[1];
                const std::string name =
                    std::regex_search(attributes, given, named) ? given[1].str() : std::string(way.byDefault);
                // A part that passes its own parameter on is checked where it is used.
                if (name.empty() || name.starts_with('$')) continue;
                SCOPED_TRACE(fmt::format("{}: {}", path, name));
                SceneObject& screen = resources.load<Template>(path)->instantiate();
                EXPECT_TRUE(sceneQuery::isWayBack(findNamed(screen, name)));
                screen.destroy();
                ++checked;
            }
        }
    }
    // The game's windows and pages: 106 when this was written.
    EXPECT_GE(checked, 100);
}

}  // namespace
}  // namespace velmora
