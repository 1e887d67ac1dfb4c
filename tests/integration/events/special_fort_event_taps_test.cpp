// A fort-assault event played by taps against the local server: its row shows its loot and the
// commander it awards, and opens its details, whose fort button takes the player to the map at the
// castle with the map's search open, where the forts are found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "events/ui/ui_event_details.hpp"
#include "hud/ports/hud_map_tools.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "map/tools/ui_search_map.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray::integration {
namespace {

constexpr int kFortEventId = 171;

// The fixture world's events with a running fort assault added, as the server's event list.
class SpecialFortEventTapsTest : public EventsTapsTest {
  protected:
    SpecialFortEventTapsTest() {
        const std::filesystem::path fixtures =
            std::filesystem::path(std::getenv("BLUEGRAY_DEVSERVER_DIR")) / "fixtures";
        std::filesystem::create_directories(fixtures);
        replaced_ = fixtures / "events.json";
        std::ifstream in(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/events.json");
        JsonNode reply = boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        JsonArray& events = reply.as_object()["msg"].as_object()["events"].as_array();
        events.push_back(boost::json::parse(R"({"id": 171, "scope": "solo", "type": "specialFort",
            "specialEvent": 0, "startAt": "2026-01-01T00:00:00.000Z", "finishAt": "2030-01-01T00:00:00.000Z",
            "claimBy": "2030-01-02T00:00:00.000Z", "points": 0,
            "extraMonsterReward": [{"id": 1001, "chance": 50}], "showEventCommander": 7,
            "prizes": {"prize1": {"pointsNeeded": 10, "items": [{"id": "1001", "amount": 1}]}},
            "claimablePrizes": {}})"));
        std::ofstream(replaced_, std::ios::trunc) << boost::json::serialize(reply);
        dev.Reset();
    }
    ~SpecialFortEventTapsTest() override { std::filesystem::remove(replaced_); }

  private:
    std::filesystem::path replaced_;
};

TEST_F(SpecialFortEventTapsTest, TheFortButtonOpensTheMapWithItsSearch) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("PossibleRewards"); }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr) << Current();
    UIEventListing* fort = RowOf(*window, kFortEventId);
    ASSERT_NE(fort, nullptr);
    EXPECT_EQ(fort->Type(), EventListingType::SpecialFort);
    // Its possible loot, then the commander it awards (one the player has), named on a tap.
    SceneObject* commander = fort->_rewardsHolder->Find("Commander Prize");
    ASSERT_NE(commander, nullptr);
    EXPECT_TRUE(commander->ActiveInHierarchy());
    EXPECT_EQ(LayoutProblems(), "") << "the list with the fort's prizes";
    ASSERT_TRUE(TapInList(*window, fort->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* details = window->_eventDetailsPanel.Get();
    ASSERT_NE(details, nullptr);
    Button* button = details->_specialEventButton.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(button->Object()); }));

    // The map at the castle, and its search bar open on it.
    ASSERT_TRUE(Pump([] { return UnsettledCurrent().empty(); })) << Current();
    UISearchMapPopup* bar = nullptr;
    ASSERT_TRUE(Pump([&] {
        SceneObject* object = PlayerInput::Find("Interface/Map UI/Search Map Popup");
        bar = object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<UISearchMapPopup>()
                                                               : nullptr;
        return bar != nullptr;
    }));
    SceneObject* search = hud_map_tools::SearchMapButton();
    ASSERT_NE(search, nullptr);
    ASSERT_NE(search->GetComponent<UISearchMapButton>(), nullptr);
    EXPECT_EQ(search->GetComponent<UISearchMapButton>()->state, UISearchMapButton::State::SearchMap_Visible);
}

}  // namespace
}  // namespace bluegray::integration
