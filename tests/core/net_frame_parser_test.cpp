/*
 * Feeds byte streams to a Transporter and compares the packages it hands back with the ones the
 * stream was built from. Parse cuts one stream into several messages, so a test can show that the
 * message borders play no part in the result. The other tests build their own Transporter, because
 * they look at its state, at a callback that throws or at a callback that closes it. None of them
 * sends, so the socket argument is null.
 */
#include "core/net/transporter.hpp"
#include "net_fakes.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray {
namespace {

using testing::Concat;
using testing::Pkg;

struct Parsed {
    std::vector<Bytes> packages;
    std::vector<std::string> errors;
};

// Feeds `stream` cut at `cuts` (ascending offsets) as separate messages.
Parsed Parse(const Bytes& stream, const std::vector<std::size_t>& cuts) {
    Parsed parsed;
    Transporter transporter(
        nullptr, [&](ByteView package) { parsed.packages.emplace_back(package.begin(), package.end()); },
        [&](const std::string& what) { parsed.errors.push_back(what); });
    std::size_t from = 0;
    // Each message starts where the previous one ended: cuts {3, 10} give bytes 0 to 2, 3 to 9
    // and, after the loop, the rest. Two equal cuts give an empty message.
    for (std::size_t cut : cuts) {
        transporter.processBytes(ByteView(stream).subspan(from, cut - from));
        from = cut;
    }
    transporter.processBytes(ByteView(stream).subspan(from));
    return parsed;
}

TEST(FrameParser, EverySplitYieldsTheSamePackages) {
    // Empty bodies stand first, last and in between, since such a package ends with its head; the
    // 300-byte body has a length that does not fit in one byte.
    const std::vector<Bytes> packages = {
        Pkg(PackageType::PKG_HEARTBEAT),
        Pkg(PackageType::PKG_DATA, "\x06\x02on{\"a\":1}"),
        Pkg(PackageType::PKG_HANDSHAKE, R"({"code":200,"sys":{}})"),
        Pkg(PackageType::PKG_DATA, std::string(300, 'x')),
        Pkg(PackageType::PKG_KICK),
        Pkg(PackageType::PKG_HEARTBEAT),
    };
    Bytes stream;
    for (const auto& p : packages) stream.insert(stream.end(), p.begin(), p.end());

    EXPECT_EQ(Parse(stream, {}).packages, packages) << "all in one message";
    // Cuts at 0 and at the stream's end give an empty message, which must change nothing.
    for (std::size_t i = 0; i <= stream.size(); ++i) {
        ASSERT_EQ(Parse(stream, {i}).packages, packages) << "one cut at " << i;
    }
    // Two cuts cover a package split across three messages and a cut inside each head.
    for (std::size_t i = 0; i <= stream.size(); i += 3) {
        for (std::size_t j = i; j <= stream.size(); ++j) {
            ASSERT_EQ(Parse(stream, {i, j}).packages, packages) << "cuts at " << i << " and " << j;
        }
    }
    std::vector<std::size_t> everyByte;
    for (std::size_t i = 1; i < stream.size(); ++i) everyByte.push_back(i);
    EXPECT_EQ(Parse(stream, everyByte).packages, packages) << "one byte per message";
}

TEST(FrameParser, AnEmptyPackageAtTheEndOfAMessageIsDeliveredAtOnce) {
    const Bytes data = Pkg(PackageType::PKG_DATA, "\x06\x00{}");
    const Bytes heartbeat = Pkg(PackageType::PKG_HEARTBEAT);
    std::vector<Bytes> seen;
    Transporter transporter(
        nullptr, [&](ByteView p) { seen.emplace_back(p.begin(), p.end()); }, nullptr);
    transporter.processBytes(Concat({data, heartbeat}));
    EXPECT_EQ(seen, (std::vector<Bytes>{data, heartbeat}));
    // The same when the heartbeat's head is completed by the last bytes of a later message.
    transporter.processBytes(ByteView(heartbeat).first(1));
    transporter.processBytes(ByteView(heartbeat).subspan(1));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(transporter.transportState(), TransportState::readHead);
}

TEST(FrameParser, AFailingPackageIsReportedOnceAndTheNextHeadIsRead) {
    const Bytes bad = Pkg(static_cast<PackageType>(9), "boom");
    const Bytes good = Pkg(PackageType::PKG_HEARTBEAT);
    const Bytes stream = Concat({bad, good, bad, good});
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        std::vector<Bytes> delivered;
        int errors = 0;
        Transporter transporter(
            nullptr,
            [&](ByteView p) {
                // The throw comes after the package was recorded, so each bad package counts both
                // as delivered and as an error, wherever the cut falls.
                delivered.emplace_back(p.begin(), p.end());
                if (p[0] == 9) throw std::runtime_error("bad package");
            },
            [&](const std::string&) { ++errors; });
        transporter.processBytes(ByteView(stream).first(cut));
        transporter.processBytes(ByteView(stream).subspan(cut));
        ASSERT_EQ(delivered, (std::vector<Bytes>{bad, good, bad, good})) << cut;
        ASSERT_EQ(errors, 2) << cut;
    }
}

TEST(FrameParser, BytesAfterACloseAreIgnored) {
    const Bytes kick = Pkg(PackageType::PKG_KICK);
    const Bytes heartbeat = Pkg(PackageType::PKG_HEARTBEAT);
    int delivered = 0;
    // The callback needs the transporter before it is constructed, so it goes through a pointer
    // that is set before the first bytes arrive.
    Transporter* self = nullptr;
    Transporter transporter(
        nullptr,
        [&](ByteView p) {
            ++delivered;
            if (p[0] == static_cast<std::uint8_t>(PackageType::PKG_KICK)) self->close();
        },
        nullptr);
    self = &transporter;
    transporter.processBytes(Concat({kick, heartbeat}));
    // This message starts after the close and must be dropped like the heartbeat that shared a
    // message with the kick.
    transporter.processBytes(heartbeat);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(transporter.transportState(), TransportState::closed);
}

}  // namespace
}  // namespace bluegray
