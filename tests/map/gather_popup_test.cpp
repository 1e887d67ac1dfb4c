// The gather popup's rules: the buttons by view, occupation and kingdom; the amount an occupied tile
// has left on showing; the player's own gathering bar with its caps and the gold unit bar; the wagon's
// whole minutes; the expiry text; the load the troops carry.
#include "foundation/engine/ports.hpp"
#include "map/popups/ui_modal_gather.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "support/scoped_port.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

namespace bluegray {
namespace {

namespace gp = gather_popup;
using View = gp::ViewType;

TEST(GatherPopupRulesTest, ButtonsByViewOccupationAndKingdom) {
    struct Case {
        const char* what;
        gp::ButtonsInput in;
        bool occupy, attack, scout, recall, info, bookmark, warning;
    };
    const auto input = [](View view, bool occupied, bool owner, bool otherAlliance) {
        gp::ButtonsInput in;
        in.view = view;
        in.occupied = occupied;
        in.userIsOwner = owner;
        in.differentAllianceIsOwner = otherAlliance;
        in.inPlayersKingdom = true;
        in.inOriginalKingdom = true;
        in.attackable = true;
        return in;
    };
    std::vector<Case> cases{
        {"an empty tile", input(View::Resource, false, false, false), true, false, false, false, false, true,
         true},
        {"another alliance gathers", input(View::Resource, true, false, true), false, true, true, false,
         false, true, true},
        {"an ally gathers", input(View::Resource, true, false, false), false, false, false, false, false,
         true, true},
        {"the player gathers", input(View::Resource, true, true, false), false, false, false, true, false,
         true, true},
        {"an empty monument", input(View::Monument, false, false, false), true, false, false, false, true,
         true, true},
        {"a resource centre", input(View::ResourceCenter, false, false, true), false, false, false, false,
         false, true, true},
    };
    // A tile type and level not listed as attackable: no attack, scout or warning, even when hostile.
    Case unlisted{"an unlisted hostile tile",
                  input(View::Resource, true, false, true),
                  false,
                  false,
                  false,
                  false,
                  false,
                  true,
                  false};
    unlisted.in.attackable = false;
    cases.push_back(unlisted);
    // An empty gold tile outside the kingdom the player came from, while the player stands in it.
    Case gold{"foreign gold",
              input(View::Resource, false, false, false),
              false,
              false,
              false,
              false,
              false,
              true,
              true};
    gold.in.goldTile = true;
    gold.in.inOriginalKingdom = false;
    cases.push_back(gold);
    // The player's own gathering that is bookmarked hides the bookmark button.
    Case marked{"a bookmarked gathering",
                input(View::Resource, true, true, false),
                false,
                false,
                false,
                true,
                false,
                false,
                true};
    marked.in.bookmarked = true;
    cases.push_back(marked);
    Case markedEmpty{"a bookmarked empty tile",
                     input(View::Resource, false, false, false),
                     true,
                     false,
                     false,
                     false,
                     false,
                     true,
                     true};
    markedEmpty.in.bookmarked = true;
    cases.push_back(markedEmpty);
    for (const Case& c : cases) {
        const gp::Buttons b = gp::SetButtons(c.in);
        EXPECT_EQ(b.occupy, c.occupy) << c.what;
        EXPECT_EQ(b.attack, c.attack) << c.what;
        EXPECT_EQ(b.scout, c.scout) << c.what;
        EXPECT_EQ(b.recall, c.recall) << c.what;
        EXPECT_EQ(b.info, c.info) << c.what;
        EXPECT_EQ(b.bookmark, c.bookmark) << c.what;
        EXPECT_EQ(b.injuredWarning, c.warning) << c.what;
    }
}

TEST(GatherPopupRulesTest, TheCentreAndTheWagonButtons) {
    gp::ButtonsInput centre;
    centre.view = View::ResourceCenter;
    centre.centreOfPlayersAlliance = true;
    EXPECT_EQ(gp::SetButtons(centre).enter, std::optional<bool>(true));
    centre.centreOfPlayersAlliance = false;
    EXPECT_EQ(gp::SetButtons(centre).enter, std::optional<bool>(false));
    // Other tiles leave the members button as it is.
    EXPECT_EQ(gp::SetButtons(gp::ButtonsInput{}).enter, std::nullopt);

    // The wagon: occupy and attack shown, pressable only in the battle stage.
    gp::ButtonsInput wagon;
    wagon.view = View::AvA;
    wagon.inPlayersKingdom = true;
    gp::Buttons b = gp::SetButtons(wagon);
    EXPECT_TRUE(b.occupy);
    EXPECT_FALSE(b.occupyEnabled);
    wagon.battleStage = true;
    EXPECT_TRUE(gp::SetButtons(wagon).occupyEnabled);
    wagon.occupied = true;
    wagon.differentAllianceIsOwner = true;
    wagon.battleStage = false;
    b = gp::SetButtons(wagon);
    EXPECT_FALSE(b.occupy);
    EXPECT_TRUE(b.attack);
    EXPECT_FALSE(b.attackEnabled);
}

TEST(GatherPopupRulesTest, AnOccupiedTilesAmountLeftOnShowing) {
    struct Case {
        std::int32_t total;
        float speed;
        double seconds;
        std::int64_t left;
    };
    const Case cases[] = {
        {4000, 1.5f, 100, 3850},
        {4000, 1.5f, 2700, -50},  // exhausted: the popup closes
        {4000, 1.5f, 0.5, 4000},  // three quarters of a unit are not gathered yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(gp::OccupiedAmountLeft(c.total, c.speed, c.seconds), c.left) << c.seconds;
    // The wagon counts whole minutes only.
    EXPECT_EQ(gp::WagonAmountLeft(1000, 10, 119), 990);
    EXPECT_EQ(gp::WagonAmountLeft(1000, 10, 120), 980);
}

TEST(GatherPopupRulesTest, TheOwnGatheringsBar) {
    struct Case {
        const char* what;
        double elapsed;
        std::int32_t current;
        float speed;
        std::int32_t total;
        std::optional<std::uint32_t> centreLeft;
        bool gold;
        std::string label;
        float bar;
        std::int64_t left;
        float goldBar;
    };
    const Case cases[] = {
        {"half way", 100, 500, 5, 2000, std::nullopt, false, "1,000 / 2,000", 0.5f, 1000, 1},
        {"never more than the total", 1000, 500, 5, 2000, std::nullopt, false, "2,000 / 2,000", 1, 0, 1},
        {"a centre caps the total", 100, 0, 5, 2000, 300u, false, "300 / 300", 1, 0, 1},
        {"a zero total", 10, 0, 1, 0, std::nullopt, false, "0 / 0", 0, 0, 1},
        // One gold unit every 4 seconds: 10 s in, the bar is half way to the third unit.
        {"a gold unit's share", 10, 0, 0.25f, 100, std::nullopt, true, "2 / 100", 0.02f, 98, 0.5f},
        {"gold complete stays full", 1000, 0, 0.25f, 100, std::nullopt, true, "100 / 100", 1, 0, 1},
    };
    for (const Case& c : cases) {
        const gp::Progress p = gp::Advance(c.elapsed, c.current, c.speed, c.total, c.centreLeft, c.gold);
        EXPECT_EQ(p.label, c.label) << c.what;
        EXPECT_FLOAT_EQ(p.bar, c.bar) << c.what;
        EXPECT_EQ(p.left, c.left) << c.what;
        EXPECT_FLOAT_EQ(p.goldBar, c.goldBar) << c.what;
    }
    const gp::Progress wagon = gp::AdvanceWagon(179, 100, 50, 1000);
    EXPECT_EQ(wagon.label, "200 / 1,000");
    EXPECT_EQ(gp::AdvanceWagon(6000, 100, 50, 1000).gathered, 1000);
}

TEST(GatherPopupRulesTest, TheExpiryRowEmptiesAtTheEnd) {
    EXPECT_EQ(gp::ExpiryText(65), "01:05");
    EXPECT_EQ(gp::ExpiryText(3661), "01:01:01");
    EXPECT_EQ(gp::ExpiryText(0), "");
}

struct GatherFakeCatalogue : military::MarchesTroopsPort {
    std::optional<TroopFigures> Figures(std::uint32_t tier, std::uint32_t type) const override {
        TroopFigures figures;
        if (tier == 1 && type == 2) figures.load = 10;
        else if (tier == 2 && type == 1) figures.load = 25;
        else return std::nullopt;
        return figures;
    }
};

TEST(GatherPopupRulesTest, TheTroopsLoadSumsCountsTimesTheirLoad) {
    GatherFakeCatalogue catalogue;
    testing::ScopedPort<military::MarchesTroopsPort> port{catalogue};
    // A troop the catalogue does not know and a bad count add nothing.
    const JsonNode troops =
        boost::json::parse(R"({"1": {"2": 30, "9": 100}, "2": {"1": 4, "3": "x"}, "x": {"1": 5}})");
    EXPECT_EQ(gp::TotalTroopsLoadCapacity(troops, false), 30u * 10 + 4u * 25);
    EXPECT_EQ(gp::TotalTroopsLoadCapacity(JsonNode(), false), 0u);
}

}  // namespace
}  // namespace bluegray
