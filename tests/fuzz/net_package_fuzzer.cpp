// libFuzzer target: arbitrary bytes through the frame parser into the package, handshake and message
// decoders. Built and run by scripts/fuzz (clang); not part of the CMake build.
#include "core/net/hand_shake_service.hpp"
#include "core/net/message_protocol.hpp"
#include "core/net/package_protocol.hpp"
#include "core/net/protocol_error.hpp"
#include "core/net/transporter.hpp"

#include <cstdlib>

using namespace bluegray;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    MessageProtocol protocol(MessageProtocol::RouteDictionary{{"a.b", 258}}, {{258, "a.b"}});
    for (std::uint32_t id = 1; id < 8; ++id) protocol.encode("a.b", id, JsonObject{});

    std::size_t delivered = 0, errors = 0;
    Transporter transporter(
        nullptr,
        [&](ByteView whole) {
            ++delivered;
            const Package package = PackageProtocol::decode(whole);
            if (package.type == PackageType::PKG_DATA) (void)protocol.decode(package.body);
            if (package.type == PackageType::PKG_HANDSHAKE)
                (void)HandShakeService::ProcessReply(package.body);
        },
        [&](const std::string&) { ++errors; });

    // The first byte sets the message size the stream is cut into, so splits inside heads are reached.
    const std::size_t step = 1 + data[0] % 16;
    const ByteView input(data + 1, size - 1);
    for (std::size_t from = 0; from < input.size(); from += step) {
        transporter.processBytes(input.subspan(from, std::min(step, input.size() - from)));
    }
    if (errors > delivered) std::abort();  // one bad package is one error at most
    return 0;
}
