#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/base/TypeInfo.h"
#include "platform/engine/resources/Resources.h"

namespace velmora {

class Image;
class SceneObject;

/// Turns resource paths into templates, pictures and texts, preferring a downloaded copy to the built-in one.
struct ResUtil {
    /// Gives the open bundle of that name; null when it has not been downloaded or an update is running.
    using BundleSource = Delegate<std::shared_ptr<Bundle>(const std::string& bundleName)>;
    using ImageCallback = CallbackOf<std::shared_ptr<Image>>;

    static void useBundles(BundleSource source);
    /// "Bag/Bag" is in "Bag", and "A/B/C/name" in "A/B/A_B_C". Empty for a path without a folder or a name.
    static std::string bundleNameOf(std::string_view path);

    /// A copy of the template at the parent's origin and on its layer; with no parent, at the top of the scene as it is
    /// stored. Without `changeScale` it keeps its size in the world. Null, and logged, when there is no such template.
    static SceneObject* LoadAndAdd(std::string_view name, SceneObject* parent, bool changeScale = true);

    /// Null when there is none.
    template <Asset T>
    static std::shared_ptr<T> getResource(std::string_view path) {
        return Resources::instance().find<T>(path);
    }
    static std::shared_ptr<TextAsset> getTextAsset(std::string_view path) { return getResource<TextAsset>(path); }

    /// These also know the catalogue's pictures, and log one that is missing. An empty name quietly gives null.
    static std::shared_ptr<Image> getIconTexture(std::string_view id);
    static std::shared_ptr<Image> getOtherTexture(std::string_view path);
    static std::shared_ptr<Image> getUITexture(std::string_view path) { return getOtherTexture(path); }

    /// Fetches a picture from the web once and from its cache file ever after. A failure never calls back.
    static void getHttpTexture(std::string url, ImageCallback callback);
    static std::string urlToFileName(std::string_view url);

    static void describe(Members<ResUtil>& members);
};

}  // namespace velmora
