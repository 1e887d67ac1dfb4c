// Message digests and keyed hashes, in raw bytes and as lower-case hexadecimal text. Any thread may call.
#pragma once

#include "platform/crypto/bytes.hpp"

#include <string>
#include <string_view>

namespace bluegray::crypto {

Bytes Md5(ByteView data);
std::string Md5Hex(ByteView data);
inline std::string Md5Hex(std::string_view text) {
    return Md5Hex(AsBytes(text));
}

Bytes Sha256(ByteView data);
std::string Sha256Hex(ByteView data);
inline std::string Sha256Hex(std::string_view text) {
    return Sha256Hex(AsBytes(text));
}

// HMAC with SHA-256; the key may have any length, the empty key included.
Bytes HmacSha256(ByteView key, ByteView data);
std::string HmacSha256Hex(ByteView key, ByteView data);
inline Bytes HmacSha256(std::string_view key, std::string_view data) {
    return HmacSha256(AsBytes(key), AsBytes(data));
}
inline std::string HmacSha256Hex(std::string_view key, std::string_view data) {
    return HmacSha256Hex(AsBytes(key), AsBytes(data));
}

}  // namespace bluegray::crypto
