// The rich-text markup of canvas texts: which characters a text shows and which of them belong to a
// link, and where on the screen each character lies, so that a tap can be matched to a link.
// Main thread only (it reads the text's rectangle).
//
// Points of attention:
// - Tags are "<name>", "<name=value>" and "</name>" for the names the component knows (b, i, u, s,
//   color, size, alpha, mark, font, sup, sub, align, link, noparse). Anything else in angle brackets
//   is shown as written. Inside "<noparse>" nothing is a tag until "</noparse>".
// - A link is "<link=ID>...</link>" (the id may be quoted); links do not nest, and a link left open
//   ends with the text. A link that shows no characters cannot be tapped.
// - There is no font: the headless layout gives every character one cell of half the font size by
//   1.2 times the font size, fills lines from the upper-left corner of the text's rectangle and
//   breaks at "\n" and where a line is full. Drivers and tests find a link's place with
//   LinkScreenPoint rather than computing it.
// - Characters count code points of the UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Text;

struct RichTextLink {
    std::string id;
    int firstCharacter = 0;
    int characterCount = 0;
};

struct ParsedRichText {
    std::string visible;  // the characters shown, UTF-8
    int characterCount = 0;
    std::vector<RichTextLink> links;
};

ParsedRichText ParseRichText(std::string_view markup);

namespace TextUtilities {

// The index of the link whose characters lie under `screenPoint`, or -1. Without rich text the
// markup is shown as written and holds no links.
int FindIntersectingLink(const Text& text, Vector2 screenPoint);
// The link ids of the text in order.
std::vector<std::string> LinkIds(const Text& text);
// The screen point at the middle of the first character of link `index`; none when the text has no
// such link or the link's first character lies outside the rectangle.
std::optional<Vector2> LinkScreenPoint(const Text& text, int index);

}  // namespace TextUtilities

}  // namespace bluegray
