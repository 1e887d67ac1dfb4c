/*
 * Builds a group thread from one server entry: its reports, newest first, and the same reports
 * gathered by day. The constructor settles the kind of group, then SetGroupReportsList creates the
 * entries, drops repeated ids, sorts, and splits them into days. The newest report finally gives
 * the thread its read state and update time.
 */
#include "mail/model/mail_thread_group.hpp"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <unordered_set>

#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

MailThreadGroup::MailThreadGroup(const JsonNode& entry) : MailThread(entry) {
    static const mail_json::Members kGroupTypes = {{"None", 0}, {"Gather", 1}, {"Trade", 2}};
    // Must come before SetGroupReportsList, which creates entries by GroupType and none while it
    // is None. The base constructor has already set the ReadAt they receive.
    if (const auto type = mail_json::MemberOf(mail_json::Member(entry, "itemId"), kGroupTypes))
        GroupType = static_cast<GroupTypeDefinition>(*type);
    const JsonNode* details = mail_json::Member(entry, "details");
    SetGroupReportsList(details != nullptr && details->is_array() ? details : nullptr);
}

// Can be called again: new entries join those held in Reports, and the days are rebuilt from all
// of them. Null or a non-array changes nothing.
void MailThreadGroup::SetGroupReportsList(const JsonNode* array) {
    if (array == nullptr || !array->is_array()) return;
    ReportsByDate.emplace();
    std::unordered_set<std::uint32_t> held;
    for (const auto& report : Reports) {
        if (report->Id != 0) held.insert(report->Id);
    }
    for (const JsonNode& element : array->get_array()) {
        if (GroupType == GroupTypeDefinition::None) break;
        // An entry that throws is logged and skipped, so the others still load.
        try {
            std::shared_ptr<ReportGroup> report;
            if (GroupType == GroupTypeDefinition::Gather) {
                report = std::make_shared<ReportGroupGather>(element, ReadAt);
            } else {
                report = std::make_shared<ReportGroupTrade>(element, ReadAt);
            }
            // The first entry with an id wins; id 0 is not compared. Ids 5, 5, 0, 0 leave 5, 0, 0.
            if (report->Id != 0 && !held.insert(report->Id).second) continue;
            Reports.push_back(std::move(report));
        } catch (const std::exception& e) {
            log::Warn("[mail] an entry of group thread {} is skipped: {}", ThreadId, e.what());
        }
    }
    std::stable_sort(Reports.begin(), Reports.end(),
                     [](const auto& a, const auto& b) { return a->Timestamp > b->Timestamp; });
    FirstReport = Reports.empty() ? nullptr : Reports.front();
    LastReport = Reports.empty() ? nullptr : Reports.back();

    // One pass: each day's entries in the list's order; the day keeps the place where it first
    // appears and the time of its last (oldest) entry.
    std::vector<std::string> days;
    // The hash map has no useful order, so the days list keeps it.
    std::unordered_map<std::string, std::vector<std::shared_ptr<ReportGroup>>> byDay;
    for (const auto& report : Reports) {
        const std::string day = report->TimestampDayMonthYearString.value_or(std::string());
        auto [found, added] = byDay.try_emplace(day);
        if (added) days.push_back(day);
        found->second.push_back(report);
    }
    for (const std::string& day : days) {
        auto& reports = byDay[day];
        // Read before the move below, which may leave the vector empty. A day has at least one
        // report, so back() is valid.
        const Clock::TimePoint oldest = reports.back()->Timestamp;
        ReportsByDate->Set(day, std::make_shared<ThreadGroupByDate>(oldest, std::move(reports)));
    }

    // Replaces what the base read from the entry; with no reports those values stay.
    if (FirstReport) {
        IsRead = FirstReport->IsRead;
        UpdatedAt = FirstReport->Timestamp;
        UpdatedAtString = FirstReport->TimestampString.value_or(std::string());
    }
}

std::string MailThreadGroup::GetTitle() const {
    switch (GroupType) {
        case GroupTypeDefinition::Gather:
            return texts::Term("ResourceGatheringReportTitle");
        case GroupTypeDefinition::Trade:
            return texts::Term("TradeReportTitle");
        case GroupTypeDefinition::None:
            break;
    }
    // A group of no known kind has an empty title.
    return {};
}

std::string MailThreadGroup::GetSubtitle() const {
    switch (GroupType) {
        case GroupTypeDefinition::Gather:
            return texts::Term("MarchReturnGatherReportInsideText");
        case GroupTypeDefinition::Trade:
            return texts::Term("TradeReportSubTitle");
        case GroupTypeDefinition::None:
            break;
    }
    return {};
}

}  // namespace bluegray
