// The rich-text markup as the display splits it into runs of one style.
#include <gtest/gtest.h>

#include "platform/display/styled_runs.hpp"

namespace bluegray::display {
namespace {

// A run written shortly: its text and a style code ("b" bold, "i" italic, "u", "s", "#RRGGBB"
// colour, "*1.5" size, "a0.5" alpha), in that order.
std::string Code(const TextRun& run) {
    std::string code = run.text + "|";
    if (run.bold) code += "b";
    if (run.italic) code += "i";
    if (run.underline) code += "u";
    if (run.strikethrough) code += "s";
    if (run.color) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<int>(run.color->r * 255 + 0.5f),
                      static_cast<int>(run.color->g * 255 + 0.5f),
                      static_cast<int>(run.color->b * 255 + 0.5f));
        code += hex;
    }
    if (run.sizeScale != 1) code += "*" + std::to_string(run.sizeScale).substr(0, 4);
    if (run.alpha != 1) code += "a" + std::to_string(run.alpha).substr(0, 4);
    return code;
}

std::vector<std::string> Codes(std::string_view markup, bool rich = true) {
    std::vector<std::string> codes;
    for (const TextRun& run : StyledRuns(markup, rich, 20)) codes.push_back(Code(run));
    return codes;
}

TEST(StyledRuns, RunsOfOneStyleEach) {
    struct Case {
        const char* markup;
        std::vector<std::string> runs;
    };
    const std::vector<Case> cases = {
        {"plain", {"plain|"}},
        {"a <b>bold</b> word", {"a |", "bold|b", " word|"}},
        {"<b>x<i>y</i></b>z", {"x|b", "y|bi", "z|"}},
        {"<color=#FF8800>o</color>", {"o|#FF8800"}},
        {"<color=red>r</color><#00F>b", {"r|#FF0000", "b|#0000FF"}},
        {"<color=\"#121212\">q</color>", {"q|#121212"}},
        {"<size=30>big</size><size=50%>small", {"big|*1.50", "small|*0.50"}},
        {"<size=+10>up", {"up|*1.50"}},
        {"<alpha=#80>half", {"half|a0.50"}},
        {"one<br>two", {"one\ntwo|"}},
        {"<u>u</u><s>s</s>", {"u|u", "s|s"}},
        // Kept as written: what is not a tag, and anything inside noparse.
        {"a < b > c", {"a < b > c|"}},
        {"<wave>x</wave>", {"<wave>x</wave>|"}},
        {"<noparse><b>x</b></noparse>", {"<b>x</b>|"}},
        {"<color=nothing>x", {"<color=nothing>x|"}},
        // Taken out: tags that change nothing drawn, and stray closing tags.
        {"<link=\"id\">go</link>", {"go|"}},
        {"x</b></color>y", {"xy|"}},
        // An unclosed tag lasts to the end; a closing tag ends the tags opened after it too.
        {"<b>open", {"open|b"}},
        {"<b><i>x</b>y", {"x|bi", "y|"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Codes(c.markup), c.runs) << c.markup;
}

TEST(StyledRuns, PlainTextIsOneRunWhateverItHolds) {
    EXPECT_EQ(Codes("<b>x</b>", false), std::vector<std::string>{"<b>x</b>|"});
    EXPECT_TRUE(Codes("", false).empty());
    EXPECT_TRUE(Codes("<b></b>").empty());
}

TEST(StyledRuns, TagColours) {
    struct Case {
        const char* value;
        std::optional<Color> color;
    };
    const std::vector<Case> cases = {
        {"#FFF", Color{1, 1, 1, 1}},
        {"#0F08", Color{0, 1, 0, 0x88 / 255.0f}},
        {"#CC0000", Color{0xCC / 255.0f, 0, 0, 1}},
        {"#00000080", Color{0, 0, 0, 0x80 / 255.0f}},
        {"White", Color{1, 1, 1, 1}},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"teal", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTagColor(c.value), c.color) << c.value;
}

}  // namespace
}  // namespace bluegray::display
