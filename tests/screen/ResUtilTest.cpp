/*
 * Tests how resource paths turn into bundle and cache file names, how a load falls back to the
 * built-in copy, and how web pictures are fetched and kept. The web test runs its own local server
 * and counts the requests that reach it.
 */
#include <atomic>

#include "platform/base/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/graphics/Image.h"
#include "platform/network/HttpListener.h"
#include "screen/ResUtil.h"
#include "support/Journey.h"

namespace velmora {
namespace {

TEST(ResUtil, NamesBundlesAndCacheFiles) {
    // The last part of a path is the item's name. The folders before it, joined by underscores,
    // name the bundle, which lies in all but the last of them: "A/B/C/name" gives "A/B/" and
    // "A_B_C". Without a folder or a name there is no bundle.
    const std::pair<const char*, const char*> bundles[] = {
        {"Bag/Bag", "Bag"}, {"Icons/Runes/f_1_0", "Icons/Icons_Runes"}, {"A/B/C/name", "A/B/A_B_C"}, {"lone", ""},
        {"Icons/", ""},
    };
    for (const auto& [path, bundle] : bundles)
        EXPECT_EQ(ResUtil::bundleNameOf(path), bundle);
    EXPECT_EQ(ResUtil::urlToFileName("http://a.b/x.png?v=2&s=1"), "http___a_b_x_png_v=2_s=1");
    // Common file systems allow at most 255 bytes in a file name.
    EXPECT_LT(ResUtil::urlToFileName(std::string(400, 'x')).size(), 255u);
}

TEST(ResUtil, FallsBackToTheBuiltInCopyAndPlacesIt) {
    ResUtil::useBundles([](const std::string&) -> std::shared_ptr<Bundle> { throw IoError("damaged bundle"); });
    SceneObject& parent = SceneObject::create("parent");
    parent.setLocalScale(Vec3::all(2));
    parent.setLayer(5);

    const SceneObject* fitted = ResUtil::LoadAndAdd("MessageText/MessageText", &parent);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->localScale(), Vec3::all(1));
    EXPECT_EQ(fitted->layer(), 5);
    // Without fitting, the object keeps its size in the world: 0.5 under a parent scaled by 2 is
    // 1.
    EXPECT_EQ(ResUtil::LoadAndAdd("MessageText/MessageText", &parent, false)->localScale(), Vec3::all(0.5f));

    const LogCapture faults;
    EXPECT_FALSE(ResUtil::LoadAndAdd("nothing", &parent));
    EXPECT_THAT(faults.messages(), testing::ElementsAre("res nothing not exist!!!!"));
}

using WebPictures = Journey;

TEST_F(WebPictures, AreDownloadedOnceAndNeverDeliveredBroken) {
    std::atomic<int> downloads = 0;
    const HttpListener web({}, [&](const HttpListener::Request& request, const HttpListener::Responder& respond) {
        ++downloads;
        respond({.body = request.path == "/good" ? R"(<svg width="12" height="8"></svg>)" : "no picture"});
    });
    std::vector<Vec2> sizes;
    for (const char* path : {"good", "good", "broken", "broken"}) {
        ResUtil::getHttpTexture(fmt::format("http://127.0.0.1:{}/{}", web.port(), path),
                                [&](const std::shared_ptr<Image>& picture) { sizes.push_back(picture->size()); });
        step(3);
    }
    EXPECT_THAT(sizes, testing::ElementsAre(Vec2{12, 8}, Vec2{12, 8}));
    // One request for the good picture, whose second use comes from the cache, and two for the
    // broken one, which is not kept and never reaches the callback.
    EXPECT_EQ(downloads, 3);
}

}  // namespace
}  // namespace velmora
