#include "platform/crypto/deflate.hpp"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

namespace bluegray::crypto {

namespace {

constexpr int kRawWindowBits = -15;  // negative: no header and no check value
constexpr std::size_t kChunk = 64 * 1024;

std::string Reason(const z_stream& zs, int rc) {
    return zs.msg ? zs.msg : zError(rc);
}

// zlib counts in uInt; feeds the next slice of input when the previous one is used up.
void Feed(z_stream& zs, ByteView data, std::size_t& offset) {
    if (zs.avail_in != 0 || offset == data.size()) return;
    std::size_t slice = std::min<std::size_t>(data.size() - offset, UINT_MAX);
    zs.next_in = const_cast<Bytef*>(data.data() + offset);
    zs.avail_in = static_cast<uInt>(slice);
    offset += slice;
}

}  // namespace

Bytes Deflate(ByteView data, int level) {
    z_stream zs{};
    int rc = deflateInit2(&zs, level, Z_DEFLATED, kRawWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) throw CompressionError("deflate: cannot start: " + Reason(zs, rc));
    Bytes out;
    std::size_t offset = 0;
    do {
        Feed(zs, data, offset);
        int flush = offset == data.size() ? Z_FINISH : Z_NO_FLUSH;
        std::size_t produced = out.size();
        out.resize(produced + kChunk);
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(kChunk);
        rc = deflate(&zs, flush);
        out.resize(out.size() - zs.avail_out);
        if (rc == Z_STREAM_ERROR) {
            deflateEnd(&zs);
            throw CompressionError("deflate failed");
        }
    } while (rc != Z_STREAM_END);
    deflateEnd(&zs);
    return out;
}

Bytes Inflate(ByteView data, std::size_t maxOutput) {
    z_stream zs{};
    int rc = inflateInit2(&zs, kRawWindowBits);
    if (rc != Z_OK) throw CompressionError("inflate: cannot start: " + Reason(zs, rc));
    Bytes out;
    std::size_t offset = 0;
    auto fail = [&](const std::string& what) {
        inflateEnd(&zs);
        throw CompressionError("inflate: " + what);
    };
    for (;;) {
        Feed(zs, data, offset);
        // Room for one byte past the limit, so that reaching it exactly is not mistaken for going over.
        std::size_t left = maxOutput - out.size();
        std::size_t room = left >= kChunk ? kChunk : left + 1;
        std::size_t produced = out.size();
        out.resize(produced + room);
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(out.size() - zs.avail_out);
        if (out.size() > maxOutput)
            fail("output exceeds the limit of " + std::to_string(maxOutput) + " bytes");
        if (rc == Z_STREAM_END) break;
        if (rc == Z_DATA_ERROR) fail("damaged data: " + Reason(zs, rc));
        if (rc == Z_MEM_ERROR) fail("out of memory");
        if (rc == Z_NEED_DICT) fail("stream needs a preset dictionary");
        // All input used and room left over, yet no end: the stream was cut short.
        bool starved = zs.avail_in == 0 && offset == data.size() && zs.avail_out != 0;
        if (rc == Z_BUF_ERROR || starved) fail("data ends before the end of the stream");
    }
    inflateEnd(&zs);
    return out;
}

}  // namespace bluegray::crypto
