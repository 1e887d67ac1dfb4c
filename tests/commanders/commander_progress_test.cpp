// The player's half of a commander and the collection's questions: the state object in its key
// order, the remaining experience up to the rank's level limit (never below 0), the skill walks
// (each skill once), the item slots, the mayor and the defender (owned and resting only), and the
// seen and preset settings per player and commander.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "commanders/commanders_fakes.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"

namespace bluegray {
namespace {

using Levels = std::map<std::int32_t, std::int32_t>;

// Five levels of 100, 200, 300, 400, 500 experience; rank 1 ends at level 3, rank 2 at level 5.
constexpr const char* kCommander = R"({
    "maxLevel": 5,
    "levels": {"1": {"requiredXp": 100, "totalPower": 10, "totalSkillPoints": 1},
               "2": {"requiredXp": 200, "totalPower": 20, "totalSkillPoints": 2},
               "3": {"requiredXp": 300, "totalPower": 30, "totalSkillPoints": 3},
               "4": {"requiredXp": 400, "totalPower": 40, "totalSkillPoints": 4},
               "5": {"requiredXp": 500, "totalPower": 50, "totalSkillPoints": 5}},
    "maxRank": 3,
    "ranks": {"1": {"level": 0}, "2": {"level": 3}, "3": {"level": 5}},
    "talents": {"1": {"item": 2081, "maxLevel": 2,
                      "levels": {"1": {"requirements": 10, "bonuses": {"1": 5}},
                                 "2": {"requirements": 20, "bonuses": {"1": 8}}}}},
    "skills": {"1": {"maxLevel": 3, "levels": {"1": 1}},
               "2": {"maxLevel": 2, "unlockedBy": {"1": 2}},
               "3": {"maxLevel": 4, "unlockedBy": {"1": 1, "2": 2}},
               "4": {"maxLevel": 1, "unlockedBy": {"5": 1}},
               "5": {"maxLevel": 1, "unlockedBy": {"4": 1}}}
})";

// Loads commanders 7, 8 and 9 into the process-wide handler before a test and takes them out
// afterwards. The handler and Game are singletons, so whatever a test changes there and neither
// this destructor nor the test itself resets is still there for the next test.
class CommanderProgressTest : public ::testing::Test {
  protected:
    CommanderProgressTest() {
        // The three commanders share one configuration, so differences between them in a test come
        // from player state alone. The first piece is a std::string because two string literals
        // cannot be joined with +.
        handler().LoadCommanders(
            JsonRef(boost::json::parse(std::string(R"({"7": )") + kCommander + R"(, "8": )" + kCommander +
                                       R"(, "9": )" + kCommander + "}")));
    }
    // The selected commander, the two office ids and the user are reset here. The item lists in
    // Game are not, so a test that fills them has to clear them itself.
    ~CommanderProgressTest() override {
        handler().ClearCommanders();
        handler().SelectedCommander = nullptr;
        Game& game = Game::Instance();
        game.MayorCommaderId = 0;
        game.DefenderCommanderId = 0;
        game.m_User = nullptr;
    }
    static CommandersHandler& handler() { return CommandersHandler::Instance(); }
    // Dereferences without a null check, so it is meant for the loaded ids 7 to 9.
    static Commander& get(std::uint32_t id) { return *handler().GetCommander(id); }
    // Applies the object straight to the commander, without the handler's lookup by id; the id
    // inside the JSON can therefore be left out.
    static void state(std::uint32_t id, const char* json) {
        get(id).SetCommanderPlayerData(boost::json::parse(json));
    }

    // Both members are built before the constructor's body and destroyed after the destructor's
    // body, so they are in place while commanders are loaded and cleared.
    testing::FakeNeighbours neighbours;
    testing::ScopedSettings settings;
};

