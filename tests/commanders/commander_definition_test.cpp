// A commander's definition read from its configuration entry: levels, skills with their unlock
// levels, talents, ranks, the specialization, the source, the side, every lookup and the keys of
// its texts and pictures.
#include "commanders/model/commander.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commanders/commanders_fakes.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "foundation/engine/log_capture.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

// Builds commanders from small JSON entries and compares what their static data, lookups and text
// keys answer. Make parses the literal, which throws on malformed JSON, and passes the value and
// the id to the constructor, so the reading under test has happened by the time it returns. Make
// puts the commander in no collection; the static name and picture functions are therefore given
// the commander as an argument. The last test also needs a player, which it puts into the shared
// Game instance and takes out again at its end.
std::shared_ptr<Commander> Make(std::uint32_t id, const char* json) {
    return std::make_shared<Commander>(id, boost::json::parse(json));
}

// No test body names the member; it matters by being alive while the commander code runs.
// GoogleTest builds a new fixture object for each test, so nothing put into it would carry over.
class CommanderDefinitionTest : public ::testing::Test {
  protected:
    testing::FakeNeighbours neighbours;
};

TEST_F(CommanderDefinitionTest, AnEntryWithoutKeysKeepsItsDefaults) {
    const auto cmd = Make(7, "{}");
    const Commander::StaticData& data = cmd->staticData;
    EXPECT_EQ(cmd->CommanderID, 7u);
    EXPECT_EQ(data.MaxLevel, 0u);
    EXPECT_TRUE(data.LevelsDefinition.empty());
    // Skill n sits at index n - 1, so the 61 entries are places for skills 1 to 61 and exist even
    // when the entry names no skill.
    EXPECT_EQ(data.SkillsDefinition.size(), 61u);
    ASSERT_EQ(data.Talents.size(), 4u);
    // A talent left out of the entry is a null pointer in its slot, not an empty talent, so code
    // that walks the list must check before it dereferences.
    for (const auto& talent : data.Talents) EXPECT_EQ(talent, nullptr);
    EXPECT_EQ(data.MaxRanks, 0);
    EXPECT_TRUE(data.Ranks.empty());
    // The entry's key is the inverse, "hasNoSide"; leaving it out gives a commander with a side.
    EXPECT_TRUE(data.HasSide);
    EXPECT_FALSE(cmd->IsUnlocked());
    // Without a specialization in the entry the one specialization is Aviation.
    ASSERT_EQ(data.Specializations.size(), 1u);
    EXPECT_EQ(data.Specializations[0].Key, "Aviation");
    // Title and icon are both derived from Key: the title key appends it as it stands, the icon
    // name appends it in lower case.
    EXPECT_EQ(data.Specializations[0].Title(), "CommanderSpecAviation");
    EXPECT_EQ(data.Specializations[0].IconName(), "specialization-aviation");
    // Without "summon" and without talents: the parts of an empty first talent.
    const auto* source = dynamic_cast<const CommanderSourceItem*>(data.Source.get());
    // The cast gives null for another kind of source as well as for none, so the test has to stop
    // here before reading the fields.
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->itemID, 0);
    EXPECT_EQ(source->neededAmount, 0);
}

