#include "net/content/DynamicLoader.h"

#include "foundation/json/JsonMapper.h"
#include "net/content/ContentUpdate.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"
#include "platform/engine/resources/Bundle.h"
#include "screen/GCUtil.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBundleSuffix = "ud";
constexpr const char* kAtlasList = "used";

fs::path bundleFile(const std::string& name) {
    return files::inside(DynamicLoader::folder(), name + kBundleSuffix);
}

std::shared_ptr<Bundle> tryOpen(const std::string& name, std::string_view complaint) try {
    return std::make_shared<Bundle>(bundleFile(name));
} catch (const Error& error) {
    log::error("{}{}: {}", complaint, name, error.what());
    return nullptr;
}

}  // namespace

DynamicLoader::DynamicLoader() = default;
DynamicLoader::~DynamicLoader() = default;

DynamicLoader& DynamicLoader::instance() {
    static DynamicLoader loader;
    return loader;
}

fs::path DynamicLoader::folder() {
    return folders::data() / ResPath;
}

void DynamicLoader::loadNewRes(Callback success, CallbackOf<float> progress) {
    const auto finish = [this, success, progress](bool hasReplacedFiles) {
        update_.reset();
        success();
        if (!hasReplacedFiles) progress(1);
    };
    update_ = std::make_unique<ContentUpdate>(ContentUpdate::Listeners{
        .closeFiles = bind(this, &DynamicLoader::unLoadAllAssetsBundle), .progress = progress, .finished = finish});
}

void DynamicLoader::cancelUpdate() {
    update_.reset();
}

bool DynamicLoader::isLoadingRes() const {
    return update_ && update_->isReplacingFiles();
}

bool DynamicLoader::assetBundleExist(const std::string& name) const {
    std::error_code unreadable;
    return !isLoadingRes() && files::isSafeName(name) && fs::is_regular_file(bundleFile(name), unreadable);
}

std::shared_ptr<Bundle> DynamicLoader::getAssetBundle(const std::string& name) {
    if (const auto open = _cacheAssb.find(name); open != _cacheAssb.end()) return open->second;
    if (!assetBundleExist(name)) return nullptr;
    const auto bundle = _cacheAssb[name] = tryOpen(name, "Cannot open the bundle ");
    log::guarded([this] { openAtlasBundles(); });
    return bundle;
}

void DynamicLoader::openAtlasBundles() {
    if (depsUsed_.isAbsent()) depsUsed_ = JsonMapper::ToObject(files::tryRead(folder() / kAtlasList).value_or(""));
    for (const auto& [user, atlases] : depsUsed_.members()) {
        for (const auto& [atlas, unused] : atlases.members()) {
            const std::string name = "UIAtlas/" + text::replaceAll(atlas.substr(0, atlas.find('.')), "/", "_");
            if (!_cacheAssb.contains(name)) _cacheAssb[name] = tryOpen(name, "load depenced AssetBundle error : ");
        }
    }
}

void DynamicLoader::unLoadAllAssetsBundle() {
    depsUsed_ = {};
    if (!std::exchange(_cacheAssb, {}).empty()) GCUtil::UnloadUnusedAssets();
}

void DynamicLoader::clearAllRes() {
    unLoadAllAssetsBundle();
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder(), absent)) {
        if (entry.is_directory()) log::info("delete {}", entry.path().filename().string());
        fs::remove_all(entry.path());
    }
}

}  // namespace velmora
