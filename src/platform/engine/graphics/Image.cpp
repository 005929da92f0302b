#include "platform/engine/graphics/Image.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <semaphore>
#include <set>
#include <thread>

#include "platform/base/Errors.h"
#include "platform/base/PendingWork.h"
#include "platform/engine/graphics/art/Catalogue.h"
#include "platform/engine/graphics/art/ImageCodec.h"
#include "platform/engine/graphics/art/SvgReader.h"
#include "platform/engine/resources/Resources.h"

namespace velmora {
namespace {

/// With the atlas's rim, this is what every graphics device of note can hold.
constexpr float kGreatestRasterSide = 4094;
/// From this many pixels on, a picture that may be painted anywhere is painted on a worker thread. Backdrops and
/// portraits take a tenth of a second or more.
constexpr int kLeastPixelsAside = 256 * 256;

Pixels paintWith(const Image::Painter& painter, std::string_view name, float density) {
    try {
        return painter(density);
    } catch (const Error& error) {
        log::error("cannot draw the picture \"{}\": {}", name, error.what());
        return Pixels(1, 1);
    }
}

/// Pictures painted aside at once, such as a bag's worth of portraits, take turns on as many threads as there are
/// cores.
std::counting_semaphore<>& paintingTurns() {
    static std::counting_semaphore<> turns(std::max<std::ptrdiff_t>(2, std::thread::hardware_concurrency()));
    return turns;
}

bool isBitmap(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

/// Pictures embed one another, so one might end up asking for itself.
class LookupInProgress {
public:
    explicit LookupInProgress(std::string_view name) : name_(name) {
        if (!names_.insert(name_).second) throw FormatError(fmt::format("\"{}\" contains itself", name));
    }
    ~LookupInProgress() { names_.erase(name_); }

private:
    static inline std::set<std::string_view> names_;
    std::string_view name_;
};

}  // namespace

std::shared_ptr<Image> Image::decode(const AssetFile& file) {
    return fromBytes(file.name, file.bytes);
}

std::shared_ptr<Image> Image::find(std::string_view name) {
    const LookupInProgress lookup(name);
    if (auto file = Resources::instance().find<Image>(name)) return file;
    return Catalogue::instance().find(name);
}

std::shared_ptr<Image> Image::load(std::string_view name) {
    auto image = find(name);
    if (!image) log::missing(kind, name);
    return image;
}

std::shared_ptr<Image> Image::fromBytes(std::string name, std::string_view bytes) {
    try {
        return isBitmap(bytes) ? fromPixels(name, ImageCodec::instance().decodeBitmap(bytes)) : readSvg(name, bytes);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("\"{}\" is no usable picture: {}", name, error.what()));
    }
}

std::shared_ptr<Image> Image::fromPixels(std::string name, Pixels pixels) {
    if (pixels.empty()) throw FormatError("it has no pixels");
    const Vec2 size{float(pixels.width()), float(pixels.height())};
    auto image = std::make_shared<Image>(std::move(name), size, Borders{}, [size, pixels = std::move(pixels)](float k) {
        return pixels.resized(std::max(int(size.x * k), 1), std::max(int(size.y * k), 1));
    });
    image->isBitmap_ = true;
    return image;
}

const Image& Image::white() {
    static const auto image = fromPixels("white", Pixels(1, 1, Pixel::from(Color::white())));
    return *image;
}

struct Image::Aside {
    /// The pixels, or for a picture with a texture of its own their copy inside the atlas's rim (`Raster::withRim`),
    /// which took milliseconds of the frame that made it.
    struct Painted {
        Pixels pixels, withRim;
    };

    float density;
    std::future<Painted> pixels;
    /// Joined first, so that the pixels are not left behind while it paints.
    std::jthread worker;

    bool isReady() const { return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

bool Image::lingers(const Image& image) {
    const bool isPainting = std::ranges::any_of(image.asides_, [](const auto& aside) { return !aside->isReady(); });
    return isPainting || image.rasters_.keepLatest() > 0;
}

Image::Image(std::string name, Vec2 size, Borders borders, Painter painter, Painting painting)
    : name_(std::move(name)), size_(size), borders_(borders), painter_(std::move(painter)), painting_(painting) {}

// Waits for the paintings under way.
Image::~Image() = default;

float Image::alphaAt(Vec2 point) const {
    if (!Rect{{}, size_}.contains(point)) return 0;
    if (readable_.empty()) readable_ = paint(1);
    const int x = int(point.x / size_.x * float(readable_.width()));
    const int y = int((1 - point.y / size_.y) * float(readable_.height()));
    return float(readable_.at(std::min(x, readable_.width() - 1), std::min(y, readable_.height() - 1)).a) / 255;
}

TextureRegion Image::region(float scale) const {
    if (!asides_.empty()) takePaintedAside();
    const float density = densityFor(scale);
    const auto& raster = rasters_.at(density);
    if (!raster->isRendered()) {
        if (!paintsInTheFrame(density)) {
            paintAside(density);
            return {};
        }
        // Also when it was asked for ahead and the worker is not done: what the worker paints is then let go.
        raster->pixels = paint(density);
    }
    return Atlas::instance().regionOf(raster);
}

void Image::paintAhead(float scale) const {
    const float density = densityFor(scale);
    const auto& raster = rasters_.at(density);
    if (raster->isRendered() || !paintsInTheFrame(density)) return;
    if (paintsAnywhere()) return paintAside(density);
    raster->pixels = paint(density);
    // Into the atlas as if drawn, which forgets it as it does what is drawn and then left.
    Atlas::instance().regionOf(raster);
}

bool Image::paintsInTheFrame(float density) const {
    const bool isLarge = size_.x * size_.y * density * density >= float(kLeastPixelsAside);
    return painting_ == Painting::OnTheMainThread || (!isLarge && !paintsAside());
}

Pixels Image::paint(float density) const {
    return paintWith(painter_, name_, density);
}

void Image::paintAside(float density) const {
    if (std::ranges::find(asides_, density, [](const auto& painting) { return painting->density; }) != asides_.end())
        return;
    std::promise<Aside::Painted> promise;
    auto& painting = asides_.emplace_back(std::make_unique<Aside>(Aside{density, promise.get_future()}));
    // The worker has copies of all it needs. The pixels are there before the work is marked as done.
    painting->worker = std::jthread([painter = painter_, name = name_, density, promise = std::move(promise),
                                     work = PendingWork::begin()]() mutable {
        paintingTurns().acquire();
        Pixels pixels = paintWith(painter, name, density);
        paintingTurns().release();
        if (Atlas::needsOwnTexture(pixels.width(), pixels.height()))
            promise.set_value({.pixels = {}, .withRim = pixels.withRepeatedEdge()});
        else
            promise.set_value({.pixels = std::move(pixels), .withRim = {}});
        work.end();
    });
}

void Image::takePaintedAside() const {
    // Also what was painted for a size that is not shown at the moment: the atlas forgets it if it is not drawn again.
    std::erase_if(asides_, [this](const auto& painting) {
        if (!painting->isReady()) return false;
        const auto& raster = rasters_.at(painting->density);
        if (raster->isRendered()) return true;
        auto [pixels, withRim] = painting->pixels.get();
        raster->pixels = std::move(pixels);
        raster->withRim = std::move(withRim);
        Atlas::instance().regionOf(raster);
        raster->withRim = {};
        return true;
    });
}

float Image::densityFor(float scale) const {
    const float greatest = kGreatestRasterSide / std::max(size_.x, size_.y);
    return std::min({rasterDensity(scale), greatest, isBitmap_ ? 1 : greatest});
}

}  // namespace velmora
