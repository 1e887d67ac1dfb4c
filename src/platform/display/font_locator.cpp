#include "platform/display/font_locator.hpp"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace bluegray::display {

std::string FindFontFile() {
    // Debian's DejaVu Sans first (its metrics are what the tests' text probes expect), then the
    // same face where other distributions put it, then other sans faces Debian packages.
    static constexpr std::array<std::string_view, 6> kFiles = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
    };
    for (std::string_view file : kFiles) {
        std::error_code error;
        if (std::filesystem::is_regular_file(std::filesystem::path(file), error)) return std::string(file);
    }
    return {};
}

}  // namespace bluegray::display
