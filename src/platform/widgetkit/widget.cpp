/*
 * Computes where widgets lie and which label character lies where. Rectangles come from an
 * object's world position and scale, with y growing upwards; anchors read the rectangles of their
 * targets and write size and local position back. For labels, the text is first stripped of its
 * codes, then spread over a grid of cells, and links are looked up in that grid by point or by
 * index. Layouts are rebuilt on each query, so they follow the current text and size. Anchored
 * edges use the targets' bounds at the time of the call, so targets should be updated before the
 * widgets that depend on them.
 */
#include "platform/widgetkit/widget.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace bluegray {
namespace {

// The index into `cells` is the shown character's number, the same count that a link's `first` and
// `count` use. Each character, breaks included, must therefore add exactly one cell.
struct LabelLayout {
    std::vector<WidgetLabelText::Link> links;
    std::vector<std::pair<int, int>> cells;  // row and column of each shown character; -1 for a break
    Vector2 upperLeft;
    float cellWidth = 0;
    float cellHeight = 0;
    int columns = 1;
    int rows = 0;
};

bool StartsLabelCharacter(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx. For "é", bytes C3 A9, C3 masks to C0 and
    // starts a character, while A9 masks to 80 and does not.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

LabelLayout LayOutLabel(const WidgetLabel& label) {
    LabelLayout layout;
    const Rect bounds = label.WorldBounds();
    const Vector3 scale = WidgetTransform::WorldScale(label.Object());
    layout.upperLeft = {bounds.x, bounds.y + bounds.height};
    layout.cellWidth = static_cast<float>(label.fontSize) * 0.5f * std::fabs(scale.x);
    layout.cellHeight = static_cast<float>(label.fontSize) * 1.2f * std::fabs(scale.y);
    // Prevents division by zero for a zero font size or scale. The links are still empty here, so
    // both link queries find nothing.
    if (layout.cellWidth <= 0 || layout.cellHeight <= 0) return layout;
    // At font size 20 and scale 1 a cell is 10 by 24, so a 100 by 100 label has 10 columns and 4
    // rows. At least one column is kept so that even a very narrow label places its characters.
    layout.columns = std::max(1, static_cast<int>(std::floor(bounds.width / layout.cellWidth)));
    layout.rows = std::max(0, static_cast<int>(std::floor(bounds.height / layout.cellHeight)));
    WidgetLabelText read =
        label.readsCodes ? ReadWidgetLabelCodes(label.text) : WidgetLabelText{label.text, {}};
    layout.links = std::move(read.links);
    int row = 0;
    int column = 0;
    for (const char c : read.shown) {
        if (!StartsLabelCharacter(c)) continue;
        if (c == '\n') {
            layout.cells.emplace_back(-1, -1);
            ++row;
            column = 0;
            continue;
        }
        // Wrapping waits for the next character, so a line that is exactly full and followed by a
        // break moves down one row, not two. Rows beyond `rows` still get cells; the queries turn
        // them away.
        if (column >= layout.columns) {
            ++row;
            column = 0;
        }
        layout.cells.emplace_back(row, column++);
    }
    return layout;
}

}  // namespace

WidgetPanel* Widget::Panel() const {
    return WidgetPanel::Find(Object());
}

float Widget::FinalAlpha() const {
    const WidgetPanel* panel = Panel();
    return alpha * (panel != nullptr ? panel->FinalAlpha() : 1.0f);
}

// The position is the centre, hence the half sizes: 100 wide at x 0 with scale 2 gives a left edge
// of -100 and a width of 200.
Rect Widget::WorldBounds() const {
    const Vector3 centre = WidgetTransform::WorldPosition(Object());
    const Vector3 scale = WidgetTransform::WorldScale(Object());
    const float w = static_cast<float>(width_) * scale.x;
    const float h = static_cast<float>(height_) * scale.y;
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

void Widget::UpdateAnchors() {
    ++anchorsApplied_;
    // An edge at `relative` between the target widget's lower (left) and upper (right) edge, in the
    // kit's root space; none without a target widget.
    auto edge = [](const AnchorPoint& anchor, bool horizontal) -> std::optional<float> {
        const SceneObject* target = anchor.target.Get();
        const Widget* widget = target ? target->GetComponent<Widget>() : nullptr;
        if (!widget) return std::nullopt;
        const Rect b = widget->WorldBounds();
        const float low = horizontal ? b.x : b.y;
        const float extent = horizontal ? b.width : b.height;
        // For a target from x 100 with width 200, a relative of 0.5 and an absolute of 10 give 100
        // + 100 + 10 = 210. The absolute part is not scaled.
        return low + extent * anchor.relative + static_cast<float>(anchor.absolute);
    };
    const Vector3 scale = WidgetTransform::WorldScale(Object());
    const Vector3 parentScale =
        Object().Parent() ? WidgetTransform::WorldScale(*Object().Parent()) : Vector3{1, 1, 1};
    const auto safe = [](float value) { return value == 0 ? 1.0f : value; };

    const std::optional<float> bottom = edge(bottomAnchor, false);
    const std::optional<float> top = edge(topAnchor, false);
    if (bottom || top) {
        // Taken before the height changes, because the shift below is measured from the old
        // centre. A free edge keeps its present place.
        const Rect now = WorldBounds();
        const float newBottom = bottom.value_or(now.y);
        const float newTop = top.value_or(now.y + now.height);
        // The size is in the widget's own units and so is divided by its world scale, while the
        // position belongs to the parent's space and is divided by the parent's. At scale 1, a
        // widget from 0 to 100 whose top goes to 150 becomes 150 high and its centre moves by 25.
        SetHeight(static_cast<int>(std::lround((newTop - newBottom) / safe(scale.y))));
        WidgetTransform& t = WidgetTransform::Of(Object());
        const float shift = (newBottom + newTop) / 2 - (now.y + now.height / 2);
        t.localPosition.y += shift / safe(parentScale.y);
    }
    const std::optional<float> left = edge(leftAnchor, true);
    const std::optional<float> right = edge(rightAnchor, true);
    if (left || right) {
        const Rect now = WorldBounds();
        const float newLeft = left.value_or(now.x);
        const float newRight = right.value_or(now.x + now.width);
        SetWidth(static_cast<int>(std::lround((newRight - newLeft) / safe(scale.x))));
        WidgetTransform& t = WidgetTransform::Of(Object());
        const float shift = (newLeft + newRight) / 2 - (now.x + now.width / 2);
        t.localPosition.x += shift / safe(parentScale.x);
    }
}

Rect CalculateRelativeWidgetBounds(const SceneObject& relativeTo, const SceneObject& content,
                                   bool considerInactive) {
    bool any = false;
    Rect box;
    // Inactive widgets are always collected and then filtered by the flag in the loop.
    std::vector<Widget*> widgets = content.GetComponentsInChildren<Widget>(true);
    for (Widget* widget : widgets) {
        if (!considerInactive && !widget->Object().ActiveInHierarchy()) continue;
        const Rect b = widget->BoundsRelativeTo(&relativeTo);
        // The first rectangle is taken as it is; merging it with the default one would pull the
        // origin into the result.
        if (!any) {
            box = b;
            any = true;
            continue;
        }
        const float minX = std::min(box.x, b.x);
        const float minY = std::min(box.y, b.y);
        const float maxX = std::max(box.x + box.width, b.x + b.width);
        const float maxY = std::max(box.y + box.height, b.y + b.height);
        box = {minX, minY, maxX - minX, maxY - minY};
    }
    return box;
}

Rect Widget::BoundsRelativeTo(const SceneObject* ancestor) const {
    const Rect world = WorldBounds();
    // Without an ancestor the rectangle stays in root space.
    if (ancestor == nullptr) return world;
    const Vector3 origin = WidgetTransform::WorldPosition(*ancestor);
    const Vector3 scale = WidgetTransform::WorldScale(*ancestor);
    const float sx = scale.x == 0 ? 1 : scale.x;
    const float sy = scale.y == 0 ? 1 : scale.y;
    // With an ancestor at x 50 and scale 2, a left edge at 150 becomes (150 - 50) / 2 = 50. A zero
    // scale was replaced by 1 to avoid dividing by zero.
    return {(world.x - origin.x) / sx, (world.y - origin.y) / sy, world.width / sx, world.height / sy};
}

}  // namespace bluegray

namespace bluegray {

// One pass over the bytes: `at` counts bytes, `shown` counts characters. "Go [url=a]here[/url]"
// yields the text "Go here" and a link with first 3 and count 4.
WidgetLabelText ReadWidgetLabelCodes(std::string_view text) {
    static constexpr std::string_view kOpen = "[url=";
    static constexpr std::string_view kClose = "[/url]";
    WidgetLabelText read;
    read.shown.reserve(text.size());
    int shown = 0;
    bool open = false;
    // Does nothing when no link is open, so it can be called before each new link and once after
    // the loop.
    const auto end = [&] {
        if (open) read.links.back().count = shown - read.links.back().first;
        open = false;
    };
    for (std::size_t at = 0; at < text.size();) {
        // Tested before the link code so that both brackets are consumed: "[[url=x]" shows
        // "[url=x]" and opens no link.
        if (text.compare(at, 2, "[[") == 0) {
            read.shown += '[';
            ++shown;
            at += 2;
            continue;
        }
        if (text.compare(at, kOpen.size(), kOpen) == 0) {
            // The first "]" ends the address, so an address cannot contain one. If there is none,
            // control falls through and the "[" is shown like any other character.
            if (const std::size_t close = text.find(']', at); close != std::string_view::npos) {
                end();
                const std::size_t from = at + kOpen.size();
                read.links.push_back({std::string(text.substr(from, close - from)), shown, 0});
                open = true;
                at = close + 1;
                continue;
            }
        }
        if (open && text.compare(at, kClose.size(), kClose) == 0) {
            end();
            at += kClose.size();
            continue;
        }
        const char c = text[at++];
        read.shown += c;
        if (StartsLabelCharacter(c)) ++shown;
    }
    end();
    return read;
}

std::string WidgetLabel::ShownText() const {
    return readsCodes ? ReadWidgetLabelCodes(text).shown : text;
}

// Uses the wrapping rules of LayOutLabel() in unscaled units, so a change to one must be made in
// the other. At font size 20 and width 100 there are 10 columns; 25 characters without breaks take
// 3 lines and give a height of 72.
void WidgetLabel::ResizeHeightToText() {
    const float cellWidth = static_cast<float>(fontSize) * 0.5f;
    const int columns =
        cellWidth > 0 ? std::max(1, static_cast<int>(static_cast<float>(Width()) / cellWidth)) : 1;
    int lines = 1;
    int column = 0;
    for (const char c : ShownText()) {
        if (!StartsLabelCharacter(c)) continue;
        if (c == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        if (column >= columns) {
            ++lines;
            column = 0;
        }
        ++column;
    }
    SetHeight(static_cast<int>(std::lround(static_cast<float>(lines * fontSize) * 1.2f)));
}

std::string WidgetLabel::GetUrlAtPosition(Vector2 worldPoint) const {
    const LabelLayout layout = LayOutLabel(*this);
    if (layout.links.empty() || layout.cellWidth <= 0) return {};
    // Floor matters left of or above the label: -0.5 becomes column -1 and is rejected, whereas a
    // plain cast would give 0. Rows count downwards from the upper edge, so y is subtracted the
    // other way round.
    const int column = static_cast<int>(std::floor((worldPoint.x - layout.upperLeft.x) / layout.cellWidth));
    const int row = static_cast<int>(std::floor((layout.upperLeft.y - worldPoint.y) / layout.cellHeight));
    if (column < 0 || column >= layout.columns || row < 0 || row >= layout.rows) return {};
    for (std::size_t i = 0; i < layout.cells.size(); ++i) {
        // Break cells hold -1 and cannot match, as negative rows and columns were rejected above.
        if (layout.cells[i] != std::pair{row, column}) continue;
        const int character = static_cast<int>(i);
        for (const WidgetLabelText::Link& link : layout.links) {
            if (character >= link.first && character < link.first + link.count) return link.url;
        }
        return {};
    }
    return {};
}

std::optional<Vector2> WidgetLabel::UrlScreenPoint(int index) const {
    const LabelLayout layout = LayOutLabel(*this);
    if (index < 0 || index >= static_cast<int>(layout.links.size())) return std::nullopt;
    const WidgetLabelText::Link& link = layout.links[static_cast<std::size_t>(index)];
    for (int c = link.first; c < link.first + link.count; ++c) {
        const auto [row, column] = layout.cells[static_cast<std::size_t>(c)];
        // A link may begin with line breaks, which have no place on the grid; the first character
        // that has one is used.
        if (row < 0) continue;
        if (row >= layout.rows) return std::nullopt;
        // The half steps aim at the middle of the cell: from an upper-left corner of (0, 100) with
        // cells of 10 by 24, row 1 and column 2 give (25, 64). GetUrlAtPosition() maps that point
        // back to the same cell.
        return Vector2{layout.upperLeft.x + (static_cast<float>(column) + 0.5f) * layout.cellWidth,
                       layout.upperLeft.y - (static_cast<float>(row) + 0.5f) * layout.cellHeight};
    }
    return std::nullopt;
}

}  // namespace bluegray
