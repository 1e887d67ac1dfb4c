// What the commanders screen works out: the commander it opens on, its buttons for each state of
// the commander on show, the level and rank sections at and below the rank's level cap, and the
// unlock source's tooltip.
#include <gtest/gtest.h>

#include <string>

#include "commanders/commanders_fakes.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commanders_screen_rules.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

namespace rules = commanders_screen;

// Five levels; rank 1 ends at level 3, rank 2 at level 5 (the last, rank 3, also at 5).
constexpr const char* kScreenCommander = R"({
    "maxLevel": 5,
    "levels": {"1": {"requiredXp": 100}, "2": {"requiredXp": 200}, "3": {"requiredXp": 300},
               "4": {"requiredXp": 400}, "5": {"requiredXp": 500}},
    "maxRank": 3,
    "ranks": {"1": {"level": 0}, "2": {"level": 3}, "3": {"level": 5}},
    "talents": {"1": {"item": 2081, "maxLevel": 1, "levels": {"1": {"requirements": 10}}}}
})";

class CommandersScreenRulesTest : public ::testing::Test {
  protected:
    CommandersScreenRulesTest() {
        CommandersHandler::Instance().LoadCommanders(
            JsonRef(boost::json::parse(std::string(R"({"7": )") + kScreenCommander + "}")));
    }
    ~CommandersScreenRulesTest() override { CommandersHandler::Instance().ClearCommanders(); }
    static Commander& Get() { return *CommandersHandler::Instance().GetCommander(7); }
    static void State(const std::string& json) { Get().SetCommanderPlayerData(boost::json::parse(json)); }

    testing::FakeNeighbours neighbours;
    testing::ScopedSettings settings;
};

