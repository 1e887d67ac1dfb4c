// Byte buffers and the errors of the crypto and compression wrappers.
// Every wrapper reports bad input (wrong key size, bad padding, damaged data) by throwing one of the
// errors below; none of them crashes or answers a partial result.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// A cipher failure: wrong key or vector size, ciphertext of a bad length, bad padding (which is also
// what a wrong key or damaged ciphertext gives).
class CryptoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that is not valid Base64 or hexadecimal.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Damaged, truncated or oversized compressed data.
class CompressionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The bytes of a text (UTF-8 in, UTF-8 out), without copying.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) {
    auto view = AsBytes(text);
    return {view.begin(), view.end()};
}
inline std::string ToString(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace bluegray::crypto
