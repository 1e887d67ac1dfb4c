// The stats modal: the building tables with their bonus columns and highlighted level, the other
// modes (commander boosts, research, alliance research and expertise, resource trove), the
// centring of the highlighted row, and the openers of the building windows.
#include "city/ui/ui_modal_stats.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/city_fixture.hpp"
#include "city/model/buildings.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/ports/city_commanders_port.hpp"
#include "city/ports/city_research_port.hpp"
#include "city/ui/ui_buildings_status_helper.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/config/config_tables.hpp"
#include "model/items/bonus_types.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"

namespace bluegray {
namespace {

// Levels 1 to `cap` of the castle, so the level cap is `cap`, plus the types' own levels.
std::string BuildingsJson(int cap, const std::string& others) {
    // The result is one JSON object keyed by building type, with the castle under key 1. Its march
    // capacity is the level times 1000, so a row taken from the wrong level shows a wrong number:
    // level 2 must read 2,000.
    std::string castle = R"("1": {"levels": {)";
    for (int level = 1; level <= cap; ++level) {
        // The comma goes in front of each level but the first, because JSON allows none after the
        // last one.
        castle +=
            (level > 1 ? ", " : "") +
            ("\"" + std::to_string(level) + "\": {\"marchCapacity\": " + std::to_string(level * 1000) +
             R"(, "activeMarchesCapacity": 2, "maxAllianceHelp": 10, "totalBonuses": {"allRallyCapacity": 1}})");
    }
    castle += "}}";
    // The extra types are spliced in as bare members such as "6": {...}, without outer braces. An
    // empty string adds no comma, which leaves the castle alone in a valid object.
    return "{" + castle + (others.empty() ? "" : ", " + others) + "}";
}

struct StatsModalBuilder {
    StatsModalBuilder() {
        ScreenBuilders::Instance().Register(UIModalStats::kScreenName, &UIModalStats::Build,
                                            ScreenPlacement::MainScene);
    }
};

// The port is provided for exactly the lifetime of this object, so a test keeps it as a local for
// as long as the modal may ask for research. The level rows are set as level, bonus and benefit:
// {2, 10, 0} is shown as "10 %", while {1, 0, 5} is shown as a plain "5".
struct FakeResearch : CityResearchPort {
    FakeResearch() { Ports::Provide<CityResearchPort>(*this); }
    ~FakeResearch() override { Ports::Withdraw<CityResearchPort>(*this); }
    std::vector<LevelTotals> Levels(std::int32_t) const override { return levels; }
    // The type is part of the name, so a title of "research7" shows that the requested type
    // reached the port.
    std::string ResearchName(std::int32_t type) const override { return "research" + std::to_string(type); }
    // The modal builds its details keys from this id: "troopAttack" leads to
    // ResearchTroopAttackDetails, and to the same key with the level appended for a single level.
    std::string ResearchStringId(std::int32_t) const override { return "troopAttack"; }
    std::int32_t CurrentLevel(std::int32_t) const override { return current; }
    std::vector<LevelTotals> levels;
    std::int32_t current = 0;
};

// Provides the commanders port for its lifetime, like the research fake. Its levels and rewards
// are simple sums, so the expected percentages can be worked out by hand from the skill numbers.
struct StatsFakeCommanders : CityCommandersPort {
    StatsFakeCommanders() { Ports::Provide<CityCommandersPort>(*this); }
    ~StatsFakeCommanders() override { Ports::Withdraw<CityCommandersPort>(*this); }
    std::vector<SkillDetail> SkillDetails() const override { return skills; }
    bool HasSelectedCommander() const override { return selected; }
    std::int32_t GetSkillCurrentLevel(std::int32_t skill, std::optional<std::int32_t> preset) const override {
        // A preset raises each skill by 10, so the two sources cannot be confused: skill 1 is at
        // level 1 now and at level 11 in a preset.
        return preset ? 10 + skill : skill;
    }
    float GetSkillReward(std::int32_t, std::int32_t level) const override {
        // The reward equals the level, which lets a group's total be read as the sum of its
        // skills' levels.
        return static_cast<float>(level);
    }
    float GetBonusValue(std::int32_t type) const override {
        const auto found = bonuses.find(type);
        // A type missing from the map counts as 0, the same as a bonus the player does not have.
        return found != bonuses.end() ? found->second : 0;
    }
    std::vector<SkillDetail> skills;
    std::map<std::int32_t, float> bonuses;
    bool selected = true;
};

// Bases are constructed in the order they are listed, so the modal's builder is registered before
// the city fixture's own constructor runs. Swapping the two would reverse that.
class StatsModalTest : public StatsModalBuilder, public testing::CityTest {
  protected:
    // This body runs before the city fixture's part is destroyed. The modal is closed first and
    // given a few steps to go, then the state that outlives a test is cleared: the imported terms,
    // the trove bonuses and the war frenzy durations. Leftover terms would change which texts the
    // watchtower and research tests find.
    ~StatsModalTest() override {
        ServiceLocator::Get<ScreenManager>()->HideAll();
        Steps(3);
        Localization::Instance().ImportCsv("Key,English [en]\n", true);
        Game::ResourceTroveBonusesAmount.clear();
        Game::Instance().WarFrenzyDurations.clear();
    }

