// The arena's record and widgets, which nothing starts yet: the record's parts only with their keys
// and their points and ranks reset, the points push of the arena's scope into the players' part; the loot
// row's capacity and progress capped by the capacity (a super wonder's row without either); the lava warning
// hidden, shown, and counting its duration down each second only while a warning is coming, never below zero
// and no longer once hidden.
#include "events/variants/arena/battle_royale_game_event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/loading/event_loading.hpp"
#include "events/variants/arena/ui_battle_royale_item.hpp"
#include "events/variants/arena/ui_lava_warning_alert.hpp"
#include "items/model/items_handler.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/controls.hpp"
#include "support/items_catalogue.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

TEST(BattleRoyaleGameEvent, PartsOnlyWithTheirKeysAndTheirPointsReset) {
    struct Case {
        const char* parts;
        bool solo;
        bool alliance;
    };
    const Case cases[] = {
        {R"("solo": {"points": 40, "prizesTop100": {"1": [{"id": "1001", "amount": 1}]},
             "prizes": {"prize1": {"pointsNeeded": 10}}})",
         true, false},
        {R"("alliance": {"points": 900, "prizesTop10": {"1": [], "2-3": []}})", false, true},
        {R"("solo": {"points": 1}, "alliance": {"points": 2})", true, true},
        {R"("other": {})", false, false},
    };
    for (const Case& c : cases) {
        // Each parts string is a fragment of an object, so it is joined to a common head and
        // closed here before parsing.
        BattleRoyaleGameEvent event(boost::json::parse(
            std::string(R"({"id": 8, "scope": "royale", "type": "challenge", )") + c.parts + "}"));
        EXPECT_EQ(event.GameEventScope, GameEvent::EventScope::BattleRoyaleEvent) << c.parts;
        EXPECT_EQ(event.Id, 8);
        EXPECT_EQ(event.SoloParticipation(), c.solo) << c.parts;
        EXPECT_EQ(event.AllianceParticipation(), c.alliance) << c.parts;
        // The ranks are made non-zero first, otherwise a reset that left them alone would still
        // pass. A part without its key is a null pointer, hence the guards.
        if (event.SoloDetails) event.SoloDetails->Rank = 12;
        if (event.AllianceDetails) event.AllianceDetails->Rank = 3;
        event.ResetPoints();
        for (const GameEventComponent* part : {event.SoloDetails.get(), event.AllianceDetails.get()}) {
            if (part == nullptr) continue;
            EXPECT_EQ(part->Points(), 0) << c.parts;
            EXPECT_EQ(part->Rank, 0) << c.parts;
        }
    }
    // Neither scope nor type is given here, and the parts are still read. Empty prize lists count
    // as entries: keys 1 and 2 make two top prizes for the players, key 1 makes one for the
    // alliances.
    BattleRoyaleGameEvent solo(boost::json::parse(R"({"id": 8, "solo": {"prizesTop100": {"1": [], "2": []},
        "prizes": {"prize1": {"pointsNeeded": 10}}}, "alliance": {"prizesTop10": {"1": []}}})"));
    EXPECT_EQ(solo.SoloDetails->TopPrizes().size(), 2u) << "the players' top 100";
    EXPECT_EQ(solo.AllianceDetails->TopPrizes().size(), 1u) << "the alliances' top 10";
    ASSERT_EQ(solo.SoloDetails->Rewards.size(), 1u);
    EXPECT_FALSE(solo.SoloDetails->Rewards.front().IsAlliancePrize);
}

TEST(BattleRoyaleGameEvent, TheArenaPointsPushReachesOnlyThePlayersPart) {
    // Game is a singleton shared by all tests in the process, so its data is reset before the
    // event is added and again at the end.
    Game::Instance().ResetGameData();
    auto arena = std::make_shared<BattleRoyaleGameEvent>(
        boost::json::parse(R"({"id": 8, "solo": {"points": 1}, "alliance": {"points": 2}})"));
    // The push is delivered through GameEventLoading, which is given no event, so the arena has to
    // be in the game's list to be found.
    Game::Instance().m_GameEvents.push_back(arena);
    struct Case {
        const char* push;
        std::int64_t soloPoints;
        std::int64_t soloRank;
    };
    // The rows run in order on the same event. The first sets 40 points and rank 3; the other two
    // must leave those values, so they expect 40 and 3 again instead of their own numbers.
    // Reordering the rows would break them.
    const Case cases[] = {
        {R"({"id": 8, "scope": "royale", "points": 40, "rank": 3})", 40, 3},
        {R"({"id": 8, "scope": "kvk", "points": 90, "rank": 1})", 40, 3},     // another kind's scope
        {R"({"id": 9, "scope": "royale", "points": 70, "rank": 2})", 40, 3},  // another event
    };
    for (const Case& c : cases) {
        GameEventLoading::OnRefreshEvent(boost::json::parse(c.push));
        EXPECT_EQ(arena->SoloDetails->Points(), c.soloPoints) << c.push;
        EXPECT_EQ(arena->SoloDetails->Rank, c.soloRank) << c.push;
        // The alliance part keeps the 2 points it was parsed with, even after the push that is
        // accepted.
        EXPECT_EQ(arena->AllianceDetails->Points(), 2) << c.push;
    }
    Game::Instance().ResetGameData();
}

