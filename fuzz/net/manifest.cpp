// The asset server's manifest against the one on the device.
#include "net/content/Manifest.h"

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "platform/base/Files.h"

using namespace velmora;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool isTrusted = input.ConsumeBool();
    // No try surrounds the parsing or the comparison, so damaged manifests must yield a value: an
    // exception would stop the run. The provider ends this string at a backslash followed by
    // another character, and what remains becomes the remote manifest.
    const JsonData local = manifest::parse(input.ConsumeRandomLengthString());
    const JsonData remote = manifest::parse(input.ConsumeRemainingBytesAsString());

    const manifest::Comparison comparison = manifest::compare(remote, local, isTrusted ? "" : "http://cdn/");
    for (const auto& entries : {comparison.unchanged, comparison.changed})
        for (const JsonMember& entry : entries)
            fuzz::require(files::isSafeName(entry.key), "every entry lies inside the content folder");
    // Entries may be left out but not added or listed twice: 5 remote entries may give 3 unchanged
    // and 1 changed, never 6 together.
    fuzz::require(comparison.unchanged.size() + comparison.changed.size() <= std::size_t(remote.Count()),
                  "only the remote entries are sorted");
    manifest::describeSize(comparison.changed);
    return 0;
}
