// The prize groups of an alliance research ranking: consecutive ranks that win the same prizes form
// one group, numbered from the top; donors before the first prize belong to no group.
#include "mail/ui/reports/ui_mail_report_donations.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace bluegray {
namespace {

std::vector<AllianceResearchDonationDetails> Donors(int count) {
    std::vector<AllianceResearchDonationDetails> donors;
    for (int i = 1; i <= count; ++i)
        donors.push_back(
            {static_cast<std::uint64_t>(1000 - i), "d" + std::to_string(i), static_cast<std::uint32_t>(i)});
    return donors;
}

TEST(ReportDonationsTest, RanksWinningTheSamePrizesShareOneNumberedGroup) {
    using Prizes = std::map<std::uint32_t, std::vector<std::string>>;
    struct Case {
        const char* name;
        int donors;
        Prizes prizes;
        // Per group: its number, its first prize, its donors' names.
        std::vector<std::tuple<int, std::string, std::vector<std::string>>> groups;
    };
    const Prizes bands = {{1, {"101"}}, {2, {"101"}}, {3, {"101"}}, {4, {"102"}}, {5, {"102"}}};
    const std::vector<Case> cases = {
        {"ranks 1-3 and 4-5", 5, bands, {{1, "101", {"d1", "d2", "d3"}}, {2, "102", {"d4", "d5"}}}},
        {"fewer donors than ranks", 2, bands, {{1, "101", {"d1", "d2"}}}},
        {"no prize before rank 3", 4, {{3, {"101"}}, {4, {"101"}}}, {{1, "101", {"d3", "d4"}}}},
        {"the same prizes apart",
         3,
         {{1, {"101"}}, {2, {"102"}}, {3, {"101"}}},
         {{1, "101", {"d1"}}, {2, "102", {"d2"}}, {3, "101", {"d3"}}}},
        {"no prizes at all", 3, {}, {}},
    };
    for (const Case& c : cases) {
        const auto groups = mail::report_views::DonationGroups(Donors(c.donors), c.prizes);
        ASSERT_EQ(groups.size(), c.groups.size()) << c.name;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto& [counter, prize, names] = c.groups[g];
            EXPECT_EQ(groups[g].counter, counter) << c.name;
            ASSERT_FALSE(groups[g].prizes.empty()) << c.name;
            EXPECT_EQ(groups[g].prizes.front(), prize) << c.name;
            std::vector<std::string> donors;
            for (const auto& donor : groups[g].donors) donors.push_back(donor.Name);
            EXPECT_EQ(donors, names) << c.name;
        }
    }
}

}  // namespace
}  // namespace bluegray