class ArenaWidgetsTest : public testing::SceneTest {
  protected:
    // The code under test reads the catalogue through its port.
    testing::ItemsCatalogue itemsCatalogue;
    // The member itemsCatalogue is built before this body runs, so it already exists when the
    // handler reads the two items. Item 2001 serves as the row with a capacity, 2002 as the one
    // without.
    ArenaWidgetsTest() {
        ItemsHandler::Instance().ItemDetails(boost::json::parse(R"({
            "2001": {"category": "gold", "quantity": 50}, "2002": {"category": "gold", "quantity": 5}})"));
        BuildScene();
        root = SceneObject::Create("Root");
    }
    // The handler is a singleton, so its items are replaced by an empty set. The body runs before
    // itemsCatalogue is destroyed.
    ~ArenaWidgetsTest() override { ItemsHandler::Instance().ItemDetails(boost::json::parse("{}")); }

    SceneObject* root = nullptr;
};

TEST_F(ArenaWidgetsTest, ALootRowCapsItsProgressAtTheCapacity) {
    const std::shared_ptr<Item> item = ItemsHandler::Instance().GetItem("2001");
    ASSERT_NE(item, nullptr);
    // The weight acts as the loot capacity and is written through the reference that Weight
    // returns, which changes the item held by the handler.
    item->Weight() = 4000;
    const std::shared_ptr<Item> empty = ItemsHandler::Instance().GetItem("2002");
    empty->Weight() = 0;
    struct Case {
        const Item* item;
        bool showProgress;
        int loot;
        bool superWonder;
        bool capacityShown;
        bool barShown;
        int progress;
        float value;
    };
    // With a capacity of 4000, loot of 1000 gives 1000 / 4000 = 0.25, and 9000 is cut to 4000 and
    // gives 1.0. Without the bar or for a super wonder the loot stays 1000 and the value is 0. A
    // capacity of 0 cuts 50 to 0, and the value must be 0 too, not the result of a division by
    // zero.
    const Case cases[] = {
        {item.get(), true, 1000, false, true, true, 1000, 0.25f},
        {item.get(), true, 9000, false, true, true, 4000, 1.0f},
        {item.get(), false, 1000, false, true, false, 1000, 0},
        {item.get(), true, 1000, true, false, false, 1000, 0},
        {empty.get(), true, 50, false, true, true, 0, 0},
    };
    // A new row is built for each case, so no state is left over from the one before.
    for (const Case& c : cases) {
        UIBattleRoyaleItem* row = UIBattleRoyaleItem::Build(*root);
        row->SetInfo(*c.item, c.showProgress, c.loot, c.superWonder);
        EXPECT_EQ(row->title->text, c.item->GetTitle());
        EXPECT_EQ(row->icon->spriteName, c.item->GetIconSpriteName());
        EXPECT_EQ(row->lootCapacity->Object().ActiveSelf(), c.capacityShown) << c.loot;
        EXPECT_EQ(row->lootCapacityCaption->Object().ActiveSelf(), c.capacityShown) << c.loot;
        EXPECT_EQ(row->progressBar->ActiveSelf(), c.barShown) << c.loot;
        EXPECT_EQ(row->progress, c.progress) << c.loot;
        EXPECT_FLOAT_EQ(row->ProgressValue(), c.value) << c.loot;
    }
    UIBattleRoyaleItem* row = UIBattleRoyaleItem::Build(*root);
    // The last argument is left to its default here, and 2500 is below the capacity of 4000, so
    // both texts show their full number with a thousands separator.
    row->SetInfo(*item, true, 2500, false);
    EXPECT_EQ(row->lootCapacity->text, "4,000");
    EXPECT_EQ(row->lootProgress->text, "2,500");

    // This overload takes the title and sprite name directly, without an item.
    row->SetInfo("Arena chest", "arena_chest");
    EXPECT_EQ(row->title->text, "Arena chest");
    EXPECT_EQ(row->icon->spriteName, "arena_chest");
}

TEST_F(ArenaWidgetsTest, TheLavaWarningCountsDownOnlyWhileAWarningIsComing) {
    // The 3 is the starting duration in seconds, which the steps below count down.
    UILavaWarningAlert* alert = UILavaWarningAlert::Build(*root, 3);
    using W = UILavaWarningAlert::LavaWarningType;
    alert->Init(true, W::ActiveWarning);
    EXPECT_TRUE(alert->Object().ActiveSelf());
    EXPECT_EQ(alert->alertLabel->text, "");
    // Eleven steps of 0.1 add up to 1.1 seconds, which passes one full second with a margin for
    // rounding in the sum, and is well short of a second tick. The duration goes from 3 to 2.
    Steps(11, 0.1);  // a second
    EXPECT_EQ(alert->alertDuration, 2);
    // Five more seconds are far longer than the 2 that remain, so the count has to stop at 0.
    Steps(50, 0.1);
    EXPECT_EQ(alert->alertDuration, 0) << "never below zero";

    struct Case {
        bool status;
        W type;
        bool shown;
    };
    const Case cases[] = {
        {false, W::ActiveWarning, false}, {true, W::None, false}, {true, W::OccupiedByLava, true}};
    for (const Case& c : cases) {
        // Set back to 5 for each case; two seconds of steps would bring it to about 3 if the
        // countdown were running.
        alert->alertDuration = 5;
        alert->Init(c.status, c.type);
        EXPECT_EQ(alert->Object().ActiveSelf(), c.shown) << static_cast<int>(c.type);
        Steps(20, 0.1);
        EXPECT_EQ(alert->alertDuration, 5) << "only a coming warning counts down";
    }
    // Another value changes nothing.
    alert->Init(true, static_cast<W>(7));
    // The previous case left the alert shown, so it must still be shown after the unknown value.
    EXPECT_TRUE(alert->Object().ActiveSelf());
}

}  // namespace
}  // namespace bluegray
