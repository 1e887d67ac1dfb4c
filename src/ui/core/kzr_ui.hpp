// Text colours of rich-text markup, as hexadecimal digits without a leading sign.
#pragma once

namespace bluegray::Kzr {

struct UI {
    static constexpr const char* ERROR_RED = "CC0000";
    static constexpr const char* DEFAULT_TEXT_COLOR = "121212";
    static constexpr const char* SUCCESS_GREEN = "008C00";
    static constexpr const char* WARNING_YELLOW = "F6CB51";
    static constexpr const char* WARM_YELLOW = "FAFBAA";
    static constexpr const char* DRAW_ORANGE = "FF8800";
    static constexpr const char* MINT_GREEN = "CDEB8B";
    static constexpr const char* LIGHT_RED = "FFA8A8";
    static constexpr const char* BLUE = "0000FF";
    static constexpr const char* BRAWN = "2F0B0BFF";  // with opacity
};

}  // namespace bluegray::Kzr
