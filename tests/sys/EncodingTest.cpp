/*
 * Checks Base64 in both directions and MD5 digests against known results, for text as well as raw
 * bytes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/Base64.h"
#include "platform/sys/MD5.h"

namespace sys {
namespace {

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
        EXPECT_EQ(Base64::DecodeToString(c.encoded), c.plain);
    }
    // The zero byte shows that the length comes from the vector and not from a terminator, and the
    // values are chosen so that both '/' and '+' appear.
    const std::vector<std::uint8_t> bytes{0x00, 0xFF, 0xFE, 0x80};
    EXPECT_EQ(Base64::Encode(bytes), "AP/+gA==");
    EXPECT_EQ(Base64::Decode("AP/+gA=="), bytes);
}

TEST(Base64Test, SkipsBlanksAndRefusesFaults) {
    EXPECT_EQ(Base64::DecodeToString(" Zm9v\r\nYmFy\t"), "foobar");
    // 'Z' is 011001 and 'h' is 100001. The first eight bits, 01100110, are "f", and the remaining
    // 0001 is dropped.
    EXPECT_EQ(Base64::DecodeToString("Zh=="), "f");  // unused low bits are ignored
    // Padding must complete a group of four, stand only at the end and follow at least two
    // characters.
    for (const char* text : {"Zm9", "Zm9v=", "Z===", "Zm=v", "Zm9v*mFy", "====", "Zm9vYmFy===="}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

TEST(MD5Test, DigestsAsLowerCaseHex) {
    EXPECT_EQ(MD5::HashHex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::HashHex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // Text is hashed by its UTF-8 bytes, here C3 A9.
    EXPECT_EQ(MD5::HashHex("\u00e9"), MD5::HashHex(std::vector<std::uint8_t>{0xC3, 0xA9}));
    EXPECT_EQ(MD5::ComputeHash(std::vector<std::uint8_t>{})[0], 0xd4);
}

}  // namespace
}  // namespace sys
