/*
 * Checks AES-256 in CBC and GCM mode against published vectors, then by round trips and by input
 * that must raise CryptoError. The CBC tests share the key, vector, plain text and ciphertext
 * constants, while the GCM tests bring their own. H() turns hex into bytes for both, and results
 * are compared as hex where a readable failure message helps.
 */
#include "platform/crypto/aes.hpp"

#include "platform/crypto/encoding.hpp"

#include <gtest/gtest.h>

namespace bluegray::crypto {
namespace {

// Also called while the constants below are initialised, before the tests run.
Bytes H(std::string_view hex) {
    return HexDecode(hex);
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt) and F.2.6 (CBC-AES256.Decrypt): four blocks, no padding.
const Bytes kKey = H("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = H("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain =
    H("6bc1bee22e409f96e93d7e117393172a"
      "ae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52ef"
      "f69f2445df4f9b17ad2b417be66c3710");
// 64 bytes without a padding block, so it can't be passed to Aes256CbcDecrypt by itself; one of
// the error cases relies on that.
const Bytes kCipher =
    H("f58c4c04d6e5f1ba779eabfb5f7bfbd6"
      "9cfc4e967edb808d679f777bc6702c7d"
      "39f23369a9d9bacfa530e26304231461"
      "b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(Aes256Cbc, EncryptionMatchesTheStandardVectorsFollowedByOnePaddingBlock) {
    Bytes out = Aes256CbcEncrypt(kKey, kIv, kPlain);
    // 64 bytes of text fill four blocks exactly, and padding adds a fifth, giving 80. The vectors
    // cover the first 64, so only those are compared.
    ASSERT_EQ(out.size(), kCipher.size() + kAesBlockSize);
    EXPECT_EQ(HexEncode(ByteView(out).first(kCipher.size())), HexEncode(kCipher));
}

TEST(Aes256Cbc, DecryptionOfTheStandardVectorsGivesThePlainText) {
    // The standard's ciphertext with the padding block that CBC chains after its last block.
    Bytes padded = kCipher;
    Bytes encrypted = Aes256CbcEncrypt(kKey, kIv, kPlain);
    // The last 16 bytes of our own output are the enciphered padding block. It fits here because
    // CBC chains it to the preceding cipher block, which is the same in both texts.
    padded.insert(padded.end(), encrypted.end() - kAesBlockSize, encrypted.end());
    EXPECT_EQ(HexEncode(Aes256CbcDecrypt(kKey, kIv, padded)), HexEncode(kPlain));
}

TEST(Aes256Cbc, RoundTripsAndPadsToTheNextWholeBlock) {
    // Lengths on both sides of the block edges, where padding changes size.
    for (std::size_t n : {0, 1, 15, 16, 17, 31, 32, 100}) {
        Bytes plain(n, 0x5a);
        Bytes cipher = Aes256CbcEncrypt(kKey, kIv, plain);
        // There is always at least one byte of padding: 15 bytes give 16, but 16 bytes give 32
        // because a whole padding block is added.
        EXPECT_EQ(cipher.size(), 16 * (n / 16 + 1)) << n;
        EXPECT_EQ(Aes256CbcDecrypt(kKey, kIv, cipher), plain) << n;
    }
}

TEST(Aes256Cbc, BadInputIsAReportedError) {
    const Bytes good = Aes256CbcEncrypt(kKey, kIv, ToBytes("a secret"));
    Bytes otherKey = kKey;
    // CBC carries no tag, so a wrong key shows only when the decrypted end is not valid padding.
    // Key, vector and text are fixed, which keeps the result the same on each run; after changing
    // one of them, check that this case still throws.
    otherKey[0] ^= 1;
    struct Case {
        const char* what;
        Bytes key, iv, cipher;
    };
    for (const auto& c : {
             Case{"31-byte key", Bytes(31, 1), kIv, good},
             Case{"33-byte key", Bytes(33, 1), kIv, good},
             Case{"15-byte vector", kKey, Bytes(15, 0), good},
             Case{"empty ciphertext", kKey, kIv, {}},
             Case{"partial block", kKey, kIv, Bytes(good.begin(), good.end() - 1)},
             // The standard's last plain block ends in 0x10 but is not a padding block.
             Case{"no padding block", kKey, kIv, kCipher},
             Case{"other key", otherKey, kIv, good},
         }) {
        EXPECT_THROW(Aes256CbcDecrypt(c.key, c.iv, c.cipher), CryptoError) << c.what;
    }
    // Encryption checks its lengths too: 16 bytes would be a key for AES-128, but 32 are required
    // here.
    EXPECT_THROW(Aes256CbcEncrypt(Bytes(16, 1), kIv, kPlain), CryptoError);
    EXPECT_THROW(Aes256CbcEncrypt(kKey, Bytes(17, 0), kPlain), CryptoError);
}

// The published AES-256-GCM test vectors 13, 14 and 16: empty text, one zero block, and a
// text of 60 bytes with 20 bytes of associated data.
TEST(Aes256Gcm, SealingMatchesTheStandardVectorsAndOpensAgain) {
    struct Case {
        // All in hex. The sealed text is the ciphertext followed by a 16-byte tag, so for an empty
        // plain text it is the tag alone.
        const char *key, *nonce, *plain, *aad, *sealed;
    };
    const Case cases[] = {
        {"0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "",
         "", "530f8afbc74536b9a963b4f1c4cb738b"},
        {"0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000",
         "00000000000000000000000000000000", "",
         "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919"},
        {"feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
         "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16"
         "aedf5aa0de657ba637b39",
         "feedfacedeadbeeffeedfacedeadbeefabaddad2",
         "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f"
         "61e6393ba7a0abcc9f662"
         "76fc6ece0f4e1768cddf8853bb2d551b"},
    };
    for (const Case& c : cases) {
        const Bytes sealed = Aes256GcmEncrypt(H(c.key), H(c.nonce), H(c.plain), H(c.aad));
        EXPECT_EQ(HexEncode(sealed), c.sealed);
        EXPECT_EQ(HexEncode(Aes256GcmDecrypt(H(c.key), H(c.nonce), sealed, H(c.aad))), c.plain);
    }
}

// The sealed text is 34 bytes long, 18 of ciphertext and 16 of tag. Each case changes one input
// and leaves the others as they were, so the error can be put down to that input.
TEST(Aes256Gcm, AnyChangeMakesTheTextUnreadable) {
    const Bytes key(32, 3), nonce(12, 9), aad = ToBytes("BGA2");
    const Bytes sealed = Aes256GcmEncrypt(key, nonce, ToBytes("a list of accounts"), aad);
    Bytes flipped = sealed;
    // Index 2 lies in the ciphertext, whereas the last byte, changed below, belongs to the tag.
    flipped[2] ^= 0x01;
    Bytes badTag = sealed;
    badTag.back() ^= 0x80;
    Bytes otherKey = key;
    otherKey[31] ^= 1;
    struct Case {
        const char* what;
        Bytes key, nonce, sealed, aad;
    };
    for (const auto& c :
         {Case{"a changed byte", key, nonce, flipped, aad}, Case{"a changed tag", key, nonce, badTag, aad},
          Case{"cut short", key, nonce, Bytes(sealed.begin(), sealed.end() - 1), aad},
          Case{"shorter than a tag", key, nonce, Bytes(sealed.begin(), sealed.begin() + 15), aad},
          Case{"another key", otherKey, nonce, sealed, aad},
          Case{"another nonce", key, Bytes(12, 8), sealed, aad},
          Case{"other associated data", key, nonce, sealed, ToBytes("BGA1")},
          Case{"an 11-byte nonce", key, Bytes(11, 9), sealed, aad}}) {
        EXPECT_THROW(Aes256GcmDecrypt(c.key, c.nonce, c.sealed, c.aad), CryptoError) << c.what;
    }
}

}  // namespace
}  // namespace bluegray::crypto
