// AES with a 256-bit key in cipher-block-chaining mode with PKCS#7 padding. Any thread may call.
#pragma once

#include "platform/crypto/bytes.hpp"

#include <cstddef>

namespace bluegray::crypto {

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;  // also the size of the vector

// Gives 16 * (n / 16 + 1) bytes for n bytes of input: a whole block of padding follows a full last block.
// Throws CryptoError when the key is not 32 bytes or the vector not 16.
Bytes Aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plain);

// Throws CryptoError when the key or vector size is wrong, the ciphertext is empty or not whole blocks, or
// the padding is bad (a wrong key or damaged ciphertext, nearly always).
Bytes Aes256CbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

}  // namespace bluegray::crypto
