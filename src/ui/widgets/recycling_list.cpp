/*
 * Shows a long column of rows with views for just those that cross the viewport. ReloadData asks
 * Delegate for the count and heights and keeps them in sizes_; Layout compares them with the
 * scroll position, returns views that left to pool_ and asks Delegate for the rows that came in.
 * LateUpdate runs Layout again when the content has moved, for instance by dragging. Both active_
 * and pool_ hold weak references, so each use checks that the view still exists.
 */
#include "ui/widgets/recycling_list.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

// The pool does not tell kinds of view apart: the factory runs only when no live pooled view is
// left, so the factories used with one list must build interchangeable views. The answer is null
// without a factory or when the factory gives none.
RecyclingCellView* RecyclingList::GetCellView(const Factory& factory) {
    RectTransform* parent = content.Get();
    SceneObject& holder = parent ? parent->Object() : Object();
    while (!pool_.empty()) {
        RecyclingCellView* view = pool_.back().Get();
        pool_.pop_back();
        if (view == nullptr) continue;
        view->Object().SetActive(true);
        return view;
    }
    RecyclingCellView* view = factory ? factory(holder) : nullptr;
    if (view) {
        view->list = Weak<RecyclingList>(this);
        view->Object().SetActive(true);
    }
    return view;
}

// Leaves the view in active_; the callers, Layout and ReleaseActiveCellViews, drop it from there
// themselves.
void RecyclingList::Recycle(RecyclingCellView& view) {
    view.dataIndex = -1;
    view.Object().SetActive(false);
    pool_.emplace_back(&view);
}

// Counts the spacing after every row above: heights 100 and 50 with spacing 10 put row 2 at 170.
float RecyclingList::RowOffset(std::int32_t dataIndex) const {
    float offset = 0;
    for (std::int32_t i = 0; i < dataIndex && i < NumberOfCells(); ++i)
        offset += sizes_[static_cast<std::size_t>(i)] + spacing;
    return offset;
}

// Unlike RowOffset, adds no spacing after the last row: 100, 50 and 80 with spacing 10 make 250.
float RecyclingList::RowsHeight() const {
    float total = 0;
    for (std::size_t i = 0; i < sizes_.size(); ++i)
        total += sizes_[i] + (i + 1 < sizes_.size() ? spacing : 0);
    return total;
}

float RecyclingList::ContentHeight() const {
    return std::max(viewportHeight, RowsHeight());
}

// Rows of 2500 in a viewport of 1000 can scroll 1500; rows of 250 cannot scroll at all.
float RecyclingList::ScrollSize() const {
    return std::max(0.0f, RowsHeight() - viewportHeight);
}

float RecyclingList::ScrollPosition() const {
    const RectTransform* rect = content.Get();
    return rect ? rect->anchoredPosition.y : 0;
}

// Lays out at once instead of waiting for LateUpdate, so the rows at the new position have their
// views when this returns.
void RecyclingList::SetScrollPosition(float position) {
    if (RectTransform* rect = content.Get())
        rect->anchoredPosition.y = std::clamp(position, 0.0f, ScrollSize());
    Layout();
}

void RecyclingList::SetViewportHeight(float height, float position) {
    // With an unchanged height nothing happens, and `position` is not applied either.
    if (height == viewportHeight) return;
    viewportHeight = height;
    if (RectTransform* rect = content.Get()) rect->sizeDelta.y = ContentHeight();
    for (const Weak<RecyclingCellView>& weak : active_) {
        RecyclingCellView* view = weak.Get();
        auto* rect = view != nullptr ? view->Object().GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr || view->dataIndex < 0 || view->dataIndex >= NumberOfCells()) continue;
        const float size = sizes_[static_cast<std::size_t>(view->dataIndex)];
        // Row positions are measured from the content's middle, so a new content height moves them
        // all: in a content of 1000, row 0 of height 100 sits at 500 - 0 - 50 = 450.
        rect->anchoredPosition = {0, ContentHeight() / 2 - RowOffset(view->dataIndex) - size / 2};
    }
    laidOutAt_ = -1;
    SetScrollPosition(position);
}

void RecyclingList::ReleaseActiveCellViews() {
    // Iterates over a copy, so the loop stays valid whatever deactivating a view sets off.
    for (const Weak<RecyclingCellView>& weak : std::vector<Weak<RecyclingCellView>>(active_)) {
        if (RecyclingCellView* view = weak.Get()) Recycle(*view);
    }
    active_.clear();
    sizes_.clear();
    laidOutAt_ = -1;
}

