// The event-wide buffs: in force only while their event runs, typed by the bonus they add to,
// withdrawn by the next list's empty instance; and a past event's record.
#include <gtest/gtest.h>

#include <chrono>

#include "events/model/game_event_global_buff.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/clock/clock.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

using namespace std::chrono_literals;

// "marchSpeed" stands in both groups, with 20 and 99, so the four keys make three distinct buffs.
// That is why the tests expect four catalogue entries but three buffs in the map and among the
// active boosts.
const JsonNode kBuffs = boost::json::parse(
    R"({"bonuses": {"marchSpeed": 20, "noForestSlow": 1}, "perks": {"teleportWithoutOngoingMarches": 1, "marchSpeed": 99}})");

// Both offsets count from the server's present time: -1h and 2h give an event that began an hour
// ago and ends in two.
std::shared_ptr<KvKGameEvent> Kvk(std::chrono::seconds startIn, std::chrono::seconds finishIn) {
    auto event = std::make_shared<KvKGameEvent>();
    event->StartDate = Clock::ServerNow() + startIn;
    event->FinishDate = Clock::ServerNow() + finishIn;
    return event;
}

// Counts in the shared catalogue, not in one buff list, so entries left by an earlier list would
// be counted too.
std::size_t CatalogueBuffs() {
    std::size_t count = 0;
    for (const auto& entry : BoosterCatalogue::BoosterItemsData())
        if (entry->Type == BoosterItemData::BoosterType::GlobalBuffs) ++count;
    return count;
}

std::size_t RunningBuffs() {
    std::size_t count = 0;
    for (const auto& boost : Game::Instance().ActiveBoosts)
        if (boost->IsGlobalBuff) ++count;
    return count;
}

TEST(GameEventGlobalBuff, ARunningEventsBuffsAreInForceAndTyped) {
    // An empty list clears the catalogue entries and active boosts of the one before it. It has to
    // be built before the list under test, because built after it, it would withdraw the very
    // buffs being checked.
    GameEventGlobalBuff withdraw;
    GameEventGlobalBuff buffs(kBuffs, Kvk(-1h, 2h));
    EXPECT_TRUE(buffs.CanUseGlobalBuffs());
    ASSERT_EQ(buffs.GlobalBuffs.size(), 3u);
    EXPECT_EQ(buffs.GlobalBuffs.at("marchSpeedBuff").TypeId, 9);
    EXPECT_EQ(buffs.GlobalBuffs.at("marchSpeedBuff").BonusValue, 20u) << "the first value read stays";
    // A buff that adds to no typed bonus has TypeId -1 and is found through its own query instead.
    EXPECT_EQ(buffs.GlobalBuffs.at("noForestSlowBuff").TypeId, -1);
    EXPECT_TRUE(buffs.HasNoForestSlowBuff());
    EXPECT_TRUE(buffs.HasTeleportBuff());
    // The lookup ignores the case of the name: "MarchSpeed" finds the 20 and gives 5 + 20 = 25. A
    // name without a buff returns the base value unchanged.
    EXPECT_FLOAT_EQ(buffs.GetGlobalBuffsValue("MarchSpeed", 5.0f), 25.0f);
    EXPECT_FLOAT_EQ(buffs.GetGlobalBuffsValue("hospitalCapacity", 5.0f), 5.0f);
    EXPECT_EQ(CatalogueBuffs(), 4u) << "one catalogue entry per key read";
    EXPECT_EQ(RunningBuffs(), 3u);

    GameEventGlobalBuff next;
    EXPECT_EQ(CatalogueBuffs(), 0u);
    EXPECT_EQ(RunningBuffs(), 0u);
}

TEST(GameEventGlobalBuff, BuffsOutsideTheirEventsWindowOnlyJoinTheCatalogue) {
    struct Case {
        std::chrono::seconds startIn, finishIn;
        const char* why;
    };
    for (const Case& c : {Case{1h, 3h, "not started"}, Case{-3h, -1h, "finished"}}) {
        // Built on each pass, so the second case counts its own four entries and not eight.
        GameEventGlobalBuff withdraw;
        GameEventGlobalBuff buffs(kBuffs, Kvk(c.startIn, c.finishIn));
        EXPECT_FALSE(buffs.HasGlobalBuffs()) << c.why;
        EXPECT_FALSE(buffs.HasTeleportBuff()) << c.why;
        EXPECT_FLOAT_EQ(buffs.GetGlobalBuffsValue("marchSpeed", 5.0f), 5.0f) << c.why;
        EXPECT_EQ(CatalogueBuffs(), 4u) << c.why;
        EXPECT_EQ(RunningBuffs(), 0u) << c.why;
    }
    // A null event counts as no running event, so the buffs are not in force.
    GameEventGlobalBuff none(kBuffs, nullptr);
    EXPECT_FALSE(none.HasGlobalBuffs());
    GameEventGlobalBuff withdraw;
}

TEST(GameEventGlobalBuff, ASuperWonderEventsBuffsNeedItsKingdom) {
    GameEventGlobalBuff withdraw;
    auto wonder = std::make_shared<SuperWonderGameEvent>();
    wonder->StartDate = Clock::ServerNow() - 1h;
    wonder->FinishDate = Clock::ServerNow() + 1h;
    // The event is running by its dates, so it is the kingdom condition that keeps the buffs out
    // of force here.
    GameEventGlobalBuff buffs(kBuffs, wonder);
    EXPECT_TRUE(buffs.IsSwEvent);
    // Without the map's answer the castle stands in no super kingdom.
    EXPECT_FALSE(buffs.CanUseGlobalBuffs());
    EXPECT_FLOAT_EQ(buffs.GetGlobalBuffsValue("marchSpeed", 5.0f), 5.0f);
    EXPECT_EQ(RunningBuffs(), 0u);
    GameEventGlobalBuff after;
}

TEST(GameEventHistory, ReadsWinnersKingdomsAndTheKing) {
    // The scope "superwonder" makes the record answer true both as a kingdom event and as a super
    // wonder event.
    const GameEventHistory history(
        boost::json::parse(R"({"id": 7, "type": "killTroops", "scope": "superwonder",
        "players": [{"name": "a"}], "alliances": [], "kingdoms": [{"k": 3, "points": 90}, {"k": 4, "points": 80}, {"k": 5}],
        "king": {"name": "Lee", "alliance": "Grey", "allianceAcronym": "GRY"}})"));
    EXPECT_EQ(history.Id(), 7);
    EXPECT_EQ(history.Title(), "EventNameKill");
    ASSERT_TRUE(history.Winners().has_value());
    EXPECT_EQ(history.Winners()->size(), 1u);
    EXPECT_TRUE(history.isKvKEvent());
    EXPECT_FALSE(history.AdditionalKingdoms().has_value());
    EXPECT_TRUE(history.isSuperWonderEvent());
    EXPECT_EQ(history.Kingdoms[1].k, 4);
    EXPECT_EQ(history.Kingdoms[1].points, 80);
    EXPECT_EQ(history.KingAllianceAcronym, "GRY");
    // A type without a title gives an empty string.
    EXPECT_EQ(GameEventHistory::GetEventTitle("royale", EventTheme::Generic), "");
}

}  // namespace
}  // namespace bluegray
