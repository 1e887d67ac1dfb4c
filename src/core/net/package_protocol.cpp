/*
 * Builds and reads the 4-byte head in front of a package body. encode writes type and length,
 * bodyLength reads the length back, and decode cuts the body out of a complete package.
 */
#include "core/net/package_protocol.hpp"

#include "core/net/protocol_error.hpp"

#include <algorithm>

namespace bluegray {

Bytes PackageProtocol::encode(PackageType type, ByteView body) {
    if (body.size() > kMaxPackageBodyLength) {
        throw ProtocolError("Package body is too long: " + std::to_string(body.size()) + " bytes");
    }
    const auto length = static_cast<std::uint32_t>(body.size());
    Bytes out(HEADER_LENGTH + body.size());
    out[0] = static_cast<std::uint8_t>(type);
    // Most significant byte first: a body of 70000 bytes (0x011170) gives 1, 17, 112, and
    // bodyLength reads back 65536 + 4352 + 112 = 70000.
    out[1] = static_cast<std::uint8_t>(length >> 16);
    out[2] = static_cast<std::uint8_t>(length >> 8);
    out[3] = static_cast<std::uint8_t>(length);
    std::copy(body.begin(), body.end(), out.begin() + HEADER_LENGTH);
    return out;
}

std::uint32_t PackageProtocol::bodyLength(const std::uint8_t* head) {
    return (std::uint32_t{head[1]} << 16) | (std::uint32_t{head[2]} << 8) | std::uint32_t{head[3]};
}

Package PackageProtocol::decode(ByteView whole) {
    if (whole.size() < HEADER_LENGTH) throw ProtocolError("Package shorter than its head");
    const auto body = whole.subspan(HEADER_LENGTH);
    // The length comes from the bytes handed in, not from the head.
    return Package{static_cast<PackageType>(whole[0]), static_cast<std::int32_t>(body.size()), body};
}

}  // namespace bluegray
