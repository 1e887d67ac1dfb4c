// Base64 (standard alphabet, "=" padding, no line breaks) and hexadecimal text of bytes. Any thread may call.
#pragma once

#include "platform/crypto/bytes.hpp"

#include <string>
#include <string_view>

namespace bluegray::crypto {

std::string Base64Encode(ByteView data);
inline std::string Base64Encode(std::string_view text) {
    return Base64Encode(AsBytes(text));
}
// Base64 with the URL- and file-name-safe alphabet ("-" and "_" for "+" and "/"), without the
// trailing "=".
std::string Base64UrlNoPadding(std::string_view text);
// Throws FormatError for a length that is not a multiple of 4, a character outside the alphabet (white
// space included), or misplaced padding.
Bytes Base64Decode(std::string_view text);

// Lower-case hexadecimal, two digits a byte.
std::string HexEncode(ByteView data);
// Either letter case; throws FormatError for an odd length or a character that is not a hex digit.
Bytes HexDecode(std::string_view text);

}  // namespace bluegray::crypto
