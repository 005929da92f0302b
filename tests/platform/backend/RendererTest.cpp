/*
 * Paints small scenes through the real renderer and compares single pixels of the captured frame
 * with expected colours. A Sketch registers a painting function as a Drawable; a frame collects
 * the commands of the shown ones in a DrawList, and `shows` looks up a world position in the
 * resulting pixels. Two tests also call `Drawable::drawAll` themselves to watch how the atlas uses
 * its textures over many frames. The last test needs no window and asks the font for glyphs
 * directly.
 */
#include <set>

#include "platform/engine/graphics/Display.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Drawable.h"
#include "platform/engine/graphics/Font.h"
#include "platform/engine/graphics/Image.h"
#include "support/Journey.h"

namespace velmora {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

// A Drawable whose content is a function. It shows itself on construction, and the function runs
// anew for each draw, so whatever it captures by reference must outlive the sketch.
class Sketch : public Drawable {
public:
    explicit Sketch(std::function<void(DrawList&)> paint, DrawOrder order = {})
        : paint_(std::move(paint)), order_(order) {
        setShown(true);
    }
    using Drawable::setShown;
    DrawOrder drawOrder() const override { return order_; }
    void draw(DrawList& list) override { paint_(list); }

private:
    std::function<void(DrawList&)> paint_;
    DrawOrder order_;
};

// Tints the white image, so the colour passed in is the colour drawn; the sides are 100 long, 50
// to either side of the centre.
void square(DrawList& list, Vec2 center, Color color) {
    list.addImage(Image::white(), Rect::around(center, {100, 100}), {}, color);
}

// Allows each channel to be off by 8, which leaves room for rounding in blending. The unary plus
// in the message prints the channels as numbers even if they are stored as characters.
testing::AssertionResult shows(const Pixels& frame, Vec2 world, Color expected) {
    const Vec2 at = Display::instance().toWindow(world);
    const Pixel seen = frame.at(int(at.x), int(at.y)), wanted = Pixel::from(expected);
    if (std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) <= 8)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << +seen.r << ' ' << +seen.g << ' ' << +seen.b;
}

// The window is taller than the game's picture needs, which leaves the black bars that the first
// test samples at y = 330.
class RendererTest : public Journey {
    void SetUp() override { start({.dataFolder = dataFolder.path(), .windowSize = Options::Size{1136, 800}}); }
};