TEST_F(CommanderProgressTest, TheStateObjectAppliesEachKeyPresentAndLeavesTheOthers) {
    // The xp is 2^53 + 1, the first whole number a double cannot hold; a detour through double
    // would give 9007199254740992.
    state(7, R"({"id": 7, "xp": 9007199254740993, "sp": 3, "rank": 2, "rankPoints": 40,
                 "skills": {"1": 2, "3": 1}, "talents": {"1": 2, "2": 5, "9": 1},
                 "status": "resting", "level": 4, "favorite": 2})");
    // A reference, not a copy: the checks after the later states read the updated values through
    // it.
    const Commander::PlayerData& data = get(7).playerData;
    EXPECT_EQ(data.CurrentLevelXP, 9007199254740993u);  // above 2^53: read as an integer
    EXPECT_EQ(data.AvailableSkillPoints, 3);
    // One sp value fills both the working count and the server's count, and the skills do the same
    // for their two maps below.
    EXPECT_EQ(data.AvailableServerSkillPoints, 3);
    EXPECT_EQ(data.Rank, 2);
    EXPECT_EQ(data.CurrentRankPoints, 40u);
    EXPECT_EQ(data.SkillsCurrentLevel, (Levels{{1, 2}, {3, 1}}));
    EXPECT_EQ(data.SkillsServerLevel, data.SkillsCurrentLevel);
    EXPECT_EQ(get(7).staticData.Talents[0]->CurrentLevel, 2);  // slot 2 has no talent, 9 is no slot
    EXPECT_EQ(data.Level, 4);
    EXPECT_EQ(data.LineUpPosition, 2);
    // 40 is the totalPower of level 4. The 6 points on the next line match 3 unspent plus 2 and 1
    // spent in skills 1 and 3, not the 4 that level 4 lists.
    EXPECT_EQ(get(7).GetCommanderPower(), 40u);
    EXPECT_EQ(get(7).GetAllSkillPoints(), 6);

    // A later state with only some keys; a smaller level is taken as it comes.
    state(7, R"({"skills": {"2": 1}, "level": 2})");
    // The skills key replaces the whole map: skills 1 and 3 are gone rather than merged with skill
    // 2. Rank and experience stay because their keys are absent.
    EXPECT_EQ(data.SkillsCurrentLevel, (Levels{{2, 1}}));
    EXPECT_EQ(data.Level, 2);
    EXPECT_EQ(data.Rank, 2);
    EXPECT_EQ(data.CurrentLevelXP, 9007199254740993u);
    // Bad values are logged and read as 0, never a crash.
    state(7, R"({"xp": "lots", "level": [1]})");
    EXPECT_EQ(data.CurrentLevelXP, 0u);
    EXPECT_EQ(data.Level, 0);
}

TEST_F(CommanderProgressTest, TheStatusTextGivesTheWhereabouts) {
    const struct {
        const char* status;
        Commander::Status expected;
        bool home;
    } cases[] = {
        {"resting", Commander::Status::Resting, true},
        {"captured", Commander::Status::Captured, false},
        {"marching", Commander::Status::InMarch, false},
        {"", Commander::Status::InMarch, false},
    };
    for (const auto& c : cases) {
        // The temporary string lives until the end of the full expression, so the pointer from
        // c_str() stays valid during the call.
        state(7, (std::string(R"({"status": ")") + c.status + "\"}").c_str());
        EXPECT_EQ(get(7).playerData.CommanderStatus, c.expected) << c.status;
        EXPECT_EQ(get(7).IsHome(), c.home) << c.status;
    }
    get(7).playerData.CommanderStatus = Commander::Status::InOffice;
    // InOffice is set directly, as no text in the table leads to it; it counts as home just like
    // Resting.
    EXPECT_TRUE(get(7).IsHome());
}

