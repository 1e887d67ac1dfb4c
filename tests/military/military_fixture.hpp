// A main scene for the research and troop tests (support/scene_fixture.hpp): the interface built,
// the domain's neighbours as recording stand-ins, a protocol client on a fake server whose replies
// the test writes, and a test clock stepped by hand.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "city/ports/military_city_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/session_fakes.hpp"
#include "military/ports/military_alliance_port.hpp"
#include "military/ports/military_marches_port.hpp"
#include "military/ports/military_services_port.hpp"
#include "military/ports/military_store_port.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/tween.hpp"
#include "support/items_catalogue.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::military::testing {

using FakeServer = ::bluegray::testing::FakeServer;
using ::bluegray::testing::FakeController;

// Replaces what the military code asks of its neighbours with fakes that write each request down
// as a short text line, a counter or a kept pointer, so a test compares plain values after acting.
// MilitaryTest owns one of each and puts it behind its port through a ScopedPort member, and its
// constructor then builds the scene and connects the client. Derived fixtures therefore start with
// the fakes in place, and set switches such as secondResearch before the action that reads them.
// The records add up over a test, so a test that checks a later phase clears them first.
struct FakeStore : MilitaryStorePort {
    bool secondResearch = false;
    bool IsPerkAvailable(std::string_view perk) const override {
        // Any other perk name is answered with false, even while secondResearch is on.
        return perk == "secondResearch" && secondResearch;
    }
};

struct FakeServices : MilitaryServicesPort {
    std::vector<std::string> calls;
    void LogActionCityView(const std::vector<std::string>& texts) override {
        // Joined by single spaces, so the texts {"a", "b"} are recorded as "metric a b" and the
        // borders between texts are lost.
        std::string line = "metric";
        for (const auto& t : texts) line += " " + t;
        calls.push_back(line);
    }
    void SendAttributionEvent(const std::string& name,
                              const std::map<std::string, std::string>& values) override {
        // The map iterates in key order, so the line does not depend on how the caller filled it:
        // b=2 and a=1 give "event name a=1 b=2". With no values the line is just "event name".
        std::string line = "event " + name;
        for (const auto& [k, v] : values) line += " " + k + "=" + v;
        calls.push_back(line);
    }
    void CountValuePlayerEvent(const std::string& name) override { calls.push_back("value " + name); }
    void UnlockAchievement(const std::string& id) override { calls.push_back("achievement " + id); }
};

struct FakeAlliance : MilitaryAlliancePort {
    std::vector<std::string> helps;
    // The JSON argument is dropped; a research in the second queue reads "research2 12 3", which
    // is type, type id and level.
    void UpdateUserHelp(const std::string& type, std::int32_t typeId, std::int32_t level,
                        const JsonNode&) override {
        helps.push_back(type + " " + std::to_string(typeId) + " " + std::to_string(level));
    }
};

struct FakeCity : MilitaryCityPort {
    // One list for all the recording methods below, so a test can also check the order between
    // different calls.
    std::vector<std::string> calls;
    void SetResearchIndicatorForAvailableResearch(std::int32_t tile) override {
        calls.push_back("research badge " + std::to_string(tile));
    }
    void SetBarracksIndicatorForTroopTraining() override { calls.push_back("barracks"); }
    void SetHospitalIndicatorForInjuredTroops() override { calls.push_back("hospital"); }
    void SetPrisonCampIndicator() override { calls.push_back("prison"); }
    void ReloadUpgradeRequirements() override { calls.push_back("reload requirements"); }
    void ShowResearchRequirements(std::int32_t type, bool) override {
        calls.push_back("requirements " + std::to_string(type));
    }
    void SetForResearchStats(std::int32_t type) override { calls.push_back("stats " + std::to_string(type)); }
    // One gold a second when a test asks for prices, else the neutral answer.
    bool goldPerSecond = false;
    // The qualified call goes straight to the port's own answer; a plain GetGoldNeeded would call
    // this override again without end. With goldPerSecond on, 90 seconds cost 90, and a negative
    // number of seconds would turn into a huge unsigned price.
    std::uint32_t GetGoldNeeded(std::int32_t seconds) const override {
        return goldPerSecond ? static_cast<std::uint32_t>(seconds) : MilitaryCityPort::GetGoldNeeded(seconds);
    }
};

struct FakeMarches : MilitaryMarchesPort {
    int capacityUpdates = 0;
    void UpdateMarchesCapacity(Game&) override { ++capacityUpdates; }
};

struct FakeHud : HudPort {
    // Holding the shared pointers keeps each timer alive and lets a test check that the very same
    // object was shown, and how many times.
    std::vector<std::shared_ptr<QueueTimer>> shown;
    void DisplayTimer(const std::shared_ptr<QueueTimer>& timer) override { shown.push_back(timer); }
};

using ::bluegray::testing::ScopedPort;

class MilitaryTest : public ::bluegray::testing::SceneTest {
  protected:
    // Members are initialised before this body runs, so the clock and the ports are already in
    // place when the scene is built.
    MilitaryTest() {
        BuildScene();
        ProvideController();
        Connect();
        Game& game = Game::Instance();
        // Every slot is emptied first, then types 0 to 70 get a fresh research at level 0. Slot 71
        // stays null, and tests rely on that to see that a push naming type 71 creates nothing.
        for (auto& research : game.m_Researches) research = nullptr;
        for (std::size_t type = 0; type < 71; ++type)
            game.m_Researches[type] = std::make_shared<Research>(0, 0);
        Steps(1);
    }

    // Takes the tile first, while Building's constructor takes the type first. The tile is used
    // directly as an index, so it must be a valid one; a building already there is replaced.
    void PlaceBuilding(std::int32_t tile, std::int32_t type, std::int32_t level) {
        auto building = std::make_shared<Building>(type, tile);
        building->Level(level);
        GameManager::buildingTiles[static_cast<std::size_t>(tile)] = building;
    }

    ScopedTestClock clock{UtcDateTime(2026, 12, 27, 12, 0, 0), std::chrono::hours(1)};
    // The fakes are declared before the ScopedPort members built from them. Members are destroyed
    // in reverse order, so each port scope ends while its fake still exists; keep that order when
    // adding a pair.
    FakeStore store;
    FakeServices services;
    FakeAlliance alliance;
    FakeCity city;
    FakeMarches marches;
    FakeHud hud;
    // The module installs the city's own answers underneath; these tests record what is asked of
    // the city instead.
    ScopedPort<MilitaryStorePort> p1{store};
    ScopedPort<MilitaryServicesPort> p2{services};
    ScopedPort<MilitaryAlliancePort> p3{alliance};
    ScopedPort<MilitaryCityPort> p4{city};
    ScopedPort<MilitaryMarchesPort> p5{marches};
    ScopedPort<HudPort> p6{hud};
    ::bluegray::testing::ItemsCatalogue itemsCatalogue;
};

}  // namespace bluegray::military::testing
