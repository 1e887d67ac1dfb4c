// The package frame of the game-server protocol: 1 byte type, 3 bytes big-endian body length, body.
//
// Points of attention:
// - A body holds at most 16,777,215 bytes; encoding a longer one fails instead of writing a length
//   that would desynchronise the stream.
// - Decoding takes a whole package (head included, as the frame parser delivers it) and returns a
//   view into it: the package's bytes must outlive the decoded Package.
#pragma once

#include "platform/net/binary_socket.hpp"

#include <cstdint>

namespace bluegray {

enum class PackageType : std::uint8_t {
    PKG_HANDSHAKE = 1,
    PKG_HANDSHAKE_ACK = 2,
    PKG_HEARTBEAT = 3,
    PKG_DATA = 4,
    PKG_KICK = 5,
};

inline constexpr int HEADER_LENGTH = 4;
inline constexpr std::uint32_t kMaxPackageBodyLength = 0xFFFFFF;

struct Package {
    PackageType type;  // as received; may be a value outside the enumeration
    std::int32_t length;
    ByteView body;
};

class PackageProtocol {
  public:
    // Throws ProtocolError when the body is longer than kMaxPackageBodyLength.
    static Bytes encode(PackageType type, ByteView body = {});
    // The 24-bit body length in head bytes 1 to 3.
    static std::uint32_t bodyLength(const std::uint8_t* head);
    // Throws ProtocolError for fewer than HEADER_LENGTH bytes.
    static Package decode(ByteView whole);
};

}  // namespace bluegray
