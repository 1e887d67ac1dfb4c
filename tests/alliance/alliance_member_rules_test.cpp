// The member list's rules as tables: the grouped and statistics rows, the manage buttons and rank
// choices of each rank, the privileges matrix and the last-seen texts.
#include <gtest/gtest.h>

#include "alliance/ui/alliance_member_rules.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

namespace rules = alliance_member_rules;
using alliance_members_screens::AllianceWindowType;

// The rules are called as plain functions on members built here, with no screen behind them. The
// fixture fixes the terms, so that expected titles and texts can be spelled out, and turns rows
// into short strings that compare as a whole list.
class AllianceMemberRulesTest : public ::testing::Test {
  protected:
    AllianceMemberRulesTest() {
        texts::SetTermLookup([](std::string_view key, bool) {
            if (key == "LastSeeonOnlineToday") return std::string("Online: today");
            if (key == "LastSeenOnline") return std::string("Seen {DAYS} days ago");
            // The rank names are the terms as they read when a list is built.
            if (key.starts_with("AllianceRank") && key.ends_with("Name"))
                return "R" + std::string(key.substr(12, key.size() - 16));
            return std::string(key);
        });
    }
    // The term lookup is global, so it is cleared for the tests that follow.
    ~AllianceMemberRulesTest() override { texts::SetTermLookup({}); }

    // Ranks 5, 4, 4, 1 with powers 10, 30, 20, 50.
    static rules::Members FourMembers() {
        // Powers are deliberately not in order within rank 4, and the lowest rank has the highest
        // power, so sorting by rank and sorting by power give different results. Each name repeats
        // the power, which makes the expected rows readable.
        rules::Members members;
        const std::pair<std::uint32_t, std::uint64_t> ranksAndPowers[] = {{5, 10}, {4, 30}, {4, 20}, {1, 50}};
        std::uint64_t id = 1;
        for (const auto& [rank, power] : ranksAndPowers) {
            auto member = std::make_shared<AllianceMember>(power, "P" + std::to_string(power));
            member->Rank = rank;
            member->UserId = id++;
            members.push_back(member);
        }
        return members;
    }
    // A header becomes its title, a member row its index, name and visitor mark. The index is the
    // rank in grouped rows but the running position in statistics rows.
    static std::vector<std::string> Describe(const rules::Rows& rows) {
        std::vector<std::string> lines;
        for (const auto& row : rows) {
            lines.push_back(row.IsHeader() ? row.Title
                                           : std::to_string(row.Index) + " " + row.AllianceMember->Name +
                                                 (row.IsVisitor ? " (visitor)" : ""));
        }
        return lines;
    }
};

// Rank goes before power: P10 leads as the only rank 5 although P50 is the strongest. Ranks 3 and
// 2 have no members and so get no header.
TEST_F(AllianceMemberRulesTest, GroupedRowsRunFromTheLeaderDownEachRankByPower) {
    EXPECT_EQ(Describe(rules::GroupedRows(FourMembers(), AllianceWindowType::Members, false)),
              (std::vector<std::string>{"Rank 5 - R5", "5 P10", "Rank 4 - R4", "4 P30", "4 P20",
                                        "Rank 1 - R1", "1 P50"}));
    // The reinforce view is never a visitor's, whoever's list it is.
    const rules::Rows reinforce = rules::GroupedRows(FourMembers(), AllianceWindowType::Reinforce, true);
    EXPECT_TRUE(std::none_of(reinforce.begin(), reinforce.end(), [](const auto& r) { return r.IsVisitor; }));
    // No members means no rows at all, not a set of empty headers.
    EXPECT_TRUE(rules::GroupedRows({}, AllianceWindowType::Members, false).empty());
}

// The same four members now run purely by power, 50 down to 10, numbered from 1. The visitor flag
// passed in is carried to each row.
TEST_F(AllianceMemberRulesTest, StatisticsRowsNumberTheMembersByPowerWithoutHeaders) {
    EXPECT_EQ(Describe(rules::StatisticsRows(FourMembers(), true)),
              (std::vector<std::string>{"1 P50 (visitor)", "2 P30 (visitor)", "3 P20 (visitor)",
                                        "4 P10 (visitor)"}));
}

