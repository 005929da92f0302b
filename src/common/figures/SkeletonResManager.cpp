/*
 * Shares part atlases and offset tables between figures and counts their users. getAtlas and
 * getPosition first try the shelf, then load and stock what is missing; the release methods count
 * down and drop an entry when its last user is gone. Each successful get therefore needs one
 * release.
 */
#include "common/figures/SkeletonResManager.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr std::string_view kOffsetMark = "_del";
constexpr std::size_t kOffsetFields = 4;

}  // namespace

template <class T>
std::shared_ptr<T> SkeletonResManager::Shelf<T>::take(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    ++found->second.users;
    return found->second.part;
}

template <class T>
std::shared_ptr<T> SkeletonResManager::Shelf<T>::stock(const std::string& name, std::shared_ptr<T> part) {
    entries_[name] = {part};
    return part;
}

// Finds the entry by the pointer itself, as callers keep no name. Null matches no entry, so giving
// back an empty place does nothing. With two users, the first call leaves the entry and the second
// erases it.
template <class T>
void SkeletonResManager::Shelf<T>::giveBack(const std::shared_ptr<T>& part) {
    const auto found = std::ranges::find_if(entries_, [&](const auto& entry) { return entry.second.part == part; });
    if (found != entries_.end() && --found->second.users <= 0) entries_.erase(found);
}

template <class T>
int SkeletonResManager::Shelf<T>::users(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? 0 : found->second.users;
}

SkeletonResManager& SkeletonResManager::instance() {
    static SkeletonResManager manager;
    return manager;
}

std::shared_ptr<PartAtlas> SkeletonResManager::getAtlas(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto cached = atlases_.take(name)) return cached;
    if (auto atlas = ResUtil::getResource<PartAtlas>("SpineRes/" + name + "/AtlasAsset"))
        return atlases_.stock(name, std::move(atlas));
    // A missing atlas is not stocked, so each later request tries to load it again.
    log::write({log::Level::Missing, "no " + name});
    return nullptr;
}

std::shared_ptr<PartOffsets> SkeletonResManager::getPosition(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto cached = positions_.take(name)) return cached;
    const auto file = ResUtil::getTextAsset("SpineRes/" + name + "/position");
    // A missing file gives an empty table that is stocked like any other, so null comes back only
    // for an empty name.
    return positions_.stock(name, std::make_shared<PartOffsets>(parseOffsets(file ? file->text : "", name)));
}

void SkeletonResManager::releaseAtlas(const std::shared_ptr<PartAtlas>& atlas) {
    atlases_.giveBack(atlas);
}

void SkeletonResManager::releasePosition(const std::shared_ptr<PartOffsets>& table) {
    positions_.giveBack(table);
}

int SkeletonResManager::atlasUseCount(std::string_view name) const {
    return atlases_.users(name);
}

int SkeletonResManager::positionUsecount(std::string_view name) const {
    return positions_.users(name);
}

// Reads one offset per line: "hat_del:12,-3,0" gives "hat" the offset 12, -3, and the fourth field
// is not used. Lines without the mark or with another number of fields are skipped silently.
PartOffsets SkeletonResManager::parseOffsets(std::string_view text, std::string_view partName) {
    PartOffsets offsets;
    for (const std::string& line : text::split(text, '\n')) {
        const auto fields = text::splitAny(line, ":, ");
        if (!text::contains(line, kOffsetMark) || fields.size() != kOffsetFields) continue;
        const std::size_t nameEnd = fields[0].find(kOffsetMark);
        const auto x = tryParseFloat(fields[1]);
        const auto y = tryParseFloat(fields[2]);
        // The mark may stand in a field other than the first, hence the test of nameEnd. If a name
        // repeats, its first offset stays.
        if (nameEnd != std::string::npos && x && y)
            offsets.try_emplace(fields[0].substr(0, nameEnd), Vec2{*x, *y});
        else
            log::warning("Unreadable offset {}:::{}", fields[0], partName);
    }
    return offsets;
}

}  // namespace velmora
