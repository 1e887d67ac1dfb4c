// Screenshots as PNG files: a reader that checks every chunk gets the frame's pixels back.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/display/png_writer.hpp"
#include "store_temp_dir.hpp"

namespace bluegray::display {
namespace {

// Writes small frames with WritePng and reads the file back by walking its bytes, so the writer is
// held to the PNG format and not to a reader of its own. Read32 joins four bytes with the highest
// first, so 0, 0, 0, 13 reads as 13; the walk uses it for chunk lengths, checksums and the
// picture's size. The IDAT data is gathered, unpacked with zlib and compared with the expected
// rows. The second test covers the refusals, which come back as false with a text in error.
std::uint32_t Read32(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

TEST(PngWriter, AReaderGetsThePixelsBackFromCheckedChunks) {
    testing::TempDir dir;
    Frame frame;
    frame.width = 3;
    frame.height = 2;
    frame.pixels = {{255, 0, 0, 255},  {0, 255, 0, 255},  {0, 0, 255, 255},
                    {10, 20, 30, 255}, {40, 50, 60, 128}, {255, 255, 255, 0}};
    const std::string path = (dir.path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(frame, path, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 4), "PNG");
    // The chunks start after the 8-byte signature.
    std::size_t at = 8;
    std::vector<std::string> types;
    std::vector<unsigned char> packed;
    // A chunk is 12 bytes plus its data: length, type and checksum take 4 each. An IEND with no
    // data is exactly 12, so the loop must still accept that many.
    while (at + 12 <= file.size()) {
        const std::uint32_t length = Read32(file, at);
        const std::string type(file.begin() + static_cast<long>(at) + 4,
                               file.begin() + static_cast<long>(at) + 8);
        // The checksum covers the type and the data but not the length, hence the start at 4 and
        // the 4 extra bytes.
        const uLong crc = crc32(0L, file.data() + at + 4, 4 + length);
        EXPECT_EQ(Read32(file, at + 8 + length), crc) << type;
        if (type == "IHDR") {
            EXPECT_EQ(Read32(file, at + 8), 3u);
            EXPECT_EQ(Read32(file, at + 12), 2u);
            EXPECT_EQ(file[at + 16], 8);  // bits
            EXPECT_EQ(file[at + 17], 2);  // RGB
        }
        if (type == "IDAT")
            packed.insert(packed.end(), file.begin() + static_cast<long>(at) + 8,
                          file.begin() + static_cast<long>(at + 8 + length));
        types.push_back(type);
        at += 12 + length;
    }
    EXPECT_EQ(at, file.size());
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // Each of the 2 rows is one filter byte and 3 pixels of 3 bytes, 20 in all. Alpha is dropped,
    // not blended: the pixel with alpha 128 comes back as 40, 50, 60.
    std::vector<unsigned char> raw(2 * (1 + 3 * 3));
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, packed.data(), packed.size()), Z_OK);
    EXPECT_EQ(raw, (std::vector<unsigned char>{0, 255, 0,  0,  0,  255, 0,  0,   0,   255,  //
                                               0, 10,  20, 30, 40, 50,  60, 255, 255, 255}));
}

TEST(PngWriter, AnEmptyFrameOrAMissingFolderIsAReasonNotAFile) {
    testing::TempDir dir;
    std::string error;
    EXPECT_FALSE(WritePng(Frame{}, (dir.path() / "empty.png").string(), error));
    EXPECT_EQ(error, "the frame is empty");
    Frame one{1, 1, {{1, 2, 3, 255}}};
    EXPECT_FALSE(WritePng(one, (dir.path() / "missing" / "shot.png").string(), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "empty.png"));
}

}  // namespace
}  // namespace bluegray::display
