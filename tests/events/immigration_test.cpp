// The immigration event: its record read from an entry, the kingdoms a player may move to, what the
// modal shows for the player's situation (the four blocking lines, the informing vault line, the
// passports against the price), the info reply's values and the two request bodies.
#include "events/variants/immigration/immigrate_game_event.hpp"
#include "events/variants/immigration/immigration_rules.hpp"
#include "events/variants/immigration/ui_event_immigration_listing.hpp"

#include <gtest/gtest.h>

#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

using immigration::Situation;

// A player who may move: castle 15, nothing out, no alliance, no move made, 9 passports of 5.
Situation Qualified() {
    // The fields not set here keep their defaults, which count as no march, no alliance, no
    // earlier move and no excess resources. Tests change single fields from this state, so a
    // changed result can be traced to that one field.
    Situation situation;
    situation.castleLevel = 15;
    situation.passports = 9;
    situation.migrationCost = 5;
    situation.powerRank = 42;
    return situation;
}

TEST(ImmigrationTest, TheRecordReadsCostsAndKingdomsInOrder) {
    // Mixes good entries with broken ones: a rank that is no number, a kingdom without a status,
    // one without an id and one whose id is text.
    const JsonNode entry = boost::json::parse(R"({"id": 130, "scope": "immigrate", "type": "immigrate",
        "immigrationCostsByPowerRank": {"100": 10, "1": 20, "x": 3},
        "availableKingdoms": [{"k": 12, "status": 1}, {"k": 14}, {"status": 2}, {"k": "bad", "status": 9}]})");
    const ImmigrateGameEvent event(entry);
    EXPECT_EQ(event.GameEventScope, GameEvent::EventScope::Immigrate);
    ASSERT_EQ(event.ImmigrationCosts.size(), 3u);
    // The costs keep the order of the entry, 100 before 1, so code that looks up a rank cannot
    // take the list as sorted.
    EXPECT_EQ(event.ImmigrationCosts[0].Rank, 100u);
    EXPECT_EQ(event.ImmigrationCosts[0].Cost, 10u);
    EXPECT_EQ(event.ImmigrationCosts[1].Rank, 1u) << "in member order";
    EXPECT_EQ(event.ImmigrationCosts[2].Rank, 0u) << "a bad rank reads as 0";
    // Kingdoms with a missing or unreadable id are kept with id 0 and not dropped, so all four are
    // counted.
    ASSERT_EQ(event.ImmigrationKingdoms.size(), 4u);
    EXPECT_EQ(event.ImmigrationKingdoms[0].Status, ImmigrationKingdomStatus::Developed);
    EXPECT_EQ(event.ImmigrationKingdoms[0].Name, "12");
    EXPECT_EQ(event.ImmigrationKingdoms[1].Status, ImmigrationKingdomStatus::Closed) << "no status: new";
    EXPECT_EQ(event.ImmigrationKingdoms[2].Id, 0);
    EXPECT_EQ(event.ImmigrationKingdoms[2].Name, "") << "no id: no name";
    EXPECT_EQ(event.ImmigrationKingdoms[3].Id, 0);

    // Kingdom 12 is left out as the player's own. The remaining three are 14 and the two with id
    // 0, which the filter lets through.
    const auto listed = immigration::ListedKingdoms(event, 12);
    ASSERT_EQ(listed.size(), 3u) << "the player's own kingdom is not listed";
    EXPECT_EQ(listed[0].Id, 14);
}

TEST(ImmigrationTest, TheRequirementLinesGateTheButtonExceptTheVault) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(Situation&);
        bool headquarters, marches, alliance, vault, immigration, interactable;
    };
    // Castle 14 fails and 15 passes, so 15 is the lowest level accepted. Each of the other four
    // changes fails its own line alone, and all of those but the excess resources also disable the
    // button.
    const Case cases[] = {
        {"qualified", [](Situation&) {}, true, true, true, true, true, true},
        {"castle 14", [](Situation& s) { s.castleLevel = 14; }, false, true, true, true, true, false},
        {"castle 16", [](Situation& s) { s.castleLevel = 16; }, true, true, true, true, true, true},
        {"a march out", [](Situation& s) { s.activeMarches = 1; }, true, false, true, true, true, false},
        {"in an alliance", [](Situation& s) { s.inAlliance = true; }, true, true, false, true, true, false},
        {"one migration", [](Situation& s) { s.migrationsCount = 1; }, true, true, true, true, false, false},
        {"excess resources", [](Situation& s) { s.exceedingResources = true; }, true, true, true, false, true,
         true},
    };
    for (const Case& c : cases) {
        // Starts from a fresh situation on each pass, so one row's change does not reach the next.
        Situation situation = Qualified();
        c.change(situation);
        const immigration::View view = immigration::BuildView(situation);
        EXPECT_EQ(view.headquartersMet, c.headquarters) << c.what;
        EXPECT_EQ(view.marchesMet, c.marches) << c.what;
        EXPECT_EQ(view.allianceMet, c.alliance) << c.what;
        EXPECT_EQ(view.vaultCapacityMet, c.vault) << c.what;
        EXPECT_EQ(view.immigrationMet, c.immigration) << c.what;
        EXPECT_EQ(view.immigrateInteractable, c.interactable) << c.what;
    }
}

