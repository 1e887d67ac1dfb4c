// A group thread: the many small reports of one kind (gathering returns or trades) that the server
// files in one thread, newest first, and the same entries by calendar day for the group views.
//
// Points of attention:
// - More entries come with later pages and pushes; an entry whose id the group holds already is not
//   added twice (an id of 0 is never taken as known), and an element that cannot be read is
//   logged and skipped.
// - The by-day table is rebuilt in one pass after each addition: days in the order they first
//   appear (the newest first), each with its entries newest first and the time of its oldest.
// - The group takes its read state and time from its newest entry.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mail/model/mail_thread.hpp"
#include "mail/model/report_group.hpp"
#include "model/items/ordered_table.hpp"

namespace bluegray {

// One day of a group.
class ThreadGroupByDate {
  public:
    ThreadGroupByDate(Clock::TimePoint timestamp, std::vector<std::shared_ptr<ReportGroup>> reports)
        : Timestamp(timestamp), ReportsByDate(std::move(reports)) {}

    Clock::TimePoint Timestamp;
    std::vector<std::shared_ptr<ReportGroup>> ReportsByDate;
};

class MailThreadGroup : public MailThread {
  public:
    enum class GroupTypeDefinition : std::int32_t { None = 0, Gather = 1, Trade = 2 };
    using DayTable = OrderedTable<std::string, std::shared_ptr<ThreadGroupByDate>>;

    explicit MailThreadGroup(const JsonNode& entry);

    std::string GetTitle() const override;
    std::string GetSubtitle() const override;
    std::string GetBody() const override { return {}; }

    // Adds the array's entries; a null pointer or a node that is no array changes nothing.
    void SetGroupReportsList(const JsonNode* array);

    GroupTypeDefinition GroupType = GroupTypeDefinition::None;
    std::vector<std::shared_ptr<ReportGroup>> Reports;
    std::shared_ptr<ReportGroup> FirstReport;
    std::shared_ptr<ReportGroup> LastReport;
    // None until the first list has been set.
    std::optional<DayTable> ReportsByDate;
};

}  // namespace bluegray