// The entry is empty, so the slots come with every commander and not from its configuration.
TEST_F(CommanderDefinitionTest, TheNineItemSlotsBelongToTheCommander) {
    using Slot = CommanderExtraItemSlot;
    // The kind has its own column because the slot's class is checked apart from its SlotType
    // text.
    enum class Kind { Equipment, Supply };
    const auto cmd = Make(12, "{}");
    struct Row {
        Kind kind;
        const char* type;
        std::int32_t id;
        Slot::UnlockState state;
        std::int32_t research;
    };
    // Slots are compared by index, so their order is part of what is checked. The two accessories
    // share a type and differ by SlotID; the second one and both supply slots wait for a research,
    // the other six are open from the start.
    const Row expected[] = {
        {Kind::Equipment, "Helmet", 1, Slot::UnlockState::Unlocked, 0},
        {Kind::Equipment, "BodyArmor", 1, Slot::UnlockState::Unlocked, 0},
        {Kind::Equipment, "Boots", 1, Slot::UnlockState::Unlocked, 0},
        {Kind::Equipment, "Gauntlet", 1, Slot::UnlockState::Unlocked, 0},
        {Kind::Equipment, "Weapon", 1, Slot::UnlockState::Unlocked, 0},
        {Kind::Equipment, "Accessory", 1, Slot::UnlockState::Unlocked, 0},
        {Kind::Equipment, "Accessory", 2, Slot::UnlockState::UnlockedByResearch, 39},
        {Kind::Supply, "Supply", 1, Slot::UnlockState::UnlockedByResearch, 47},
        {Kind::Supply, "Supply", 2, Slot::UnlockState::UnlockedByResearch, 59},
    };
    const auto& slots = cmd->staticData.CommanderExtraItems;
    // The loop below indexes expected with the slots' count, so a longer list would read past the
    // table if this did not end the test.
    ASSERT_EQ(slots.size(), std::size(expected));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        const Slot& slot = *slots[i];
        // Both casts are checked for each slot, so a slot that is of neither class, or of both,
        // fails.
        EXPECT_EQ(dynamic_cast<const CommanderSupplySlot*>(&slot) != nullptr,
                  expected[i].kind == Kind::Supply);
        EXPECT_EQ(dynamic_cast<const CommanderEquipmentSlot*>(&slot) != nullptr,
                  expected[i].kind == Kind::Equipment);
        EXPECT_EQ(slot.SlotType, expected[i].type);
        EXPECT_EQ(slot.SlotID, expected[i].id);
        EXPECT_EQ(slot.State, expected[i].state);
        EXPECT_EQ(slot.ResearchID, expected[i].research);
        // The required research level follows from the research column: 1 where a research is
        // named, 0 where none is.
        EXPECT_EQ(slot.ResearchLevel, expected[i].research != 0 ? 1 : 0);
        EXPECT_EQ(slot.CommanderId, 12u);
        // Item id 0 marks a slot that holds nothing.
        EXPECT_EQ(slot.ItemID, 0);
    }
}

