/*
 * Turns a text's markup into the characters it shows plus the links as ranges of those characters,
 * and lays the characters on a grid of equal cells over the text's world rectangle. The index of a
 * character ties the two together: entry n of the layout's cells belongs to character n of the
 * parse. A tap goes from point to cell to character to link, and finding a link's place goes the
 * other way. Nothing is kept between calls, so each query parses again and sees the current text.
 */
#include "platform/widgets/rich_text.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

// The comparison is exact, so "<B>" is no tag and is shown as written.
constexpr std::array<std::string_view, 14> kTagNames = {
    "b", "i", "u", "s", "color", "size", "alpha", "mark", "font", "sup", "sub", "align", "link", "noparse"};

// In UTF-8 each byte after a character's first has the top bits 10. "é" is C3 A9: A9 masked with
// C0 gives 80, so the pair counts as one character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Name and value are views into the markup, so a tag must not outlive it.
struct Tag {
    std::string_view name;
    std::string_view value;
    bool closing = false;
    std::size_t length = 0;  // including the angle brackets
};

// The tag that starts at `at` (a "<"), when it is one the component knows.
std::optional<Tag> ReadTag(std::string_view markup, std::size_t at) {
    const std::size_t end = markup.find('>', at + 1);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = markup.substr(at + 1, end - at - 1);
    // A second "<" before the ">" makes this one plain text. In "a < b <b>" the first "<" is
    // refused, and the caller then reaches "<b>" by itself.
    if (body.find('<') != std::string_view::npos || body.empty()) return std::nullopt;
    Tag tag;
    tag.length = end - at + 1;
    if (body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    // The name ends at the first "=" or space, and only "=" starts a value: "link=a b" gives "a
    // b", while "size 20" gives size with no value.
    const std::size_t split = body.find_first_of("= ");
    tag.name = body.substr(0, split);
    if (split != std::string_view::npos && body[split] == '=') tag.value = body.substr(split + 1);
    if (std::find(kTagNames.begin(), kTagNames.end(), tag.name) == kTagNames.end()) return std::nullopt;
    // Two characters are needed because a lone quote mark is both first and last.
    if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
        tag.value.back() == tag.value.front()) {
        tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    return tag;
}

struct Layout {
    Vector2 upperLeft;
    float cellWidth = 0;
    float cellHeight = 0;
    int columns = 1;
    int rows = 0;
    std::vector<std::pair<int, int>> cells;  // row and column of each character; -1 for a line break
};

// Gives one cell per character, in order, including those below the last row that fits. Without a
// rectangle there are no cells and the cell size stays 0.
Layout LayOut(const Text& text, const ParsedRichText& parsed) {
    Layout layout;
    const RectTransform* rect = text.rectTransform();
    if (rect == nullptr) return layout;
    const auto corners = rect->GetWorldCorners();
    const Vector3 scale = rect->lossyScale();
    // Corner 1 is the upper left and corner 3 the lower right; y grows upwards, so rows count down
    // from corner 1.
    layout.upperLeft = corners[1].xy();
    const float width = corners[3].x - corners[1].x;
    const float height = corners[1].y - corners[3].y;
    // The corners already include the scale, so the cell must too. At font size 20 and scale 1 a
    // cell is 10 by 24, and a rectangle of 105 by 50 holds 10 columns and 2 rows.
    layout.cellWidth = text.fontSize * 0.5f * std::fabs(scale.x);
    layout.cellHeight = text.fontSize * 1.2f * std::fabs(scale.y);
    if (layout.cellWidth <= 0 || layout.cellHeight <= 0) return layout;
    layout.columns = std::max(1, static_cast<int>(std::floor(width / layout.cellWidth)));
    layout.rows = std::max(0, static_cast<int>(std::floor(height / layout.cellHeight)));
    int row = 0;
    int column = 0;
    for (std::size_t i = 0; i < parsed.visible.size(); ++i) {
        const char c = parsed.visible[i];
        if (IsContinuationByte(c)) continue;
        if (c == '\n') {
            // A line break takes an entry as well, or all later characters would be off by one
            // against the link ranges.
            layout.cells.emplace_back(-1, -1);
            ++row;
            column = 0;
            continue;
        }
        // Wrapping waits for the next character, so a full line followed by "\n" leaves no empty
        // row: with 3 columns, "abc\nd" puts d at row 1, column 0.
        if (column >= layout.columns) {
            ++row;
            column = 0;
        }
        layout.cells.emplace_back(row, column++);
    }
    return layout;
}

ParsedRichText ParseOf(const Text& text) {
    if (text.richText) return ParseRichText(text.text);
    ParsedRichText plain;
    plain.visible = text.text;
    plain.characterCount = CountCharacters(text.text);
    return plain;
}

}  // namespace

