// The reinforcement views' rules: the status view of the player's city and of a wonder (who may send
// everyone home, which incoming marches count, the rows, the empty note and the buttons), the troop
// grid's order and the rows' titles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "core/game/game_manager_records.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/reinforcements_view_rules.hpp"
#include "marches/reinforcements/ui_modal_reinforce_status.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/march_records.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

namespace rv = reinforcements_view;

// Builds a march from JSON as the server would send it. `troops` is used twice, as the estimate
// and as the actual tier 1, type 1 count, so the expected amount is the same whichever of them is
// read. The target text alone makes it a march to a wonder or to the city.
std::shared_ptr<IncomingMarch> ViewsIncoming(int type, bool wonder, int troops) {
    return std::make_shared<IncomingMarch>(boost::json::parse(fmt::format(
        R"({{"id": 9, "type": {}, "target": "{}", "estimatedTroopsNumber": {}, "troops": {{"1": {{"1": {}}}}}}})",
        type, wonder ? "wonder" : "player", troops, troops)));
}

// The total and the troop entries are separate fields and neither is worked out from the other
// here, so both get the same count.
std::shared_ptr<Reinforcements> ViewsStationed(int count) {
    auto record = std::make_shared<Reinforcements>();
    record->TroopsCount = count;
    record->TroopsData->AddTroop(2, 1, count);
    return record;
}

