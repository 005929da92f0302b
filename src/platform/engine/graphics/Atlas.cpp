#include "platform/engine/graphics/Atlas.h"

#include <ranges>
#include <utility>

#include "platform/engine/graphics/Display.h"

namespace velmora {
namespace {

constexpr float kLeastScale = 1.f / 8, kGreatestScale = 8;
/// A raster stretched by no more than this still looks sharp.
constexpr float kToleratedStretch = 1.12f;
constexpr int kGreatestSharedSide = 1200, kGreatestSharedArea = 640 * 640;
constexpr std::uint64_t kSweepFrames = 30;
/// What was drawn so many frames ago still counts as shown.
constexpr std::uint64_t kLatelyFrames = 10;
/// Of what the full pages hold, the share that must have been shown lately for them to be kept.
constexpr double kShownShareWorthKeeping = 0.5;

bool needsTextureOfItsOwn(const Raster& raster) {
    return Atlas::needsOwnTexture(raster.width, raster.height);
}

/// Copies the raster, inside a rim of one pixel, to that corner of the texture.
void settle(Raster& raster, const std::shared_ptr<Texture>& texture, int left, int top) {
    const Vec2 texel{1 / float(texture->width), 1 / float(texture->height)};
    const Vec2 corner{float(left + 1), float(top + 1)};
    raster.texture = texture;
    raster.region = {texture.get(), (corner + Vec2{0, float(raster.height)}) * texel,
                     (corner + Vec2{float(raster.width), 0}) * texel};
    texture->patches.push_back(
        {left, top, raster.withRim.empty() ? raster.pixels.withRepeatedEdge() : std::exchange(raster.withRim, {})});
}

}  // namespace

float rasterDensity(float scale) {
    if (scale == 1) return Display::instance().scale();
    const float needed = scale > kLeastScale ? std::min(scale, kGreatestScale) : kLeastScale;
    const float octaves = std::log2(needed / kToleratedStretch);
    const float step = octaves > 0 ? std::ceil(octaves * 2) / 2 : std::ceil(octaves);
    return std::exp2(step) * Display::instance().scale();
}

const std::shared_ptr<Raster>& RasterSet::at(float density) {
    for (const auto& raster : rasters_)
        if (raster->density == density) return raster;
    std::erase_if(rasters_, [](const auto& raster) { return !raster->isRendered(); });
    return rasters_.emplace_back(std::make_shared<Raster>(Raster{.density = density}));
}

int RasterSet::keepLatest() {
    const auto latest = std::ranges::max_element(rasters_, {}, [](const auto& raster) { return raster->lastDrawn; });
    if (latest == rasters_.end()) return 0;
    const std::uint64_t lastDrawn = (*latest)->lastDrawn;
    std::erase_if(rasters_,
                  [&](const auto& raster) { return raster->lastDrawn != lastDrawn || !raster->isRendered(); });
    int area = 0;
    for (const auto& raster : rasters_)
        area += raster->width * raster->height;
    return area;
}

Atlas& Atlas::instance() {
    static Atlas atlas;
    return atlas;
}

void Atlas::beginFrame() {
    // Dragging the window's edge would otherwise pile up a copy of everything for each size it passes through.
    if (const float scale = Display::instance().scale(); scale != std::exchange(displayScale_, scale)) {
        dropRastersIdleFor(0);
        clearPages();
    }
    if (std::exchange(hasGrown_, false) && isWasteful()) clearPages();
    if (++frame_ % kSweepFrames == 0) dropRastersIdleFor(kIdleFrames);
    if (frame_ % kLatelyFrames == 0 && pages_.size() > 1 && isWasteful()) clearPages();
    if (frame_ - sparedAt_ >= kIdleFrames) sparePages_.clear();
}

bool Atlas::needsOwnTexture(int width, int height) {
    return std::max(width, height) > kGreatestSharedSide || width * height > kGreatestSharedArea;
}

int Atlas::textureCount() const {
    const auto ownsTexture = [](const auto& raster) { return needsTextureOfItsOwn(*raster); };
    return int(std::ssize(pages_) + std::ssize(sparePages_) + std::ranges::count_if(rasters_, ownsTexture));
}

bool Atlas::Page::tryPlace(Raster& raster) {
    const int width = raster.pixels.width() + 2, height = raster.pixels.height() + 2;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 3 / 2 + 4 &&
               candidate.used + width <= kPageSize;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        const int shelfHeight = (height + 7) / 8 * 8;
        if (top + shelfHeight > kPageSize) return false;
        shelf = shelves.insert(shelves.end(), {top, shelfHeight, 0});
    }
    settle(raster, texture, shelf->used, shelf->top);
    shelf->used += width;
    return true;
}

void Atlas::place(const std::shared_ptr<Raster>& raster) {
    if (std::ranges::find(rasters_, raster) == rasters_.end()) rasters_.push_back(raster);
    const bool isInRim = raster->pixels.empty() && !raster->withRim.empty();
    raster->width = isInRim ? raster->withRim.width() - 2 : raster->pixels.width();
    raster->height = isInRim ? raster->withRim.height() - 2 : raster->pixels.height();
    if (needsTextureOfItsOwn(*raster)) {
        settle(*raster, std::make_shared<Texture>(raster->width + 2, raster->height + 2), 0, 0);
        raster->pixels = {};
        return;
    }

    for (Page& page : pages_)
        if (page.tryPlace(*raster)) return;
    hasGrown_ = !pages_.empty();
    if (sparePages_.empty()) {
        pages_.push_back({std::make_shared<Texture>(kPageSize, kPageSize)});
    } else {
        pages_.push_back({std::move(sparePages_.back())});
        sparePages_.pop_back();
    }
    pages_.back().tryPlace(*raster);
}

void Atlas::dropRastersIdleFor(std::uint64_t frames) {
    std::erase_if(rasters_, [&](const std::shared_ptr<Raster>& raster) {
        const bool isOrphan = raster.use_count() == 1;
        if (!isOrphan && frame_ - raster->lastDrawn < frames) return false;
        raster->pixels = {};
        raster->texture = nullptr;
        return true;
    });
}

// Clearing packs anew only what is drawn from then on, so it pays when most of what the full pages hold has not been
// shown lately. What was shown a moment ago counts too: else a screen opened over the town, or an animation that shows
// its pictures at ever other sizes, would have the pages cleared at every growth, and all packed and uploaded anew.
// Checked at every growth and every so often, so that what is no longer shown is packed away soon.
bool Atlas::isWasteful() const {
    double shownArea = 0;
    for (const auto& raster : rasters_)
        if (frame_ - raster->lastDrawn < kLatelyFrames && raster->texture && raster.use_count() > 1 &&
            !needsTextureOfItsOwn(*raster))
            shownArea += (raster->pixels.width() + 2) * (raster->pixels.height() + 2);
    double heldArea = 0;
    for (const Page& page : pages_ | std::views::take(pages_.size() - 1))
        for (const Shelf& shelf : page.shelves)
            heldArea += double(shelf.height) * shelf.used;
    return shownArea < heldArea * kShownShareWorthKeeping;
}

// The pages' textures are kept for the next pages a while, so that a screen and the one that it was opened from, which
// together fill more than one, do not make and fill large textures anew at each way there and back.
void Atlas::clearPages() {
    for (Page& page : pages_) {
        page.texture->patches.clear();
        sparePages_.push_back(std::move(page.texture));
    }
    sparedAt_ = frame_;
    pages_.clear();
    for (const auto& raster : rasters_)
        if (!needsTextureOfItsOwn(*raster)) raster->texture = nullptr;
}

}  // namespace velmora