TEST_F(CommanderProgressTest, RemainingExperienceRunsToTheRanksTopLevelAndNeverBelowZero) {
    // The expected amount is the requiredXp of the levels above the current one up to the rank's
    // top, less the experience held. Rank 0 at level 0 gives 100 + 200 + 300 = 600; rank 1 at
    // level 1 with 50 gives 200 + 300 - 50 = 450; rank 2 at level 3 with 100 gives 400 + 500 - 100
    // = 800. A rank's top is the level at which the next rank starts.
    const struct {
        std::int32_t rank, level;
        std::uint64_t xp, expected;
    } cases[] = {
        {0, 0, 0, 600},    // rank 0 counts as rank 1: levels 1 to 3
        {1, 1, 50, 450},   // levels 2 and 3, less what level 1 holds towards 2
        {2, 3, 100, 800},  // rank 2: levels 4 and 5
        {1, 3, 0, 0},      // at the rank's top level
        {1, 3, 250, 0},    // more than is left: 0, not a wrapped-around amount
        {3, 5, 10, 0},     // beyond the ranks: the highest level
    };
    for (const auto& c : cases) {
        Commander::PlayerData& data = get(7).playerData;
        data.Rank = c.rank;
        data.Level = c.level;
        data.CurrentLevelXP = c.xp;
        EXPECT_EQ(get(7).GeMaxRemainingExperience(), c.expected) << c.rank << "/" << c.level << "/" << c.xp;
    }
}

TEST_F(CommanderProgressTest, SkillPointsMoveBetweenSkillsAndTheUnspentPoints) {
    Commander& seven = get(7);
    state(7, R"({"level": 3, "sp": 2})");
    seven.AddPoint(1);
    seven.AddPoint(1);
    EXPECT_EQ(seven.GetSkillCurrentLevel(1), 2);
    EXPECT_EQ(seven.playerData.AvailableSkillPoints, 0);
    // Skill 1 drops from 2 to 1, but the unspent count stays 0: removing a point this way does not
    // hand it back.
    seven.RemovePointFromSkill(1);
    seven.RemovePointFromSkill(4);  // no level: nothing changes
    EXPECT_EQ(seven.playerData.SkillsCurrentLevel, (Levels{{1, 1}}));
    EXPECT_EQ(seven.playerData.AvailableSkillPoints, 0);
    // The unspent count goes from 0 to -2, so this call does not stop at zero; a caller has to
    // check the budget beforehand.
    seven.ModifySkillPoints(3, 2, 2);
    EXPECT_EQ(seven.GetSkillCurrentLevel(3), 2);
    EXPECT_EQ(seven.playerData.AvailableSkillPoints, -2);

    std::vector<std::uint32_t> removed;
    // The callback holds the vector by reference, so the vector is declared first and outlives the
    // subscription handle.
    const auto subscription =
        GameManagerEvents::OnRemoveAppliedPreset.Subscribe([&](std::uint32_t id) { removed.push_back(id); });
    // The unspent count is set afresh from the level's totalSkillPoints, 3 at level 3, whatever it
    // was before; here it was -2.
    seven.ResetHeroSkillTree(false);
    EXPECT_TRUE(seven.playerData.SkillsCurrentLevel.empty());
    EXPECT_EQ(seven.playerData.AvailableSkillPoints, 3);  // every point of level 3
    EXPECT_TRUE(removed.empty());
    // The flag decides whether the applied preset is dropped as well. The event then carries 0,
    // not the commander's id 7.
    seven.ResetHeroSkillTree(true);
    EXPECT_EQ(removed, (std::vector<std::uint32_t>{0}));
}