TEST_F(CommanderDefinitionTest, LevelKeysBeyondTheMaximumAreDroppedAndMissingOnesStayZero) {
    std::string levels;
    // Runs five keys past the maxLevel of 40, so 41 to 45 are there to be dropped.
    for (int n = 1; n <= 45; ++n) {
        if (n == 7) continue;  // missing: zeros
        // The comma goes before an object and depends on the text being empty, not on n, so
        // skipping 7 leaves no double comma, which the parser would reject.
        levels += (levels.empty() ? "" : ",") +
                  ("\"" + std::to_string(n) + "\":{\"requiredXp\":" + std::to_string(n * 100) +
                   ",\"rewards\":{\"sp\":" + std::to_string(n) + ",\"power\":5},\"totalSkillPoints\":" +
                   std::to_string(n * 2) + ",\"totalPower\":" + std::to_string(n * 10) + "}");
    }
    // The joined string is a temporary that lives until the end of this full expression, long
    // enough for Make to parse it through c_str().
    const auto cmd = Make(7, ("{\"maxLevel\":40,\"levels\":{" + levels + "}}").c_str());
    EXPECT_EQ(cmd->staticData.MaxLevel, 40u);
    ASSERT_EQ(cmd->staticData.LevelsDefinition.size(), 40u);
    struct Case {
        std::int32_t level;
        std::uint64_t xp;
        std::int32_t points;
        std::int32_t sp;
    };
    // Level 40 has 40 x 100 = 4000 xp, 40 x 2 = 80 points and 40 sp. Just above it the answers
    // part ways: the xp cap and the rewards fall to 0 while the skill points become 10000. Level 0
    // and negative levels give 0 for all three, as does the gap at 7.
    const Case cases[] = {
        {1, 100, 2, 1}, {7, 0, 0, 0},  {40, 4000, 80, 40}, {41, 0, 10000, 0},  // above the defined levels
        {0, 0, 0, 0},   {-3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(cmd->GetLevelExperienceCap(c.level), c.xp);
        EXPECT_EQ(cmd->GetLevelSkillPoints(c.level), c.points);
        EXPECT_EQ(cmd->GetLevelUpRewards(c.level).sp, c.sp);
    }
    // Level n is at index n - 1, so index 39 is level 40 with 40 x 10 = 400.
    EXPECT_EQ(cmd->staticData.LevelsDefinition[39].totalPower, 400u);
    EXPECT_EQ(cmd->GetLevelUpRewards(40).power, 5u);
}

TEST_F(CommanderDefinitionTest, SkillsCarryTheirLevelsPrerequisitesAndTheLevelOthersNeed) {
    // Has to exist before the commander is made, because the messages are logged while the
    // constructor reads the entry.
    testing::LogCapture log;
    // Skills 2 and 4 come before skill 3, which they ask for, so the cap of 3's answer at its own
    // maximum must not depend on 3 having been read first.
    const auto cmd = Make(7, R"({"skills": {
        "1": {"bonusType": 4, "maxLevel": 3, "levels": {"1": 1.5, "2": 3, "3": 4.5}},
        "2": {"maxLevel": 5, "levels": {"1": 1}, "unlockedBy": {"3": 5, "1": 2}},
        "4": {"maxLevel": 2, "unlockedBy": {"3": 2, "x": 1, "1": "y", "9": 3}},
        "3": {"maxLevel": 4, "unlockedBy": {}},
        "60": {"maxLevel": 9},
        "61": {"maxLevel": 7},
        "0": {"maxLevel": 8},
        "abc": {"maxLevel": 8}
    }})");
    // Skill 3 is asked for at 5 and at 2 but reaches only 4; skill 1 at 2; skill 9 at 3, above its
    // own maximum of 0.
    struct Case {
        std::int32_t skill;
        std::int32_t maxLevel;
        std::int32_t unlockOthers;
    };
    // A skill inside the list without a definition answers 0, as 9 and 61 do, while a number
    // outside the list answers 1 to both questions. The two cases must stay apart.
    const Case cases[] = {
        {1, 3, 2},  {2, 5, 0},  {3, 4, 4},  {4, 2, 0},
        {9, 0, 0},  {60, 9, 0}, {61, 0, 0},  // skills are 1 to 60: key 61 is not read
        {62, 1, 1}, {0, 1, 1},               // beyond the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        EXPECT_EQ(cmd->GetSkillMaxLevel(c.skill), c.maxLevel);
        EXPECT_EQ(cmd->GetSkillUnlockOthersLevel(c.skill), c.unlockOthers);
    }
    // The prerequisite keeps the 5 that was written although skill 3 ends at 4; the cap applies to
    // the level others need, not to this map.
    EXPECT_EQ(cmd->GetSkillUnlockedBy(2), (std::map<std::int32_t, std::int32_t>{{1, 2}, {3, 5}}));
    // Each pair is read on its own: "x" and "y" are left out, yet the pair for 9, which follows
    // them, is kept.
    EXPECT_EQ(cmd->GetSkillUnlockedBy(4), (std::map<std::int32_t, std::int32_t>{{3, 2}, {9, 3}}));
    EXPECT_TRUE(cmd->GetSkillUnlockedBy(62).empty());
    EXPECT_EQ(cmd->staticData.SkillsDefinition[0].bonusType, 4);
    // The two unreadable pairs of skill 4 are reported.
    const auto messages = log.Messages(spdlog::level::err);
    // The exact 2 also shows that the skill keys "0", "61" and "abc" do not log this message.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Commander exception while loading skills!"), 2);

    struct Reward {
        std::int32_t skill;
        std::int32_t level;
        float reward;
    };
    // Levels count from 1. Level 0, a negative level and one past the listed levels give 0, even
    // when the skill's maxLevel is higher: skill 2 may reach 5 but lists a value for level 1
    // alone.
    const Reward rewards[] = {{1, 1, 1.5f}, {1, 3, 4.5f}, {1, 0, 0},
                              {1, 4, 0},    {1, -1, 0},   {3, 1, 0},  // no level list
                              {2, 1, 1},    {2, 2, 0},                // each skill reads only its own levels
                              {62, 1, 0}};
    for (const Reward& r : rewards) {
        SCOPED_TRACE(std::to_string(r.skill) + "@" + std::to_string(r.level));
        EXPECT_FLOAT_EQ(cmd->GetSkillReward(r.skill, r.level), r.reward);
    }
}

