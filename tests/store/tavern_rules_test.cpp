// The tavern's chest records and rules without a scene: reading chest objects, the free state and
// the wait on the server-corrected clock, the loot lines of a reply, the reveal's container height,
// the line under a chest, and the clip and key names.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/items/item_name_text.hpp"
#include "model/state/game.hpp"
#include "model/state/tavern_state.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "store/tavern/tavern_chests.hpp"
#include "store/tavern/tavern_rules.hpp"

namespace bluegray {
namespace {

using TavernKind = TavernState::ChestKind;

constexpr std::int64_t kNow = 1'798'632'000;  // 2026-12-30 12:00:00 UTC

// Pins the server-corrected clock to kNow, so waits can be written as offsets and compared
// exactly. The destructor puts the device clock back, since the test time would otherwise hold for
// later tests in the process.
class TavernRulesTest : public ::testing::Test {
  protected:
    TavernRulesTest() {
        texts::SetTermLookup([](std::string_view key, bool) {
            // The timer term alone gets a template, because the wait has to be filled into {TIME};
            // other keys come back as themselves and can be compared directly.
            if (key == "TavernFreeChestsTimer") return std::string("Free in {TIME}");
            return std::string(key);
        });
        Clock::SetTestTime(Clock::TimePoint(std::chrono::seconds(kNow)));
    }
    ~TavernRulesTest() override {
        texts::SetTermLookup({});
        Clock::UseDeviceClock();
    }
    // Reads the object through a temporary state, so no earlier chest can influence the result,
    // and returns the record by value because that state ends with the call.
    static TavernChestState Chest(const std::string& json) {
        TavernState state;
        return state.UpdateChest(boost::json::parse(json));
    }
    // Gives bare digits, which are spliced into the JSON as a number and not as a quoted string;
    // At(3600) is the moment one hour after the pinned time.
    static std::string At(std::int64_t secondsFromNow) { return std::to_string(kNow + secondsFromNow); }
};

TEST_F(TavernRulesTest, AChestObjectReadsItsKindDateAndCounts) {
    struct Case {
        std::string json;
        std::int32_t kind;
        std::int32_t timeLeft;
        std::int32_t claimed, daily;
    };
    // Kinds can come as a name, a number or a number in quotes. A missing type gives 1, but an
    // unknown one such as lowercase "mystery" gives 0, so names are case-sensitive and the default
    // does not cover bad values. A date 50 seconds in the past gives a wait of 0, not -50, and
    // counts or dates of the wrong type read as 0.
    for (const Case& c : std::vector<Case>{
             {R"({})", 1, 0, 0, 0},
             {R"({"type": "Mystery", "availableAt": )" + At(3600) + "}", 2, 3600, 0, 0},
             {R"({"type": "2"})", 2, 0, 0, 0},
             {R"({"type": 2, "claimed": 1, "dailyCount": 3})", 2, 0, 1, 3},
             {R"({"type": "mystery"})", 0, 0, 0, 0},
             {R"({"type": "Secret", "availableAt": )" + At(-50) + R"(, "claimed": "2", "dailyCount": 5})", 1,
              0, 2, 5},
             {R"({"type": "1", "availableAt": "bad", "claimed": [], "dailyCount": {}})", 1, 0, 0, 0},
         }) {
        const TavernChestState chest = Chest(c.json);
        EXPECT_EQ(static_cast<std::int32_t>(chest.Kind), c.kind) << c.json;
        EXPECT_EQ(chest.TimeLeft, c.timeLeft) << c.json;
        EXPECT_EQ(chest.OpenedCount, c.claimed) << c.json;
        EXPECT_EQ(chest.DailyCount, c.daily) << c.json;
    }
}

TEST_F(TavernRulesTest, AChestIsFreeOnceItsWaitIsOverWhileFreeOpeningsRemain) {
    struct Case {
        std::string json;
        bool free;
    };
    // Two conditions must hold together: no wait left, and fewer claimed than the daily count. The
    // empty object has no wait but fails the second one, as 0 claimed is not below a daily count
    // of 0.
    for (const Case& c : std::vector<Case>{
             {R"({"claimed": 0, "dailyCount": 2})", true},
             {R"({"claimed": 2, "dailyCount": 2})", false},
             {R"({"availableAt": )" + At(-1) + R"(, "claimed": 1, "dailyCount": 2})", true},
             {R"({"availableAt": )" + At(10) + R"(, "claimed": 0, "dailyCount": 2})", false},
             {R"({})", false},
         }) {
        EXPECT_EQ(Chest(c.json).IsAvailableFree(), c.free) << c.json;
    }
    // The wait runs on: the record keeps its wait at making, the free state follows the clock.
    const TavernChestState waiting = Chest(R"({"availableAt": )" + At(10) + R"(, "dailyCount": 1})");
    // Moves the clock exactly to the end of the wait, which tests the boundary: with 0 seconds
    // left the chest is already free.
    Clock::Advance(std::chrono::seconds(10));
    EXPECT_EQ(waiting.TimeLeft, 10);
    EXPECT_EQ(waiting.SecondsLeft(), 0);
    EXPECT_TRUE(waiting.IsAvailableFree());
}

TEST_F(TavernRulesTest, TheLaterRecordOfAKindReplacesTheEarlierAndAnArrayFillsBothKinds) {
    TavernState state(boost::json::parse(R"([{"type": "Secret", "dailyCount": 1},
                                              {"type": "Mystery", "availableAt": )" +
                                         At(60) + "}]"));
    // Chest returns a pointer that is null for an absent kind, so both are asserted before being
    // dereferenced.
    ASSERT_NE(state.Chest(TavernKind::Secret), nullptr);
    ASSERT_NE(state.Chest(TavernKind::Mystery), nullptr);
    EXPECT_EQ(state.Chest(TavernKind::Mystery)->TimeLeft, 60);
    // The full wait belongs to the kind: 24 hours for Mystery and 5 minutes for Secret, in
    // seconds. It is separate from the 60 seconds this chest still has to wait.
    EXPECT_EQ(state.Chest(TavernKind::Mystery)->FullWait(), 86400);
    EXPECT_EQ(state.Chest(TavernKind::Secret)->FullWait(), 300);
    state.UpdateChest(boost::json::parse(R"({"type": "Secret", "claimed": 1, "dailyCount": 1})"));
    EXPECT_EQ(state.Chest(TavernKind::Secret)->OpenedCount, 1);
    EXPECT_EQ(TavernState().Chest(TavernKind::Secret), nullptr);
    // The constructor reads an array; a lone chest object leaves the state empty, although
    // UpdateChest accepts that same shape.
    EXPECT_EQ(TavernState(boost::json::parse(R"({"type": "Secret"})")).Chest(TavernKind::Secret), nullptr);
}

// The login's "lootCrates" come as an array of chests or an object of them; both fill a new state in
// document order (the loader reports any other shape, and the reader is not run for it).
TEST_F(TavernRulesTest, TheLoginsChestsArriveAsAnArrayOrAnObject) {
    // In the third row both entries are secret chests. The later one has no claimed count, so the
    // result is 0 openings and not the 1 of the entry before it.
    const struct {
        const char* value;
        int opened;  // the secret chest's openings; -1: no secret chest
    } cases[] = {
        {R"([{"type": "Secret", "claimed": 1, "dailyCount": 1}, {"type": 2}])", 1},
        {R"({"1": {"type": "Secret", "claimed": 1, "dailyCount": 1}, "2": {"type": 2}})", 1},
        {R"({"1": {"type": "Secret", "claimed": 1, "dailyCount": 1}, "2": {"type": "Secret", "dailyCount": 1}})",
         0},
        {R"([])", -1},
    };
    Game& game = Game::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts each row with a state that already has a secret chest. The empty array must then
        // give -1, which shows that reading replaces the old state instead of merging into it.
        game.TavernState = std::make_shared<TavernState>(
            boost::json::parse(R"([{"type": "Secret", "claimed": 1, "dailyCount": 1}])"));
        tavern::ReadLootCrates(boost::json::parse(c.value));
        ASSERT_NE(game.TavernState, nullptr);
        const TavernChestState* secret = game.TavernState->Chest(TavernKind::Secret);
        EXPECT_EQ(secret ? secret->OpenedCount : -1, c.opened);
    }
    // The game object is shared between tests, so the last row's state is dropped here.
    game.TavernState = nullptr;
}

TEST_F(TavernRulesTest, LootLinesSkipEntriesWithoutANonZeroId) {
    // Of seven entries three remain: 1001, 1018 and 1019. Ids may be numbers or digits in quotes
    // and are kept as text. The zero id, the missing id, "x" and the bare 7 are skipped. A bad
    // amount does not drop a line: both a missing amount and -4 become 0, as the field is
    // unsigned.
    const std::vector<ItemModel> lines = tavern::LootLines(boost::json::parse(
        R"([{"id": "1001", "amount": 2}, {"id": 0, "amount": 5}, {"amount": 3}, {"id": 1018},
            {"id": "x", "amount": 1}, {"id": 1019, "amount": -4}, 7])"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Id, "1001");
    EXPECT_EQ(lines[0].Amount, 2u);
    EXPECT_EQ(lines[1].Id, "1018");
    EXPECT_EQ(lines[1].Amount, 0u);
    EXPECT_EQ(lines[2].Id, "1019");
    EXPECT_EQ(lines[2].Amount, 0u);
    // The object has a usable id, but anything other than an array at the top yields no lines.
    EXPECT_TRUE(tavern::LootLines(boost::json::parse(R"({"id": 1})")).empty());
}

// What a reward tile counts: a gold line its gold, a troop item its troops, anything else its amount.
TEST_F(TavernRulesTest, ARewardTileShowsAGoldLinesGoldAndATroopItemsTroops) {
    auto goldData = std::make_shared<BaseItem>();
    // Gold is recognised by its server category, while the troop item below is recognised by its
    // own data class, so the two need different setups.
    goldData->ServerCategory = ItemNameText("gold");
    const Item gold(goldData);
    auto troopData = std::make_shared<BaseItemTroop>();
    troopData->TroopAmount = 50;
    const Item troop(troopData);
    const Item plain(std::make_shared<BaseItem>());
    // The first line has a quantity much larger than its amount and the second has none, so each
    // shown number reveals which field it came from.
    const std::vector<ItemModel> lines = tavern::LootLines(
        boost::json::parse(R"([{"id": 1, "amount": 1, "quantity": 250}, {"id": 2, "amount": 3}])"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Quantity, 250u);
    EXPECT_EQ(lines[1].Quantity, 0u);
    struct Case {
        const char* name;
        // A reference into the vector above, so that vector must outlive the cases and must not be
        // resized while they are in use.
        const ItemModel& line;
        const Item* item;
        std::uint64_t shown;
    };
    // The same lines give different numbers for different items: line one shows 250 as gold but 1
    // as a plain item, so quantity counts for gold alone. Line two shows 50 for a troop item,
    // without multiplying by its amount of 3. A null item is allowed and falls back to the amount.
    const Case cases[] = {
        {"gold with its quantity", lines[0], &gold, 250},
        {"gold without a quantity", lines[1], &gold, 3},
        {"a troop item", lines[1], &troop, 50},
        {"another item", lines[0], &plain, 1},
        {"an item the catalogue lacks", lines[1], nullptr, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(tavern::RewardTileAmount(c.line, c.item), c.shown) << c.name;
}

TEST_F(TavernRulesTest, TheRewardContainerGrowsByRowsOfRewardsUpToFour) {
    // Each added row is worth half the base height, 165 for a base of 330. Five lines still fit
    // the base, 6 add one row (495), 12 add two (660) and 20 add four (990). Forty lines stay at
    // 990 because of the cap at four added rows.
    for (const auto& [lines, height] : std::vector<std::pair<std::size_t, float>>{
             {0, 330}, {5, 330}, {6, 495}, {12, 660}, {20, 990}, {40, 990}}) {
        EXPECT_EQ(tavern::RewardContainerHeight(lines, 330), height) << lines << " lines";
    }
}

TEST_F(TavernRulesTest, TheLineUnderAChestSaysFreeTheWaitOrThatTodaysChestsAreUsed) {
    struct Case {
        std::string json;
        std::string text;
        bool free;
    };
    // The kinds rank their reasons differently. With 90 seconds to wait and the day's chests used
    // up, a secret chest says that they are used, while a mystery chest still shows its wait,
    // 01:30; it gives the used-up text once no wait is left.
    for (const Case& c : std::vector<Case>{
             {R"({"type": "Secret", "dailyCount": 2, "claimed": 1})", "ClaimFree", true},
             {R"({"type": "Secret", "availableAt": )" + At(90) + R"(, "dailyCount": 2, "claimed": 1})",
              "Free in 01:30", false},
             {R"({"type": "Secret", "availableAt": )" + At(90) + R"(, "dailyCount": 2, "claimed": 2})",
              "TavernMaxFreeChests", false},
             {R"({"type": "Mystery", "availableAt": )" + At(90) + R"(, "dailyCount": 1, "claimed": 1})",
              "Free in 01:30", false},
             {R"({"type": "Mystery", "dailyCount": 1, "claimed": 1})", "TavernMaxFreeChests", false},
         }) {
        const tavern::ChestLine line = tavern::ChestStateLine(Chest(c.json));
        EXPECT_EQ(line.Text, c.text) << c.json;
        EXPECT_EQ(line.Free, c.free) << c.json;
    }
    // For the same chest that reads ClaimFree in the first row, the older line shows a count out
    // of the daily number.
    EXPECT_EQ(tavern::OlderChestStateLine(Chest(R"({"type": "Secret", "dailyCount": 2, "claimed": 1})")).Text,
              "TavernFreeChestsAmount \n 1 / 2");
}

TEST_F(TavernRulesTest, ClipsAndKeySpritesFollowTheChestKind) {
    // The second argument stands for opening several at once: it adds "_More" to the clip and "x2"
    // to the key sprite. Secret goes with silver and Mystery with gold in both sets of names.
    EXPECT_EQ(tavern::ChestClipName(TavernKind::Secret, false), "Silver_Chest_Open");
    EXPECT_EQ(tavern::ChestClipName(TavernKind::Mystery, true), "Gold_Chest_Open_More");
    EXPECT_EQ(tavern::KeySprite(TavernKind::Secret, false), "key-silver");
    EXPECT_EQ(tavern::KeySprite(TavernKind::Mystery, true), "key-goldx2");
}

// What an open button's tap does, as both tavern windows read it.
TEST(TavernChestOpeningTest, TheTapPicksTheKeyCountOpensFreeOffersAKeyOrUsesOne) {
    using tavern::ChestOpening;
    struct Case {
        bool free;
        std::int32_t keys;
        bool multiple;
        ChestOpening expected;
    };
    // The order of the checks matters. With the open-several button and two or more keys, the
    // count is picked first, even for a free chest. Otherwise a free chest opens free, whatever
    // the keys. After that, no keys means an offer to buy one, and at least one key means using
    // it. So free with 5 keys gives PickKeyCount on one button, while free with 3 keys gives Free
    // on the other.
    const Case cases[] = {
        {false, 2, true, ChestOpening::PickKeyCount},  // the open-several button with two keys
        {true, 5, true, ChestOpening::PickKeyCount},   // keys to spend come before the free chest
        {false, 1, true, ChestOpening::UseKey},        // one key: the open-several button opens one
        {true, 1, true, ChestOpening::Free},          {true, 0, false, ChestOpening::Free},
        {true, 3, false, ChestOpening::Free},  // free before a key is spent
        {false, 0, false, ChestOpening::BuyKey},      {false, 0, true, ChestOpening::BuyKey},
        {false, 1, false, ChestOpening::UseKey},      {false, 4, false, ChestOpening::UseKey},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tavern::ChestOpeningOf(c.free, c.keys, c.multiple), c.expected)
            << "free " << c.free << ", keys " << c.keys << ", multiple " << c.multiple;
    }
}

}  // namespace
}  // namespace bluegray