    // Replaces the whole requirements table, so a later call in the same test drops the types of
    // the earlier one. It must come before the modal is filled, as the rows are built from this
    // table.
    void Use(int cap, const std::string& others) {
        Game::Instance().m_Requirements = testing::RequirementsOf(BuildingsJson(cap, others));
    }
    std::shared_ptr<Building> Place(std::int32_t type, std::int32_t tile, std::int32_t level) {
        // The qualified name is needed: an unqualified call would find this same method and
        // recurse. Unlike the fixture's version, this one also makes the tile the active one.
        auto building = testing::CityTest::Place(type, tile, level);
        GameManager::activeTileId = tile;
        return building;
    }
    // Shows the modal as an opener does; the test then fills it.
    UIModalStats* Modal() {
        UIModalStats* modal = UIModalStats::Show();
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a pointer.
        EXPECT_NE(modal, nullptr);
        return modal;
    }
    // Each row as "first cell: values", a header as "[titles]", a selected row marked with "*".
    static std::vector<std::string> Lines(const UIModalStats& modal) {
        std::vector<std::string> lines;
        for (SceneObject* object : modal.Rows()) {
            const auto* row = object->GetComponent<UIComponentStat>();
            // An object without the row component, such as the demolish button, is listed by its
            // name in angle brackets, so it still counts in the row numbers.
            if (row == nullptr) {
                lines.push_back("<" + object->Name() + ">");
                continue;
            }
            std::string values;
            for (const auto& cell : row->_stats) {
                // Inactive cells are skipped, while an active cell with empty text still adds its
                // separator. A row ending in ", " therefore has an empty last cell, not a missing
                // one.
                if (cell.Get()->Object().ActiveSelf())
                    values += (values.empty() ? "" : ", ") + cell.Get()->text;
            }
            // A header is told by its visible background alone; nothing in the text marks it.
            const bool header = row->_headerBackground.Get()->Object().ActiveSelf();
            // The name label wins when it is active, and only otherwise is the index label read. A
            // header that fills both shows just the name here, so its index label has to be
            // checked directly.
            const std::string first = row->_nameLabel.Get()->Object().ActiveSelf()
                                          ? row->_nameLabel.Get()->text
                                          : row->_indexLabel.Get()->text;
            // A header without values loses its colon, but an ordinary row keeps it: an empty
            // level 22 reads "22: ".
            lines.push_back(header ? "[" + first + (values.empty() ? "" : ": " + values) + "]"
                                   : std::string(row->IsSelected() ? "*" : "") + first + ": " + values);
        }
        return lines;
    }
    static std::string Focused(const UIModalStats& modal) {
        SceneObject* focused = modal._focusedStat.Get();
        if (focused == nullptr) return "none";
        const auto rows = modal.Rows();
        // The position counts headers as rows. If the focused object were no longer among the
        // rows, the search would end at the end and give the row count, which no test expects.
        return std::to_string(std::find(rows.begin(), rows.end(), focused) - rows.begin());
    }
};

TEST_F(StatsModalTest, AFarmListsEveryLevelUpToTheCapWithItsOwnLevelHighlighted) {
    // Only levels 1 and 7 are defined for the farm. The 25 rows come from the castle's levels,
    // which set the cap for every building.
    Use(25,
        R"("6": {"canDemolish": true, "levels": {"1": {"production": 100, "capacity": 1000}, "7": {"production": 1200, "capacity": 7000}}})");
    Place(BuildingsTypes::FARM, 30, 7);
    UIModalStats* modal = Modal();
    modal->SetForBuildingStats(BuildingsTypes::FARM, 30);
    const auto lines = Lines(*modal);
    ASSERT_EQ(lines.size(), 27u) << "a header, 25 levels and the demolish button";
    EXPECT_EQ(modal->_title.Get()->text, "MoreInformationTitleWindow");
    EXPECT_EQ(modal->_description.Get()->text, "FarmBuildingLongDescription");
    EXPECT_EQ(lines[0], "[Level: HourlyIncome, FoodCapacity]");
    EXPECT_EQ(lines[1], "1: 100, 1,000");
    EXPECT_EQ(lines[2], "2: 0, 0") << "an undefined level reads as 0";
    EXPECT_EQ(lines[7], "*7: 1,200, 7,000");
    EXPECT_EQ(lines[25], "25: 0, 0");
    EXPECT_EQ(lines[26], "<Demolish>");
    // The header takes index 0, so in the first table level n sits at index n.
    EXPECT_EQ(Focused(*modal), "7");

    // Opened, the highlighted row is brought to the middle of the scroll view.
    Steps(12);
    // The expected position is asked from the centring component itself, so the check does not
    // depend on row heights or on the size of the view.
    auto* centring = modal->_scrollRectEnsureVisible.Get();
    const Vector2 target = centring->CenteredPosition(*modal->Rows()[7]->GetComponent<RectTransform>());
    EXPECT_NEAR(modal->_scrollRect.Get()->normalizedPosition().y, target.y, 1e-3);
    // Keeps the target clear of 1, so the comparison above cannot pass merely because both
    // positions lie at that end of the range.
    EXPECT_LT(target.y, 0.99f);
}

TEST_F(StatsModalTest, TablesByBuildingType) {
    // One row of the table: the building's type, its levels as JSON, the level it is placed at,
    // and the lines expected from the modal.
    struct Case {
        std::int32_t type;
        std::string levels;
        std::int32_t level;
        std::vector<std::string> expected;
    };
    // The cap is 23 in all cases, and the bonus tables start at level 21, so each has three rows.
    // Walls have only that table. The hospital has 1 + 23 + 1 + 3 = 28 lines, with level 21 marked
    // in both its tables. The marketplace lists only its first header here, because its other
    // lines are checked one by one.
    const std::vector<Case> cases = {
        {BuildingsTypes::WALLS,
         R"({"21": {"totalBonuses": {"troopAttack": 5}}, "22": {"totalBonuses": {"troopAttack": 6}}})",
         22,
         {"[AttackBonus]", "21: 5 %", "*22: 6 %", "23: 0 %"}},
        {BuildingsTypes::HOSPITAL,
         R"({"1": {"capacity": 500}, "21": {"capacity": 9000, "totalBonuses": {"troopHealth": 2}}})",
         21,
         {"[HealCapacity]", "1: 500",     "2: 0",   "3: 0",  "4: 0",
          "5: 0",           "6: 0",       "7: 0",   "8: 0",  "9: 0",
          "10: 0",          "11: 0",      "12: 0",  "13: 0", "14: 0",
          "15: 0",          "16: 0",      "17: 0",  "18: 0", "19: 0",
          "20: 0",          "*21: 9,000", "22: 0",  "23: 0", "[HospitalMoreInfoRighColumnHeader]",
          "*21: 2 %",       "22: 0 %",    "23: 0 %"}},
        {BuildingsTypes::MARKETPLACE,
         R"({"21": {"totalResourceHelpCapacity": 5000, "totalTax": 12, "kingTax": 2.5,
                    "totalBonuses": {"gatheringSpeed": 3, "goldGathering": 4}}})",
         1,
         {"[Level: ResourceHelpCapacity, TradeTax, KingTax]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Use(23, "\"" + std::to_string(c.type) + "\": {\"levels\": " + c.levels + "}");
        Place(c.type, 20, c.level);
        UIModalStats* modal = Modal();
        modal->SetForBuildingStats(c.type, 20);
        auto lines = Lines(*modal);
        if (c.type == BuildingsTypes::MARKETPLACE) {
            // One header, 23 levels, the second header and the bonus rows for 21, 22 and 23. The
            // second header is therefore at index 24 and level 21 appears at both 21 and 25,
            // unmarked because the building is at level 1.
            ASSERT_EQ(lines.size(), 28u);
            EXPECT_EQ(lines[21], "21: 5,000, 12, 2.5");
            EXPECT_EQ(lines[24], "[TradeHouseRightColumnHeader]");
            EXPECT_EQ(lines[25], "21: \n3 % ResearchGatheringMarchSpeed\n4 % ResearchGoldGathering")
                << "the first key below 1 leaves the cell starting with a line break";
            EXPECT_EQ(lines[26], "22: ") << "a level without bonuses keeps its row, empty";
            // Cuts the list to the first header, so the comparison shared by all cases holds for
            // this one too.
            lines.resize(1);
        }
        EXPECT_EQ(lines, c.expected);
        // The modal is closed and given time to go, so the next case opens it afresh rather than
        // filling one that is still shown.
        ServiceLocator::Get<ScreenManager>()->HideAll();
        Steps(3);
    }
}

