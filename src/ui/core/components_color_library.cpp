#include "ui/core/components_color_library.hpp"

namespace bluegray {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

float Channel(std::string_view hex, std::size_t at) {
    const int high = at < hex.size() ? HexDigit(hex[at]) : 0;
    const int low = at + 1 < hex.size() ? HexDigit(hex[at + 1]) : 0;
    return static_cast<float>(high * 16 + low) / 255.0f;
}

}  // namespace

Color HexToColor(std::string_view hex) { return {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), 1.0f}; }

ComponentsColorLibrary& ComponentsColorLibrary::Instance() {
    static ComponentsColorLibrary library;
    return library;
}

}  // namespace bluegray
