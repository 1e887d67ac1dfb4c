// The rules of the member list and of member management, apart from any screen: the rows of the
// grouped, statistics and reinforce views, the texts of a row, which manage buttons a rank sees,
// which ranks a rank may give, and the privileges of each rank. Main thread only (the texts read
// the localisation and the player record).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/ports/alliance_members_windows.hpp"
#include "model/state/alliance_records.hpp"

namespace bluegray::alliance_member_rules {

using alliance_members_screens::AllianceWindowType;

// One row of the member list: a rank header (Title set) or a member.
struct AllianceMemberDisplayData {
    std::shared_ptr<bluegray::AllianceMember> AllianceMember;  // none for a header
    AllianceWindowType ViewType = AllianceWindowType::None;
    std::uint32_t Index = 0;  // the number of the left column
    std::string Title;        // a header's "Rank 5 - name"
    std::uint32_t Rank = 0;   // the rank a header stands for
    bool IsVisitor = false;
    bool IsHeader() const { return !AllianceMember; }
};
using Rows = std::vector<AllianceMemberDisplayData>;
using Members = std::vector<std::shared_ptr<AllianceMember>>;

// The name of an alliance rank (1 to 5), the term "AllianceRank{n}Name" as it reads now: the screens
// read it when they show it, so a name reads right once the server's terms are in. Empty for any
// other rank.
std::string RankName(std::uint32_t rank);
// "Rank {n} - {rank name}".
std::string HeaderTitle(std::uint32_t rank);
// Members and Reinforce: rank 5 down to 1, each rank by power, a header before each rank.
Rows GroupedRows(const Members& members, AllianceWindowType viewType, bool visitor);
// MembersStats: by power, numbered from 1, no headers.
Rows StatisticsRows(const Members& members, bool visitor);

// "<ACR> name" (escaped for rich text), or the name alone without an acronym.
std::string MemberName(const AllianceMember& member);
// Below 2 days the today text, else the days text.
std::string FormatLastSeen(std::int32_t days);
// Officers of the player's own alliance see when members were last online.
bool ShowsLastSeen(std::int32_t myRank, bool visitor);

// The manage modal's buttons for a member, by the player's rank (and alliance id).
struct ManageButtons {
    bool message = true;
    bool modifyRank = false;
    bool goTo = false;
    bool transferLeadership = false;
    bool kick = false;
};
ManageButtons ManageButtonsFor(std::int32_t myRank, std::int32_t myAllianceId, const AllianceMember& member);

// The change-rank view's choice for rank k + 1 at index k.
struct RankChoice {
    bool reachable = false;
    bool current = false;
};
std::array<RankChoice, 5> RankChoices(std::int32_t myRank, std::int32_t memberRank);

// The twelve privilege captions (terms) in their order, and whether a rank has each: none for a
// rank outside 1 to 5 (no mark); the twelfth row is shown to the leader only.
extern const std::array<const char*, 12> kPrivilegeCaptions;
std::optional<bool> HasPrivilege(std::uint32_t rank, std::size_t row);
bool PrivilegeRowShown(std::uint32_t rank, std::size_t row);

}  // namespace bluegray::alliance_member_rules
