// Raw Deflate streams (RFC 1951: no zlib or gzip header, no trailer). Any thread may call.
#pragma once

#include "platform/crypto/bytes.hpp"

#include <cstddef>

namespace bluegray::crypto {

// Inflate stops past this many bytes unless told otherwise: a few kilobytes of crafted input can ask for
// gigabytes of output.
inline constexpr std::size_t kDefaultInflateLimit = std::size_t{64} << 20;

// Compresses into one complete stream; `level` is zlib's 0..9, or -1 for the default level.
Bytes Deflate(ByteView data, int level = -1);

// Inflates one complete stream; bytes after its end are ignored. Throws CompressionError for damaged data,
// a stream that stops before its end (empty input included), or output that would exceed `maxOutput`.
Bytes Inflate(ByteView data, std::size_t maxOutput = kDefaultInflateLimit);

}  // namespace bluegray::crypto
