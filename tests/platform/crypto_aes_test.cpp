#include "platform/crypto/aes.hpp"

#include "platform/crypto/encoding.hpp"

#include <gtest/gtest.h>

namespace bluegray::crypto {
namespace {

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
const Bytes kCipher =
    H("f58c4c04d6e5f1ba779eabfb5f7bfbd6"
      "9cfc4e967edb808d679f777bc6702c7d"
      "39f23369a9d9bacfa530e26304231461"
      "b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(Aes256Cbc, EncryptionMatchesTheStandardVectorsFollowedByOnePaddingBlock) {
    Bytes out = Aes256CbcEncrypt(kKey, kIv, kPlain);
    ASSERT_EQ(out.size(), kCipher.size() + kAesBlockSize);
    EXPECT_EQ(HexEncode(ByteView(out).first(kCipher.size())), HexEncode(kCipher));
}

TEST(Aes256Cbc, DecryptionOfTheStandardVectorsGivesThePlainText) {
    // The standard's ciphertext with the padding block that CBC chains after its last block.
    Bytes padded = kCipher;
    Bytes encrypted = Aes256CbcEncrypt(kKey, kIv, kPlain);
    padded.insert(padded.end(), encrypted.end() - kAesBlockSize, encrypted.end());
    EXPECT_EQ(HexEncode(Aes256CbcDecrypt(kKey, kIv, padded)), HexEncode(kPlain));
}

TEST(Aes256Cbc, RoundTripsAndPadsToTheNextWholeBlock) {
    for (std::size_t n : {0, 1, 15, 16, 17, 31, 32, 100}) {
        Bytes plain(n, 0x5a);
        Bytes cipher = Aes256CbcEncrypt(kKey, kIv, plain);
        EXPECT_EQ(cipher.size(), 16 * (n / 16 + 1)) << n;
        EXPECT_EQ(Aes256CbcDecrypt(kKey, kIv, cipher), plain) << n;
    }
}

TEST(Aes256Cbc, BadInputIsAReportedError) {
    const Bytes good = Aes256CbcEncrypt(kKey, kIv, ToBytes("a secret"));
    Bytes otherKey = kKey;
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
    EXPECT_THROW(Aes256CbcEncrypt(Bytes(16, 1), kIv, kPlain), CryptoError);
    EXPECT_THROW(Aes256CbcEncrypt(kKey, Bytes(17, 0), kPlain), CryptoError);
}

}  // namespace
}  // namespace bluegray::crypto
