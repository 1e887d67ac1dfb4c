/*
 * Converts colours between red-green-blue and hue-saturation-value, and to bytes and hexadecimal
 * text. The brightness and saturation changes make a round trip: RGBToHSV, one component scaled
 * and clamped, then HSVToRGB. ToHex for a float colour goes through ToColor32, so both text forms
 * share one rounding rule.
 */
#include "foundation/engine/color_extensions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bluegray::ColorExtensions {

// The dominant channel must be the largest of the three, since the smallest is sought only among
// the other two. Pure blue (0, 0, 1) comes with offset 4: range 1, saturation 1, hue (0 + 4) / 6 =
// 2/3.
void RGBToHSVHelper(float offset, float dominantcolor, float colorone, float colortwo, float& H, float& S,
                    float& V) {
    V = dominantcolor;
    // Black has no hue or saturation; returning here also avoids dividing by zero below.
    if (V == 0) {
        S = 0;
        H = 0;
        return;
    }
    const float smallest = std::min(colorone, colortwo);
    const float range = V - smallest;
    S = range / V;
    H = range != 0 ? (colorone - colortwo) / range : 0.0f;
    H = (H + offset) / 6;
    // Only offset 0 can go below zero, when red dominates and blue exceeds green: (1, 0, 0.5)
    // gives -0.5 / 6 = -0.083, which wraps to 0.917.
    if (H < 0) H += 1;
}

void RGBToHSV(Color rgbColor, float& H, float& S, float& V) {
    // Ties fall through to the later branches and still give the right hue: magenta (1, 0, 1)
    // takes the red branch, -1/6 wrapped to 5/6, and cyan (0, 1, 1) the green one, (1 + 2) / 6 =
    // 1/2. Greys end in the red branch with hue 0.
    if (rgbColor.b > rgbColor.g && rgbColor.b > rgbColor.r) {
        RGBToHSVHelper(4, rgbColor.b, rgbColor.r, rgbColor.g, H, S, V);
    } else if (rgbColor.g > rgbColor.r) {
        RGBToHSVHelper(2, rgbColor.g, rgbColor.b, rgbColor.r, H, S, V);
    } else {
        RGBToHSVHelper(0, rgbColor.r, rgbColor.g, rgbColor.b, H, S, V);
    }
}

Color HSVToRGB(float H, float S, float V, bool hdr) {
    Color out{V, V, V, 1};
    if (S == 0 || V == 0) {
        if (V == 0) out = {0, 0, 0, 1};
    } else {
        const float sector = H * 6;
        const int i = static_cast<int>(std::floor(sector));
        const float f = sector - static_cast<float>(i);
        const float p = V * (1 - S);
        const float q = V * (1 - S * f);
        const float t = V * (1 - S * (1 - f));
        // The double modulo keeps the sector in 0 to 5 for hues outside 0 to 1: hue 1 gives i = 6
        // and sector 0, hue -0.1 gives i = -1 and sector 5.
        switch (((i % 6) + 6) % 6) {
            case 0:
                out = {V, t, p, 1};
                break;
            case 1:
                out = {q, V, p, 1};
                break;
            case 2:
                out = {p, V, t, 1};
                break;
            case 3:
                out = {p, q, V, 1};
                break;
            case 4:
                out = {t, p, V, 1};
                break;
            default:
                out = {V, p, q, 1};
                break;
        }
    }
    if (!hdr) {
        out.r = std::clamp(out.r, 0.0f, 1.0f);
        out.g = std::clamp(out.g, 0.0f, 1.0f);
        out.b = std::clamp(out.b, 0.0f, 1.0f);
    }
    return out;
}

Color CloneAndChangeBrightness(Color color, float brightnessFactor, std::optional<float> alpha) {
    float h = 0, s = 0, v = 0;
    RGBToHSV(color, h, s, v);
    Color out = HSVToRGB(h, s, std::clamp(v * brightnessFactor, 0.0f, 1.0f));
    out.a = alpha.value_or(1.0f);
    return out;
}

Color CloneAndChangeSaturation(Color color, float saturationFactor, std::optional<float> alpha) {
    float h = 0, s = 0, v = 0;
    RGBToHSV(color, h, s, v);
    // Only the saturation is clamped; a value above 1 passes through, as `hdr` defaults to true. A
    // grey has saturation 0 and stays grey whatever the factor.
    Color out = HSVToRGB(h, std::clamp(s * saturationFactor, 0.0f, 1.0f), v);
    out.a = alpha.value_or(1.0f);
    return out;
}

Color32 ToColor32(Color color) {
    auto byte = [](float channel) {
        const float scaled = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
        // 0.5 scales to 127.5 and becomes 128, the even neighbour.
        return static_cast<std::uint8_t>(std::nearbyint(scaled));  // the default rounding: halves to even
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::string ToHex(Color32 color, bool includeAlpha) {
    // Eight digits and the terminating zero.
    char text[9];
    if (includeAlpha) {
        std::snprintf(text, sizeof text, "%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
    } else {
        std::snprintf(text, sizeof text, "%02x%02x%02x", color.r, color.g, color.b);
    }
    return text;
}

std::string ToHex(Color color, bool includeAlpha) {
    return ToHex(ToColor32(color), includeAlpha);
}

}  // namespace bluegray::ColorExtensions
