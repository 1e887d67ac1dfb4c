/*
 * Chains the platform's crypto calls: encryption runs AES and then Base64, decryption undoes them
 * in reverse, and the Deflate pair is a separate path that neither uses.
 */
#include "foundation/text/text_cipher.hpp"

#include "platform/crypto/aes.hpp"
#include "platform/crypto/deflate.hpp"
#include "platform/crypto/encoding.hpp"

namespace bluegray::Utils {

std::string Encrypt(std::string_view data, std::string_view key, crypto::ByteView iv) {
    return crypto::Base64Encode(crypto::Aes256CbcEncrypt(crypto::AsBytes(key), iv, crypto::AsBytes(data)));
}

std::string Decrypt(std::string_view encryptedData, std::string_view key, crypto::ByteView iv) {
    const crypto::Bytes cipher = crypto::Base64Decode(encryptedData);
    std::string text = crypto::ToString(crypto::Aes256CbcDecrypt(crypto::AsBytes(key), iv, cipher));
    // The mark is plaintext, so it can only be found after decryption; one mark of three bytes
    // goes at most.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

crypto::Bytes CompressData(std::string_view data) {
    return crypto::Deflate(crypto::AsBytes(data));
}

crypto::Bytes DecompressData(crypto::ByteView data, std::size_t maxOutput) {
    return crypto::Inflate(data, maxOutput);
}

}  // namespace bluegray::Utils
