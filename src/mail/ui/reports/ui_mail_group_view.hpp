// The views of an opened report group: gathering returns or resource deliveries, in day sections
// (newest day on top), one row per report (newest first) with its hour and a "new" mark the first
// time it shows, a gathering report's loot row (its items and tile bonus) right under it, and a
// trade's resources. A drag released at the bottom of a group of 10 reports or more asks the server
// for the reports older than the oldest one; the view rebuilds when they arrive.
//
// Points of attention:
// - Each rebuild holds the list still for 0.1 s (no drag is taken meanwhile).
// - One page at a time per group: a drag while a page is on its way asks for nothing more.
// - Rows mark their reports read in memory once built, so a rebuild shows them as read.
// - Day sections and rows come from two pools named for the view's kind; a rebuild gives them back
//   and takes them again.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mail/model/mail_thread_group.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {

class UIMailGroupView final : public UIMailReportView {
  public:
    using GroupType = MailThreadGroup::GroupTypeDefinition;
    static constexpr float _verticalScroll = 0.05f;

    Weak<SceneObject> _showLoadMoreIndicator;
    Weak<SceneObject> _root;
    std::shared_ptr<MailThreadGroup> CurrentGroup;
    GroupType type = GroupType::Gather;

    void Open() override;
    void Set() override;
    void OnStartDragShowLoadMoreIndicator();
    void OnEndDragLoadMore();
    // Every rebuild: the list takes no drag for 0.1 s.
    void ResetScrollRectContentPosition();
    // The day titles and each day's row texts, top to bottom.
    struct Day {
        std::string title;
        std::vector<std::string> rows;
    };
    std::vector<Day> Days() const;
    // Whether a page of older reports is on its way.
    bool LoadingMore() const { return loadingFrom_ != 0; }

    static UIMailGroupView* Build(SceneObject& parent, Vector2 size, const std::string& name, GroupType type);

  protected:
    // Binds the parts' events; Build calls it once they are set.
    void BindParts();
    void OnDisable() override;

  private:
    bool AtBottom() const;
    void Clear();
    // The pools of the day sections and of the rows, named for the view's kind.
    std::string ItemsPoolName() const;
    std::string SubItemsPoolName() const;
    SceneObject* SpawnRow(SceneObject& section, float width, float height, float fontSize,
                          const std::string& text);
    void SetGatherParts(SceneObject& row, const ReportGroupGather& report, float width);
    void SetTradeResources(SceneObject& row, const ReportGroupTrade& report, float width);
    void SetGatherLoot(SceneObject& row, const ReportGroupGather& report, float width);
    // What this view spawned: day sections, rows.
    std::vector<Weak<SceneObject>> spawned_[2];
    Subscription updates_;
    RoutineHandle resetting_;
    std::size_t loadedCount_ = 0;
    std::uint32_t loadingFrom_ = 0;
};

namespace mail::report_views {

// The texts of a gathering report's row and loot row (empty without items and tile bonus), of a
// trade's row and of one resource it delivered (the amount in short form).
std::string GatherRowText(const ReportGroupGather& report);
std::string GatherLootText(const ReportGroupGather& report);
std::string TradeRowText(const ReportGroupTrade& report);
std::string TradeResourceText(std::int64_t amount);
// The sprite of a resource type: the tile's resource kind in lower case ("stone", "wood", ...,
// "goldkvk", "monument", "empty") followed by "_l".
std::string ResourceIconSprite(std::int32_t type);
// The sprite of what a gathering report gathered: "gold_l" for gold, else the tile's resource
// kind ("stone", "wood", ..., "monument", "empty") followed by "_l".
std::string GatherIconSprite(const ReportGroupGather& report);

}  // namespace mail::report_views

}  // namespace bluegray