TEST_F(CommanderProgressTest, TheWalksListThePrerequisitesOnceAndEndOnACycle) {
    Commander& seven = get(7);
    seven.playerData.SkillsCurrentLevel = {{1, 1}};
    // The walk gathers its result in this member of the commander, so it is cleared before each
    // new walk; otherwise entries of an earlier walk could remain.
    seven.AllSkillsUnlockToHere.clear();
    // Skill 3 needs 1 at 1 (held) and 2 at 2; skill 2 needs 1 at 2.
    EXPECT_EQ(seven.GetAllSkillsUnlockToHere(3, false, 0), (Levels{{1, 2}, {2, 2}}));
    seven.AllSkillsMaxToHere.clear();
    // Unlike the unlock walk, this one includes the skill asked for and gives maximum levels, not
    // required ones. Skill 1 is reached both directly and through skill 2 but is listed once.
    EXPECT_EQ(seven.GetAllSkillsMaxToHere(3), (Levels{{1, 3}, {2, 2}, {3, 4}}));
    // Skills 4 and 5 require each other: the walk ends.
    seven.AllSkillsUnlockToHere.clear();
    // Skill 4 appears in its own unlock list because skill 5 requires it at level 1.
    EXPECT_EQ(seven.GetAllSkillsUnlockToHere(4, false, 0), (Levels{{4, 1}, {5, 1}}));
    seven.AllSkillsMaxToHere.clear();
    EXPECT_EQ(seven.GetAllSkillsMaxToHere(4), (Levels{{4, 1}, {5, 1}}));
    // From a preset: its skills, not the commander's.
    seven.SetCommanderPresets(boost::json::parse(R"({"2": {"name": "B", "preset": {"skills": {"1": 2}}}})"));
    seven.AllSkillsUnlockToHere.clear();
    // Preset 2 holds skill 1 at 2, which satisfies both skill 3 and skill 2, so just skill 2 is
    // left to raise. With the commander's own level 1 the same walk also listed skill 1.
    EXPECT_EQ(seven.GetAllSkillsUnlockToHere(3, true, 2), (Levels{{2, 2}}));
    EXPECT_EQ(seven.GetSkillCurrentLevel(1, 2), 2);
    // A preset that does not exist reads as level 0, and an unknown skill such as 70 below gives
    // an empty walk.
    EXPECT_EQ(seven.GetSkillCurrentLevel(1, 5), 0);
    seven.AllSkillsMaxToHere.clear();
    EXPECT_TRUE(seven.GetAllSkillsMaxToHere(70).empty());
}

TEST_F(CommanderProgressTest, ItemSlotsAreFoundByLowerCaseTypeAndId) {
    Commander& seven = get(7);
    // The same slot can be reached by type and number or by its position in the list; the second
    // accessory slot is position 6. Positions outside the list, at either end, give null.
    EXPECT_EQ(seven.GetItemSlot("accessory", 2), seven.GetItemSlot(6));
    EXPECT_EQ(seven.GetItemSlot("Accessory", 1), nullptr);
    EXPECT_EQ(seven.GetItemSlot(9), nullptr);
    EXPECT_EQ(seven.GetItemSlot(-1), nullptr);

    Game& game = Game::Instance();
    const auto piece = [](std::uint32_t commander, std::int32_t id, const char* type) {
        auto item = std::make_shared<CommanderEquipmentItem>();
        item->CommanderId = commander;
        item->SlotId = 1;
        item->ItemId = id;
        item->ItemTypeKey = type;
        return item;
    };
    // Of these entries just the helmet belongs to a loaded commander. Commander 0, the unloaded 99
    // and the null pointer must be passed over without disturbing the slots of 7.
    game.CommanderEquipmentItems = {piece(7, 501, "helmet"), piece(0, 502, "boots"), piece(99, 503, "boots"),
                                    nullptr};
    auto supply = std::make_shared<CommanderSupplyItem>();
    // Of these arguments, 601, 2 and 7 come back below as the item id, the slot and the commander.
    supply->Init(601, 1, 1, 2, 2000000000, 7);
    game.CommanderSupplyItems = {supply};
    handler().UpdateCommandersItems();
    EXPECT_EQ(seven.GetItemSlot("helmet", 1)->ItemID, 501);
    // A known slot with nothing in it is still an object, with ItemID 0; null is kept for slots
    // that do not exist.
    EXPECT_EQ(seven.GetItemSlot("boots", 1)->ItemID, 0);
    EXPECT_EQ(seven.GetItemSlot("supply", 2)->ItemID, 601);
    // Empties the slot at once, while the supply is still in Game's list and without another
    // UpdateCommandersItems.
    handler().OnRemoveExtraItem("supply", 2, 7);
    EXPECT_EQ(seven.GetItemSlot("supply", 2)->ItemID, 0);
    game.CommanderEquipmentItems.clear();
    game.CommanderSupplyItems.clear();

    // The commander's own bonus: its talent at its level (no equipment set worn).
    seven.staticData.Talents[0]->CurrentLevel = 2;
    // The value is that of the current level alone, 8 at level 2, not 5 + 8 summed over the
    // levels.
    EXPECT_FLOAT_EQ(seven.GetBonusValue(1), 8.0f);
    EXPECT_FLOAT_EQ(seven.GetBonusValue(2), 0.0f);
}

