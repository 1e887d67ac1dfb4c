// The mini wonder popup: its state line at opening and on each tick, the points of holding one
// during a super-wonder event, the battlefield building's rows, and the wait for the tile's wonder,
// which ends when the popup is hidden and closes it with the error toast for a tile without one.
#include "map/cache/map_cache_kinds.hpp"
#include "map/map_module.hpp"
#include "map/popups/ui_modal_mini_wonder.hpp"
#include "map/view/kingdom_view_builder.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "map_tile_popup_fixture.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

namespace bluegray {
namespace {

namespace mw = mini_wonder_popup;
using Status = WonderCacheResource::WonderStatus;

// The lookup installed here returns each term's key, so the tests can compare against keys and
// don't depend on any translation. The destructor sets an empty lookup, so the echo doesn't
// outlast the test.
class MiniWonderRulesTest : public ::testing::Test {
  protected:
    MiniWonderRulesTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    ~MiniWonderRulesTest() override { texts::SetTermLookup({}); }
};

TEST_F(MiniWonderRulesTest, TheStateLineAtOpening) {
    // The clock is read once and passed to every call, so the time left is exactly 90 seconds in
    // each row with an end, however slowly the loop runs.
    const Clock::TimePoint now = Clock::UtcNow();
    struct Case {
        const char* what;
        Status status;
        bool ava;
        std::uint64_t king;
        bool withEnd;
        std::string text;
        bool countdown;
    };
    // Contested is the state that splits. On the battlefield the king id decides: 7 reads as
    // occupied and 0 as contested without a timer, both despite an end date. Elsewhere the end
    // date decides whether there is a countdown.
    const Case cases[] = {
        {"occupying", Status::Occupying, true, 0, true, "AvaBuildingPopupStatusPreparingForOccupation", true},
        {"a held battlefield building", Status::Contested, true, 7, true, "AvaBuildingPopupStatusOccupied",
         false},
        {"a free battlefield building", Status::Contested, true, 0, true, "WonderStatusContestedNoTimer",
         false},
        {"contested without an end", Status::Contested, false, 0, false, "WonderStatusContestedNoTimer",
         false},
        {"contested with an end", Status::Contested, false, 0, true, "MiniWonderContestedTimeLeft", true},
        {"protected", Status::Protected, false, 0, true, "MiniWonderProtectedTimeLeft", true},
    };
    for (const Case& c : cases) {
        WonderCacheResource wonder;
        wonder.TypeId = 19;
        wonder.Status = c.status;
        wonder.KingId = c.king;
        // Rows without an end leave ExpireAt at its default, which the opening line must take as
        // no end date.
        if (c.withEnd) wonder.ExpireAt = now + std::chrono::seconds(90);
        const mw::StatusLine line = mw::OpeningStatus(wonder, c.ava, now);
        EXPECT_EQ(line.text, c.text) << c.what;
        EXPECT_EQ(line.countdown, c.countdown) << c.what;
    }
}

TEST_F(MiniWonderRulesTest, TheCountdownEndsAtTheEnd) {
    const Clock::TimePoint now = Clock::UtcNow();
    WonderCacheResource wonder;
    wonder.Status = Status::Contested;
    wonder.ExpireAt = now + std::chrono::seconds(2);
    EXPECT_EQ(mw::TickStatus(wonder, now), std::optional<std::string>("MiniWonderContestedTimeLeft"));
    // The end itself already counts as over: with zero seconds left there is no text, not a
    // countdown at zero.
    EXPECT_EQ(mw::TickStatus(wonder, now + std::chrono::seconds(2)), std::nullopt);
    // FirstOccupying without an end date: the first tick empties the line.
    wonder.Status = Status::FirstOccupying;
    wonder.ExpireAt = kMinDateTime;
    EXPECT_EQ(mw::TickStatus(wonder, now), std::nullopt);
}

TEST_F(MiniWonderRulesTest, ThePointsOfHoldingOne) {
    // No single factor links these pairs: 3 stays 3, 0.5 becomes 5 (ten times) and 2.25 becomes
    // 225 (a hundred times). Zero stays zero.
    const std::pair<double, std::int64_t> cases[] = {{3, 3}, {0.5, 5}, {2.25, 225}, {0, 0}};
    for (const auto& [value, points] : cases) EXPECT_EQ(mw::ProtectPoints(value), points) << value;
}

TEST_F(MiniWonderRulesTest, ADisabledMarchButtonSaysWhyByTheBuildingsKingdomAndState) {
    // Each term now carries a placeholder, so the result shows whether the building's name was
    // filled in. In the cases below only the text for a protected battlefield building has it
    // replaced; the titles keep theirs.
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key) + " {BUILDING_NAME}"; });
    struct Case {
        bool ava;
        bool isProtected;
        const char* title;
        const char* text;
    };
    // Protection matters only on the battlefield; the first two rows expect the same warning with
    // and without it.
    const std::vector<Case> cases{
        {false, false, "Warning {BUILDING_NAME}", "SendMarchNotSameKingdom {BUILDING_NAME}"},
        {false, true, "Warning {BUILDING_NAME}", "SendMarchNotSameKingdom {BUILDING_NAME}"},
        {true, false, "Error {BUILDING_NAME}", "PleaseTryAgainLater {BUILDING_NAME}"},
        {true, true, "Warning {BUILDING_NAME}", "ErrorWonderMarchProtected Fort Sumter"},
    };
    for (const Case& c : cases) {
        const wonder_popup::Warning warning = mw::NotSameKingdomWarning(c.ava, c.isProtected, "Fort Sumter");
        EXPECT_EQ(warning.title, c.title) << c.ava << c.isProtected;
        EXPECT_EQ(warning.text, c.text) << c.ava << c.isProtected;
        EXPECT_EQ(warning.icon, "_empty");
    }
}

