/*
 * Resolves a name to a file, in a bundle first and then in the built-in folders, and caches the
 * decoded result by kind, name and origin. `findDecoded` chooses the origin, and `cached` decodes
 * and records the outcome, absence included, so that repeated lookups stay cheap. Entries go when
 * `unloadUnused` finds that nothing else needs them, or all at once when the cache is cleared. The
 * plain `read` functions bypass the cache.
 */
#include "platform/engine/resources/Resources.h"

#include <map>
#include <set>

#include "platform/base/Files.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Time.h"
#include "platform/engine/resources/Bundle.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::optional<AssetFile> readBundled(std::string_view name, const Resources::BundleEntry& entry,
                                     std::span<const std::string_view> extensions) {
    // The order of the extensions is their priority; the first file found wins.
    for (const std::string_view extension : extensions)
        if (auto bytes = entry.bundle->read(entry.name + std::string(extension)))
            return AssetFile{std::string(name), std::string(extension), std::move(*bytes)};
    return std::nullopt;
}

}  // namespace

struct Resources::Cache {
    struct Entry {
        /// Null for a resource that is known to be absent.
        std::shared_ptr<void> asset;
        /// A bundle that has been opened anew may hold something else.
        std::weak_ptr<Bundle> bundle;
        bool (*lingers)(const void*) = nullptr;
        int framesKept = 0;
        /// The frame in which it was last asked for.
        int askedFor = 0;

        // A count of 1 is the cache's own reference, and 0 a known absence, which is dropped at
        // once and so looked for again later. With `framesKept` 300, an asset last asked for in
        // frame 1000 stays through frame 1299.
        bool isUnused(int frame) const {
            return asset.use_count() <= 1 && !(asset && lingers && lingers(asset.get())) &&
                   !(asset && frame - askedFor < framesKept);
        }
    };
    /// By kind, name, and whether it came from a bundle.
    std::map<std::tuple<std::type_index, std::string, bool>, Entry> entries;
};

Resources& Resources::instance() {
    static Resources* const resources = new Resources;  // outlives every static object
    return *resources;
}

Resources::Resources()
    : roots_{folders::program() / "assets", folders::project() / "assets"}, cache_(std::make_shared<Cache>()) {}

void Resources::addRoot(fs::path folder) {
    roots_.insert(roots_.begin(), std::move(folder));
    // A name already cached, even as absent, may now resolve to a file in the new folder.
    clearCache();
}

Resources::BundleEntry Resources::bundleEntry(std::string_view name) const {
    return bundleFor && files::isSafeName(name) ? bundleFor(name) : BundleEntry();
}

std::optional<AssetFile> Resources::read(std::string_view name, std::span<const std::string_view> extensions) const {
    std::optional<AssetFile> file;
    if (const BundleEntry entry = bundleEntry(name); entry.bundle)
        log::guarded([&] { file = readBundled(name, entry, extensions); });
    // `file` is still empty when the bundle lacks the resource, and then the built-in copy is
    // used.
    return file ? file : readBuiltIn(name, extensions);
}

std::optional<AssetFile> Resources::readBuiltIn(std::string_view name,
                                                std::span<const std::string_view> extensions) const {
    if (!files::isSafeName(name)) return std::nullopt;
    // Folders count before extensions: a file with the last extension in the first root beats one
    // with the first extension in the second.
    for (const fs::path& root : roots_)
        for (const std::string_view extension : extensions)
            if (auto bytes = files::tryRead((root / name).concat(extension)))
                return AssetFile{std::string(name), std::string(extension), std::move(*bytes)};
    return std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) const {
    // The set sorts the names and merges those that several roots share.
    std::set<std::string> names;
    for (const fs::path& root : roots_) {
        // With an error code, a root that lacks the folder yields no entries instead of throwing.
        std::error_code absent;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder.empty() ? root : files::inside(root, folder), absent))
            if (entry.path().extension() == extension)
                names.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    return {names.begin(), names.end()};
}

std::shared_ptr<void> Resources::findDecoded(const Kind& kind, std::string_view name) {
    // A null result for the bundled copy is cached under its own key and falls through to the
    // built-in one.
    if (const BundleEntry entry = bundleEntry(name); entry.bundle)
        if (auto downloaded = cached(kind, name, entry)) return downloaded;
    return cached(kind, name, {});
}

std::shared_ptr<void> Resources::cached(const Kind& kind, std::string_view name, const BundleEntry& source) {
    const std::tuple key{kind.type, std::string(name), source.bundle != nullptr};
    const auto found = cache_->entries.find(key);
    // For built-in resources both sides are null and match. A bundle opened anew is a different
    // object, so its resources are decoded again; the weak pointer keeps the cache from holding
    // the old one open.
    if (found != cache_->entries.end() && found->second.bundle.lock() == source.bundle) {
        found->second.askedFor = Time::frameCount();
        return found->second.asset;
    }

    // Absent while it is being decoded, so that a resource that names itself cannot recurse.
    cache_->entries[key] = {nullptr, source.bundle, kind.lingers};
    std::shared_ptr<void> asset;
    try {
        if (const auto file =
                source.bundle ? readBundled(name, source, kind.extensions) : readBuiltIn(name, kind.extensions))
            asset = kind.decode(*file);
    } catch (const std::exception& error) {
        log::error("the {} {} is malformed: {}", kind.name, name, error.what());
    }
    // Looked up by key once more, because decoding may itself load resources or clear the cache. A
    // malformed file is stored as null, so its error is not logged again at every lookup.
    cache_->entries[key] = {asset, source.bundle, kind.lingers, kind.framesKept, Time::frameCount()};
    return asset;
}

void Resources::keep(std::type_index type, std::string_view name, std::shared_ptr<void> asset) {
    // Replaces any built-in entry of that name. With no `lingers` and no frames to keep, it goes
    // at the first unloading after its last holder lets go.
    cache_->entries[{type, std::string(name), false}] = {std::move(asset), {}};
}

void Resources::unloadUnused() {
    // One resource may be all that holds another.
    const int frame = Time::frameCount();
    // If A alone holds B, a pass that erases A may already have gone past B, and the next one
    // finds B free. The loop ends with a pass that erases nothing.
    while (std::erase_if(cache_->entries, [frame](const auto& entry) { return entry.second.isUnused(frame); })) {
    }
}

void Resources::clearCache() {
    cache_->entries.clear();
}

}  // namespace velmora
