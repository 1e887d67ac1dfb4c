/*
 * Converts bytes to Base64 and hexadecimal text and back. Base64 works on groups of 3 bytes held
 * in one 24-bit number and cut into four 6-bit indexes; decoding reverses this with a table built
 * from the same alphabet at compile time. The decoders throw FormatError at the first fault, so no
 * partial result gets out.
 */
#include "platform/crypto/encoding.hpp"

#include <array>

namespace bluegray::crypto {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character code to its 6-bit value, with -1 for characters outside the alphabet, "=" among
// them.
constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr auto kReverse = MakeReverse();

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Base64UrlNoPadding(std::string_view text) {
    std::string out = Base64Encode(text);
    while (!out.empty() && out.back() == '=') out.pop_back();
    // For example, the bytes FB FF encode to "+/8=" and come out as "-_8".
    for (char& c : out) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return out;
}

std::string Base64Encode(ByteView data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        std::uint32_t n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        for (int shift : {18, 12, 6, 0}) out += kAlphabet[(n >> shift) & 63];
    }
    std::size_t rest = data.size() - i;
    // One or two bytes are left, and the missing ones count as zero. "Ma" (4D 61) gives n =
    // 0x4D6100, so indexes 19, 22 and 4, then padding: "TWE=".
    if (rest > 0) {
        std::uint32_t n = data[i] << 16;
        if (rest == 2) n |= data[i + 1] << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Bytes Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatError("Base64 text length is not a multiple of 4");
    std::size_t padding = 0;
    // The length check above guarantees at least 4 characters here, so looking at the last but one
    // stays in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastQuad = i + 4 == text.size();
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            int v = kReverse[static_cast<unsigned char>(c)];
            if (v < 0) {
                // "=" passes just in the last `padding` places of the last group: with one, at j =
                // 3; with two, at j = 2 and 3. "AB=C" and "A===" are both refused.
                if (c != '=' || !lastQuad || j < 4 - padding)
                    throw FormatError("invalid character in Base64 text");
                v = 0;
            }
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        // The casts keep the low 8 bits. "TWE=" gives 0x4D6100 with padding 1, so 4D and 61 are
        // written and the third byte, mere filler, is left out.
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (!lastQuad || padding < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (!lastQuad || padding < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

std::string HexEncode(ByteView data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

Bytes HexDecode(std::string_view text) {
    if (text.size() % 2 != 0) throw FormatError("hexadecimal text of odd length");
    Bytes out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        // Checked before the digits are combined, since -1 would otherwise blend into the byte.
        // "4f" gives 4 << 4 | 15 = 79.
        if (high < 0 || low < 0) throw FormatError("invalid character in hexadecimal text");
        out.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return out;
}

}  // namespace bluegray::crypto
