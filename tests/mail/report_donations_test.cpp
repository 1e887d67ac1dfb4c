// The prize groups of an alliance research ranking: consecutive ranks that win the same prizes form
// one group, numbered from the top; donors before the first prize belong to no group.
#include "mail/ui/reports/ui_mail_report_donations.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// An item cell that keeps the title it was given.
class RecordingCell final : public Component, public IItemCell {
  public:
    // The fixed text marks the wrong path: had a prize id been resolved to an item, its cell would
    // read "(catalogue item)" and the title comparison would fail.
    void SetData(const std::shared_ptr<Item>&, bool, bool, bool) override { title = "(catalogue item)"; }
    void SetDataForItemsWithNoId(const std::string& shown, int, const std::string&, int, bool,
                                 const std::string&, bool) override {
        title = shown;
    }
    void UpdateAmount(int) override {}
    std::string title;
};

// Builds plain rectangles for the group's prize cells, so the group can be filled without the real
// cell view. A cell starts inactive and counts as shown only once the group has activated it.
class RecordingCells final : public RewardCellsPort {
  public:
    SceneObject* BuildPrizeItemCell(SceneObject& parent, const std::string& name) override {
        SceneObject* cell = views::MakeRect(name, &parent, {100, 100});
        cell->AddComponent<RecordingCell>();
        cell->SetActive(false);
        return cell;
    }
};

// Donors ranked 1 to count, in rank order, with points falling as the rank number rises: Donors(3)
// gives d1 with 999, d2 with 998 and d3 with 997. A count of 0 gives an empty list.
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
    // Ranks 1 to 3 share prize 101 and ranks 4 and 5 share 102, so five donors make two groups.
    // With two donors the second group has nobody in it and must not appear.
    const Prizes bands = {{1, {"101"}}, {2, {"101"}}, {3, {"101"}}, {4, {"102"}}, {5, {"102"}}};
    // Equal prizes join ranks only while they are adjacent: 101, 102, 101 makes three groups, not
    // two. Ranks without a prize use up no number, so when prizes start at rank 3 that group is
    // still number 1.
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
        // The sizes must agree before the loop, because the index g is also used on the expected
        // groups.
        ASSERT_EQ(groups.size(), c.groups.size()) << c.name;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto& [counter, prize, names] = c.groups[g];
            EXPECT_EQ(groups[g].counter, counter) << c.name;
            // This has to stop the test, since front() on an empty list is undefined.
            ASSERT_FALSE(groups[g].prizes.empty()) << c.name;
            EXPECT_EQ(groups[g].prizes.front(), prize) << c.name;
            std::vector<std::string> donors;
            for (const auto& donor : groups[g].donors) donors.push_back(donor.Name);
            EXPECT_EQ(donors, names) << c.name;
        }
    }
}

// The catalogue knows none of these ids, so each cell shows its id: what the group was given.
TEST(ReportDonationsTest, AGroupShowsEachPrizeInACellAndEachDonorInAValuesRow) {
    Engine engine;
    RecordingCells cells;
    // Declared after the cells it refers to, so it is destroyed before them.
    testing::ScopedPort<RewardCellsPort> cellsPort{cells};
    SceneObject* parent = SceneObject::Create("Report");
    // One group serves all the cases below, so each Set has to replace what the previous one left.
    UIReportComponentDonations* group = UIReportComponentDonations::Build(*parent, 900, "Prize Group 1");
    // Lists the titles of the visible cells in order. A destroyed cell reads as null and a spare
    // one is inactive; both are skipped, so the group may hide or destroy its surplus.
    const auto shownCells = [&] {
        std::vector<std::string> titles;
        for (const Weak<SceneObject>& cell : group->_items)
            if (cell.Get() != nullptr && cell.Get()->ActiveSelf())
                titles.push_back(cell.Get()->GetComponent<RecordingCell>()->title);
        return titles;
    };
    struct Case {
        const char* name;
        std::vector<std::string> prizes;
        std::vector<std::string> cells;
    };
    // The order matters: six prizes come before one, so the third case finds five surplus cells to
    // hide. Quotes around an id are stripped, so "9101" with its quotes is shown as bare 9101.
    const std::vector<Case> cases = {
        {"quoted ids", {"\"9101\"", "9102"}, {"9101", "9102"}},
        {"more prizes than the four cells", {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5", "6"}},
        {"a refill with fewer hides the rest", {"7"}, {"7"}},
        {"no prizes", {}, {}},
    };
    for (const Case& c : cases) {
        group->Set(c.prizes, 2, Donors(3));
        EXPECT_EQ(shownCells(), c.cells) << c.name;
        EXPECT_EQ(group->Prizes(), c.cells) << c.name;
    }
    // One values row a donor, rank and name and points, a line under each but the last.
    const std::vector<SceneObject*> rows = group->_playerContent.Get()->Children();
    // Four calls to Set with three donors each still leave three rows, which shows that rows are
    // replaced and not added up to twelve.
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto* row = rows[i]->GetComponent<UIComponentDynamicValuesRow>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_itemRank.Get()->text, std::to_string(i + 1));
        EXPECT_EQ(row->_itemName.Get()->text, "d" + std::to_string(i + 1));
        // With three rows the separators at indexes 0 and 1 are active and the one at index 2 is
        // not.
        EXPECT_EQ(row->_separator.Get()->Object().ActiveSelf(), i + 1 < rows.size()) << i;
    }
    // Shown again, the group starts empty: no donor rows, no prize cells.
    parent->SetActive(false);
    // Switching the parent off and on is what empties the group; no Set is called in between.
    parent->SetActive(true);
    EXPECT_TRUE(group->_playerContent.Get()->Children().empty());
    EXPECT_TRUE(shownCells().empty());
    // Destroys the whole tree while the engine and the cell port still exist; group and parent
    // must not be used after this.
    DestroyImmediate(parent);
}

}  // namespace
}  // namespace bluegray
