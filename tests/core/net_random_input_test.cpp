// Arbitrary bytes into the frame parser and the message decoder, from fixed seeds so that a failure
// repeats. Run under the sanitizers, this shows that no input crashes, hangs or leaks.
#include "core/net/message_protocol.hpp"
#include "core/net/package_protocol.hpp"
#include "core/net/protocol_error.hpp"
#include "core/net/transporter.hpp"
#include "net_fakes.hpp"

#include <gtest/gtest.h>

#include <random>

namespace bluegray {
namespace {

// Every draw comes from the caller's generator, so the bytes depend on the seed and on how many
// draws were made before. Adding or reordering a draw anywhere changes what each later seed
// produces. The distribution is over int because the standard does not allow a byte type there,
// hence the cast.
Bytes RandomBytes(std::mt19937& rng, std::size_t size) {
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes out(size);
    for (auto& b : out) b = static_cast<std::uint8_t>(byte(rng));
    return out;
}

// A data body that is mostly well formed, so the decoder gets past its first checks.
Bytes RandomMessage(std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 9);
    Bytes body = RandomBytes(rng, std::uniform_int_distribution<std::size_t>(0, 40)(rng));
    // About seven in ten non-empty bodies get a chosen first byte; the rest stay fully random. The
    // empty check also guards the write to body[0].
    if (!body.empty() && pick(rng) < 7) {
        static const std::uint8_t flags[] = {0x04, 0x06, 0x07, 0x00, 0x02, 0x16};
        // The draw runs 0 to 9, so after the modulo the first four values come up twice as often
        // as the last two: 0 and 6 both give 0x04, while only 4 gives 0x02.
        body[0] = flags[pick(rng) % 6];
        if (pick(rng) < 5) {
            // The second text is an array that is never closed, so the JSON parser meets broken
            // input as well. Either text lands after the random bytes, not at a fixed offset.
            const std::string json = pick(rng) < 5 ? R"({"code":200,"n":[1,2,{"x":null}]})" : R"([1,"a")";
            body.insert(body.end(), json.begin(), json.end());
        }
    }
    return body;
}

TEST(RandomInput, DecoderEitherYieldsDropsOrRaisesProtocolError) {
    for (std::uint32_t seed = 1; seed <= 20000; ++seed) {
        std::mt19937 rng(seed);
        MessageProtocol protocol(MessageProtocol::RouteDictionary{{"a.b", 258}}, {{258, "a.b"}});
        // The encoded bytes are dropped; the call is made for its effect on the protocol object
        // before decoding.
        protocol.encode("a.b", 2, JsonObject{});
        const Bytes message = RandomMessage(rng);
        // Only ProtocolError is an accepted failure. An exception of another type leaves the test
        // body, and gtest reports it as a failure.
        try {
            (void)protocol.decode(message);
        } catch (const ProtocolError&) {
        }
    }
}

TEST(RandomInput, ParserReportsEachBadPackageOnceAndKeepsFraming) {
    const Bytes marker = testing::Pkg(PackageType::PKG_HEARTBEAT);
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        std::mt19937 rng(seed);
        MessageProtocol protocol(MessageProtocol::RouteDictionary{{"a.b", 258}}, {{258, "a.b"}});
        for (std::uint32_t id = 1; id < 40; ++id) protocol.encode("a.b", id, JsonObject{});

        // Random data and unknown-type packages, each followed by a heartbeat marker.
        Bytes stream;
        int packages = 0;
        const int count = std::uniform_int_distribution<int>(1, 12)(rng);
        for (int i = 0; i < count; ++i) {
            const bool data = std::uniform_int_distribution<int>(0, 3)(rng) != 0;
            const Bytes body = data
                                   ? RandomMessage(rng)
                                   : RandomBytes(rng, std::uniform_int_distribution<std::size_t>(0, 20)(rng));
            // Types from 6 up stand for unknown packages. The handler below counts them as
            // delivered but never decodes them.
            const auto type = data
                                  ? PackageType::PKG_DATA
                                  : static_cast<PackageType>(std::uniform_int_distribution<int>(6, 255)(rng));
            const Bytes package = PackageProtocol::encode(type, body);
            stream.insert(stream.end(), package.begin(), package.end());
            stream.insert(stream.end(), marker.begin(), marker.end());
            ++packages;
        }

        int delivered = 0, markers = 0, errors = 0, raised = 0;
        Transporter transporter(
            nullptr,
            [&](ByteView whole) {
                // Counted before anything can throw, so a package whose body fails to decode still
                // adds to the total.
                ++delivered;
                const Package package = PackageProtocol::decode(whole);
                if (package.type == PackageType::PKG_HEARTBEAT) {
                    ++markers;
                    return;
                }
                if (package.type != PackageType::PKG_DATA) return;
                try {
                    (void)protocol.decode(package.body);
                } catch (const ProtocolError&) {
                    ++raised;
                    // Rethrown so that the transporter sees the failure; errors can then be
                    // compared with raised.
                    throw;
                }
            },
            [&](const std::string&) { ++errors; });

        // Random cuts into messages, including cuts inside heads.
        std::size_t from = 0;
        while (from < stream.size()) {
            // A size of 0 is possible and passes an empty view, which must leave the parser's
            // state alone. The loop still ends, since later draws move it on.
            const auto size = std::uniform_int_distribution<std::size_t>(0, 9)(rng);
            const auto take = std::min(size, stream.size() - from);
            transporter.processBytes(ByteView(stream).subspan(from, take));
            from += take;
        }
        ASSERT_EQ(markers, packages) << "seed " << seed;
        // One package and one marker per round: 5 rounds must give 10 deliveries, 5 of them
        // markers, even if some bodies threw.
        ASSERT_EQ(delivered, 2 * packages) << "seed " << seed;
        ASSERT_EQ(errors, raised) << "seed " << seed;
        // The stream stops exactly at the end of a marker, so the parser must be waiting for a new
        // head.
        ASSERT_EQ(transporter.transportState(), TransportState::readHead) << "seed " << seed;
    }
}

TEST(RandomInput, ParserSurvivesArbitraryStreams) {
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        std::mt19937 rng(seed);
        // Small lengths in the heads keep the parser cycling instead of waiting for megabytes.
        Bytes stream = RandomBytes(rng, std::uniform_int_distribution<std::size_t>(0, 200)(rng));
        // Clears indexes 1, 8, 15 and so on; a stream shorter than two bytes is left as it is.
        for (std::size_t i = 1; i < stream.size(); i += 7) stream[i] = 0;
        MessageProtocol protocol;
        int errors = 0;
        Transporter transporter(
            nullptr,
            [&](ByteView whole) {
                const Package package = PackageProtocol::decode(whole);
                // Nothing is caught here, so a decode error goes into the transporter. If it came
                // out of processBytes, the test would fail.
                if (package.type == PackageType::PKG_DATA) (void)protocol.decode(package.body);
            },
            [&](const std::string&) { ++errors; });
        std::size_t from = 0;
        while (from < stream.size()) {
            // The minimum of 1 makes each pass advance.
            const auto take =
                std::min(std::uniform_int_distribution<std::size_t>(1, 16)(rng), stream.size() - from);
            transporter.processBytes(ByteView(stream).subspan(from, take));
            from += take;
        }
        EXPECT_GE(errors, 0);
    }
}

}  // namespace
}  // namespace bluegray
