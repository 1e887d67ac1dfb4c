/*
 * Checks MD5, SHA-256 and HMAC-SHA-256 against the values published in their standards. Each
 * function is tested in two forms, one returning lower-case hex and one returning raw bytes, so a
 * fault in the hex form can be told from one in the digest. The tables mix short texts with ones
 * longer than a 64-byte block, because padding and block chaining differ there.
 */
#include "platform/crypto/digest.hpp"

#include "platform/crypto/encoding.hpp"

#include <gtest/gtest.h>

namespace bluegray::crypto {
namespace {

TEST(Md5, MatchesTheTestSuiteOfRfc1321) {
    struct Case {
        const char* text;
        const char* hex;
    };
    for (const auto& c : {
             Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
             Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
             Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
             Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
             Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
             Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                  "d174ab98d277d9f5a5611c2c9f419d9f"},
             Case{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                  "57edf4a22be3c955ac49da2e2107b67a"},
         }) {
        EXPECT_EQ(Md5Hex(c.text), c.hex) << c.text;
        // The raw form takes a view of bytes, hence AsBytes; decoding the expected hex lets one
        // table serve both forms.
        EXPECT_EQ(Md5(AsBytes(c.text)), HexDecode(c.hex)) << c.text;
    }
}

TEST(Sha256, MatchesTheExamplesOfFips180) {
    struct Case {
        // A std::string because the million-letter text is built at run time.
        std::string text;
        const char* hex;
    };
    // The second text is 56 bytes long. With the marker byte and the eight-byte length it no
    // longer fits in one 64-byte block, so its padding runs into a second.
    for (const auto& c : {
             Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
             Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                  "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
             Case{std::string(1000000, 'a'),
                  "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
         }) {
        // The label is cut to 20 characters, or a failure would print the million-letter text.
        EXPECT_EQ(Sha256Hex(c.text), c.hex) << c.text.substr(0, 20);
        EXPECT_EQ(Sha256(AsBytes(c.text)), HexDecode(c.hex)) << c.text.substr(0, 20);
    }
}

TEST(HmacSha256, MatchesTheTestCasesOfRfc4231) {
    struct Case {
        int number;
        Bytes key;
        Bytes data;
        const char* hex;  // test case 5 gives only the first 128 bits
    };
    // Longer than the 64-byte block, so HMAC has to hash the key before using it.
    const Bytes longKey(131, 0xaa);
    for (const auto& c : {
             Case{1, Bytes(20, 0x0b), ToBytes("Hi There"),
                  "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
             Case{2, ToBytes("Jefe"), ToBytes("what do ya want for nothing?"),
                  "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
             Case{3, Bytes(20, 0xaa), Bytes(50, 0xdd),
                  "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
             Case{4, HexDecode("0102030405060708090a0b0c0d0e0f10111213141516171819"), Bytes(50, 0xcd),
                  "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
             Case{5, Bytes(20, 0x0c), ToBytes("Test With Truncation"), "a3b6167473100ee06e0c796c2955552b"},
             Case{6, longKey, ToBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
                  "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
             Case{7, longKey,
                  ToBytes(
                      "This is a test using a larger than block-size key and a larger than block-size data. "
                      "The key needs to be hashed before being used by the HMAC algorithm."),
                  "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
         }) {
        const std::string expected = c.hex;
        // Compares as many digits as the table gives: 64 for a full value, and 32 for case 5,
        // whose 128 bits are a prefix.
        EXPECT_EQ(HmacSha256Hex(c.key, c.data).substr(0, expected.size()), expected) << "case " << c.number;
        Bytes raw = HmacSha256(c.key, c.data);
        // Shows that the shortening belongs to the comparison; the function itself returns all 32
        // bytes.
        EXPECT_EQ(raw.size(), 32u);
        EXPECT_EQ(HexEncode(raw).substr(0, expected.size()), expected) << "case " << c.number;
    }
}

// An empty key is padded with zeros like other short keys and is not an error. A default
// string_view also has a null data pointer, so a null pointer with length zero must be accepted.
TEST(HmacSha256, AcceptsAnEmptyKey) {
    // The published value for an empty key and empty message.
    EXPECT_EQ(HmacSha256Hex(std::string_view{}, std::string_view{}),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

}  // namespace
}  // namespace bluegray::crypto
