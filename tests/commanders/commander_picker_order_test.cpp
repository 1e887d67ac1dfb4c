// The commander picker's order and selection, and the avatar button's summon counter: commanders
// that can be summoned first, then level and rarity, equals by id; set-up selection, wrap-around
// both ways and directions; the part counter in its colour; the shared asset's rarity look-ups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/ui/commander_picker_order.hpp"
#include "commanders_fakes.hpp"
#include "ui/widgets/troops_and_commanders_common_data.hpp"

namespace bluegray {
namespace {

namespace cp = commander_picker;

struct PickerCommander {
    std::uint32_t id;
    std::int32_t level;
    std::int32_t rarity;
    std::int32_t partsOwned;  // of the first talent's part item (id * 100)
    Commander::Status status = Commander::Status::Resting;
};

class CommanderPickerOrderTest : public ::testing::Test {
  protected:
    std::shared_ptr<Commander> Make(const PickerCommander& c) {
        auto commander = std::make_shared<Commander>(c.id, JsonObject{});
        commander->playerData.Level = c.level;
        commander->playerData.CommanderStatus = c.status;
        commander->staticData.CommanderRarity = static_cast<ItemRarity>(c.rarity);
        auto talent = std::make_shared<CommanderTalent>();
        talent->TalentPartGameItemID = c.id * 100;
        CommanderTalent::Level first;
        first.PartsRequired = 10;
        talent->Levels.push_back(first);
        commander->staticData.Talents = {talent};
        neighbours.AddPart(static_cast<std::int32_t>(c.id * 100), c.partsOwned, c.id);
        return commander;
    }
    static std::string PickerIds(const std::vector<std::shared_ptr<Commander>>& order) {
        std::string text;
        for (const auto& c : order) text += (text.empty() ? "" : " ") + std::to_string(c->CommanderID);
        return text;
    }
    testing::FakeNeighbours neighbours;
};

TEST_F(CommanderPickerOrderTest, SummonableFirstThenLevelRarityAndId) {
    const std::vector<std::shared_ptr<Commander>> all = {
        Make({3, 5, 2, 0}),
        Make({9, 0, 4, 12}),  // locked, enough parts: can be summoned
        Make({4, 5, 3, 0}),
        Make({8, 0, 4, 3}),  // locked, not enough parts
        Make({2, 5, 2, 0}),  // equal to 3: the id decides
        Make({6, 7, 1, 0, Commander::Status::InMarch}),
    };
    EXPECT_EQ(PickerIds(cp::PickerOrder(all, false)), "9 6 4 2 3 8");
    // Only owned commanders at rest.
    EXPECT_EQ(PickerIds(cp::PickerOrder(all, true)), "4 2 3");
}

// Equal level and rarity used to leave the order to chance; the id now decides, both ways.
TEST_F(CommanderPickerOrderTest, CastleLeadersHighestFirstAndTheLineUpLowestFirstWithEqualsById) {
    const std::vector<std::shared_ptr<Commander>> all = {
        Make({5, 4, 1, 0}),
        Make({3, 4, 1, 0}),
        Make({7, 4, 3, 0}),
        Make({2, 9, 1, 0, Commander::Status::InMarch}),
        Make({8, 0, 4, 30}),  // not owned
        Make({4, 4, 1, 0, Commander::Status::InOffice}),
    };
    EXPECT_EQ(PickerIds(cp::CastleLeadersOrder(all, false)), "2 7 3 4 5 8");
    EXPECT_EQ(PickerIds(cp::CastleLeadersOrder(all, true)), "7 3 5");
    EXPECT_EQ(PickerIds(cp::LineUpOrder(all)), "3 4 5 7 2");
    // The same order whatever order the list came in.
    const std::vector<std::shared_ptr<Commander>> reversed(all.rbegin(), all.rend());
    EXPECT_EQ(PickerIds(cp::CastleLeadersOrder(reversed, false)), "2 7 3 4 5 8");
    EXPECT_EQ(PickerIds(cp::LineUpOrder(reversed)), "3 4 5 7 2");
}

TEST_F(CommanderPickerOrderTest, SelectionAndWrapAround) {
    const std::vector<std::uint32_t> ids = {9, 6, 4};
    EXPECT_EQ(cp::InitialSelection(ids, 4, 0), 2);
    EXPECT_EQ(cp::InitialSelection(ids, 77, 2), 0);  // a commander not listed: the first
    EXPECT_EQ(cp::InitialSelection(ids, 0, 5), 2);   // an index past the end: the last
    EXPECT_EQ(cp::InitialSelection(ids, 0, -3), 0);
    EXPECT_EQ(cp::InitialSelection({}, 4, 0), -1);
    struct Case {
        std::int32_t from, delta, to;
    } moves[] = {{0, -1, 2}, {2, 1, 0}, {1, 1, 2}, {1, -1, 0}, {0, -4, 2}};
    for (const auto& m : moves) EXPECT_EQ(cp::Wrapped(m.from, m.delta, 3), m.to) << m.from << " " << m.delta;
    EXPECT_EQ(cp::Wrapped(0, 1, 0), -1);
    EXPECT_EQ(cp::DirectionForItem(ids, 1, 9), -1);
    EXPECT_EQ(cp::DirectionForItem(ids, 1, 6), 1);
    EXPECT_EQ(cp::DirectionForItem(ids, 1, 4), 1);
    EXPECT_EQ(cp::DirectionForItem(ids, 1, 77), -1);
}

TEST_F(CommanderPickerOrderTest, TheSummonCounterShowsTheOwnedPartsInTheirColour) {
    const TroopsAndCommandersCommonData& data = TroopsAndCommandersCommonData::Instance();
    const auto shortOfParts = Make({8, 0, 4, 3});
    const auto enough = Make({9, 0, 4, 12});
    EXPECT_EQ(cp::TalentPartsNeededForSummonFormatted(*shortOfParts, data), "<#FF0000>3</color>/10");
    EXPECT_EQ(cp::TalentPartsNeededForSummonFormatted(*enough, data), "<#00FF00>12</color>/10");
    EXPECT_FALSE(cp::CanCommanderBeUnlocked(*shortOfParts));
    EXPECT_TRUE(cp::CanCommanderBeUnlocked(*enough));
    // An owned commander is never "to unlock"; one without a first talent always is.
    EXPECT_FALSE(cp::CanCommanderBeUnlocked(*Make({3, 5, 2, 50})));
    auto bare = std::make_shared<Commander>(11, JsonObject{});
    EXPECT_TRUE(cp::CanCommanderBeUnlocked(*bare));
    EXPECT_EQ(cp::TalentPartsNeededForSummonFormatted(*bare, data), "<#00FF00>0</color>/0");
}

TEST(TroopsAndCommandersCommonData, RarityLookUps) {
    const TroopsAndCommandersCommonData& data = TroopsAndCommandersCommonData::Instance();
    EXPECT_EQ(data.GetBackgroundSpriteForRarity(static_cast<ItemRarity>(4)), "commander_frame_legendary");
    EXPECT_EQ(data.GetBackgroundSpriteForRarity(static_cast<ItemRarity>(99)), std::nullopt);
    EXPECT_EQ(data.GetBackgroundColorForRarity(static_cast<ItemRarity>(99)), Color::White());
    EXPECT_EQ(data.DifficultyColor("MonsterFightDificultyEasy"), data.MonsterFightDificultyEasy_TextColor);
    EXPECT_EQ(data.DifficultyColor("Other"), Color::White());
}

}  // namespace
}  // namespace bluegray
