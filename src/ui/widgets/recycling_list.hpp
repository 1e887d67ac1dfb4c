// The recycling scroll list of the list windows: a vertical list of rows of known heights whose data
// source says how many rows there are, how tall each is and which view shows a row; only the rows
// inside the viewport have views, and a row that scrolls out gives its view back for reuse.
//
// Points of attention:
// - The scroll position is the content's vertical anchored position (0: the top; it grows as the
//   list moves up), clamped to the list's extent; the list follows it once per frame. A reload
//   hangs the content from the top of its parent (the visible area) and makes it as tall as the
//   rows, so that a scroll view dragging it reaches every row.
// - Row views are made by the source's GetCellView (usually through GetCellView(factory)), which
//   takes a recycled view first: every filling must overwrite what the view draws.
// - A reload while the active views are refreshed ends that refresh (the views it would visit
//   belong to the old data); ReloadCount tells a view that its data changed under it.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class RectTransform;
class RecyclingList;

// A view of one row. RefreshCellView is the list's refresh hook (RefreshActiveCellViews).
class RecyclingCellView : public Component {
  public:
    std::int32_t dataIndex = -1;
    Weak<RecyclingList> list;
    virtual void RefreshCellView() {}
};

class IRecyclingListSource {
  public:
    virtual ~IRecyclingListSource() = default;
    virtual std::int32_t GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) = 0;
    virtual RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) = 0;
};

class RecyclingList : public Component {
  public:
    using Factory = std::function<RecyclingCellView*(SceneObject& parent)>;

    IRecyclingListSource* Delegate = nullptr;
    // The moving content (the rows' parent) and the height of the visible area.
    Weak<RectTransform> content;
    float viewportHeight = 1000;
    float spacing = 0;

    // A recycled view, else a new one from the factory, under the content and active.
    RecyclingCellView* GetCellView(const Factory& factory);
    // Rebuilds every row view from the source; the position moves to `scrollPositionFactor` of the
    // extent (0 the top, 1 the end).
    void ReloadData(float scrollPositionFactor = 0);
    // Puts every active row view back in the pool, inactive, and forgets the rows: nothing is laid
    // out until the next ReloadData.
    void ReleaseActiveCellViews();
    // Runs RefreshCellView on every active view, in row order.
    void RefreshActiveCellViews();
    // Moves at once so that the row is at the top (as far as the extent allows), lays out the
    // visible rows and then runs `jumpComplete`.
    void JumpToDataIndex(std::int32_t dataIndex, const std::function<void()>& jumpComplete = {});
    // The active view of a row, or none when the row is not on screen.
    RecyclingCellView* GetCellViewAtDataIndex(std::int32_t dataIndex) const;
    std::vector<RecyclingCellView*> ActiveCellViews() const;

    float ScrollPosition() const;
    void SetScrollPosition(float position);
    // A new height of the visible area: the rows keep their views, the list moves to `position` (as
    // far as the new extent allows), and the rows that come into view are laid out.
    void SetViewportHeight(float height, float position);
    // The extent: rows and spacing beyond the visible area.
    float ScrollSize() const;
    std::int32_t NumberOfCells() const { return static_cast<std::int32_t>(sizes_.size()); }
    std::uint64_t ReloadCount() const { return reloads_; }

  protected:
    void LateUpdate() override;

  private:
    float RowOffset(std::int32_t dataIndex) const;
    float RowsHeight() const;
    // The content's height: the rows', at least the visible area's.
    float ContentHeight() const;
    void Layout();
    void Recycle(RecyclingCellView& view);

    std::vector<float> sizes_;
    std::vector<Weak<RecyclingCellView>> active_;
    std::vector<Weak<RecyclingCellView>> pool_;
    float laidOutAt_ = -1;
    std::uint64_t reloads_ = 0;
    bool laying_ = false;
};

}  // namespace bluegray