TEST_F(StatsModalTest, TheBarracksBonusRowOfItsLevelIsTheOneCentred) {
    // With a cap of 8 each table has one header and eight levels, 18 lines in all.
    Use(8,
        R"("10": {"levels": {"7": {"capacity": 700, "totalBonuses": {"troopDefense": 3, "troopDefenseDebuff": 2}}}})");
    Place(BuildingsTypes::BARRACKS, 12, 7);
    UIModalStats* modal = Modal();
    modal->SetForBuildingStats(BuildingsTypes::BARRACKS, 12);
    const auto lines = Lines(*modal);
    ASSERT_EQ(lines.size(), 18u) << "no demolish button for a building that cannot be demolished";
    EXPECT_EQ(lines[7], "*7: 700");
    EXPECT_EQ(lines[9], "[ArmyBonuses]");
    EXPECT_EQ(lines[16], "*7: 3 % ResearchTroopDefense\n2 % ResearchTroopDefenseDebuff");
    // Level 7 is marked in both tables, at index 7 and at 9 + 7 = 16. The later one takes the
    // focus.
    EXPECT_EQ(Focused(*modal), "16");
}

TEST_F(StatsModalTest, TheCastleAddsWarFrenzyAndLeavesOutTheBonusColumnInThisProduct) {
    GameManager* controller = MakeController();
    Steps(3);  // past the controller's start, which resets the game data
    Use(3, "");
    // Level 2 is left without a duration on purpose; it is also the castle's own level, so its row
    // is both marked and short of a value. The durations are in seconds.
    Game::Instance().WarFrenzyDurations = {{1, 90}, {3, 3600}};
    // The war frenzy column depends on this flag, and it is raised only after the controller's
    // start has passed.
    controller->IsWarFrenzyOn.SetValue(true);
    Place(BuildingsTypes::CASTLE, 0, 2);
    UIModalStats* modal = Modal();
    modal->SetForBuildingStats(BuildingsTypes::CASTLE, 0);
    // The lines are copied as strings first, then the flag and the controller are cleaned up, and
    // only then come the checks. A failing ASSERT leaves the test at once and would skip any
    // cleanup placed after it.
    const auto lines = Lines(*modal);
    controller->IsWarFrenzyOn.SetValue(false);
    DestroyImmediate(&controller->Object());
    // A header and three levels. The castle's levels do carry a total bonus in the table, yet no
    // second table and no extra column appears for it.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "[Level: MarchCapacity, TotalMarches, MaxAllianceHelp, WarFrenzyLevelInformation]");
    EXPECT_EQ(lines[1], "1: 1,000, 2, 10, " + Utils::FormatTimeFriendlyShortWithSeconds(90));
    EXPECT_EQ(lines[2], "*2: 2,000, 2, 10, ") << "a level without a duration leaves its cell empty";
}

