// Bytes from the system's cryptographically secure random source. Any thread may call.
#pragma once

#include "platform/crypto/bytes.hpp"

#include <cstddef>

namespace bluegray::crypto {

// Throws CryptoError when the source cannot give them (it never answers weak bytes instead).
Bytes RandomBytes(std::size_t count);

}  // namespace bluegray::crypto
