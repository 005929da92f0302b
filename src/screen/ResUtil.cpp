/*
 * Loads templates and pictures by path from the shared `Resources`, and web pictures through a
 * cache folder on disk. The lookup that `useBundles` installs derives a bundle name from the
 * folders of a path and the asset name from its last part. A web fetch runs as a routine on a
 * persistent component: it tries the cache file first, downloads when that file is absent or
 * cannot be decoded, and calls back only with a decoded picture.
 */
#include "screen/ResUtil.h"

#include "platform/base/Encodings.h"
#include "platform/base/Files.h"
#include "platform/base/Members.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/resources/Template.h"
#include "platform/network/WebRequest.h"
#include "platform/script/ScriptClass.h"

namespace velmora {
namespace {

constexpr std::string_view kPictureCache = "http_res";
/// File systems stop at 255 bytes, and saving adds a suffix for a moment.
constexpr std::size_t kLongestFileName = 200;

/// Hosts the fetches, which outlive the screens that ask for them.
class PictureFetcher : public Component {};

// False means that the bytes are no picture, which lets `gethttpT` go on from a bad cache file to
// a download. The callback runs outside the `try`, so its own exceptions are not mistaken for bad
// bytes.
bool deliver(const std::string& url, std::string_view bytes, const ResUtil::ImageCallback& callback) {
    std::shared_ptr<Image> picture;
    try {
        picture = Image::fromBytes(url, bytes);
    } catch (const std::exception& error) {
        log::warning("{}", error.what());
        return false;
    }
    callback(picture);
    return true;
}

// The parameters are taken by value because they live in the coroutine's frame; references could
// dangle once it is suspended.
Routine gethttpT(std::string url, ResUtil::ImageCallback callback) {
    const std::filesystem::path file = files::inside(folders::data() / kPictureCache, ResUtil::urlToFileName(url));
    if (const auto cached = files::tryRead(file); cached && deliver(url, *cached, callback)) co_return;

    const auto download = WebRequest::get(url);
    co_await until([&] { return download->isDone(); });
    if (!download->error().empty()) co_return;
    files::write(file, download->bytes());
    deliver(url, download->bytes(), callback);
}

// A world scale of 2 under a parent of scale 4 gives a local 0.5. A parent flattened to 0 would
// mean a division by zero, so the scale is then kept as it is.
float scaleWithin(float worldScale, float parentScale) {
    return parentScale == 0 ? worldScale : worldScale / parentScale;
}

}  // namespace

void ResUtil::useBundles(BundleSource source) {
    Resources::instance().bundleFor = [source](std::string_view path) {
        // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes
        // the name.
        Resources::BundleEntry entry{nullptr, std::string(path.substr(path.rfind('/') + 1))};
        // If the source throws, the error is logged and the entry keeps its null bundle.
        if (const std::string bundleName = bundleNameOf(path); !bundleName.empty())
            log::guarded([&] { entry.bundle = source(bundleName); });
        return entry;
    };
}

std::string ResUtil::bundleNameOf(std::string_view path) {
    const std::size_t lastSlash = path.rfind('/');
    if (lastSlash == path.npos || path.ends_with('/')) return "";
    const std::string_view folder = path.substr(0, lastSlash);
    // For "A/B/C/name" the folder is "A/B/C", its prefix "A/B/" and its joined form "A_B_C", which
    // makes "A/B/A_B_C". For "Bag/Bag" the prefix is empty.
    return std::string(folder.substr(0, folder.rfind('/') + 1)) + text::replaceAll(folder, "/", "_");
}

SceneObject* ResUtil::LoadAndAdd(std::string_view name, SceneObject* parent, bool changeScale) {
    const auto stored = getResource<Template>(name);
    if (!stored) {
        log::error("res {} not exist!!!!", name);
        return nullptr;
    }
    SceneObject& copy = stored->instantiate(parent);
    if (!parent) return &copy;

    const Vec3 own = copy.localScale(), outer = parent->worldScale();
    const Vec3 sameInWorld{scaleWithin(own.x, outer.x), scaleWithin(own.y, outer.y), scaleWithin(own.z, outer.z)};
    copy.setLocalScale(changeScale ? Vec3::all(1) : sameInWorld);
    copy.setLocalPosition({});
    copy.setLayer(parent->layer());
    return &copy;
}

std::shared_ptr<Image> ResUtil::getIconTexture(std::string_view id) {
    return getOtherTexture(fmt::format("Icons/{}", id));
}

std::shared_ptr<Image> ResUtil::getOtherTexture(std::string_view path) {
    // The trailing slash catches an empty icon id, which `getIconTexture` turns into "Icons/".
    return path.empty() || path.ends_with('/') ? nullptr : Image::load(path);
}

void ResUtil::getHttpTexture(std::string url, ImageCallback callback) {
    persistentComponent<PictureFetcher>("PictureFetcher").startRoutine(gethttpT(std::move(url), std::move(callback)));
}

std::string ResUtil::urlToFileName(std::string_view url) {
    // "a.b/c?d" becomes "a_b_c_d". A result above 200 bytes gives way to the MD5 of the whole URL,
    // which is short and still differs for URLs that share a long beginning.
    std::string name = text::join(text::splitAny(url, ".:/?&"), "_");
    if (name.size() > kLongestFileName) name = md5Hex(url);
    log::debug("name is {}", name);
    return name;
}

void ResUtil::describe(Members<ResUtil>& members) {
    VELMORA_METHODS(members, LoadAndAdd, getIconTexture, getOtherTexture, getUITexture, getHttpTexture, getTextAsset);
}

VELMORA_SCRIPT_CLASS(ResUtil);

}  // namespace velmora