TEST_F(StatsModalTest, WatchtowerLevelsWithoutTheirOwnTextFallBackOrAreLeftOut) {
    // Only the first level's own text and the fallback for the maximum level exist. Level 2 has no
    // text but a debuff, so it takes the fallback; level 3 has neither.
    Localization::Instance().ImportCsv(
        "Key,English [en]\nWatchTowerAbility1,sees marches\nWatchTowerAbilityMaxLevel,debuff {AMOUNT}\n",
        true);
    Use(3,
        R"("13": {"levels": {"2": {"bonuses": {"troopAttackDebuffInDefense": 1}, "totalBonuses": {"troopAttackDebuffInDefense": 4}}}})");
    Place(BuildingsTypes::WATCHTOWER, 14, 1);
    UIModalStats* modal = Modal();
    modal->SetForBuildingStats(BuildingsTypes::WATCHTOWER, 14);
    // Terms read as their keys in these tests; the fallback is chosen by which terms exist.
    EXPECT_EQ(Lines(*modal), (std::vector<std::string>{"[WatchTowerAbilities]", "*1: WatchTowerAbility1",
                                                       "2: WatchTowerAbilityMaxLevel"}))
        << "level 3 has neither its own text nor a bonus, so no row";
}

TEST_F(StatsModalTest, ABuildingTypeWithoutStatisticsShowsTheTitleOnly) {
    Use(3, "");
    Place(BuildingsTypes::GOLD_MINE, 40, 1);
    UIModalStats* modal = Modal();
    // A marker text: if it is still there afterwards, the modal never wrote the description for
    // this type.
    modal->_description.Get()->text = "before";
    modal->SetForBuildingStats(BuildingsTypes::GOLD_MINE, 40);
    EXPECT_TRUE(Lines(*modal).empty());
    EXPECT_EQ(modal->_title.Get()->text, "MoreInformationTitleWindow");
    EXPECT_EQ(modal->_description.Get()->text, "before");
}

