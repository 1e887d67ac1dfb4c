#include "foundation/engine/color_extensions.hpp"
#include "foundation/text/interface_context.hpp"
#include "foundation/text/interface_utils.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

TEST(Colour, TextsToColours) {
    const struct {
        const char* text;
        Color toColor;
        Color hexToColor;
    } cases[] = {
        {"#FF000080", {1, 0, 0, 128 / 255.0f}, {1, 0, 0, 1}},
        {"00FF00", {0, 1, 0, 1}, {0, 1, 0, 1}},
        {"3fb71f", {63 / 255.0f, 183 / 255.0f, 31 / 255.0f, 1}, {63 / 255.0f, 183 / 255.0f, 31 / 255.0f, 1}},
        {"ZZ00FF", {0, 0, 1, 1}, {0, 0, 1, 1}},
        {"", {0, 0, 0, 0}, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectColor(zolt::StringExtensions::ToColor(c.text), c.toColor);
        ExpectColor(Utils::HexToColor(c.text[0] == '#' ? c.text + 1 : c.text), c.hexToColor);
    }
}

TEST(Colour, ColoursToTexts) {
    EXPECT_EQ(Utils::ColorToHex({255, 128, 0, 10}), "FF8000");
    EXPECT_EQ(ColorExtensions::ToHex(Color32{255, 0, 0, 255}, true), "ff0000ff");
    EXPECT_EQ(ColorExtensions::ToHex(Color{1, 0, 0, 1}, false), "ff0000");
    EXPECT_EQ(ColorExtensions::ToHex(Color{2, -1, 0.5f, 0.5f}, true), "ff008080")
        << "clamped; 127.5 rounds to even 128";
}

TEST(Colour, HueSaturationValue) {
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {{0, 0, 0, 1}, 0, 0, 0},
        {{0, 0, 1, 1}, 2.0f / 3, 1, 1},
        {{1, 0, 0, 1}, 0, 1, 1},
        {{0, 1, 0, 1}, 1.0f / 3, 1, 1},
        {{1, 0, 1, 1}, 5.0f / 6, 1, 1},
        {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
        {{1, 0.5f, 0, 1}, 1.0f / 12, 1, 1},
    };
    for (const auto& c : cases) {
        float h = -1, s = -1, v = -1;
        ColorExtensions::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.r << c.rgb.g << c.rgb.b;
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        ExpectColor(ColorExtensions::HSVToRGB(h, s, v), {c.rgb.r, c.rgb.g, c.rgb.b, 1});
    }
    ExpectColor(ColorExtensions::HSVToRGB(0, 1, 2, false), {1, 0, 0, 1});
    ExpectColor(ColorExtensions::HSVToRGB(0, 1, 2, true), {2, 0, 0, 1});
    ExpectColor(ColorExtensions::CloneAndChangeBrightness({1, 0.5f, 0, 1}, 0.5f), {0.5f, 0.25f, 0, 1});
    ExpectColor(ColorExtensions::CloneAndChangeBrightness({0.4f, 0.2f, 0, 0.3f}, 10, 0.7f),
                {1, 0.5f, 0, 0.7f});
    ExpectColor(ColorExtensions::CloneAndChangeSaturation({1, 0, 0, 1}, 0.5f), {1, 0.5f, 0.5f, 1});
    ExpectColor(ColorExtensions::CloneAndSetAlpha({1, 1, 1, 1}, 0.2f), {1, 1, 1, 0.2f});
}

TEST(Colour, SpriteNamesAndBadges) {
    EXPECT_EQ(Utils::GetAvatarIconName(1, 16), "3_avatar_16");
    EXPECT_EQ(Utils::GetAvatarIconName(2, 4), "2_avatar_4");
    const struct {
        int level, type, badge, siblingBadge;
    } cases[] = {{1, 3, 1, 1},  {4, 3, 1, 1},  {5, 3, 2, 2},  {14, 3, 3, 3}, {19, 3, 4, 4}, {20, 3, 5, 5},
                 {21, 3, 6, 6}, {22, 3, 7, 6}, {25, 3, 7, 6}, {25, 1, 8, 6}, {26, 1, 1, 6}, {30, 2, 1, 6}};
    for (const auto& c : cases) {
        InterfaceContext::SetBrvOrDskSource([] { return false; });
        EXPECT_EQ(Utils::GetBuildingLevelIcon(c.level, c.type), c.badge) << c.level << "/" << c.type;
        InterfaceContext::SetBrvOrDskSource([] { return true; });
        EXPECT_EQ(Utils::GetBuildingLevelIcon(c.level, c.type), c.siblingBadge) << c.level << "/" << c.type;
    }
    InterfaceContext::SetBrvOrDskSource(nullptr);
    EXPECT_EQ(Utils::GetIconsContainingName({"chest_gold", "gold", "silver", "Gold"}, "gold"),
              (std::vector<std::string>{"chest_gold", "gold"}));

    enum class Side { None = 0, North = 1, South = 2 };
    EXPECT_EQ(Extensions::WithFallback(Side::None), Side::North);
    EXPECT_EQ(Extensions::WithFallback(Side::South), Side::South);
    EXPECT_EQ(Extensions::WithFallback(static_cast<Side>(9)), Side::North);
}

TEST(Colour, ProjectColourOrWhite) {
    InterfaceContext::SetProjectColorSource([](std::string_view key) -> std::optional<Color> {
        if (key == "Store - Tab Text") return Color{1, 0, 0, 1};
        return std::nullopt;
    });
    ExpectColor(Utils::GetProjectColorByKey("Store - Tab Text"), {1, 0, 0, 1});
    ExpectColor(Utils::GetProjectColorByKey("Missing"), Color::White());
    InterfaceContext::SetProjectColorSource(nullptr);
    ExpectColor(Utils::GetProjectColorByKey("Store - Tab Text"), Color::White());
}

}  // namespace
}  // namespace bluegray
