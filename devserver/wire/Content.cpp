/*
 * Turns a folder of source files into the set of files a client may fetch, plus a manifest of
 * them. Sources are kept raw, and the published set is rebuilt whole from them at construction and
 * after each changed source. Bytes set to be served exactly live in a map of their own, which
 * lookups try first, so they outlast a rebuild and leave the manifest as it was.
 */
#include "wire/Content.h"

#include <fmt/format.h>
#include <zip.h>

#include "core/Crypto.h"
#include "core/Json.h"
#include "core/Text.h"

namespace velmora::server {
namespace {

constexpr std::string_view kBundles = "bundles/";
constexpr std::string_view kScripts = "scripts/";
constexpr const char* kScrambledMark = "zj";
/// The same files must give the same bytes, or every restart would look like an update.
constexpr std::time_t kFileTime = 1'700'000'000;

std::string zipOf(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Closing the archive gives up its hold on the source; this extra one keeps the packed bytes
    // readable afterwards, until the pointer frees it.
    zip_source_keep(memory.get());
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The zero leaves the bytes with the map, uncopied, so the map must live until zip_close
        // has read them.
        zip_source_t* file = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_set_mtime(archive, zip_file_add(archive, name.c_str(), file, ZIP_FL_ENC_UTF_8), kFileTime, 0);
    }
    zip_stat_t written;
    if (zip_close(archive) != 0 || zip_source_stat(memory.get(), &written) != 0 || zip_source_open(memory.get()) != 0)
        throw std::runtime_error("Cannot pack a bundle");
    std::string packed(written.size, '\0');
    zip_source_read(memory.get(), packed.data(), packed.size());
    return packed;
}

}  // namespace

Content::Content(const std::filesystem::path& folder, std::string scriptKey) : scriptKey_(std::move(scriptKey)) {
    for (const std::filesystem::path& file : filesBelow(folder))
        sources_[file.lexically_relative(folder)] = readFile(file);
    publish();
}

void Content::setSource(const std::string& name, std::string bytes) {
    sources_[name] = std::move(bytes);
    publish();
}

std::optional<std::string> Content::find(const std::string& name) const {
    for (const Files* files : {&replaced_, &published_})
        if (files->contains(name)) return files->at(name);
    return std::nullopt;
}

void Content::publish() {
    // This also drops the old manifest, which the new one would otherwise list as a file.
    published_.clear();
    std::map<std::string, Files> bundles;
    for (const auto& [name, bytes] : sources_) {
        if (name.starts_with(kBundles)) {
            const std::filesystem::path file = name.substr(kBundles.size());
            // "bundles/a/b.txt" becomes the entry "b.txt" of bundle "a", published as "aud".
            bundles[file.parent_path()][file.filename()] = bytes;
        } else if (name.starts_with(kScripts)) {
            published_[name + ".txt"] = kScrambledMark + xorWithKey(bytes, scriptKey_);
        } else {
            published_[name] = bytes;
        }
    }
    for (const auto& [name, files] : bundles)
        published_[name + "ud"] = zipOf(files);

    Json manifest = Json::object();
    // The sum and size are of the bytes as published, after packing or scrambling: a plain file
    // holding "hello" gets "5d41402a_5".
    for (const auto& [name, bytes] : published_)
        manifest[name] = fmt::format("{:.8}_{}", md5Hex(bytes), bytes.size());
    published_["bundleInfo"] = jsonText(manifest);
}

}  // namespace velmora::server
