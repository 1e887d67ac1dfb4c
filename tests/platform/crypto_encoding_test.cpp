/*
 * Checks Base64 and hex in both directions, with FormatError for text outside the format, and the
 * basic promises of RandomBytes. Decoding is strict: nothing is skipped or repaired.
 */
#include "platform/crypto/encoding.hpp"

#include "platform/crypto/random.hpp"

#include <gtest/gtest.h>

namespace bluegray::crypto {
namespace {

TEST(Base64, MatchesTheTestVectorsOfRfc4648BothWays) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    for (const auto& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64Encode(c.plain), c.encoded);
        EXPECT_EQ(ToString(Base64Decode(c.encoded)), c.plain);
    }
    // Both characters beyond letters and digits, from the standard alphabet.
    EXPECT_EQ(Base64Encode(Bytes{0xfb, 0xff}), "+/8=");
}

TEST(Base64, RejectsTextOutsideTheFormat) {
    // In turn: wrong lengths, a line break, a space, the two characters of the URL alphabet, then
    // padding in front, in the middle, before more text, and alone.
    for (const char* text :
         {"Zg=", "Zm9vY", "Zm9v\nYmFy", "Zm 9", "Zm9-", "Zm9_", "=Zm9", "Z=g=", "Zg==Zm9v", "===="}) {
        EXPECT_THROW(Base64Decode(text), FormatError) << text;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all(256);
    // The counter is an int because a std::uint8_t would wrap to 0 before reaching 256.
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Hex, EncodesLowerCaseAndDecodesEitherCase) {
    EXPECT_EQ(HexEncode(Bytes{0x00, 0xab, 0xff}), "00abff");
    EXPECT_EQ(HexDecode("00ABff"), (Bytes{0x00, 0xab, 0xff}));
    // An odd number of digits leaves half a byte.
    EXPECT_THROW(HexDecode("abc"), FormatError);
    EXPECT_THROW(HexDecode("zz"), FormatError);
}

TEST(RandomBytes, GivesTheCountAskedAndDifferentBytesEachTime) {
    EXPECT_TRUE(RandomBytes(0).empty());
    Bytes a = RandomBytes(32);
    Bytes b = RandomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    // Two equal draws of 32 bytes are too unlikely to fail this by chance.
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace bluegray::crypto
