#include "platform/engine/graphics/Image.h"

#include <set>

#include "platform/base/Errors.h"
#include "platform/engine/graphics/art/Catalogue.h"
#include "platform/engine/graphics/art/ImageCodec.h"
#include "platform/engine/graphics/art/SvgReader.h"
#include "platform/engine/resources/Resources.h"

namespace velmora {
namespace {

/// With the atlas's rim, this is what every graphics device of note can hold.
constexpr float kGreatestRasterSide = 4094;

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

Image::Image(std::string name, Vec2 size, Borders borders, Painter painter)
    : name_(std::move(name)), size_(size), borders_(borders), painter_(std::move(painter)) {}

float Image::alphaAt(Vec2 point) const {
    if (!Rect{{}, size_}.contains(point)) return 0;
    if (readable_.empty()) readable_ = paint(1);
    const int x = int(point.x / size_.x * float(readable_.width()));
    const int y = int((1 - point.y / size_.y) * float(readable_.height()));
    return float(readable_.at(std::min(x, readable_.width() - 1), std::min(y, readable_.height() - 1)).a) / 255;
}

TextureRegion Image::region(float scale) const {
    const auto& raster = rasters_.at(densityFor(scale));
    if (!raster->isRendered()) raster->pixels = paint(raster->density);
    return Atlas::instance().regionOf(raster);
}

Pixels Image::paint(float density) const {
    try {
        return painter_(density);
    } catch (const Error& error) {
        log::error("cannot draw the picture \"{}\": {}", name_, error.what());
        return Pixels(1, 1);
    }
}

float Image::densityFor(float scale) const {
    const float greatest = kGreatestRasterSide / std::max(size_.x, size_.y);
    return std::min({rasterDensity(scale), greatest, isBitmap_ ? 1 : greatest});
}

}  // namespace velmora