TEST(ReinforcementsViewsTest, StatusViewByPlace) {
    // The table below fills this by position, so a field added or moved here has to be added or
    // moved in each case as well.
    struct Case {
        const char* name;
        rv::ReinforcementsType type;
        bool stationed;
        std::vector<std::shared_ptr<IncomingMarch>> playerIncoming;
        std::vector<std::shared_ptr<IncomingMarch>> wonderIncoming;
        std::uint64_t defender;  // the wonder's defender; the player is 7
        bool inAlliance;
        rv::WonderStatus status;
        // expected
        bool empty;
        // Checked in every case, also where the note stays hidden: the term is chosen whether or
        // not the view is empty.
        const char* emptyTerm;
        bool details, sendHome, reinforce, reinforceEnabled;
        // Troops of the marches that count for this view; 0 when none does.
        std::int64_t incomingAmount;
    };
    const auto P = rv::ReinforcementsType::Player;
    const auto W = rv::ReinforcementsType::Wonder;
    const auto Protected = rv::WonderStatus::Protected;
    const auto Contested = rv::WonderStatus::Contested;
    // For the city a march counts if it is a reinforcement (type 11 here, not the attack of type
    // 1) and is not bound for a wonder. One such march fills the view, but sending home takes
    // stationed troops. At a wonder the defender decides: with defender 3 the wonder's own list
    // counts, 25, and nobody can be sent home; with defender 7, the player, it is the player's
    // list, 40, and sending home is offered. Reinforcing is shown at both wonders and enabled only
    // at the contested one.
    const std::vector<Case> cases = {
        {"empty city in an alliance",
         P,
         false,
         {},
         {},
         0,
         true,
         Protected,
         true,
         "NoReinforcements",
         false,
         false,
         false,
         false,
         0},
        {"empty city outside one",
         P,
         false,
         {},
         {},
         0,
         false,
         Protected,
         true,
         "NoAlliance",
         false,
         false,
         false,
         false,
         0},
        {"city with only a march on its way",
         P,
         false,
         {ViewsIncoming(11, false, 40)},
         {},
         0,
         true,
         Protected,
         false,
         "NoReinforcements",
         true,
         false,
         false,
         false,
         40},
        {"an attack on the city is not a reinforcement",
         P,
         false,
         {ViewsIncoming(1, false, 40)},
         {},
         0,
         true,
         Protected,
         true,
         "NoReinforcements",
         false,
         false,
         false,
         false,
         0},
        {"a wonder march is not the city's",
         P,
         false,
         {ViewsIncoming(11, true, 40)},
         {},
         0,
         true,
         Protected,
         true,
         "NoReinforcements",
         false,
         false,
         false,
         false,
         0},
        {"city with stationed troops",
         P,
         true,
         {},
         {},
         0,
         true,
         Protected,
         false,
         "NoReinforcements",
         true,
         true,
         false,
         false,
         0},
        {"wonder of someone else counts its own list",
         W,
         true,
         {ViewsIncoming(11, true, 40)},
         {ViewsIncoming(11, true, 25)},
         3,
         true,
         Contested,
         false,
         "NoReinforcements",
         true,
         false,
         true,
         true,
         25},
        {"wonder the player defends counts the player's marches",
         W,
         true,
         {ViewsIncoming(11, true, 40)},
         {ViewsIncoming(11, true, 25)},
         7,
         true,
         Protected,
         false,
         "NoReinforcements",
         true,
         true,
         true,
         false,
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each case, so that stationed troops do not carry over to the next.
        ReinforcementsManager manager;
        // The record goes into the list of the place being viewed, and the other stays empty. The
        // sums are stored results, so they are made after the record is in; both are made, which
        // gives the empty list a sum as well.
        if (c.stationed) {
            (c.type == W ? manager.WonderReinforcements : manager.ReinforcementsReceived)
                .push_back(ViewsStationed(150));
            manager.GetAggregatedPlayerReinforcements();
            manager.GetAggregatedWonderReinforcements();
        }
        EmbassyBuildingDetails wonder;
        // The owner is never the player, who is 7, so in the wonder cases the right to send
        // everyone home can only come from the defender.
        wonder.TargetOwner = 2;
        wonder.TargetDefender = static_cast<std::uint32_t>(c.defender);
        // The inputs only point at the manager, the wonder and the march lists; all of them live
        // in this loop or in the case, so they outlast the call.
        rv::StatusInputs in;
        in.type = c.type;
        in.wonderStatus = c.status;
        in.playerId = 7;
        in.inAlliance = c.inAlliance;
        in.manager = &manager;
        // The city has no wonder record, so the rules must manage with null there.
        in.wonderDetails = c.type == W ? &wonder : nullptr;
        in.playerIncoming = &c.playerIncoming;
        in.wonderIncoming = &c.wonderIncoming;
        const rv::StatusView view = rv::DescribeStatusView(in);
        EXPECT_EQ(view.showEmpty, c.empty);
        EXPECT_EQ(view.emptyTerm, c.emptyTerm);
        EXPECT_EQ(view.showDetails, c.details);
        EXPECT_EQ(view.showSendAllHome, c.sendHome);
        EXPECT_EQ(view.showReinforce, c.reinforce);
        EXPECT_EQ(view.reinforceEnabled, c.reinforceEnabled);
        EXPECT_EQ(view.incomingAmount, c.incomingAmount);
        // ViewsStationed puts in 150 whichever place is viewed, so the amount must come from the
        // list that belongs to the type.
        EXPECT_EQ(view.stationedAmount, c.stationed ? 150 : 0);
        EXPECT_EQ(view.showWonderPanel, c.type == W);
    }
}

// From 1,2 / 3,1 / 3,4 / 2,2 the highest tier comes first. Both tier 3 entries tie there, and the
// lower type, 1, goes before 4; then follow 2,2 and 1,2.
TEST(ReinforcementsViewsTest, TheGridOrdersByTierDownThenTypeUp) {
    TroopsData troops;
    for (const auto& [tier, type] : std::vector<std::pair<int, int>>{{1, 2}, {3, 1}, {3, 4}, {2, 2}})
        troops.troops.push_back(std::make_shared<TroopsData::TroopData>(tier, type, 10));
    std::vector<std::string> order;
    for (const auto& entry : rv::SortedForGrid(troops.troops))
        order.push_back(fmt::format("{},{}", entry->tier, entry->type));
    EXPECT_EQ(order, (std::vector<std::string>{"3,1", "3,4", "2,2", "1,2"}));
}

// The two titles take the acronym in different forms: a stationed record carries it with brackets,
// an incoming march brings the bare AB and the function adds them. Both end as "<AB> Ada". Without
// a name the general term replaces the whole title, acronym included.
TEST(ReinforcementsViewsTest, RowTitles) {
    ReinforcementPlayerDetails named{1, "Ada", 5, "<AB>"};
    ReinforcementPlayerDetails nameless{2, "", 5, "<AB>"};
    EXPECT_EQ(rv::StationedTitle(named), "<AB> Ada");
    // Compared with the looked-up term and not with fixed words, so the check holds whichever
    // lookup is installed.
    EXPECT_EQ(rv::StationedTitle(nameless), texts::Term("AllianceMember"));
    EXPECT_EQ(rv::IncomingTitle("AB", "Ada"), "<AB> Ada");
    EXPECT_EQ(rv::IncomingTitle("AB", ""), texts::Term("AllianceMember"));
}

TEST(ReinforcementsViewsTest, AReinforcementRowsButtonsFollowTheViewAndWhoseTroopsTheyAre) {
    constexpr const char* kRecall = "MarchMenuRecall";
    constexpr const char* kHome = "SendReinforcementsHome";
    // `facts` is filled by name in the table: what a case does not mention keeps its default, so
    // each case shows just the facts that matter to it.
    struct Case {
        const char* what;
        rv::RowFacts facts;
        bool sendHome;
        bool speedUp;
        const char* caption;
    };
    // Speeding up goes with a march under way, even one the viewer may not send home. In the city
    // the send-home button follows showButtons. At a wonder that is not enough: the troops must be
    // the player's own, or the player must own or defend the wonder. The caption turns to recall
    // for the player's own troops or march alone; where the button is hidden it still holds the
    // send-home term.
    const std::vector<Case> cases = {
        {"an ally stationed in the city", {.showButtons = true}, true, false, kHome},
        {"a row without buttons", {.showButtons = false}, false, false, kHome},
        {"an ally's march to the city", {.hasMarch = true, .showButtons = true}, true, true, kHome},
        {"a march the wonder's stranger sees",
         {.wonderView = true, .hasMarch = true, .showButtons = true},
         false,
         true,
         kHome},
        {"a march to the player's wonder",
         {.wonderView = true, .hasMarch = true, .playerOwnsWonder = true},
         true,
         true,
         kHome},
        {"the player's own march to a wonder",
         {.wonderView = true, .hasMarch = true, .ownMarch = true},
         true,
         true,
         kRecall},
        {"troops at a wonder the player neither holds nor defends",
         {.wonderView = true, .showButtons = true},
         false,
         false,
         kHome},
        {"the player's own troops at a wonder",
         {.wonderView = true, .ownTroops = true, .showButtons = true},
         true,
         false,
         kRecall},
        {"an ally at the wonder the player defends",
         {.wonderView = true, .showButtons = true, .playerDefendsWonder = true},
         true,
         false,
         kHome},
        {"an ally at the player's wonder",
         {.wonderView = true, .showButtons = true, .playerOwnsWonder = true},
         true,
         false,
         kHome},
    };
    for (const Case& c : cases) {
        const rv::RowButtons buttons = rv::ButtonsForRow(c.facts);
        EXPECT_EQ(buttons.sendHome, c.sendHome) << c.what;
        EXPECT_EQ(buttons.speedUp, c.speedUp) << c.what;
        // The area around the buttons is there as soon as either is: the stranger's row at a
        // wonder keeps it for the speed-up button alone, and the row without buttons loses it.
        EXPECT_EQ(buttons.area, c.sendHome || c.speedUp) << c.what;
        EXPECT_EQ(buttons.captionTerm, c.caption) << c.what;
    }
}

TEST(ReinforcementsViewsTest, AlreadyReinforcedBySentTroopsOrAMarchUnderWay) {
    const GridVector target{6466, 480};
    auto sent = std::make_shared<Reinforcements>();
    // A sent record holds the display position and the kingdom, while the target is a grid
    // position of the whole map. Both parts come from the same conversions, so the test does not
    // depend on how the map is divided.
    const GridVector display = KingdomsHandler::GetDisplayGridPosition(target);
    sent->Coordinates =
        Coordinates(static_cast<std::int32_t>(display.x), static_cast<std::int32_t>(display.y));
    // The constructor used above takes x and y only; the kingdom has to be set separately, or the
    // record would not name the full place.
    sent->Coordinates.K = KingdomsHandler::GetRealKingdomId(target);
    // The march list is empty in all three checks, so the sent record alone decides: the same
    // place is found, a place 66 further left is not, and without records nothing is.
    EXPECT_TRUE(reinforce_status::IsAlreadyReinforced(target, {sent}, {}));
    EXPECT_FALSE(reinforce_status::IsAlreadyReinforced({6400, 480}, {sent}, {}));
    EXPECT_FALSE(reinforce_status::IsAlreadyReinforced(target, {}, {}));
}

}  // namespace
}  // namespace bluegray
