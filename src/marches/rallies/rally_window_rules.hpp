// The rules of the rally page and the rally details: which tab opens, the tab badges, the empty
// view, which button a rally row offers, the order of the join checks, the troops and the progress
// texts. Pure: the page, its rows and its empty view (marches/ui/ui_window_rally*.hpp,
// ui_rally_list_item*.hpp) only draw what these decide. Any thread.
#pragma once

#include <cstdint>
#include <string>

#include "model/state/rally.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::rally_window {

using RallyType = Rally::RallyType;

// The tab a showing opens on: the chosen one when a caller chose; else defence when the
// defensive table has rallies, war when only the offensive one has, the current one otherwise.
RallyType InitialTab(bool anyOffensive, bool anyDefensive, RallyType current, bool forced);
// The badge number of a tab; 0 hides the badge (outside an alliance it is always hidden).
std::size_t BadgeCount(bool inAlliance, std::size_t rallies);

struct EmptyView {
    bool Shown = false;
    bool JoinAllianceShown = false;
    bool SubtitleShown = false;
    std::string TitleTerm;
    std::string SubtitleTerm;
    bool operator==(const EmptyView&) const = default;
};
EmptyView DescribeEmpty(bool empty, bool inAlliance, RallyType tab);

// The one button a rally row offers: the list always offers the details; the details header
// offers cancel to the leader, join to others while the rally has room and has not started, and
// nothing to its target or a member.
enum class RallyButton { ViewDetails, Cancel, Join, None };
RallyButton ButtonFor(const Rally& rally, bool inDetails, std::uint64_t playerId, Clock::TimePoint serverNow);

// Why a join is refused, in the order the checks run.
enum class JoinRefusal { None, OtherKingdom, AlreadyInRally, NoMarchSlot };
JoinRefusal CheckJoin(const Rally& rally, std::uint64_t playerId, std::int32_t playerKingdom,
                      std::int32_t marchSlotsLeft);

bool LeadsRally(const Rally& rally, std::uint64_t playerId);
bool IsMember(const Rally& rally, std::uint64_t playerId);
// The troops a joining player may still send (capacity less the troops rallied, 0 when full).
std::uint32_t RoomLeft(const Rally& rally);
// "rallied / capacity", both with group separators.
std::string TroopsRalliedText(const Rally& rally);
// The share of the preparation gone (1 once started) and the bar's text.
float ProgressShare(const Rally& rally, Clock::TimePoint serverNow);
std::string ProgressText(const Rally& rally, std::uint64_t playerId, Clock::TimePoint serverNow);

}  // namespace bluegray::rally_window