ParsedRichText ParseRichText(std::string_view markup) {
    ParsedRichText parsed;
    // A plain flag beside the link, not an optional: g++ 12 at -O3 warns about the optional's string.
    RichTextLink open;
    bool linkOpen = false;
    bool noparse = false;
    std::size_t at = 0;
    auto show = [&](std::string_view piece) {
        parsed.visible += piece;
        parsed.characterCount += CountCharacters(piece);
    };
    // Ends the open link at the characters shown so far. It does nothing when none is open, so a
    // stray "</link>" is harmless.
    auto close = [&] {
        if (!linkOpen) return;
        open.characterCount = parsed.characterCount - open.firstCharacter;
        parsed.links.push_back(std::move(open));
        open = {};
        linkOpen = false;
    };
    while (at < markup.size()) {
        if (noparse) {
            const std::size_t end = markup.find("</noparse>", at);
            show(markup.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
            if (end == std::string_view::npos) break;
            at = end + std::string_view("</noparse>").size();
            noparse = false;
            continue;
        }
        const std::size_t next = markup.find('<', at);
        if (next == std::string_view::npos) {
            show(markup.substr(at));
            break;
        }
        show(markup.substr(at, next - at));
        const std::optional<Tag> tag = ReadTag(markup, next);
        if (!tag) {
            // Only the "<" is shown here; reading resumes right after it, so a real tag further on
            // is still found.
            show("<");
            at = next + 1;
            continue;
        }
        // Known tags other than noparse and link are just skipped: they add no characters and
        // change nothing else.
        at = next + tag->length;
        if (tag->name == "noparse") {
            noparse = !tag->closing;
        } else if (tag->name == "link") {
            // A new link first ends the one before: "<link=a>one<link=b>two</link>" gives a
            // characters 0 to 2 and b characters 3 to 5.
            close();
            if (!tag->closing) {
                open = RichTextLink{std::string(tag->value), parsed.characterCount, 0};
                linkOpen = true;
            }
        }
    }
    close();
    return parsed;
}

namespace TextUtilities {

int FindIntersectingLink(const Text& text, Vector2 screenPoint) {
    const ParsedRichText parsed = ParseOf(text);
    if (parsed.links.empty()) return -1;
    const Layout layout = LayOut(text, parsed);
    if (layout.cellWidth <= 0) return -1;
    // Floor rather than a plain cast: a point half a cell left of the text gives -0.5, which a
    // cast would turn into column 0.
    const int column = static_cast<int>(std::floor((screenPoint.x - layout.upperLeft.x) / layout.cellWidth));
    const int row = static_cast<int>(std::floor((layout.upperLeft.y - screenPoint.y) / layout.cellHeight));
    if (column < 0 || column >= layout.columns || row < 0 || row >= layout.rows) return -1;
    const auto hit = std::find(layout.cells.begin(), layout.cells.end(), std::pair{row, column});
    if (hit == layout.cells.end()) return -1;
    // The position in the cells is the character's index, the same count the links use.
    const int character = static_cast<int>(hit - layout.cells.begin());
    for (std::size_t i = 0; i < parsed.links.size(); ++i) {
        const RichTextLink& link = parsed.links[i];
        if (character >= link.firstCharacter && character < link.firstCharacter + link.characterCount) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<std::string> LinkIds(const Text& text) {
    std::vector<std::string> ids;
    // The loop's range refers to a member of the returned value, which keeps that whole value
    // alive until the loop ends, so its ids can be moved out.
    for (RichTextLink& link : ParseOf(text).links) ids.push_back(std::move(link.id));
    return ids;
}

std::optional<Vector2> LinkScreenPoint(const Text& text, int index) {
    const ParsedRichText parsed = ParseOf(text);
    if (index < 0 || index >= static_cast<int>(parsed.links.size())) return std::nullopt;
    const RichTextLink& link = parsed.links[static_cast<std::size_t>(index)];
    const Layout layout = LayOut(text, parsed);
    // Without a usable layout the cells are fewer than the characters; this stops the lookup below
    // from reading past them.
    if (static_cast<int>(layout.cells.size()) != parsed.characterCount) return std::nullopt;
    for (int c = link.firstCharacter; c < link.firstCharacter + link.characterCount; ++c) {
        const auto [row, column] = layout.cells[static_cast<std::size_t>(c)];
        if (row < 0) continue;  // a line break inside the link
        // Rows never decrease along the text, so once one character is below the rectangle the
        // link's later ones are too.
        if (row >= layout.rows) return std::nullopt;
        // The half cell leads to the middle: with cells of 10 by 24, row 1 and column 2 lie 25
        // right of and 36 below the upper-left corner.
        return Vector2{layout.upperLeft.x + (static_cast<float>(column) + 0.5f) * layout.cellWidth,
                       layout.upperLeft.y - (static_cast<float>(row) + 0.5f) * layout.cellHeight};
    }
    return std::nullopt;
}

}  // namespace TextUtilities

}  // namespace bluegray