TEST_F(RendererTest, DrawsEachStyleInQueueOrderBetweenBlackBars) {
    const auto red = Image::fromPixels("red", Pixels(1, 1, Pixel::from(kRed)));
    const Sketch front([&](DrawList& list) {
        square(list, {-400, 200}, kRed.withAlpha(0.5f));
        // The square reaches from x = -250 to -150, so the sample at -253 falls into the outline
        // of width 5 and must be black.
        list.addOutlined(5, [&] { square(list, {-200, 0}, kRed); });
        // Added to the blue background, red gives (1, 0, 1) instead of covering it.
        list.setBlend(Blend::Additive);
        square(list, {0, 0}, kRed);
        list.resetStyle();
        list.setColorMatrix(ColorMatrix::grey());
        list.addImage(*red, Rect::around({200, 0}, {100, 100}), {}, Color::white());
        list.resetStyle();
        // The clip begins at x = 400 and fades in over 40. The square spans 350 to 450, so 390 is
        // cut away and shows blue, 420 is 20/40 of the way in and shows half red, and 445 is past
        // the fade and fully red.
        list.setClip(Clip{{{400, -50}, {500, 50}}, {40, 0}});
        square(list, {400, 0}, kRed);
    });
    // Created after `front` but drawn beneath it, because its queue of 2000 comes earlier than the
    // default one. It is larger than the picture, so black at the edge can only be a bar.
    const Sketch back(
        [](DrawList& list) {
            list.addImage(Image::white(), {{-900, -900}, {900, 900}}, {}, kBlue);
        },
        {.queue = 2000});

    const Pixels frame = capture();
    EXPECT_TRUE(shows(frame, {-400, 200}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(shows(frame, {-200, 0}, kRed));
    EXPECT_TRUE(shows(frame, {-253, 0}, Color::black()));
    EXPECT_TRUE(shows(frame, {0, 0}, {1, 0, 1}));
    EXPECT_TRUE(shows(frame, {200, 0}, {0.3f, 0.3f, 0.3f}));
    EXPECT_TRUE(shows(frame, {390, 0}, kBlue));
    EXPECT_TRUE(shows(frame, {420, 0}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(shows(frame, {445, 0}, kRed));
    EXPECT_TRUE(shows(frame, {0, 330}, Color::black()));
}

TEST_F(RendererTest, TheTwirlTurnsOnlyWhatLiesWithinItsRadius) {
    const Sketch marks([](DrawList& list) {
        square(list, {170, 0}, kRed);
        square(list, {500, 0}, kBlue);
    });
    // At a distance of 170 the turn amounts to half a circle: the red square appears at -170 and
    // leaves black where it was drawn. The blue one at 500 lies beyond the radius and stays.
    Display::instance().twirl = Twirl{.angle = 360};

    const Pixels frame = capture();
    EXPECT_TRUE(shows(frame, {-170, 0}, kRed));
    EXPECT_TRUE(shows(frame, {170, 0}, Color::black()));
    EXPECT_TRUE(shows(frame, {500, 0}, kBlue));
}

TEST_F(RendererTest, ALongSessionOfEverNewPicturesKeepsFewTexturesAndTheRightPixels) {
    const auto lasting = Image::fromPixels("lasting", Pixels(50, 50, Pixel::from(kBlue)));
    const Sketch churn([&](DrawList& list) {
        // A new image is made for each draw and released when the function returns, so its room in
        // the atlas has to be reclaimed. The 50-wide blue image lies on top of it, which is why
        // (0, 0) is blue and (100, 0) is red.
        const auto passing = Image::fromPixels("passing", Pixels(600, 600, Pixel::from(kRed)));
        list.addImage(*passing, Rect::around({}, passing->size()), {}, Color::white());
        list.addImage(*lasting, Rect::around({}, lasting->size()), {}, Color::white());
    });
    DrawList list;
    for (int frame = 0; frame < 40; ++frame) {
        Drawable::drawAll(list);
        ASSERT_LE(Atlas::instance().textureCount(), 2);
    }

    const Pixels frame = capture();
    EXPECT_TRUE(shows(frame, {0, 0}, kBlue));
    EXPECT_TRUE(shows(frame, {100, 0}, kRed));
}

TEST_F(RendererTest, TwoScreensShownInTurnMakeNoNewTextures) {
    // Shelves of such different heights fill a page long before their pictures cover a tenth of it, so the two screens
    // need a page each, and each way there and back clears the pages.
    std::vector<std::shared_ptr<Image>> town, wheel;
    for (const int height : {70, 110, 170, 260, 400, 620})
        town.push_back(Image::fromPixels(fmt::format("town {}", height), Pixels(60, height, Pixel::from(kBlue))));
    wheel.push_back(Image::fromPixels("wheel", Pixels(60, 800, Pixel::from(kRed))));
    const auto drawing = [](const std::vector<std::shared_ptr<Image>>& images) {
        return [&images](DrawList& list) {
            for (const auto& image : images)
                list.addImage(*image, Rect::around({}, image->size()), {}, Color::white());
        };
    };
    Sketch townScreen(drawing(town)), wheelScreen(drawing(wheel));
    DrawList list;
    // Holding shared pointers keeps the textures alive, so a new texture cannot take the address
    // of a dropped one and be counted as the same.
    std::set<std::shared_ptr<Texture>> used;
    const auto show = [&](Sketch& screen, const std::vector<std::shared_ptr<Image>>& images) {
        townScreen.setShown(&screen == &townScreen);
        wheelScreen.setShown(&screen == &wheelScreen);
        Drawable::drawAll(list);
        for (const auto& image : images)
            used.insert(image->region().texture->shared_from_this());
    };
    for (int visit = 0; visit < 3; ++visit) {
        show(townScreen, town);
        show(wheelScreen, wheel);
    }
    // Six showings, three of each screen, have to make do with one texture per screen.
    EXPECT_LE(used.size(), 2u);
    show(townScreen, town);
    // One batch means that the six town pictures lie on the same texture.
    EXPECT_EQ(list.batches().size(), 1u);
    const Pixels frame = capture();
    EXPECT_TRUE(shows(frame, {0, 0}, kBlue));
}

TEST(FontTest, HasInkForEveryScriptAndRoomForSpaces) {
    Font& font = Font::instance();
    // Size 20 painted at scale 2 is about 40 pixels high, so more than 25 means real ink in each
    // script, pictograms included.
    for (char32_t code : std::u32string_view(U"A龙龍🔥"))
        EXPECT_GT(font.paint(font.glyph(code, {.size = 20}), 2).pixels.height(), 25) << unsigned(code);
    // The outline does not widen the advance, which stays at the font size.
    EXPECT_EQ(font.glyph(U'龙', {.size = 20, .outline = 2}).advance, 20);
    EXPECT_TRUE(font.glyph(U'🔥', {}).isPictogram);
    EXPECT_GT(font.glyph(U' ', {}).advance, 0);
    // U+FE0F is a variation selector: it alters the character before it and takes no room itself.
    EXPECT_EQ(font.glyph(0xFE0F, {}).advance, 0);
}

}  // namespace
}  // namespace velmora
