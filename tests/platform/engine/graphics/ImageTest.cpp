/*
 * Builds pictures from SVG markup, bitmap bytes, catalogue entries and bare painter functions,
 * then checks their pixels, their error messages and how often they are painted. paint() returns
 * pixels directly, while region() goes through the atlas and may give a null texture while a
 * worker is still painting. Several cases count paints to show that pixels are reused. Frames are
 * moved on with beginFrame(), and awaitAll() lets the workers finish before a result is checked.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/base/Encodings.h"
#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/PendingWork.h"
#include "platform/engine/Folders.h"
#include "platform/engine/graphics/Atlas.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/graphics/art/Catalogue.h"
#include "platform/engine/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

/// Two pixels: opaque red, then half transparent white.
std::string tinyPng() {
    return fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAAD0lEQVR4nGP4z8DwHwgaABZzBXwmlwHSAAAAAElFTkSuQmCC");
}

class ImageTest : public testing::Test {
protected:
    ImageTest() { Resources::instance().addRoot(folder.path()); }
    void write(const char* name, std::string_view bytes) { files::write(folder.path() / name, bytes); }

    TemporaryFolder folder;
    // Records the log for the whole case, so a problem that is only logged can still fail it.
    LogCapture logged;
};

TEST_F(ImageTest, VectorArtIsRenderedAtTheDensityAskedFor) {
    // One viewBox unit is ten points, and the rectangle fills only the upper half. It names its
    // gradient before the gradient is defined.
    const auto image =
        Image::fromBytes("flag", R"svg(<svg width="20" height="10" viewBox="0 0 2 1" data-border="1 2 3 4">
        <rect width="2" height="0.5" fill="url(#fade)"/>
        <linearGradient id="fade" x2="1"><stop offset="0.4" stop-color="red"/><stop offset="0.6" stop-color="blue"/>
        </linearGradient></svg>)svg");
    EXPECT_EQ(image->size(), (Vec2{20, 10}));
    EXPECT_EQ(image->borders(), (Borders{1, 2, 3, 4}));

    const Pixels pixels = image->paint(3);
    ASSERT_EQ(pixels.width(), 60);
    // At density 3 the picture is 60 by 30. Column 18 lies at 0.3, before the red stop at 0.4, and
    // column 42 at 0.7, past the blue one at 0.6.
    EXPECT_EQ(pixels.at(18, 5), kRed);
    EXPECT_EQ(pixels.at(42, 5), kBlue);
    // alphaAt() measures y from the bottom edge, unlike the pixel rows: 8 is in the filled top
    // half, 2 in the empty one.
    EXPECT_EQ(image->alphaAt({10, 8}), 1);
    EXPECT_EQ(image->alphaAt({10, 2}), 0);
    EXPECT_EQ(image->alphaAt({21, 8}), 0);
}

TEST_F(ImageTest, BitmapsAreReadFromBytesAndPremultiplied) {
    const Pixels pixels = Image::fromBytes("tiny", tinyPng())->paint(1);
    EXPECT_EQ(pixels.at(0, 0), kRed);
    // Half transparent white is stored with its colour already multiplied by alpha, hence 128 in
    // all four channels.
    EXPECT_EQ(pixels.at(1, 0), (Pixel{128, 128, 128, 128}));

    const auto photo = Image::fromBytes("red", files::read(folders::project() / "tests/fixtures/Pictures/red.jpg"));
    EXPECT_EQ(photo->size(), (Vec2{16, 8}));
    // JPEG is lossy, so the red is only nearly full.
    EXPECT_GT(photo->paint(1).at(4, 4).r, 250);
}

TEST_F(ImageTest, MalformedBytesGiveAnErrorWithThePicturesName) {
    // Covers text that is no picture, sizes that are missing, huge or not numbers, bad attributes,
    // and files cut short. Byte 16 of a PNG is the top byte of its width, so replacing it claims
    // some two billion columns.
    const std::string cases[] = {
        "",
        "<html>Not found</html>",
        "<svg width='10' height='10'><rect",
        "<svg/>",
        "<svg width='1e9' height='10'/>",
        "<svg width='NaN' height='10'/>",
        "<svg width='10' height='10' data-border='1 2'/>",
        "<svg width='10' height='10'><caption fill='#zz'>A</caption></svg>",
        tinyPng().substr(0, 12),
        tinyPng().substr(0, 45),
        tinyPng().replace(16, 1, "\x7f"),
        "\xFF\xD8\xFF\xE0 not a photograph",
    };
    for (const std::string& bytes : cases) {
        EXPECT_THAT([&] { Image::fromBytes("portrait", bytes); },
                    testing::ThrowsMessage<FormatError>(HasSubstr("portrait")))
            << bytes;
    }
}

TEST_F(ImageTest, AnAbsurdLayerIsLoggedWhenItIsDrawn) {
    // The markup itself is accepted, so this goes wrong only while painting, where the error is
    // logged with the picture's name instead of thrown.
    Image::fromBytes("giant", "<svg width='9' height='9'><pictogram glyph='🔥' size='1e9'/></svg>")->paint(1);
    EXPECT_THAT(logged.messages(), Contains(HasSubstr("giant")));
}

TEST_F(ImageTest, CatalogueEntriesActAsPictures) {
    write("halves.svg", R"(<svg width="40" height="20"><rect width="40" height="20" fill="red"/>
        <rect x="20" width="20" height="20" fill="blue"/></svg>)");
    // Entries are looked up with the prefix and may build on one another: leaf uses Test/right as
    // its plate.
    write("Catalogue/test.xml", R"(<catalogue prefix="Test/">
        <alias name="right" picture="halves" crop="20 0 20 20"/>
        <alias name="turned" picture="halves" flip="true"/>
        <icon name="leaf" glyph="🍀" plate="Test/right" size="64 64"/>
        <alias name="loop" picture="Test/loop"/></catalogue>)");

    EXPECT_EQ(Image::load("Test/right")->size(), (Vec2{20, 20}));
    EXPECT_EQ(Image::load("Test/right")->paint(1).at(2, 2), kBlue);
    // Flipping brings the blue right half to the left.
    EXPECT_EQ(Image::load("Test/turned")->paint(1).at(2, 2), kBlue);
    const Pixels leaf = Image::load("Test/leaf")->paint(1);
    EXPECT_EQ(leaf.at(1, 1), kBlue);
    EXPECT_GT(leaf.at(24, 22).g, leaf.at(24, 22).b);
    EXPECT_THAT(logged.messages(), testing::IsEmpty());

    // An entry that refers to itself gives null and a message, not endless recursion. It comes
    // last because the log had to be empty until here.
    EXPECT_EQ(Image::find("Test/loop"), nullptr);
    EXPECT_THAT(logged.messages(), Contains(HasSubstr("contains itself")));
}

TEST_F(ImageTest, APictureThatWasDrawnOutlivesItsLastHolderForAsLongAsTheAtlasKeepsItsPixels) {
    write("drawn.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="red"/></svg>)");
    write("undrawn.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="blue"/></svg>)");
    std::weak_ptr<Image> drawn = Image::load("drawn"), undrawn = Image::load("undrawn");
    // Only the drawn picture gets pixels in the atlas, and those keep it alive through
    // unloadUnused().
    drawn.lock()->region();

    Resources::instance().unloadUnused();
    EXPECT_TRUE(undrawn.expired());
    ASSERT_FALSE(drawn.expired());
    EXPECT_EQ(Image::load("drawn"), drawn.lock());

    // Without further drawing the pixels go idle, and then nothing keeps the picture.
    for (std::uint64_t frame = 0; frame <= Atlas::kIdleFrames + 30; ++frame)
        Atlas::instance().beginFrame();
    Resources::instance().unloadUnused();
    EXPECT_TRUE(drawn.expired());
}

TEST_F(ImageTest, APictureShownAtTwoSizesKeepsBothWhenItOutlivesItsLastHolder) {
    int paints = 0;
    const Image part("part", {40, 40}, {}, [&](float density) {
        ++paints;
        return Pixels(int(40 * density), int(40 * density), kBlue);
    });
    // Each density is painted and kept separately, here as 40 by 40 and 20 by 20 pixels.
    part.region(1);
    part.region(0.5f);
    ASSERT_EQ(paints, 2);
    EXPECT_TRUE(Image::lingers(part));
    part.region(1);
    part.region(0.5f);
    EXPECT_EQ(paints, 2);
}

TEST_F(ImageTest, APictureWithATextureOfItsOwnIsRenderedOnceAndHandsItsPixelsToTheTexture) {
    int paints = 0;
    const Image wide("wide", {1500, 10}, {}, [&](float density) {
        ++paints;
        return Pixels(int(1500 * density), int(10 * density), kBlue);
    });
    const TextureRegion first = wide.region();
    ASSERT_NE(first.texture, nullptr);
    ASSERT_EQ(first.texture->patches.size(), 1u);
    EXPECT_EQ(first.texture->patches[0].pixels.width(), 1502);
    EXPECT_EQ(first.texture->patches[0].pixels.at(700, 5), kBlue);

    Atlas::instance().beginFrame();
    EXPECT_EQ(wide.region().texture, first.texture);
    EXPECT_EQ(paints, 1);
}

TEST_F(ImageTest, ALargePictureThatMayBePaintedAnywhereIsPaintedAsideAndShownOnceReady) {
    std::atomic<int> paints = 0;
    const auto painter = [&](Vec2 size) {
        // size is captured by value because the painter runs after this call has returned; paints
        // is atomic because that may happen on a worker.
        return [&paints, size](float density) {
            ++paints;
            return Pixels(int(size.x * density), int(size.y * density), kBlue);
        };
    };
    const Image backdrop("backdrop", {400, 300}, {}, painter({400, 300}), Image::Painting::Anywhere);
    // The first request only starts the work, so a frame may have nothing to show yet.
    EXPECT_EQ(backdrop.region().texture, nullptr);
    PendingWork::awaitAll(std::chrono::seconds(10));
    const TextureRegion ready = backdrop.region();
    ASSERT_NE(ready.texture, nullptr);
    EXPECT_EQ(ready.texture->patches.back().pixels.at(200, 150), kBlue);
    EXPECT_EQ(paints, 1);

    // A picture this small is painted at once, even though a worker would be allowed.
    const Image icon("icon", {40, 40}, {}, painter({40, 40}), Image::Painting::Anywhere);
    EXPECT_NE(icon.region().texture, nullptr);
    EXPECT_EQ(paints, 2);
}

TEST_F(ImageTest, APicturePaintedAheadIsTakenByTheFrameThatShowsItOrPaintedThereIfTheWorkerIsNotDone) {
    std::atomic<int> paints = 0;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const auto mainThread = std::this_thread::get_id();
    const auto painter = [&](Vec2 size, bool holdsWorker = false) {
        return [&, size, holdsWorker](float density) {
            // Holds back a worker but not the main thread, so the case decides which of them
            // paints first.
            if (holdsWorker && std::this_thread::get_id() != mainThread) released.wait();
            ++paints;
            return Pixels(int(size.x * density), int(size.y * density), kBlue);
        };
    };
    const Image icon("icon", {40, 40}, {}, painter({40, 40}), Image::Painting::Anywhere);
    icon.paintAhead(1.3f);
    PendingWork::awaitAll(std::chrono::seconds(10));
    EXPECT_EQ(paints, 1);
    ASSERT_NE(icon.region(1.3f).texture, nullptr);
    // The pixels for 1.3 are already there, so asking again paints nothing.
    icon.paintAhead(1.3f);
    EXPECT_EQ(paints, 1);

    // The frame does not wait for a worker that is late, and what it paints stays.
    const Image late("late", {40, 40}, {}, painter({40, 40}, true), Image::Painting::Anywhere);
    late.paintAhead(1);
    // The worker is stuck until set_value() below, so waiting for it here would never end. The
    // frame paints for itself, which makes two.
    const TextureRegion painted = late.region();
    ASSERT_NE(painted.texture, nullptr);
    EXPECT_EQ(paints, 2);
    release.set_value();
    PendingWork::awaitAll(std::chrono::seconds(10));
    Atlas::instance().beginFrame();
    // The worker's late result is the third paint, but the texture already shown stays in use.
    EXPECT_EQ(late.region().texture, painted.texture);
    EXPECT_EQ(paints, 3);

    const Image label("label", {40, 40}, {}, painter({40, 40}), Image::Painting::OnTheMainThread);
    // No worker may paint this one, so paintAhead() does it before returning.
    label.paintAhead(1);
    EXPECT_EQ(paints, 4);
    EXPECT_NE(label.region().texture, nullptr);
    EXPECT_EQ(paints, 4);

    // A picture that is painted aside when first drawn is left for that frame.
    const Image backdrop("backdrop", {400, 300}, {}, painter({400, 300}), Image::Painting::Anywhere);
    backdrop.paintAhead(1);
    PendingWork::awaitAll(std::chrono::seconds(10));
    EXPECT_EQ(paints, 4);
    EXPECT_EQ(backdrop.region().texture, nullptr);
}

TEST_F(ImageTest, APictureOfLongMarkupIsPaintedAsideAtAnySize) {
    std::string dots;
    // Adds circles of about 45 characters until the markup reaches 20,000, which takes over 400 of
    // them.
    for (int i = 0; dots.size() < 20'000; ++i)
        dots += fmt::format(R"(<circle cx="{}" cy="{}" r="1" fill="#0000ff"/>)", i % 40, i / 40 % 40);
    const auto svg = [](const std::string& shapes) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">{}</svg>)", shapes);
    };
    const auto portrait = Image::fromBytes("portrait", svg(dots));
    const auto plain = Image::fromBytes("plain", svg(R"(<rect width="40" height="40" fill="#0000ff"/>)"));
    // Both pictures are 40 by 40, so the length of the markup decides here, not the size.
    EXPECT_TRUE(portrait->paintsAside());
    EXPECT_FALSE(plain->paintsAside());
    EXPECT_NE(plain->region().texture, nullptr);

    EXPECT_EQ(portrait->region().texture, nullptr);
    PendingWork::awaitAll(std::chrono::seconds(10));
    EXPECT_NE(portrait->region().texture, nullptr);
}

TEST_F(ImageTest, EveryBuiltInPictureCanBeDrawn) {
    // An eighth of the density keeps the painting cheap. A picture that cannot be loaded is
    // skipped here and left to the check of the log below.
    for (const std::string& name : Resources::instance().list("", ".svg"))
        if (const auto image = Image::load(name)) image->paint(0.125f);
    for (const std::string& name : Catalogue::instance().names())
        Image::load(name);
    EXPECT_THAT(logged.messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
