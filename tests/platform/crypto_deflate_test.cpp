/*
 * Checks that Deflate and Inflate undo each other on raw streams, and that Inflate raises
 * CompressionError for damaged input or output beyond a given limit. Most damaged inputs are made
 * by altering a stream that Deflate has just written.
 */
#include "platform/crypto/deflate.hpp"

#include "platform/crypto/encoding.hpp"
#include "platform/crypto/random.hpp"

#include <gtest/gtest.h>

namespace bluegray::crypto {
namespace {

TEST(Deflate, RoundTripsThroughInflate) {
    struct Case {
        const char* what;
        Bytes data;
    };
    for (const auto& c : {
             Case{"empty", {}},
             Case{"text outside ASCII", ToBytes("Grüße, ✓ and 日本語")},
             Case{"repetitive megabyte", Bytes(1 << 20, 'x')},
             Case{"incompressible", RandomBytes(200000)},
         }) {
        Bytes packed = Deflate(c.data);
        EXPECT_EQ(Inflate(packed), c.data) << c.what;
    }
}

TEST(Deflate, WritesARawStreamWithoutHeaderOrTrailer) {
    // A zlib stream would start with 0x78 and end with a four-byte check value.
    EXPECT_EQ(HexEncode(Deflate(ToBytes("hello"))), "cb48cdc9c90700");
    // Empty input still gives a stream of two bytes, which is why zero bytes are an error for
    // Inflate.
    EXPECT_EQ(HexEncode(Deflate({})), "0300");
    EXPECT_EQ(ToString(Inflate(HexDecode("cb48cdc9c90700"))), "hello");
}

TEST(Inflate, DamagedOrCutStreamsAreReportedErrors) {
    const Bytes good = Deflate(ToBytes(std::string(5000, 'a') + "tail"));
    Bytes reservedBlockType = good;
    // In binary 111: the lowest bit marks the final block and the next two give the type, 3.
    reservedBlockType[0] = 0x07;  // final block of type 3, which does not exist
    struct Case {
        const char* what;
        Bytes data;
    };
    for (const auto& c : {
             Case{"empty input", {}},
             Case{"cut in half", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
             Case{"last byte missing", Bytes(good.begin(), good.end() - 1)},
             Case{"reserved block type", reservedBlockType},
             Case{"zlib header", HexDecode("789c4b4c04000126")},
             Case{"stored block with a bad length check", HexDecode("0105000000")},
         }) {
        EXPECT_THROW(Inflate(c.data), CompressionError) << c.what;
    }
}

TEST(Inflate, StopsAtTheOutputLimit) {
    const Bytes bomb = Deflate(Bytes(10 << 20, 0));
    // Makes sure the input really is small for its 10 MiB of output, a ratio above 500, so that
    // the limit is what stops it.
    ASSERT_LT(bomb.size(), 20000u);
    EXPECT_THROW(Inflate(bomb, 1 << 20), CompressionError);
    // The limit is inclusive: one byte less than the output fails, and the exact size on the next
    // line passes.
    EXPECT_THROW(Inflate(bomb, (10 << 20) - 1), CompressionError);
    EXPECT_EQ(Inflate(bomb, 10 << 20).size(), std::size_t{10} << 20);
}

TEST(Inflate, IgnoresBytesAfterTheEndOfTheStream) {
    Bytes data = Deflate(ToBytes("hello"));
    // The final block marks its own end, so the extra byte is never taken for data.
    data.push_back(0xff);
    EXPECT_EQ(ToString(Inflate(data)), "hello");
}

}  // namespace
}  // namespace bluegray::crypto