// Each pair is the player's rank against the member's. Modifying needs rank 3 or more and a member
// of lower rank, going to the member needs rank 3, expelling needs rank 4 and a lower member, and
// transferring leadership needs rank 5.
TEST_F(AllianceMemberRulesTest, TheManageButtonsFollowThePlayersRank) {
    struct Case {
        std::int32_t myRank, memberRank;
        bool modify, goTo, transfer, kick;
    };
    // The pairs of equal rank, 4 on 4 and 3 on 3, show that an equal cannot be modified or
    // expelled, while going to the member stays possible.
    const Case cases[] = {
        {5, 4, true, true, true, true},     {5, 1, true, true, true, true},
        {4, 4, false, true, false, false},  {4, 3, true, true, false, true},
        {3, 2, true, true, false, false},   {3, 3, false, true, false, false},
        {2, 1, false, false, false, false}, {1, 1, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The alliance id is left at its default here, and the kick button still follows rank
        // alone; the stranger below carries 78 against the player's 77 and loses it.
        AllianceMember member;
        member.Rank = static_cast<std::uint32_t>(c.memberRank);
        const rules::ManageButtons b = rules::ManageButtonsFor(c.myRank, 77, member);
        const std::string what = std::to_string(c.myRank) + " manages " + std::to_string(c.memberRank);
        EXPECT_TRUE(b.message) << what;
        EXPECT_EQ(b.modifyRank, c.modify) << what;
        EXPECT_EQ(b.goTo, c.goTo) << what;
        EXPECT_EQ(b.transferLeadership, c.transfer) << what;
        EXPECT_EQ(b.kick, c.kick) << what;
    }
    // A leader does not expel a member of another alliance.
    AllianceMember stranger;
    stranger.Rank = 1;
    stranger.AllianceId = 78;
    EXPECT_FALSE(rules::ManageButtonsFor(5, 77, stranger).kick);
}

TEST_F(AllianceMemberRulesTest, TheRankChoicesAreTheRanksBelowThePlayersWithTheCurrentMarked) {
    // Writes one character per choice, lowest rank first: C for the current rank, R for a
    // reachable one, a dash for neither. The current mark is tested first, so it hides whether
    // that rank is reachable too.
    const auto text = [](std::int32_t myRank, std::int32_t memberRank) {
        std::string line;
        for (const auto& choice : rules::RankChoices(myRank, memberRank))
            line += choice.current ? 'C' : choice.reachable ? 'R' : '-';
        return line;
    };
    // For rank 3 managing rank 2, rank 1 can be chosen, rank 2 is the current one, and ranks 3 to
    // 5 stay closed because they are not below the player's.
    EXPECT_EQ(text(3, 2), "RC---");
    EXPECT_EQ(text(5, 4), "RRRC-");
    EXPECT_EQ(text(4, 1), "CRR--");
}

TEST_F(AllianceMemberRulesTest, ThePrivilegesMatrixByRank) {
    // One row per rank: the first eleven captions ('y' or 'n'), the twelfth shown or not.
    const std::pair<std::uint32_t, const char*> matrix[] = {{1, "nnnynnnnnnn-"},
                                                            {2, "nnnynnnnnnn-"},
                                                            {3, "yynyny nnnnn-"},
                                                            {4, "yyyynyyyyyy-"},
                                                            {5, "yyyyyyyyyyyy"}};
    for (const auto& [rank, expected] : matrix) {
        std::string line;
        // Row 11, the twelfth, is shown to rank 5 only. A hidden row is skipped before its
        // privilege is asked for, so value() is called on shown rows alone; on an empty optional
        // it would throw.
        for (std::size_t row = 0; row < 12; ++row) {
            if (!rules::PrivilegeRowShown(rank, row)) {
                line += '-';
                continue;
            }
            line += rules::HasPrivilege(rank, row).value() ? 'y' : 'n';
        }
        std::string want(expected);
        // The blank in the rank 3 pattern is only there for reading and is removed, leaving twelve
        // characters to match the twelve rows.
        std::erase(want, ' ');
        EXPECT_EQ(line, want) << "rank " << rank;
    }
    // A rank outside the table gives no answer rather than a "no": rank 0 has no value, and rank 7
    // does not count as a leader for the twelfth row.
    EXPECT_FALSE(rules::HasPrivilege(0, 0).has_value());
    EXPECT_FALSE(rules::PrivilegeRowShown(7, 11));
}

// Days 0 and 1 both use the today term, with the bold tag put in after its colon; from 2 on, the
// number replaces {DAYS} in bold. The text is shown from rank 4 up, and a true second argument
// hides it even from rank 5.
TEST_F(AllianceMemberRulesTest, LastSeenTextsAndWhoSeesThem) {
    EXPECT_EQ(rules::FormatLastSeen(0), "Online:<b> today");
    EXPECT_EQ(rules::FormatLastSeen(1), "Online:<b> today");
    EXPECT_EQ(rules::FormatLastSeen(2), "Seen <b>2</b> days ago");
    EXPECT_FALSE(rules::ShowsLastSeen(3, false));
    EXPECT_TRUE(rules::ShowsLastSeen(4, false));
    EXPECT_FALSE(rules::ShowsLastSeen(5, true));
}

// Without an acronym the name stands alone. With one, "<", the acronym, "> " and the name are
// joined first and escaped as one string, so the added brackets are escaped as well.
TEST_F(AllianceMemberRulesTest, AMembersNameIsEscapedWithItsAcronym) {
    AllianceMember member(1, "<b>Bo</b>");
    EXPECT_EQ(rules::MemberName(member), Utils::EscapeRichText("<b>Bo</b>"));
    member.AllianceAcronym = "B<G";
    EXPECT_EQ(rules::MemberName(member), Utils::EscapeRichText("<B<G> <b>Bo</b>"));
}

}  // namespace
}  // namespace bluegray
