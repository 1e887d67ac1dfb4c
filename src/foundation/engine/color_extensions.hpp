// Colour helpers of `ColorExtensions`: hue, saturation and value by the hexcone model, brightness
// and saturation changes that keep the hue, alpha replacement and hexadecimal texts. Pure
// functions; any thread may call.
//
// Points of attention:
// - Hue, saturation and value are fractions 0 to 1 (a hue of 2/3 is blue).
// - ToHex writes lower-case digits without "#": six, or eight with alpha. A float colour is
//   clamped to 0..1 and rounded to bytes with halves to the even byte.
#pragma once

#include <optional>
#include <string>

#include "platform/widgets/geometry.hpp"

namespace bluegray::ColorExtensions {

void RGBToHSV(Color rgbColor, float& H, float& S, float& V);
// One step of RGBToHSV for the dominant channel `dominantcolor`; `offset` is 0, 2 or 4.
void RGBToHSVHelper(float offset, float dominantcolor, float colorone, float colortwo, float& H, float& S,
                    float& V);
// Alpha 1; without `hdr` every channel is clamped to 0..1.
Color HSVToRGB(float H, float S, float V, bool hdr = true);

// V times the factor (clamped to 0..1), hue and saturation kept; alpha `alpha`, else 1.
Color CloneAndChangeBrightness(Color color, float brightnessFactor,
                               std::optional<float> alpha = std::nullopt);
Color CloneAndChangeSaturation(Color color, float saturationFactor,
                               std::optional<float> alpha = std::nullopt);
inline Color SetAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}
inline Color CloneAndSetAlpha(Color color, float alpha) {
    return SetAlpha(color, alpha);
}

std::string ToHex(Color32 color, bool includeAlpha = false);
std::string ToHex(Color color, bool includeAlpha = false);
// A float colour as bytes (clamped, rounded half to even).
Color32 ToColor32(Color color);

}  // namespace bluegray::ColorExtensions
