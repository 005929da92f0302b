/*
 * Checks that a write replaces a file's whole content and that names cannot lead out of their
 * folder.
 */
#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using namespace std::literals;

TEST(Files, WritingReplacesTheWholeFileOrReportsFailure) {
    const TemporaryFolder folder;
    // Two dots within a longer name are fine; it is ".." as a whole path step that is refused.
    const auto file = files::inside(folder.path(), "saves/a..b");
    EXPECT_FALSE(files::tryRead(file));
    files::write(file, "a longer first version");
    // Shorter than the first version, so leftovers would show.
    files::write(file, "a\0b"sv);
    EXPECT_EQ(files::read(file), "a\0b"sv);
    EXPECT_THROW(files::write(file / "below", ""), IoError);
    EXPECT_THROW(files::read(folder.path()), IoError);
}

TEST(Files, RefusesNamesThatLeaveTheirFolder) {
    for (const auto name : {""sv, "/etc/passwd"sv, ".."sv, "a/../../b"sv, "a\\b"sv, "a\0b"sv})
        EXPECT_THROW(files::inside("data", name), ArgumentError) << name;
}

}  // namespace
}  // namespace velmora
