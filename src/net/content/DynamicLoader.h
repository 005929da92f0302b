#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

class Bundle;
class ContentUpdate;

/// The device's copy of the downloadable content: keeps it in step with the asset server, and opens its bundles.
class DynamicLoader {
public:
    static constexpr std::string_view ResPath = "res";

    static DynamicLoader& instance();
    ~DynamicLoader();

    static std::filesystem::path folder();

    /// Runs an update, in place of any that is running. `success` is called once it is over, whatever could be fetched.
    void loadNewRes(Callback success, CallbackOf<float> progress = {});
    /// Stops an update without calling back. The next one fetches what it had left.
    void cancelUpdate();
    /// Whether files are being replaced; there are no bundles meanwhile.
    bool isLoadingRes() const;

    bool assetBundleExist(const std::string& name) const;
    /// Null when there is none or it is damaged. It stays open until `unLoadAllAssetsBundle`.
    std::shared_ptr<Bundle> getAssetBundle(const std::string& name);
    void unLoadAllAssetsBundle();
    /// Deletes all downloaded content.
    void clearAllRes();

private:
    DynamicLoader();

    void openAtlasBundles();

    std::unique_ptr<ContentUpdate> update_;
    std::map<std::string, std::shared_ptr<Bundle>> _cacheAssb;
    /// The atlases that other bundles depend on.
    JsonData depsUsed_;
};

}  // namespace velmora