// Rank r reads the key r + 1, so rank 0 answers with the entry "1": level 10 and 5 points.
TEST_F(CommanderDefinitionTest, RanksAnswerForRanksFromZeroAndARankBelowZeroReadsAsZero) {
    const auto cmd = Make(8, R"({"maxLevel": 60, "maxRank": 3,
        "ranks": {"1": {"level": 10, "pointsRequired": 5}, "2": {"level": 20, "pointsRequired": 15},
                  "3": {"level": 40, "pointsRequired": 30}, "4": {"level": 50, "pointsRequired": 99}}})");
    // The key "4" lies above maxRank and is dropped.
    ASSERT_EQ(cmd->staticData.Ranks.size(), 3u);
    struct Case {
        std::int32_t rank;
        std::uint32_t maxLevel;
        std::uint32_t points;
    };
    // Rank 3 has no entry left and falls back to the commander's own maximum of 60 with 0 points,
    // not to the 50 and 99 of the dropped key. Rank 9 answers the same.
    const Case cases[] = {{0, 10, 5}, {1, 20, 15}, {2, 40, 30}, {3, 60, 0},
                          {9, 60, 0}, {-1, 10, 5}, {-50, 10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(cmd->GetMaxLevelForRank(c.rank), c.maxLevel);
        EXPECT_EQ(cmd->GetRankPointsNeededForRank(c.rank), c.points);
    }
    // "ranks" is read only with a "maxRank" above 0.
    EXPECT_TRUE(Make(8, R"({"ranks": {"1": {"level": 10}}})")->staticData.Ranks.empty());
    // Without "maxRank" the list is empty, so rank 0 gets the maxLevel of 5 and not the 10 of the
    // entry.
    EXPECT_EQ(Make(8, R"({"maxLevel": 5, "ranks": {"1": {"level": 10}}})")->GetMaxLevelForRank(0), 5u);
}

TEST_F(CommanderDefinitionTest, TheSourceIsResearchBeforeBuildingAndElseTheFirstTalentsParts) {
    // The building is written first and research still wins, so the choice does not follow the
    // order of the keys.
    const auto both = Make(7, R"({"summon": {"building": {"buildingId": 1, "buildingLevel": 5},
                                             "research": {"researchId": 12, "researchLevel": 3}}})");
    const auto* research = dynamic_cast<const CommanderSourceResearch*>(both->staticData.Source.get());
    ASSERT_NE(research, nullptr);
    EXPECT_EQ(research->researchType, 12);
    EXPECT_EQ(research->requiredLevel, 3);

    const auto building = Make(7, R"({"summon": {"building": {"buildingId": 1, "buildingLevel": 5}}})");
    const auto* built = dynamic_cast<const CommanderSourceBuilding*>(building->staticData.Source.get());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->buildingId, 1);
    EXPECT_EQ(built->requiredLevel, 5);

    const auto parts = Make(7, R"({"talents": {"1": {"item": 2071, "maxLevel": 2,
                                                     "levels": {"1": {"requirements": 50}, "2": {"requirements": 80}}},
                                               "2": {"item": 2072}}})");
    const auto* item = dynamic_cast<const CommanderSourceItem*>(parts->staticData.Source.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemID, 2071);
    // The amount is the requirement of the first talent's level 1; the 80 belongs to its level 2.
    EXPECT_EQ(item->neededAmount, 50);
}

TEST_F(CommanderDefinitionTest, TalentSlotsAreOneToFour) {
    // The keys 0 and 5 lie just outside the range on either side and must neither add a slot nor
    // shift the others.
    const auto cmd =
        Make(7, R"({"talents": {"0": {"item": 1}, "2": {"item": 2}, "4": {"item": 4}, "5": {"item": 5}}})");
    const auto& talents = cmd->staticData.Talents;
    ASSERT_EQ(talents.size(), 4u);
    EXPECT_EQ(talents[0], nullptr);
    ASSERT_NE(talents[1], nullptr);
    // Key n fills index n - 1, so "2" is found at index 1 and the gaps at 0 and 2 stay null.
    EXPECT_EQ(talents[1]->TalentPartGameItemID, 2u);
    EXPECT_EQ(talents[2], nullptr);
    ASSERT_NE(talents[3], nullptr);
    EXPECT_EQ(talents[3]->TalentPartGameItemID, 4u);
}