TEST_F(StatsModalTest, TheResourceTroveListsItsBonusPerCastleLevel) {
    Use(25, "");
    Place(BuildingsTypes::CASTLE, 0, 12);
    // Each bonus is twice its level, so level 6 shows 12 %. Level 5 is skipped, which moves all
    // later rows up by one.
    for (std::uint32_t level = 1; level <= 25; ++level) {
        if (level != 5) Game::ResourceTroveBonusesAmount[level] = level * 2;
    }
    UIModalStats* modal = Modal();
    modal->SetForResourceTrove();
    const auto lines = Lines(*modal);
    ASSERT_EQ(lines.size(), 25u) << "a header and 24 levels: level 5 has no bonus";
    EXPECT_EQ(modal->_title.Get()->text, "resourceTroveInfoTitle");
    EXPECT_EQ(lines[0], "[Bonuses]");
    // Both labels of this header are in use and the line above shows only the name, so the index
    // label is read on its own.
    EXPECT_EQ(modal->Rows()[0]->GetComponent<UIComponentStat>()->_indexLabel.Get()->text, "Level");
    EXPECT_EQ(lines[5], "6: 12 %");
    EXPECT_EQ(lines[11], "*12: 24 %");
    // With level 5 missing, level 12 sits at index 11. The focus must follow the row and not the
    // level number.
    EXPECT_EQ(Focused(*modal), "11");
}

