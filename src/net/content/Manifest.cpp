#include "net/content/Manifest.h"

#include <filesystem>

#include "foundation/json/JsonMapper.h"
#include "net/content/DynamicScript.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora::manifest {
namespace {

bool isScript(std::string_view entry) {
    return text::equalsIgnoreCase(std::filesystem::path(entry).lexically_normal().begin()->string(),
                                  DynamicScript::kFolder);
}

}  // namespace

JsonData parse(std::string_view text) try {
    const JsonData manifest = JsonMapper::ToObject(text);
    return manifest.IsObject() ? manifest : JsonData();
} catch (const Error&) {
    return {};
}

Comparison compare(const JsonData& remote, const JsonData& local, std::string_view untrustedSource) {
    Comparison comparison;
    for (const auto& [name, value] : remote.members()) {
        if (!files::isSafeName(name)) {
            log::error("The manifest's entry {} lies outside the content folder", name);
        } else if (local.Contains(name) && local[name].toText() == value.toText()) {
            comparison.unchanged.push_back({name, value});
        } else if (isScript(name) && !untrustedSource.empty()) {
            log::error("The script {} is not taken from {}", name, untrustedSource);
        } else {
            comparison.changed.push_back({name, value});
        }
    }
    return comparison;
}

std::string describeSize(const std::vector<JsonMember>& entries) {
    constexpr double kKilo = 1e3, kMega = 1e6;
    double bytes = 0;
    for (const auto& [name, value] : entries)
        if (const auto parts = text::split(value.toText(), '_'); parts.size() == 2)
            bytes += double(tryParseLong(parts[1]).value_or(0));
    if (bytes > kMega) return fmt::format("{:.3f} M", bytes / kMega);
    return bytes > kKilo ? fmt::format("{:.3f} K", bytes / kKilo) : "";
}

}  // namespace velmora::manifest
