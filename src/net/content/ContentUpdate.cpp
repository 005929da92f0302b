#include "net/content/ContentUpdate.h"

#include "foundation/json/JsonMapper.h"
#include "net/Settings.h"
#include "net/UrlConfig.h"
#include "net/content/DynamicLoader.h"
#include "net/content/Manifest.h"
#include "net/http/QueueLoader.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/network/Url.h"
#include "platform/network/WebRequest.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifest = "bundleInfo", kSecondManifest = "bundleInfo2";
constexpr int kSlots = 3, kManifestAttempts = 1, kFileAttempts = 5;

fs::path contentFile(std::string_view name) {
    return files::inside(DynamicLoader::folder(), name);
}

/// Nothing proves where a script came from but the line that it came over.
bool mayServeScripts(std::string_view address) {
    const auto url = Url::tryParse(address);
    const auto isTheHost = [&](const std::string& host) { return text::equalsIgnoreCase(host, url->host); };
    return url && (url->scheme == "https" || url->isLoopback() ||
                   std::ranges::any_of(Settings::current().scriptHosts, isTheHost));
}

void deleteWithdrawn(const JsonData& local, const JsonData& remote) {
    for (const auto& [name, value] : local.members()) {
        if (remote.Contains(name) || !files::isSafeName(name) || !fs::is_regular_file(contentFile(name))) continue;
        log::info("需要删除的缓存:{}/{}", DynamicLoader::ResPath, name);
        fs::remove(contentFile(name));
    }
}

void cleanAllNoUseRes(const JsonData& remoteJson, const fs::path& path) {
    for (const fs::directory_entry& entry : std::vector(fs::directory_iterator(path), {})) {
        const fs::path& file = entry.path();
        const std::string name = file.lexically_relative(DynamicLoader::folder()).generic_string();
        if (entry.is_directory() && !entry.is_symlink()) {
            cleanAllNoUseRes(remoteJson, file);
        } else if (!remoteJson.Contains(name) && file.filename() != kManifest && file.filename() != kSecondManifest) {
            log::error("{}\ndelete file : {}", file.string(), name);
            fs::remove(file);
        }
    }
    if (fs::is_empty(path)) fs::remove(path);
}

}  // namespace

ContentUpdate::ContentUpdate(Listeners listeners)
    : listeners_(std::move(listeners)), manifestQueue_(QueueLoader::createLoader({}, {}, kSlots, kManifestAttempts)) {
    const std::string platformFolder = UrlConfig::CDN_ROOT + "AssetBundles/" + UrlConfig::kPlatform + "/";
    log::info("cdn path is : {}", platformFolder);
    remoteFolder_ = fmt::format("{}{}/", platformFolder, UrlConfig::kClientVersion);

    manifestQueue_->addOneRequest(
        {.url = fmt::format("{}{}?v={}", remoteFolder_, kManifest, DateTime::now().ticks()),
         .successCallBack = bind(this, &ContentUpdate::compare),
         .failCallBack = bind(this, [this](const auto&, const LoadRequest&) { listeners_.finished(false); }),
         .type = LOAD_DATA_TYPE::RESOURCE_DATA});
    manifestQueue_->start();
}

ContentUpdate::~ContentUpdate() {
    for (const Ref<QueueLoader>& queue : {manifestQueue_, fileQueue_})
        if (queue) queue->destory();
}

void ContentUpdate::compare(const std::shared_ptr<WebRequest>& manifest) {
    remoteText_ = manifest->bytes();
    remote_ = manifest::parse(remoteText_);
    const std::optional<std::string> localText = files::tryRead(contentFile(kManifest));
    if (remote_.isAbsent()) log::error("The asset server's manifest is unreadable");
    if (remote_.isAbsent() || localText == remoteText_) return listeners_.finished(false);

    const JsonData local = manifest::parse(localText.value_or(""));
    const std::vector<JsonMember> changed = changedEntries(local);
    log::info("Need Update Size is : {}", manifest::describeSize(changed));

    isReplacingFiles_ = true;
    listeners_.closeFiles();
    if (local.isPresent()) {
        log::guarded([&] {
            files::write(contentFile(kManifest), applied_.ToJson());
            deleteWithdrawn(local, remote_);
            cleanAllNoUseRes(remote_, DynamicLoader::folder());
        });
    }
    download(changed);
}

std::vector<JsonMember> ContentUpdate::changedEntries(const JsonData& local) {
    manifest::Comparison comparison =
        manifest::compare(remote_, local, mayServeScripts(remoteFolder_) ? "" : remoteFolder_);
    for (const auto& [name, value] : comparison.unchanged)
        applied_.set(name, value);
    return std::move(comparison.changed);
}

void ContentUpdate::download(const std::vector<JsonMember>& entries) {
    fileQueue_ = QueueLoader::createLoader(bind(this, [this](QueueLoader&) { finish(); }), listeners_.progress, kSlots,
                                           kFileAttempts);
    for (const JsonMember& entry : entries) {
        const auto store = [this, entry](const std::shared_ptr<WebRequest>& file) {
            files::write(contentFile(entry.key), file->bytes());
            applied_.set(entry.key, entry.value);
        };
        fileQueue_->addOneRequest({.url = remoteFolder_ + entry.key + "?v=" + entry.value.toText(),
                                   .successCallBack = bind(this, store),
                                   .type = LOAD_DATA_TYPE::RESOURCE_DATA});
    }
    fileQueue_->start();
}

void ContentUpdate::finish() {
    const bool isComplete = applied_.Count() == remote_.Count();
    log::guarded([&] { files::write(contentFile(kManifest), isComplete ? remoteText_ : applied_.ToJson()); });
    listeners_.finished(true);
}

}  // namespace velmora
