#include <gtest/gtest.h>

#include "platform/base/Encodings.h"
#include "platform/base/Errors.h"

namespace velmora {

TEST(Encodings, MatchThePublishedForms) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(toBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(fromBase64("Zm9v\r\nYg=="), "foob");
    EXPECT_EQ(fromBase64(""), "");
    EXPECT_EQ(urlEncode("a b+c=金"), "a+b%2Bc%3D%E9%87%91");
    EXPECT_EQ(urlDecode("a+b%2bc%zz%4"), "a b+c%zz%4");
    for (const char* text : {"Zm9", "Zm=v", "Z===", "Zm9!"})
        EXPECT_THROW(fromBase64(text), FormatError) << text;
}

TEST(Encodings, GunzipRefusesDamageAndBombs) {
    const std::string plain(100'000, 'x');
    const std::string packed = gzip(plain);
    EXPECT_TRUE(hasGzipMagic(packed));
    EXPECT_EQ(gunzip(packed, plain.size()), plain);
    EXPECT_THROW(gunzip(packed, plain.size() - 1), FormatError);
    EXPECT_THROW(gunzip(packed.substr(0, packed.size() - 1)), FormatError);
    EXPECT_THROW(gunzip("\x1F\x8Bnonsense"), FormatError);
}

// The stream and its buffer are kept from one text to the next, and a long text's buffer let go: what came before
// must not show in the bytes.
TEST(Encodings, GzipGivesTheSameBytesWhateverCameBefore) {
    const std::string small = "a fight's record, a fight's record", large(300'000, 'y');
    const std::string first = gzip(small);
    EXPECT_EQ(gunzip(gzip(large)), large);
    EXPECT_EQ(gzip(small), first);
    EXPECT_EQ(gzip(small, "head"), "head" + first);
    EXPECT_EQ(gzip(""), gzip(""));
}

}  // namespace velmora