TEST(ImmigrationTest, ThePassportsAgainstThePrice) {
    testing::TermTexts()["ImmigrateEventCostDescription"] = "{PASSPORT_COST} at rank {POWER_RANK}";
    struct Case {
        std::optional<std::uint64_t> passports;
        std::int32_t cost;
        const char* count;
        const char* price;
        bool canMigrate;
    };
    // The price turns red when the count is known and too low, as with 3 against 5. An unknown
    // count shows as 0 and leaves the price white, yet still does not allow the move. A count
    // equal to the price is enough, and numbers from a thousand up get a separator.
    const Case cases[] = {
        {3, 5, "3", "<color=#FF0000>5</color>", false},
        {std::nullopt, 5, "0", "<color=#FFFFFF>5</color>", false},
        {5, 5, "5", "<color=#FFFFFF>5</color>", true},
        {1500, 1200, "1,500", "<color=#FFFFFF>1,200</color>", true},
    };
    for (const Case& c : cases) {
        Situation situation = Qualified();
        situation.passports = c.passports;
        situation.migrationCost = c.cost;
        const immigration::View view = immigration::BuildView(situation);
        EXPECT_EQ(view.passportCount, c.count) << c.price;
        EXPECT_EQ(view.priceText, c.price);
        EXPECT_EQ(view.canMigrate, c.canMigrate) << c.price;
        // Having enough passports is reported apart from the button's state, so a caller has to
        // check canMigrate after the press.
        EXPECT_TRUE(view.immigrateInteractable) << "too few passports open the popup, not a disabled button";
    }
    EXPECT_EQ(immigration::BuildView(Qualified()).costDescription, "5 at rank 42");
}

TEST(ImmigrationTest, TheInfoReplyReplacesOnlyWhatItCarries) {
    // The values are one earlier migration, a cost of 7 and power rank 30. The first reply carries
    // a cost alone, so 7 becomes 5 and the other two stay.
    immigration::Info info{1, 7, 30};
    immigration::ApplyInfoReply(boost::json::parse(R"({"immigrationCost": 5})"), info);
    EXPECT_EQ(info.migrationsCount, 1);
    EXPECT_EQ(info.migrationCost, 5);
    EXPECT_EQ(info.powerRank, 30);
    // A zero that is present counts as a value and replaces the 1. An unreadable rank also
    // overwrites the old 30 instead of keeping it.
    immigration::ApplyInfoReply(boost::json::parse(R"({"migrations": 0, "powerRank": "x"})"), info);
    EXPECT_EQ(info.migrationsCount, 0);
    EXPECT_EQ(info.powerRank, 0) << "a bad value is logged and read as 0";
}

TEST(ImmigrationTest, TheBodiesAndTheStatusTexts) {
    // Compared as serialized text, so the names and the order of the members are both fixed by the
    // test.
    EXPECT_EQ(boost::json::serialize(immigration::InfoBody(14)), R"({"kingdomId":14})");
    EXPECT_EQ(boost::json::serialize(immigration::ImmigrateBody(14, 5)),
              R"({"kingdomId":14,"expectedCost":5})");
    EXPECT_EQ(UIEventImmigrationListing::GetStatus(ImmigrationKingdomStatus::Closed),
              "ImmigrateEventNewKingdom");
    EXPECT_EQ(UIEventImmigrationListing::GetStatus(ImmigrationKingdomStatus::TopKingdom),
              "ImmigrateEventTopKingdom");
    // A number outside the known statuses gives an empty text.
    EXPECT_EQ(UIEventImmigrationListing::GetStatus(static_cast<ImmigrationKingdomStatus>(9)), "");
}

}  // namespace
}  // namespace bluegray