TEST_F(MiniWonderRulesTest, TheBattlefieldBuildingsRowsLeaveOutZeros) {
    // The zero for "occupation" must give no row, while its neighbours 2 and 1 each give one.
    const AvABuilding building(
        AvABuildingType::BlacksmithWagon,
        boost::json::parse(R"({"extraTeleports": {"firstOccupation": 2, "occupation": 0, "perMinute": 1}})"));
    // A false first-occupation bonus gives no row either, so the requirement adds only its 40
    // points per minute.
    const AvABuildingRequirement requirement(
        AvABuildingType::BlacksmithWagon,
        boost::json::parse(R"({"firstOccupationBonus": false, "occupationPointsPerMinute": 40})"));
    std::vector<std::string> rows;
    for (const mw::BenefitRow& row : mw::AvARows(building, &requirement))
        rows.push_back(row.text + " " + row.value);
    // Order counts in this comparison: the requirement's points come first, then the building's
    // teleports.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "AvaHowToEarnPointsOccupationPointsPerMinute <b>40 AvaPoints AvaPerMinute</b>",
                        "AvaFirstOccupationExtraTeleports <b>2</b>",
                        "AvaPerMinuteExtraTeleports <b>1</b>",
                    }));
}

class MiniWonderPopupTest : public testing::MapTilePopupTest {
  protected:
    // Puts the object on a new tile and makes that the active one, as a tap would. Call it before
    // showing the popup; a second call replaces the active tile.
    void Tapped(std::shared_ptr<MapCacheResource> object) {
        SceneObject* made = kingdom_view_builder::MakeTile(layer);
        made->GetComponent<WorldTile>()->cacheResource = std::move(object);
        TouchHandler::activeKingdomTile = Weak<SceneObject>(made);
    }
    // Inactive objects are included because the tests still query the popup after it has been
    // hidden.
    UIModalMiniWonder* Popup() const { return FindObjectOfType<UIModalMiniWonder>(/*includeInactive=*/true); }
};

TEST_F(MiniWonderPopupTest, ATileWithoutAWonderClosesThePopupWithTheErrorToast) {
    Tapped(std::make_shared<MapCacheResource>());
    // Toasts are counted relative to this number, so earlier ones don't disturb the check.
    const std::size_t toasts = Toasts().size();
    Screens()->Show(UIModalMiniWonder::kScreenName);
    Steps(2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsPolling());
    // Six seconds at most, far more than the looks take; the toast is read as the wait ends.
    for (int frame = 0; frame < 60 && Popup()->IsPolling(); ++frame) Steps(1);
    EXPECT_FALSE(Popup()->IsPolling());
    // Asserted, not just expected, because the next line reads the last toast and needs one to
    // exist.
    ASSERT_EQ(Toasts().size(), toasts + 1);
    EXPECT_EQ(Toasts().back(), "Error | PleaseTryAgainLater");
    // Closing gets a few more frames before the current screen is checked.
    Steps(3);
    EXPECT_NE(CurrentScreen(), UIModalMiniWonder::kScreenName);
}

TEST_F(MiniWonderPopupTest, HidingThePopupStopsTheWaitAndAWonderFillsIt) {
    Tapped(std::make_shared<MapCacheResource>());
    const std::size_t toasts = Toasts().size();
    Screens()->Show(UIModalMiniWonder::kScreenName);
    Steps(2);
    ASSERT_TRUE(Popup()->IsPolling());
    Screens()->Hide();
    // As many steps as the longest wait allowed in the test above, where the error toast appears.
    // An unchanged toast count therefore shows that hiding stopped the wait.
    Steps(60);
    EXPECT_FALSE(Popup()->IsPolling());
    EXPECT_EQ(Toasts().size(), toasts);  // the hidden popup says nothing

    auto wonder = std::make_shared<WonderCacheResource>();
    wonder->TypeId = 19;
    wonder->Status = Status::Protected;
    // An hour ahead, so the protection can't run out while the test steps.
    wonder->ExpireAt = Clock::UtcNow() + std::chrono::hours(1);
    Tapped(wonder);
    Screens()->Show(UIModalMiniWonder::kScreenName);
    Steps(5);
    EXPECT_EQ(CurrentScreen(), UIModalMiniWonder::kScreenName);
    // Compares pointers: the popup must hold the tile's own wonder, not an equal copy.
    EXPECT_EQ(Popup()->_cacheResource, wonder);
    // No king id was set on this wonder, hence the unoccupied text.
    EXPECT_EQ(Popup()->_wonderOwner->text, "WonderNotOccupied");
    // A substring is enough here, so the check doesn't depend on any text around the term.
    EXPECT_NE(Popup()->_wonderStatusTimer->text.find("MiniWonderProtectedTimeLeft"), std::string::npos);
}

}  // namespace
}  // namespace bluegray