TEST(CommandersScreenChoiceTest, AForcedCommanderThenAnUnseenOneThenTheRememberedThenTheFirstOwned) {
    struct Case {
        std::uint32_t forced, unseen, remembered, firstOwned;
        std::uint32_t id;
        bool description;
    };
    const Case cases[] = {
        {9, 8, 7, 6, 9, false}, {0, 8, 7, 6, 8, true},  {0, 0, 7, 6, 7, false},
        {0, 0, 0, 6, 6, false}, {0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const rules::Choice choice = rules::ChooseCommander(c.forced, c.unseen, c.remembered, c.firstOwned);
        EXPECT_EQ(choice.id, c.id) << c.forced << c.unseen << c.remembered << c.firstOwned;
        EXPECT_EQ(choice.openDescription, c.description) << c.id;
    }
}

TEST_F(CommandersScreenRulesTest, TheButtonsFollowTheStateOfTheCommanderOnShow) {
    struct Case {
        const char* what;
        std::int32_t parts;  // the first talent's part items owned (10 summon)
        const char* state;   // "" leaves the commander not owned
        bool ownsEquipment;
        rules::CommanderState expected;
        const char* term;
        bool grey;
        bool autoEquip;
        std::int32_t badge;
        const char* autoEquipRefusal;
        const char* unequipRefusal;
    };
    const Case cases[] = {
        {"locked", 3, "", true, rules::CommanderState::Locked, "RecruitText", true, false, 0,
         "CommanderIsLockedError", "CommanderIsLockedError"},
        {"summonable", 10, "", true, rules::CommanderState::Summonable, "RecruitText", false, false, 0,
         "CommanderIsLockedError", "CommanderIsLockedError"},
        {"at home", 0, R"({"level": 2, "rank": 1, "sp": 4, "status": "resting"})", true,
         rules::CommanderState::OwnedAtHome, "SkillsText", false, true, 4, "", ""},
        {"at home without equipment", 0, R"({"level": 2, "rank": 1, "sp": 0, "status": "resting"})", false,
         rules::CommanderState::OwnedAtHome, "SkillsText", false, false, 0,
         "AutoequipNoEquipmentFoundTooltip", ""},
        {"marching", 0, R"({"level": 2, "rank": 1, "sp": 1, "status": "marching"})", true,
         rules::CommanderState::OwnedAway, "SkillsText", false, true, 1, "CommanderEquipNotInCityError",
         "CommanderEquipNotInCityError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandersHandler::Instance().LoadCommanders(
            JsonRef(boost::json::parse(std::string(R"({"7": )") + kScreenCommander + "}")));
        neighbours.AddPart(2081, c.parts, 1);
        if (*c.state != '\0') State(c.state);
        EXPECT_EQ(rules::StateOf(Get()), c.expected);
        const rules::Buttons buttons = rules::ButtonsFor(Get(), c.ownsEquipment);
        EXPECT_STREQ(buttons.recruitSkillsTerm, c.term);
        EXPECT_EQ(buttons.recruitSkillsGrey, c.grey);
        EXPECT_EQ(buttons.autoEquipEnabled, c.autoEquip);
        EXPECT_EQ(buttons.skillBadge, c.badge);
        EXPECT_STREQ(rules::AutoEquipRefusal(Get(), c.ownsEquipment), c.autoEquipRefusal);
        EXPECT_STREQ(rules::UnequipAllRefusal(Get()), c.unequipRefusal);
    }
}

TEST_F(CommandersScreenRulesTest, TheLevelAndRankSectionsAtAndBelowTheRanksCap) {
    struct Case {
        const char* what;
        const char* state;  // "" leaves the commander not owned
        const char* levelText;
        std::uint64_t xp, need;
        bool full, addShown, addGrey, promoteShown, promoteGreen;
        std::int32_t litStars;
        bool levelTooltip, rankTooltip;  // the plus's tooltip, the promote button's
    };
    const Case cases[] = {
        // Below the cap of rank 1 (level 3): the next level's experience, promotion grey.
        {"below the cap", R"({"level": 2, "rank": 1, "xp": 150})", "Level 2/3", 150, 300, false, true, false,
         true, false, 1, false, true},
        // At the cap, waiting for a promotion: the bar is full and the add button grey.
        {"at the cap", R"({"level": 3, "rank": 1, "xp": 0})", "Level 3/3", 300, 300, true, true, true, true,
         true, 1, true, false},
        // The last rank at the final level: neither button.
        {"last rank", R"({"level": 5, "rank": 3, "xp": 0})", "Level 5/5", 500, 500, true, false, false, false,
         false, 3, true, false},
        // Not owned (rank 0, whose cap is 0): read as level 1 of rank 1's cap, a full bar of 0 and
        // no add button.
        {"not owned", "", "Level 1/3", 0, 0, true, false, false, false, false, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandersHandler::Instance().LoadCommanders(
            JsonRef(boost::json::parse(std::string(R"({"7": )") + kScreenCommander + "}")));
        if (*c.state != '\0') State(c.state);
        const rules::LevelSection level = rules::LevelSectionFor(Get());
        EXPECT_EQ(rules::LevelText(level, "Level"), c.levelText);
        EXPECT_EQ(level.xp, c.xp);
        EXPECT_EQ(level.xpNeed, c.need);
        EXPECT_EQ(level.barFull, c.full);
        EXPECT_EQ(level.addShown, c.addShown);
        EXPECT_EQ(level.addGrey, c.addGrey);
        const rules::RankSection rank = rules::RankSectionFor(Get());
        EXPECT_EQ(rank.promoteShown, c.promoteShown);
        EXPECT_EQ(rank.promoteGreen, c.promoteGreen);
        EXPECT_EQ(rank.rank, c.litStars);
        EXPECT_EQ(rank.maxRanks, 3);
        EXPECT_EQ(level.tooltipEnabled, c.levelTooltip);
        EXPECT_EQ(rank.tooltipEnabled, c.rankTooltip);
    }
}

// Only a locked commander names its unlock source, by the kind of the source.
TEST_F(CommandersScreenRulesTest, TheSourceTooltipOfALockedCommanderFollowsItsSource) {
    struct Case {
        const char* what;
        const char* summon;  // the configuration's "summon", "" for none (the first talent's parts)
        std::int32_t parts;
        bool owned;
        rules::SourceTooltip expected;
    };
    const Case cases[] = {
        {"parts missing", "", 3, false, rules::SourceTooltip::Item},
        {"a building", R"({"building": {"buildingId": 1, "buildingLevel": 10}})", 3, false,
         rules::SourceTooltip::Building},
        {"a research", R"({"research": {"researchId": 10, "researchLevel": 3}})", 3, false,
         rules::SourceTooltip::Building},
        {"summonable", "", 10, false, rules::SourceTooltip::None},
        {"owned", "", 0, true, rules::SourceTooltip::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string definition = kScreenCommander;
        if (*c.summon != '\0')
            definition.insert(definition.rfind('}'), std::string(R"(, "summon": )") + c.summon);
        CommandersHandler::Instance().LoadCommanders(
            JsonRef(boost::json::parse(std::string(R"({"7": )") + definition + "}")));
        neighbours.AddPart(2081, c.parts, 1);
        if (c.owned) State(R"({"level": 2, "rank": 1, "status": "resting"})");
        EXPECT_EQ(rules::SourceTooltipFor(Get()), c.expected);
    }
}

}  // namespace
}  // namespace bluegray