void RecyclingList::ReloadData(float scrollPositionFactor) {
    ++reloads_;
    ReleaseActiveCellViews();
    // No source or a negative count gives an empty list, and negative heights count as 0, which
    // keeps row offsets from running backwards.
    const std::int32_t count = Delegate ? std::max(0, Delegate->GetNumberOfCells(*this)) : 0;
    for (std::int32_t i = 0; i < count; ++i)
        sizes_.push_back(std::max(0.0f, Delegate->GetCellViewSize(*this, i)));
    if (RectTransform* rect = content.Get()) {
        // The content hangs from the top of the visible area and is as tall as the rows (at least
        // the visible area), so that the scroll view dragging it can bring every row into view.
        rect->anchorMin.y = rect->anchorMax.y = 1;
        rect->pivot.y = 1;
        rect->sizeDelta.y = ContentHeight();
        rect->anchoredPosition.y = ScrollSize() * std::clamp(scrollPositionFactor, 0.0f, 1.0f);
    }
    laidOutAt_ = -1;
    Layout();
}

void RecyclingList::Layout() {
    // The source's GetCellView may scroll or reload the list; the flag stops such a call from
    // starting a second layout inside this one.
    if (laying_ || Delegate == nullptr) return;
    laying_ = true;
    const float top = ScrollPosition();
    const float bottom = top + viewportHeight;
    // With no row in view these values hold: every index is above -2, so all views are recycled,
    // and the filling loop does not start.
    std::int32_t first = -1, last = -2;
    float offset = 0;
    for (std::int32_t i = 0; i < NumberOfCells(); ++i) {
        const float size = sizes_[static_cast<std::size_t>(i)];
        // A row that merely touches an edge is out: with rows of 100, a viewport of 250 and top
        // 100, row 0 ends at 100 and is skipped, while rows 1 to 3 are shown.
        if (offset + size > top && offset < bottom) {
            if (first < 0) first = i;
            last = i;
        }
        offset += size + spacing;
    }
    std::vector<Weak<RecyclingCellView>> kept;
    for (const Weak<RecyclingCellView>& weak : active_) {
        RecyclingCellView* view = weak.Get();
        if (view == nullptr) continue;
        if (view->dataIndex < first || view->dataIndex > last) {
            Recycle(*view);
        } else {
            kept.push_back(weak);
        }
    }
    active_ = std::move(kept);
    const std::uint64_t reloads = reloads_;
    for (std::int32_t i = first; i >= 0 && i <= last; ++i) {
        // Rows that stayed in view keep their view; the source is asked just for the new ones.
        if (GetCellViewAtDataIndex(i) != nullptr) continue;
        RecyclingCellView* view = Delegate->GetCellView(*this, i);
        if (reloads != reloads_) break;  // the source reloaded while filling
        if (view == nullptr) continue;
        view->dataIndex = i;
        view->list = Weak<RecyclingList>(this);
        if (auto* rect = view->Object().GetComponent<RectTransform>()) {
            const float size = sizes_[static_cast<std::size_t>(i)];
            rect->sizeDelta.y = size;
            rect->anchoredPosition = {0, ContentHeight() / 2 - RowOffset(i) - size / 2};
        }
        active_.emplace_back(view);
    }
    // New views were appended behind the kept ones, even when scrolling up; sorting restores the
    // row order that RefreshActiveCellViews relies on.
    std::sort(active_.begin(), active_.end(),
              [](const Weak<RecyclingCellView>& a, const Weak<RecyclingCellView>& b) {
                  return (a ? a->dataIndex : -1) < (b ? b->dataIndex : -1);
              });
    laidOutAt_ = top;
    laying_ = false;
}

void RecyclingList::LateUpdate() {
    if (ScrollPosition() != laidOutAt_) Layout();
}

void RecyclingList::RefreshActiveCellViews() {
    const std::uint64_t reloads = reloads_;
    // A view's refresh may scroll the list, which replaces active_, hence the copy.
    for (const Weak<RecyclingCellView>& weak : std::vector<Weak<RecyclingCellView>>(active_)) {
        if (RecyclingCellView* view = weak.Get()) view->RefreshCellView();
        if (reloads != reloads_) return;
    }
}

void RecyclingList::JumpToDataIndex(std::int32_t dataIndex, const std::function<void()>& jumpComplete) {
    // An index past the end goes to the last row; an empty list gives index 0 and offset 0.
    SetScrollPosition(RowOffset(std::clamp(dataIndex, 0, std::max(0, NumberOfCells() - 1))));
    if (jumpComplete) jumpComplete();
}

RecyclingCellView* RecyclingList::GetCellViewAtDataIndex(std::int32_t dataIndex) const {
    for (const Weak<RecyclingCellView>& weak : active_) {
        if (RecyclingCellView* view = weak.Get(); view && view->dataIndex == dataIndex) return view;
    }
    return nullptr;
}

std::vector<RecyclingCellView*> RecyclingList::ActiveCellViews() const {
    std::vector<RecyclingCellView*> views;
    for (const Weak<RecyclingCellView>& weak : active_) {
        if (RecyclingCellView* view = weak.Get()) views.push_back(view);
    }
    return views;
}

}  // namespace bluegray