TEST_F(StatsModalTest, ResearchLevels) {
    FakeResearch research;
    // Two terms exist: the general details, used as the description, and the details of level 3.
    // The latter is what gives level 3 a row although it has no numbers.
    Localization::Instance().ImportCsv(
        "Key,English [en]\nResearchTroopAttackDetails,attack\nResearchTroopAttackDetails3,plain level\n",
        true);
    // One level for each kind of row: a plain benefit, a percentage bonus, a text of its own, and
    // nothing at all. The table has no header, so the first line is already level 1.
    research.levels = {{1, 0, 5}, {2, 10, 0}, {3, 0, 0}, {4, 0, 0}};
    research.current = 2;
    UIModalStats* modal = Modal();
    modal->SetForResearchStats(7);
    EXPECT_EQ(modal->_title.Get()->text, "research7");
    EXPECT_EQ(modal->_description.Get()->text, "ResearchTroopAttackDetails");
    EXPECT_EQ(Lines(*modal), (std::vector<std::string>{"1: 5", "*2: 10 %", "3: ResearchTroopAttackDetails3"}))
        << "level 4 has neither bonus, benefit nor details text";

    // The same modal is filled a second time, so the empty list also shows that the three earlier
    // rows are gone.
    research.levels = {{1, 0, 0}};
    modal->SetForResearchStats(7);
    Steps(1);
    EXPECT_TRUE(Lines(*modal).empty()) << "a single plain level has its details as the description only";
}

TEST_F(StatsModalTest, AllianceResearchShowsRunningTotals) {
    StatsAllianceResearch help;
    help.Type = StatsAllianceResearch::AllianceHelp;
    help.BonusEquivalent = "Alliance help";
    help.CurrentLevel = 2;
    // Each entry gives a bonus flag and amount, a benefit flag and amount, and the expertise
    // values. The amounts are per level and the rows add them up: 10, then 10 + 20 = 30, then 60.
    for (float bonus : {10.0f, 20.0f, 30.0f}) help.Levels.push_back({true, bonus, false, 0, {}});
    UIModalStats* modal = Modal();
    modal->SetForAllianceResearch(help);
    EXPECT_EQ(modal->_title.Get()->text, "Alliance help");
    EXPECT_EQ(Lines(*modal),
              (std::vector<std::string>{"1: + 10 Seconds", "*2: + 30 Seconds", "3: + 60 Seconds"}));

    StatsAllianceResearch both;
    both.Type = 9;
    // A single level with both a bonus and a benefit gives two rows with the same number: the
    // bonus alone, then the bonus with the benefit. Type 9 takes the percent form, not the seconds
    // of the alliance help.
    both.Levels = {{true, 5, true, 2, {}}};
    modal->SetForAllianceResearch(both);
    EXPECT_EQ(Lines(*modal), (std::vector<std::string>{"1: + 5%", "1: + 5%, + 2%"}));
    StatsAllianceResearch rally;
    rally.Type = StatsAllianceResearch::FasterRallyPreparation;
    // Faster preparation takes time away, so the sign is a minus, and 1500 is written with its
    // thousands separator.
    EXPECT_EQ(UIModalStats::GetFormattedAllianceResearchBonus(rally, 1500), "- 1,500 Seconds");
}

