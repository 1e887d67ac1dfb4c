/*
 * Encodes a frame as an RGB PNG in memory, then puts it on disk. WritePng lays the pixels out as
 * rows, has zlib compress them into one IDAT chunk, and wraps each part with Chunk, which uses
 * Put32 for its numbers. The bytes go to a temporary file that is renamed to the target only once
 * fully written, so a failed write leaves an earlier picture untouched.
 */
#include "platform/display/png_writer.hpp"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace bluegray::display {
namespace {

// Most significant byte first, as PNG requires: 800 (0x320) becomes 00 00 03 20.
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

// Length, type, data and the CRC of type and data.
void Chunk(std::vector<unsigned char>& out, std::string_view type, const std::vector<unsigned char>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the CRC must not cover it.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool WritePng(const Frame& frame, const std::string& path, std::string& error) {
    // The sign tests come first, so the casts below never see a negative size.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.size() !=
            static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height)) {
        error = "the frame is empty";
        return false;
    }
    // Each row: filter type 0 (none), then red, green, blue.
    const std::size_t row = 1 + static_cast<std::size_t>(frame.width) * 3;
    // A 2 by 2 frame has rows of 1 + 2 * 3 = 7 bytes, 14 in all.
    std::vector<unsigned char> raw(row * static_cast<std::size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y) {
        unsigned char* out = raw.data() + row * static_cast<std::size_t>(y);
        *out++ = 0;
        const Color32* in =
            frame.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width);
        for (int x = 0; x < frame.width; ++x, ++in) {
            *out++ = in->r;
            *out++ = in->g;
            *out++ = in->b;
        }
    }
    // Worst-case size going in; compress2 replaces it with the real length, to which the buffer is
    // then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        error = "the picture could not be compressed";
        return false;
    }
    packed.resize(packedSize);

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    Put32(header, static_cast<std::uint32_t>(frame.width));
    Put32(header, static_cast<std::uint32_t>(frame.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", packed);
    Chunk(file, "IEND", {});

    const std::filesystem::path target(path);
    const std::filesystem::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        // Closing flushes the buffer, so the test below also catches errors that surface only
        // then, such as a full disk.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // Reusing ec is harmless here, since the failure is already decided.
        std::filesystem::remove(temp, ec);
        error = "cannot write " + target.string();
        return false;
    }
    return true;
}

}  // namespace bluegray::display
