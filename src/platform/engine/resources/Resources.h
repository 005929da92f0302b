#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/base/Log.h"

namespace velmora {

class Bundle;

struct AssetFile {
    /// The resource name, which has no extension.
    std::string name;
    /// With its dot.
    std::string extension;
    std::string bytes;
};

/// A kind of resource: what it is called in the log, the extensions of its files, and how one is decoded.
template <class T>
concept Asset = requires(const AssetFile& file) {
    std::string_view(T::kind);
    std::span<const std::string_view>(T::extensions);
    { T::decode(file) } -> std::convertible_to<std::shared_ptr<T>>;
};

struct TextAsset {
    static constexpr std::string_view kind = "text file";
    static constexpr std::array<std::string_view, 4> extensions{".txt", ".json", ".lua", ".bytes"};
    static std::shared_ptr<TextAsset> decode(const AssetFile& file) { return std::make_shared<TextAsset>(file.bytes); }

    std::string text;
};

/// Whether a resource that nobody holds any more is still worth keeping: a kind says so with
/// `static bool lingers(const T&)`.
template <class T>
bool lingers(const void* asset) {
    if constexpr (requires(const T& resource) { bool(T::lingers(resource)); })
        return T::lingers(*static_cast<const T*>(asset));
    else
        return false;
}

/// For how many frames after it was last asked for a resource that nobody holds any more is kept: a kind that is
/// slow to decode and asked for again when a screen opens again says so with `static constexpr int kKeptFrames`.
template <class T>
constexpr int framesKept() {
    if constexpr (requires { int(T::kKeptFrames); })
        return T::kKeptFrames;
    else
        return 0;
}

/// Finds resources by kind and extension-less name, in a downloaded bundle or else among the built-in files, and keeps
/// them decoded. A name is a key: one that would leave the resource folders finds nothing. Main thread only.
class Resources {
public:
    /// Where a downloaded copy of a resource may be.
    struct BundleEntry {
        std::shared_ptr<Bundle> bundle;
        std::string name;
    };

    static Resources& instance();

    /// Null when there is none, or when it is malformed, which is logged with its name.
    template <Asset T>
    std::shared_ptr<T> find(std::string_view name) {
        const auto decode = [](const AssetFile& file) -> std::shared_ptr<void> { return T::decode(file); };
        return std::static_pointer_cast<T>(
            findDecoded({typeid(T), T::kind, T::extensions, decode, &velmora::lingers<T>, framesKept<T>()}, name));
    }
    /// Like `find`, and logs a resource that is missing.
    template <Asset T>
    std::shared_ptr<T> load(std::string_view name) {
        auto found = find<T>(name);
        if (!found) log::missing(T::kind, name);
        return found;
    }

    /// Takes a built-in resource that was decoded ahead of time.
    template <Asset T>
    void keepDecoded(std::string_view name, std::shared_ptr<T> asset) {
        keep(typeid(T), name, std::move(asset));
    }

    /// The bytes, neither decoded nor kept.
    std::optional<AssetFile> read(std::string_view name, std::span<const std::string_view> extensions) const;
    std::optional<AssetFile> readBuiltIn(std::string_view name, std::span<const std::string_view> extensions) const;
    /// The sorted names of the built-in resources below a folder that have this extension.
    std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

    /// A further folder of built-in resources, searched before the others.
    void addRoot(std::filesystem::path folder);
    /// Asked on every lookup; it answers with no bundle where the built-in copy is to be used.
    std::function<BundleEntry(std::string_view name)> bundleFor;

    /// Forgets what nobody else holds, unless its kind would keep it a while longer.
    void unloadUnused();
    /// Forgets everything; holders keep their copies.
    void clearCache();

private:
    struct Kind {
        std::type_index type;
        std::string_view name;
        std::span<const std::string_view> extensions;
        std::shared_ptr<void> (*decode)(const AssetFile&);
        bool (*lingers)(const void*);
        int framesKept;
    };
    struct Cache;

    Resources();
    std::shared_ptr<void> findDecoded(const Kind& kind, std::string_view name);
    std::shared_ptr<void> cached(const Kind& kind, std::string_view name, const BundleEntry& source);
    void keep(std::type_index type, std::string_view name, std::shared_ptr<void> asset);
    BundleEntry bundleEntry(std::string_view name) const;

    std::vector<std::filesystem::path> roots_;
    std::shared_ptr<Cache> cache_;
};

}  // namespace velmora