TEST_F(StatsModalTest, TheAllianceResearchRecordGivesTheModalItsLevels) {
    // The string "51" is the record's type and must come out as the resource point expertise.
    // Level 1 carries only a bonus, level 2 a benefit and the expertise values, so each flag is
    // seen set.
    AllianceResearch record(boost::json::parse(R"({"1": {"bonus": 5, "totalBonus": 5},
        "2": {"benefits": 2, "expertise": {"bonus": 20, "duration": 3600, "cooldown": 7200}}})"),
                            "51");
    // The two current levels differ, so the checks can tell which one the constructor picked: 1
    // without the expertise flag, 2 with it.
    record.Player.CurrentLevel = 1;
    record.Player.CurrentExpertiseLevel = 2;
    const StatsAllianceResearch research(record, false, "Bonus name");
    EXPECT_EQ(research.Type, StatsAllianceResearch::ResourcePointExpertise);
    EXPECT_EQ(research.CurrentLevel, 1);
    EXPECT_EQ(research.Title, texts::Term("AllianceResearchResourcePointExpertiseTitle"));
    EXPECT_EQ(research.BonusEquivalent, "Bonus name");
    ASSERT_EQ(research.Levels.size(), 2u);
    EXPECT_TRUE(research.Levels[0].HasBonus);
    EXPECT_FLOAT_EQ(research.Levels[0].Bonus, 5);
    EXPECT_TRUE(research.Levels[1].HasBenefit);
    EXPECT_FLOAT_EQ(research.Levels[1].expertise.Cooldown, 7200);
    EXPECT_EQ(StatsAllianceResearch(record, true, "").CurrentLevel, 2) << "an expertise shows its own level";
}

TEST_F(StatsModalTest, AResourceCentreWithFewerThanTenLevelsShowsTheLevelsItHas) {
    // A reference to the shared game data, not a copy. It is emptied before filling and again
    // after the checks, so these levels do not reach other tests.
    auto& centre = *Game::Instance().ResourceCenterResources;
    centre = {};
    for (std::uint32_t i = 1; i <= 3; ++i) {
        ResourceCenterLevel level;
        level.InitialAmount = i * 1000;
        centre.FoodLevels.push_back(level);
        centre.WoodLevels.push_back(level);
        centre.StoneLevels.push_back(level);
        centre.IronLevels.push_back(level);
        // Silver gets two levels while the others get three, so the third row must leave its
        // silver cell empty instead of reading past the end of the list.
        if (i < 3) centre.SilverLevels.push_back(level);
    }
    StatsAllianceResearch point;
    point.Type = StatsAllianceResearch::ResourcePointExpertise;
    point.IsExpertise = true;
    point.Title = "Resource point";
    point.CurrentLevel = 1;
    // The expertise values are the bonus 20, a duration of 3600 s and a cooldown of 7200 s, shown
    // in that order.
    point.Levels = {{false, 0, false, 0, {20, 3600, 7200}}};
    UIModalStats* modal = Modal();
    modal->SetForAllianceResearch(point);
    EXPECT_EQ(modal->_title.Get()->text, "Resource point");
    // Two tables follow each other, each marking level 1. The second stops at the third level the
    // centre has.
    EXPECT_EQ(Lines(*modal),
              (std::vector<std::string>{
                  "[Level: ExpertiseResourcePointBonus, Duration, ExpertiseCooldown]",
                  "*1: 20, " + Utils::FormatTime(3600.0f) + ", " + Utils::FormatTime(7200.0f),
                  "[Level: FoodResource, WoodResource, StoneResource, IronResource, SilverResource]",
                  "*1: 1,000, 1,000, 1,000, 1,000, 1,000",
                  "2: 2,000, 2,000, 2,000, 2,000, 2,000",
                  "3: 3,000, 3,000, 3,000, 3,000, ",
              }));
    centre = {};

    StatsAllianceResearch shield;
    shield.Type = StatsAllianceResearch::AllianceShieldExpertise;
    // The shield's bonus of 5 is given but must not appear: its table has the duration and the
    // cooldown only.
    shield.Levels = {{false, 0, false, 0, {5, 60, 120}}};
    modal->SetForAllianceExpertise(shield);
    EXPECT_EQ(Lines(*modal), (std::vector<std::string>{
                                 "[Level: Duration, ExpertiseCooldown]",
                                 "1: " + Utils::FormatTime(60.0f) + ", " + Utils::FormatTime(120.0f)}));
}

