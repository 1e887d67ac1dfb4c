/*
 * Computes MD5, SHA-256 and HMAC-SHA-256 in one shot through OpenSSL. The plain digests share one
 * helper, and the Hex variants pass the raw result through HexEncode.
 */
#include "platform/crypto/digest.hpp"

#include "platform/crypto/encoding.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>

namespace bluegray::crypto {

namespace {

// The buffer starts at OpenSSL's largest digest size and is cut to the size reported: 16 bytes for
// MD5, 32 for SHA-256. `name` serves just the error text.
Bytes Digest(const EVP_MD* md, ByteView data, const char* name) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1) {
        throw CryptoError(std::string(name) + ": digest failed");
    }
    out.resize(size);
    return out;
}

}  // namespace

Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data, "MD5");
}
std::string Md5Hex(ByteView data) {
    return HexEncode(Md5(data));
}

Bytes Sha256(ByteView data) {
    return Digest(EVP_sha256(), data, "SHA-256");
}
std::string Sha256Hex(ByteView data) {
    return HexEncode(Sha256(data));
}

Bytes HmacSha256(ByteView key, ByteView data) {
    // HMAC takes the key length as an int, so a larger size would be mangled by the cast below.
    if (key.size() > static_cast<std::size_t>(INT_MAX)) throw CryptoError("HMAC-SHA-256: key too large");
    // OpenSSL wants a real pointer even for an empty key.
    static const std::uint8_t kNoKey = 0;
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()), data.data(),
              data.size(), out.data(), &size)) {
        throw CryptoError("HMAC-SHA-256 failed");
    }
    out.resize(size);
    return out;
}

std::string HmacSha256Hex(ByteView key, ByteView data) {
    return HexEncode(HmacSha256(key, data));
}

}  // namespace bluegray::crypto
