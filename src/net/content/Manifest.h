#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonData.h"

// The asset server's list of the content files. Each entry names a file inside the content folder; its value is the
// file's version, "_" and its size in bytes.
namespace velmora::manifest {

/// Absent unless the text is a JSON object.
JsonData parse(std::string_view text);

struct Comparison {
    /// What `local` has in the same version.
    std::vector<JsonMember> unchanged;
    /// What is to be fetched.
    std::vector<JsonMember> changed;
};

/// Sorts the entries of `remote`. Those that lie outside the content folder, and scripts when they come from an
/// `untrustedSource`, are neither: they are logged and left out.
Comparison compare(const JsonData& remote, const JsonData& local, std::string_view untrustedSource = "");

/// The entries' total size for a reader, such as "1.500 M"; empty below a kilobyte.
std::string describeSize(const std::vector<JsonMember>& entries);

}  // namespace velmora::manifest
