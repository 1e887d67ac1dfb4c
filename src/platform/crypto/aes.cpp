#include "platform/crypto/aes.hpp"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace bluegray::crypto {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void CheckSizes(ByteView key, ByteView iv, std::size_t input) {
    if (key.size() != kAesKeySize) {
        throw CryptoError("AES-256 needs a 32-byte key, not " + std::to_string(key.size()) + " bytes");
    }
    if (iv.size() != kAesBlockSize) {
        throw CryptoError("AES-CBC needs a 16-byte vector, not " + std::to_string(iv.size()) + " bytes");
    }
    // OpenSSL counts in int; leave room for the padding block.
    if (input > static_cast<std::size_t>(INT_MAX) - kAesBlockSize) throw CryptoError("AES input too large");
}

Bytes Run(bool encrypt, ByteView key, ByteView iv, ByteView input) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw CryptoError("AES: out of memory");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) !=
        1) {
        throw CryptoError("AES: cannot set up the cipher");
    }
    Bytes out(input.size() + kAesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) !=
        1) {
        throw CryptoError("AES: cipher update failed");
    }
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        throw CryptoError(encrypt ? "AES: cannot finish the encryption"
                                  : "AES: bad padding (wrong key or damaged ciphertext)");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

Bytes Aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    CheckSizes(key, iv, plain.size());
    return Run(true, key, iv, plain);
}

Bytes Aes256CbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    CheckSizes(key, iv, cipher.size());
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0) {
        throw CryptoError("AES: ciphertext of " + std::to_string(cipher.size()) +
                          " bytes is not a whole number of blocks");
    }
    return Run(false, key, iv, cipher);
}

}  // namespace bluegray::crypto