TEST_F(CommanderProgressTest, UpdateCommanderNamesTheCommanderItApplied) {
    EXPECT_EQ(handler().UpdateCommander(boost::json::parse(R"({"level": 3})")), 0u);
    // The id in the object is returned even though no commander 42 is loaded, so a non-zero result
    // does not prove that a commander changed. Without an id the result is 0.
    EXPECT_EQ(handler().UpdateCommander(boost::json::parse(R"({"id": 42, "level": 3})")), 42u);
    EXPECT_EQ(handler().UpdateCommander(boost::json::parse(R"({"id": 8, "level": 3})")), 8u);
    EXPECT_EQ(get(8).playerData.Level, 3);
    EXPECT_EQ(get(7).playerData.Level, 0);
    // Owned means a level above 0: commander 8 has just reached level 3, while 7 is still at 0.
    EXPECT_EQ(handler().GetFirstUnlockedCommanderId(), 8u);
}

TEST_F(CommanderProgressTest, TheDefenderIsAnOwnedRestingCommander) {
    // Rows with 0 as the chosen id have no chosen defender. In the row decided by experience, 9
    // has the most with 90 but stays out because its level 1 is below the 2 of the others.
    const struct {
        const char* name;
        std::uint32_t chosen;
        // level, xp, status of 7, 8, 9
        std::int32_t levels[3];
        std::uint64_t xp[3];
        const char* status[3];
        std::uint32_t expected;
    } cases[] = {
        {"the chosen one rests", 8, {2, 1, 0}, {0, 0, 0}, {"resting", "resting", "resting"}, 8},
        {"the chosen one marches: the highest level",
         8,
         {2, 1, 3},
         {0, 0, 0},
         {"resting", "marching", "resting"},
         9},
        {"equal levels: the most experience",
         0,
         {2, 2, 1},
         {10, 30, 90},
         {"resting", "resting", "resting"},
         8},
        {"equal in both: list order", 0, {2, 2, 0}, {10, 10, 0}, {"resting", "resting", "resting"}, 7},
        {"an unowned chosen one does not defend",
         9,
         {1, 0, 0},
         {0, 0, 0},
         {"resting", "resting", "resting"},
         7},
        {"none owned rests: none, not an unowned one",
         0,
         {1, 0, 0},
         {0, 0, 0},
         {"captured", "resting", "resting"},
         0},
    };
    for (const auto& c : cases) {
        Game::Instance().DefenderCommanderId = c.chosen;
        for (std::uint32_t i = 0; i < 3; ++i) {
            // Level, experience and status are written for all three commanders in every row, so
            // nothing carries over from the row before. The state object holds just the status and
            // leaves the other two fields alone.
            Commander::PlayerData& data = get(7 + i).playerData;
            data.Level = c.levels[i];
            data.CurrentLevelXP = c.xp[i];
            state(7 + i, (std::string(R"({"status": ")") + c.status[i] + "\"}").c_str());
        }
        const auto defender = handler().GetDefender();
        // No commander has id 0, so 0 can stand for a null defender.
        EXPECT_EQ(defender ? defender->CommanderID : 0u, c.expected) << c.name;
    }
    // The mayor is the chosen one whatever its status.
    Game::Instance().MayorCommaderId = 7;
    // The last row left 7 captured, and it is still the mayor.
    EXPECT_EQ(handler().GetMayor(), handler().GetCommander(7));
    Game::Instance().MayorCommaderId = 0;
    EXPECT_EQ(handler().GetMayor(), nullptr);
}

