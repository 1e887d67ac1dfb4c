// Rich text as the display draws it: a text with markup tags split into runs of one style each.
// (Which characters belong to a link, and where a tap finds one, is platform/widgets/rich_text.hpp.)
// Any thread (plain data and a pure function).
//
// Points of attention:
// - Styles: <b>, <i>, <u>, <s>, <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> (and the short <#RRGGBB>),
//   <alpha=#AA>, <size=N|N%|+N|-N>, <br> (a line break); each closing tag ends its innermost
//   opening. <noparse>..</noparse> shows its content as it is, so text from players stays text.
// - Known tags that change nothing the display models (links, fonts, inline sprites, margins ...)
//   are taken out; anything else between angle brackets is not a tag and is shown as written.
// - A closing tag without its opening is ignored; an opening never closed lasts to the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/geometry.hpp"

namespace bluegray::display {

struct TextRun {
    std::string text;  // may hold '\n' line breaks
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<Color> color;  // none: the text's own colour
    float alpha = 1;             // multiplies the colour's opacity
    float sizeScale = 1;         // times the text's font size

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The runs of `text`, in order; adjacent runs of one style are joined. With `rich` false the
// whole text is one run. `baseSize` is the text's font size, against which <size=N> is measured.
std::vector<TextRun> StyledRuns(std::string_view text, bool rich = true, float baseSize = 36);

// A colour by name ("red") or hexadecimal ("#FF8800", "#F80", "#FF880080"), as the colour tag
// reads it.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace bluegray::display
