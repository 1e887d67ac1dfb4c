/*
 * Encrypts and decrypts whole buffers with AES-256 through OpenSSL's EVP interface, in CBC and in
 * GCM mode. Each public function checks its sizes first, then drives a fresh context through init,
 * update and final. Both CBC directions share Run; the GCM ones share the set-up and the
 * associated-data step but part over the tag, which encryption appends and decryption verifies. No
 * state outlives a call, and a failed OpenSSL call is thrown as CryptoError.
 */
#include "platform/crypto/aes.hpp"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace bluegray::crypto {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// OpenSSL takes the key and vector as bare pointers and reads 32 and 16 bytes from them, so a
// shorter view let through here would be read past its end.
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
    // The smart pointer frees the context on the throwing paths too.
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw CryptoError("AES: out of memory");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) !=
        1) {
        throw CryptoError("AES: cannot set up the cipher");
    }
    // One spare block is enough in either direction: 16 bytes of plain text give 16 from the
    // update and 16 of padding from the final call, 32 in all.
    Bytes out(input.size() + kAesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) !=
        1) {
        throw CryptoError("AES: cipher update failed");
    }
    int last = 0;
    // Writes right behind the update's output. When decrypting, the update holds back the last
    // block and this call checks and strips its padding: 32 bytes of ciphertext for a 20-byte text
    // give 16, then 4.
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
    // Padding makes even an empty text one block long, so an empty ciphertext cannot come from
    // Aes256CbcEncrypt.
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0) {
        throw CryptoError("AES: ciphertext of " + std::to_string(cipher.size()) +
                          " bytes is not a whole number of blocks");
    }
    return Run(false, key, iv, cipher);
}

namespace {

void CheckGcmSizes(ByteView key, ByteView nonce, std::size_t input, std::size_t aad) {
    if (key.size() != kAesKeySize) {
        throw CryptoError("AES-256 needs a 32-byte key, not " + std::to_string(key.size()) + " bytes");
    }
    if (nonce.size() != kGcmNonceSize) {
        throw CryptoError("AES-GCM needs a 12-byte nonce, not " + std::to_string(nonce.size()) + " bytes");
    }
    // Keeps text plus tag, and the associated data, within the int that OpenSSL counts in. When
    // decrypting, `input` already includes the tag.
    if (input > static_cast<std::size_t>(INT_MAX) - kGcmTagSize || aad > static_cast<std::size_t>(INT_MAX)) {
        throw CryptoError("AES input too large");
    }
}

CipherContext GcmContext(bool encrypt, ByteView key, ByteView nonce) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw CryptoError("AES: out of memory");
    // The order matters: cipher, then nonce length, then key and nonce, because the nonce is read
    // with the length in force. The null cipher in the last call keeps the one already chosen.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) !=
            1 ||
        EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError("AES-GCM: cannot set up the cipher");
    }
    return ctx;
}

// The null output pointer is what tells OpenSSL that these bytes are associated data and not text.
// They must go in before the text, so both callers run this straight after GcmContext.
void AddAad(EVP_CIPHER_CTX* ctx, ByteView aad) {
    int ignored = 0;
    if (!aad.empty() &&
        EVP_CipherUpdate(ctx, nullptr, &ignored, aad.data(), static_cast<int>(aad.size())) != 1) {
        throw CryptoError("AES-GCM: cannot take the associated data");
    }
}

}  // namespace

Bytes Aes256GcmEncrypt(ByteView key, ByteView nonce, ByteView plain, ByteView aad) {
    CheckGcmSizes(key, nonce, plain.size(), aad.size());
    CipherContext ctx = GcmContext(true, key, nonce);
    AddAad(ctx.get(), aad);
    Bytes out(plain.size() + kGcmTagSize);
    int written = 0;
    if (!plain.empty() && EVP_CipherUpdate(ctx.get(), out.data(), &written, plain.data(),
                                           static_cast<int>(plain.size())) != 1) {
        throw CryptoError("AES-GCM: cipher update failed");
    }
    int last = 0;
    // The tag is ready once the final call has closed the stream, so it is fetched afterwards,
    // into the 16 bytes behind the ciphertext. GCM does not pad: 20 bytes of text give 36.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize),
                            out.data() + written + last) != 1) {
        throw CryptoError("AES-GCM: cannot finish the encryption");
    }
    out.resize(static_cast<std::size_t>(written + last) + kGcmTagSize);
    return out;
}

Bytes Aes256GcmDecrypt(ByteView key, ByteView nonce, ByteView sealed, ByteView aad) {
    CheckGcmSizes(key, nonce, sealed.size(), aad.size());
    // Must precede the subtraction, which would wrap around for a shorter input. Exactly 16 bytes
    // pass: that is the tag of an empty text.
    if (sealed.size() < kGcmTagSize) throw CryptoError("AES-GCM: the sealed text is shorter than its tag");
    const std::size_t length = sealed.size() - kGcmTagSize;
    CipherContext ctx = GcmContext(false, key, nonce);
    AddAad(ctx.get(), aad);
    Bytes out(length + kAesBlockSize);
    int written = 0;
    if (length > 0 &&
        EVP_CipherUpdate(ctx.get(), out.data(), &written, sealed.data(), static_cast<int>(length)) != 1) {
        throw CryptoError("AES-GCM: cipher update failed");
    }
    // OpenSSL reads the expected tag through a non-const pointer without writing it.
    Bytes tag(sealed.begin() + static_cast<std::ptrdiff_t>(length), sealed.end());
    // The final call compares against this tag, so it has to be set before then.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize), tag.data()) !=
        1) {
        throw CryptoError("AES-GCM: cannot set the tag");
    }
    int last = 0;
    // Until this succeeds, `out` holds decrypted but unverified bytes; throwing destroys the
    // buffer, so the caller gets none of them.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        throw CryptoError("AES-GCM: the text is not authentic (wrong key or damaged data)");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace bluegray::crypto