TEST_F(CommanderDefinitionTest, NamesAndPicturesFollowTheSideExceptForSideLessCommanders) {
    // The rarity shows up as a word in the medal's key: 3 gives "epic", and the 2 below gives
    // "rare".
    const auto sided = Make(7, R"({"rarity": 3, "spec": "Cavalry"})");
    const auto noSide = Make(12, R"({"rarity": 2, "hasNoSide": true})");
    EXPECT_EQ(sided->staticData.Specializations[0].IconName(), "specialization-cavalry");
    EXPECT_FALSE(noSide->staticData.HasSide);
    struct Case {
        const Commander* cmd;
        PlayerSide side;
        const char* name;
        const char* description;
        const char* avatar;
        const char* portrait;
        const char* medal;
    };
    // Side None gives the North keys here. That differs from the member functions, where a player
    // without a side reads as South.
    const Case cases[] = {
        {sided.get(), PlayerSide::North, "CommanderFullName7North", "CommanderFullName7DescriptionNorth",
         "commander_7_North_avatar", "commander_7_North", "commander_7_North_epic_medal"},
        {sided.get(), PlayerSide::South, "CommanderFullName7South", "CommanderFullName7DescriptionSouth",
         "commander_7_South_avatar", "commander_7_South", "commander_7_South_epic_medal"},
        {sided.get(), PlayerSide::None, "CommanderFullName7North", "CommanderFullName7DescriptionNorth",
         "commander_7_North_avatar", "commander_7_North", "commander_7_North_epic_medal"},
        {noSide.get(), PlayerSide::North, "CommanderFullName12", "CommanderFullName12Description",
         "commander_12_avatar", "commander_12", "commander_12_rare_medal"},
        {noSide.get(), PlayerSide::South, "CommanderFullName12", "CommanderFullName12Description",
         "commander_12_avatar", "commander_12", "commander_12_rare_medal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t id = c.cmd->CommanderID;
        EXPECT_EQ(Commander::GetCommanderName(id, c.side, c.cmd), c.name);
        EXPECT_EQ(Commander::GetCommanderDescription(id, c.side, c.cmd), c.description);
        // The first flag picks the large portrait over the avatar; the second, together with the
        // first, turns the portrait into the medal.
        EXPECT_EQ(Commander::GetCommanderImagePath(id, c.side, false, false, c.cmd), c.avatar);
        EXPECT_EQ(Commander::GetCommanderImagePath(id, c.side, true, false, c.cmd), c.portrait);
        EXPECT_EQ(Commander::GetCommanderImagePath(id, c.side, true, true, c.cmd), c.medal);
    }
    // A commander that is not in the collection is named and pictured with the side; a medal
    // needs the commander.
    EXPECT_EQ(Commander::GetCommanderName(99, PlayerSide::South), "CommanderFullName99South");
    // The medal key contains the rarity, which has to come from the commander, so without one the
    // answer is the plain portrait key.
    EXPECT_EQ(Commander::GetCommanderImagePath(99, PlayerSide::South, true, true), "commander_99_South");
}

TEST_F(CommanderDefinitionTest, ThePlayersSideChoosesTheTextsAndNoPlayerMeansNoName) {
    Game& game = Game::Instance();
    // Game is shared by the whole process, so its player is kept here and put back on the last
    // line. The checks between are EXPECTs, which go on after a failure and so do not skip that
    // line.
    const auto held = game.m_User;
    game.m_User = nullptr;
    const auto cmd = Make(5, R"({"rarity": 4})");
    EXPECT_EQ(cmd->Name(), "");
    // Naming the side outright does not help: without a player the name is empty all the same.
    EXPECT_EQ(cmd->NameWithSide(PlayerSide::North), "");
    game.m_User = std::make_shared<User>();
    game.m_User->PlayerSide = PlayerSide::None;  // a player without a side reads as South
    EXPECT_EQ(cmd->Name(), "CommanderFullName5South");
    // With a player present, the side passed in wins over the player's own.
    EXPECT_EQ(cmd->NameWithSide(PlayerSide::North), "CommanderFullName5North");
    EXPECT_EQ(cmd->Description(), "CommanderFullName5DescriptionSouth");
    EXPECT_EQ(cmd->SmallImagePath(), "commander_5_South_avatar");
    EXPECT_EQ(cmd->LargeImagePathWithSide(PlayerSide::North), "commander_5_North");
    EXPECT_EQ(cmd->CountryName(), "PlayerSideSouth");
    // The commander is not rebuilt after the side changes, so its keys are worked out at each call
    // and must not be cached.
    game.m_User->PlayerSide = PlayerSide::North;
    EXPECT_EQ(cmd->LargeImagePath(), "commander_5_North");
    EXPECT_EQ(cmd->TalentImagePath(), "commander_5_North_legendary_medal");
    game.m_User = held;
}

}  // namespace
}  // namespace bluegray
