/*
 * Turns alliance members and ranks into what the member screens show, through plain functions that
 * keep no state. Both row builders start from one ordering by power; the grouped one sorts that
 * again by rank and puts a header wherever the rank changes. The other functions derive texts,
 * button flags and privilege marks from the ranks and ids passed in, so a caller has to ask again
 * once a rank has changed.
 */
#include "alliance/ui/alliance_member_rules.hpp"

#include <algorithm>

#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"

namespace bluegray::alliance_member_rules {
namespace {

void MemberRulesReplace(std::string& text, std::string_view from, std::string_view to) {
    // A replacement may contain the text it replaces, as the colon in FormatLastSeen does. The
    // search therefore resumes behind the inserted text; from the same position it would find the
    // colon again and never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

Members MemberRulesByPower(const Members& members) {
    Members ordered;
    // Null entries are dropped here, so the row builders can read each member without a check.
    // Members of equal power keep the order they came in.
    for (const auto& m : members) {
        if (m) ordered.push_back(m);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->Value > b->Value; });
    return ordered;
}

}  // namespace

std::string RankName(std::uint32_t rank) {
    if (rank < 1 || rank > 5) return {};
    return texts::Term("AllianceRank" + std::to_string(rank) + "Name");
}

std::string HeaderTitle(std::uint32_t rank) {
    return texts::Term("Rank") + " " + std::to_string(rank) + " - " + RankName(rank);
}

Rows GroupedRows(const Members& members, AllianceWindowType viewType, bool visitor) {
    Members ordered = MemberRulesByPower(members);
    // This sort has to be stable, or the power order within a rank would be lost. Example: rank 4
    // with power 90, rank 4 with 50 and rank 5 with 10 become 10, 90, 50, which gives five rows:
    // the header of rank 5, its member, the header of rank 4 and its two members.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->Rank > b->Rank; });
    const bool asVisitor = viewType == AllianceWindowType::Members && visitor;
    Rows rows;
    // Holds no value before the first member, so the first one gets a header whatever its rank is.
    std::optional<std::uint32_t> previous;
    for (const auto& member : ordered) {
        if (!previous || *previous != member->Rank) {
            AllianceMemberDisplayData header;
            header.ViewType = viewType;
            header.Rank = member->Rank;
            header.Title = HeaderTitle(member->Rank);
            header.IsVisitor = asVisitor;
            rows.push_back(std::move(header));
            previous = member->Rank;
        }
        AllianceMemberDisplayData row;
        row.AllianceMember = member;
        row.ViewType = viewType;
        row.Index = member->Rank;
        row.IsVisitor = asVisitor;
        rows.push_back(std::move(row));
    }
    return rows;
}

Rows StatisticsRows(const Members& members, bool visitor) {
    Rows rows;
    std::uint32_t index = 1;
    for (const auto& member : MemberRulesByPower(members)) {
        AllianceMemberDisplayData row;
        row.AllianceMember = member;
        row.ViewType = AllianceWindowType::MembersStats;
        // Equal powers still get numbers of their own: 90, 70 and 70 become 1, 2 and 3.
        row.Index = index++;
        row.IsVisitor = visitor;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string MemberName(const AllianceMember& member) {
    const std::string name = Utils::EscapeRichText(member.Name);
    if (member.AllianceAcronym.empty()) return name;
    return Utils::EscapeRichText("<" + member.AllianceAcronym + "> ") + name;
}

std::string FormatLastSeen(std::int32_t days) {
    if (days < 2) {
        std::string text = texts::Term("LastSeeonOnlineToday");
        MemberRulesReplace(text, ":", ":<b>");
        return text;
    }
    std::string text = texts::Term("LastSeenOnline");
    MemberRulesReplace(text, "{DAYS}", "<b>" + std::to_string(days) + "</b>");
    return text;
}

bool ShowsLastSeen(std::int32_t myRank, bool visitor) {
    return myRank > 3 && !visitor;
}

// A player of rank 4 facing rank 3 gets modify, go-to and kick; facing another rank 4, just go-to,
// besides message, which is on by default. For rank 5 the kick depends on the alliance id instead
// of the member's rank: the id must be 0 or the player's own.
ManageButtons ManageButtonsFor(std::int32_t myRank, std::int32_t myAllianceId, const AllianceMember& member) {
    const auto memberRank = static_cast<std::int32_t>(member.Rank);
    ManageButtons buttons;
    buttons.modifyRank = memberRank < myRank && myRank >= 3;
    buttons.goTo = myRank >= 3;
    buttons.transferLeadership = myRank == 5;
    buttons.kick = (myRank == 5 && (member.AllianceId == 0 || member.AllianceId == myAllianceId)) ||
                   (myRank == 4 && memberRank < 4);
    return buttons;
}

// For a player of rank 4 and a member of rank 2, ranks 1 to 3 are reachable and rank 2 is also the
// current one. The player's own rank is not reachable.
std::array<RankChoice, 5> RankChoices(std::int32_t myRank, std::int32_t memberRank) {
    std::array<RankChoice, 5> choices{};
    for (std::int32_t k = 0; k < 5; ++k) {
        const std::int32_t rank = k + 1;
        choices[static_cast<std::size_t>(k)].reachable = rank < myRank;
        choices[static_cast<std::size_t>(k)].current = rank == memberRank;
    }
    return choices;
}

const std::array<const char*, 12> kPrivilegeCaptions = {"PromoteMembers",
                                                        "DemoteMembers",
                                                        "KickMembers",
                                                        "PrivateMessaging",
                                                        "TransferLeadership",
                                                        "ViewUserOnMap",
                                                        "ChangeAllianceStatus",
                                                        "ViewLoginActivity",
                                                        "InviteNewMembers",
                                                        "ApproveRejectApplications",
                                                        "AlliancePermissionEditDescription",
                                                        "AllianceAutoDenoteInfo"};

std::optional<bool> HasPrivilege(std::uint32_t rank, std::size_t row) {
    // The lowest rank that has each privilege, in the captions' order.
    static constexpr std::array<std::uint32_t, 12> kLowestRank = {3, 3, 4, 1, 5, 3, 4, 4, 4, 4, 4, 5};
    // Keeps the table lookup below in range. Row 2 needs rank 4, so rank 3 gets false and rank 4
    // gets true, while rank 0 or row 12 gets no value.
    if (rank < 1 || rank > 5 || row >= kLowestRank.size()) return std::nullopt;
    return rank >= kLowestRank[row];
}

bool PrivilegeRowShown(std::uint32_t rank, std::size_t row) {
    return row < 11 || rank == 5;
}

}  // namespace bluegray::alliance_member_rules