TEST_F(StatsModalTest, CommanderBoostsGroupSkillsAndListTheOtherArmyBonuses) {
    StatsFakeCommanders commanders;
    // City group 1: skills 1 (rank 1, gathering as its bonus) and 2; army group 4: skill 3 without a
    // rank-1 skill.
    commanders.skills = {{1, 1, 1, 0, "Gathering", 15},
                         {2, 2, 1, 0, "Gathering II", std::nullopt},
                         {3, 2, 4, 1, "Siege", std::nullopt}};
    // Bonus 15 belongs to the gathering group and 4 is the one that is never listed. Types 20 and
    // 60 become rows of their own, one as a percentage and the other in seconds.
    commanders.bonuses = {{15, 2.5f}, {60, 12}, {20, 4}, {4, 9}};
    UIModalStats* modal = Modal();
    modal->SetForBonuses();
    EXPECT_EQ(modal->_title.Get()->text, "LordBoosts");
    // The city row is 1 + 2 from the two skills plus 2.5 from bonus 15, which makes 5.5. The army
    // row is skill 3's level, with an empty name because its group has no rank-1 skill.
    const std::vector<std::string> current = {"[CityBonuses]",
                                              "Gathering: 5.5%",
                                              "[ArmyBonuses]",
                                              ": 3%",
                                              BonusTypes::GetBonusLocalizedName(20) + ": 4 %",
                                              BonusTypes::GetBonusLocalizedName(60) + ": 12 Seconds"};
    EXPECT_EQ(Lines(*modal), current)
        << "the food production bonus is never listed; bonus 15 is in its group's city row only";

    modal->SetForPresetBonuses(1);
    // The preset gives 11 + 12 for the two skills; the 2.5 from bonus 15 is added unchanged.
    EXPECT_EQ(Lines(*modal)[1], "Gathering: 25.5%") << "the preset's skill levels";
    modal->SetForBonuses();
    EXPECT_EQ(Lines(*modal), current) << "a later opening shows the current levels again";

    commanders.selected = false;
    // Without a selected commander the rows of the last opening must go, while the title is not
    // written, which this marker text shows.
    modal->_title.Get()->text = "before";
    modal->SetForBonuses();
    EXPECT_TRUE(Lines(*modal).empty());
    EXPECT_EQ(modal->_title.Get()->text, "before");
}

TEST_F(StatsModalTest, TheStatusPanelsInfoButtonOpensTheBuildingsTable) {
    Use(2, R"("16": {"canDemolish": true, "levels": {"1": {"totalReinforceCapacity": 100}}})");
    auto embassy = Place(BuildingsTypes::EMBASSY, 22, 1);
    auto* helper = SceneObject::Create("Status")->AddComponent<UIBuildingsStatusHelper>();
    // The panel is not opened through the city here, so the building and tile its button acts on
    // are set by hand.
    helper->activeBuilding = embassy;
    helper->currentTileId = 22;
    helper->OnInfoClicked();
    // The modal opens over several steps; it is looked up only after that, when it should also be
    // the manager's current screen.
    Steps(4);
    UIModalStats* modal = UIModalStats::Find();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(ServiceLocator::Get<ScreenManager>()->Current.Get(), modal);
    // With a cap of 2 the bonus table has no level to list, but its header is still drawn, ahead
    // of the demolish button.
    EXPECT_EQ(Lines(*modal), (std::vector<std::string>{"[ReinforceCapacity]", "*1: 100", "2: 0",
                                                       "[ResearchTroopDefense]", "<Demolish>"}));
    Destroy(&helper->Object());
}

}  // namespace
}  // namespace bluegray