TEST_F(CommanderProgressTest, SeenMarksAndPresetChoicesAreSettingsOfThePlayerAndCommander) {
    Game::Instance().m_User = std::make_shared<User>();
    // The player's id becomes part of the settings keys, so a user must be set first. An id above
    // 2^53 would show any rounding in the key's text.
    Game::Instance().m_User->Id = 9007199254740993u;
    EXPECT_EQ(handler().GetCommanderKey(8), "CommanderSeen_9007199254740993_8");
    state(8, R"({"level": 1})");
    state(9, R"({"level": 1})");
    // Commander 7 comes earlier in the list and is unseen too, but at level 0 it is not owned and
    // is skipped.
    EXPECT_EQ(handler().GetFirstUnseenCommanderId(), 8u);

    std::vector<std::uint32_t> refreshed;
    const auto subscription =
        GameManagerEvents::CommanderRefreshed.Subscribe([&](std::uint32_t id) { refreshed.push_back(id); });
    handler().SetCommandersAsSeen();
    EXPECT_TRUE(handler().IsCommanderSeen(8));
    EXPECT_TRUE(handler().IsCommanderSeen(9));
    EXPECT_FALSE(handler().IsCommanderSeen(7));  // not owned
    EXPECT_EQ(handler().GetFirstUnseenCommanderId(), 0u);
    handler().SetCommandersAsSeen();  // nothing new: nothing written, nothing fired
    // One event with id 0 covers both newly seen commanders, and the second call added none.
    EXPECT_EQ(refreshed, (std::vector<std::uint32_t>{0}));

    Settings& store = Settings::Instance();
    // The preset key puts the player and commander before the name, the other way round from the
    // seen key.
    store.SetInt("9007199254740993_7_PresetIndex", 2);
    store.SetInt("9007199254740993_8_PresetIndex", 1);
    EXPECT_EQ(handler().GetCommanderPresetIndex(7), 2);
    EXPECT_EQ(handler().GetCommanderPresetIndex(9), -1);
    EXPECT_EQ(handler().GetCommanderPresetIndex(0), -1);  // none selected: commander 0's key
    handler().SelectedCommander = handler().GetCommander(8);
    // Id 0 now stands for the selected commander 8 and reads its stored 1.
    EXPECT_EQ(handler().GetCommanderPresetIndex(0), 1);

    // A piece of 7's and 8's applied presets goes to the selected 8: only 7 loses its marker.
    const char* preset =
        R"({"1": {"preset": {"equipment": {"101": "1"}}}, "2": {"preset": {"equipment": {"101": "1"}}}})";
    get(7).SetCommanderPresets(boost::json::parse(preset));
    get(8).SetCommanderPresets(boost::json::parse(preset));
    // Commander 7 applies preset 2 and commander 8 preset 1, so the piece is in both presets of
    // the JSON to make both commanders match. Being selected is what spares 8.
    handler().CheckItemOnAnotherCommanderActivePreset(101);
    EXPECT_EQ(handler().GetCommanderPresetIndex(7), -1);
    EXPECT_EQ(handler().GetCommanderPresetIndex(8), 1);

    // Id 0 again resolves to the selected commander, so the marker of 8 is the one deleted.
    handler().DeleteCommanderPresetPrefs(0);
    EXPECT_EQ(handler().GetCommanderPresetIndex(8), -1);
}

}  // namespace
}  // namespace bluegray
