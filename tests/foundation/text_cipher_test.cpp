// The older saved-accounts files' text cipher and compression.
#include "foundation/text/text_cipher.hpp"

#include <gtest/gtest.h>

#include "platform/crypto/encoding.hpp"

namespace bluegray {
namespace {

const std::string kKey = "TestOnlyKeyText0123456789abcdefX";  // 32 characters
const crypto::Bytes kIv(16, 0);

TEST(TextCipher, TheSameTextGivesTheSameCipherOfWholeBlocksAndRoundTrips) {
    for (const std::string text :
         {"", "a", "0123456789abcdef", "0123456789abcdef0", "Grüße, 北京 🙂"}) {
        const std::string sealed = Utils::Encrypt(text, kKey, kIv);
        EXPECT_EQ(Utils::Encrypt(text, kKey, kIv), sealed) << text;
        EXPECT_EQ(crypto::Base64Decode(sealed).size(), 16 * (text.size() / 16 + 1)) << text;
        EXPECT_EQ(Utils::Decrypt(sealed, kKey, kIv), text) << text;
        EXPECT_EQ(crypto::ToString(Utils::DecompressData(Utils::CompressData(text))), text) << text;
    }
    EXPECT_EQ(Utils::Encrypt("", kKey, kIv).size(), 24u);  // one padding block
}

TEST(TextCipher, BadInputIsAnErrorOfItsKind) {
    const std::string sealed = Utils::Encrypt("a list", kKey, kIv);
    std::string otherKey = kKey;
    otherKey[0] = 'Z';
    EXPECT_THROW(Utils::Decrypt("not base64!", kKey, kIv), crypto::FormatError);
    EXPECT_THROW(Utils::Decrypt(sealed, otherKey, kIv), crypto::CryptoError);
    EXPECT_THROW(Utils::Encrypt("a list", "short key", kIv), crypto::CryptoError);
    const crypto::Bytes damaged(40, 0xFF);
    EXPECT_THROW(Utils::DecompressData(damaged), crypto::CompressionError);
}

}  // namespace
}  // namespace bluegray
