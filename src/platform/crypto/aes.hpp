// AES with a 256-bit key: cipher-block-chaining mode with PKCS#7 padding, and Galois/counter mode,
// which also authenticates what it encrypts. Any thread may call.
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

inline constexpr std::size_t kGcmNonceSize = 12;
inline constexpr std::size_t kGcmTagSize = 16;

// The ciphertext with the 16-byte tag after it (as long as `plain` plus 16 bytes); `aad` is
// authenticated, not encrypted. Throws CryptoError when the key is not 32 bytes or the nonce not 12.
Bytes Aes256GcmEncrypt(ByteView key, ByteView nonce, ByteView plain, ByteView aad = {});

// Throws CryptoError when a size is wrong or the tag does not match (another key, another nonce or
// `aad`, or any changed or missing byte): no byte of an unauthenticated text is given out.
Bytes Aes256GcmDecrypt(ByteView key, ByteView nonce, ByteView sealed, ByteView aad = {});

}  // namespace bluegray::crypto
