// The troop windows in a main scene with the military module installed: a catalogue of two tiers of
// the four types with training, heal and liberation costs, the player's resources and gold, the
// troop objects (injured, imprisoned, battlefield-injured) and the buildings' capacities, and the
// windows opened by their screen names as the building details window and the barracks open them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "city/model/build_requirements_data.hpp"
#include "city/model/building_capacities.hpp"
#include "city/model/requirements.hpp"
#include "military/military_fixture.hpp"
#include "military/military_module.hpp"
#include "military/troops/troop_catalogue.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::military::testing {

// Throws on malformed text, so a mistake in a test's literal ends that test instead of passing as
// empty data.
inline JsonNode Json(const std::string& text) {
    return boost::json::parse(text);
}

// The catalogue and the game state are shared between tests: the constructor sets known values
// before any window opens, and the destructor clears them again.
class TroopWindowsTest : public MilitaryTest {
  protected:
    TroopWindowsTest() {
        Install<MilitaryModule>();
        // Makes an instant price equal to the seconds it saves, so 135 s cost 135 gold.
        city.goldPerSecond = true;
        std::string troops = "[";
        // Food and training time grow with the tier while wood stays at 50. Going from tier 1 to 2
        // therefore costs 100 food and 3 s more per troop and no wood, and the amounts expected by
        // the upgrade tests rest on these differences.
        for (int tier = 1; tier <= 2; ++tier) {
            for (int type = 1; type <= 4; ++type) {
                // The text starts as "[" with length 1, so only the first entry goes without a
                // comma before it.
                if (troops.size() > 1) troops += ",";
                troops +=
                    R"({"type":)" + std::to_string(type) + R"(,"tier":)" + std::to_string(tier) +
                    R"(,"upkeep":4,"power":12,"load":3000,"attack":3,"defense":2,"health":9,"speed":1,)" +
                    R"("trainRequirements":{"resources":{"food":)" + std::to_string(100 * tier) +
                    R"(,"wood":50},"time":)" + std::to_string(3 * tier) + R"(},)" +
                    R"("healRequirements":{"resources":{"food":10,"wood":5},"time":1.5},)" +
                    R"("liberateRequirements":{"liberationPass":)" + std::to_string(tier) + "}}";
            }
        }
        TroopCatalogue::LoadDataFromConfig(Json(R"({"troops":)" + troops + "]}"));
        Game& game = Game::Instance();
        game.MaxTroopsTierLevel = 2;
        game.m_TrainCapacity = 1000;
        game.m_GoldAmount = 100000;
        // Type 4 is food and type 2 is wood. Both are plentiful, so a test that wants a shortage
        // lowers them itself.
        SetResource(4, 1000000);
        SetResource(2, 1000000);
        GameManager::isTrainingTroopsInProgress = false;
        GameManager::isHealingTroopsInProgress = false;
    }
    ~TroopWindowsTest() override {
        TroopCatalogue::Publish({});
        Game& game = Game::Instance();
        game.m_TrainCapacity = 0;
        game.m_GoldAmount = 0;
        game.m_UserInjuredTroops = nullptr;
        game.UserImprisonedTroops = nullptr;
        game.UserAvAInjuredTroops = nullptr;
        game.UserTroopsJson = nullptr;
        game.m_BuildingCapacities = nullptr;
        game.m_Requirements = nullptr;
        game.m_HealTroopsTimer = nullptr;
        game.AvAHealTimer = nullptr;
        game.LiberateTroopsTimer = nullptr;
        game.m_TrainTimer = nullptr;
        GameManager::isTrainingTroopsInProgress = false;
    }

    // The amount is written in decimal from 64 bits, so values above 2^32 reach the resource
    // whole.
    void SetResource(int type, std::uint64_t amount) {
        Game::Instance().setResource(std::make_shared<Resource>(Json(
            R"({"type":)" + std::to_string(type) + R"(,"amount":)" + std::to_string(amount) +
            R"(,"updated_at":"2026-12-27T12:00:00.000Z","production":0,"productionBonus":0,"capacityBonus":0,"capacity":0})")));
    }
    // Counts are nested by tier, then by type: {"1":{"3":1200}} is 1,200 of tier 1, type 3.
    static std::shared_ptr<JsonNode> Troops(const std::string& json) {
        return std::make_shared<JsonNode>(Json(json));
    }
    void Beds(std::uint32_t beds) {
        Game::Instance().m_BuildingCapacities =
            std::make_shared<BuildingCapacities>(Json(R"({"1":)" + std::to_string(beds) + "}"));
    }

    // Runs four steps for the load and returns null if it has not completed by then, so callers
    // check the result before using it.
    template <typename T>
    T* Open(const char* name) {
        Task<T*> task = Screens()->LoadAndShowScreen<T>(name, false);
        Steps(4);
        return task.IsCompleted() ? task.Result() : nullptr;
    }
    ScreenManager* Screens() { return ServiceLocator::Get<ScreenManager>(); }
    // Steps twice so that a popup just asked for can become the current screen. Returns null when
    // some other screen is current.
    UIWindowGeneralPopup* Popup() {
        Steps(2);
        return dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
    }
    // A button that is unset or gone counts as not interactable, so there is no null to follow.
    static bool Interactable(const Weak<Button>& button) { return button.Get() && button->interactable; }
    static bool Shown(const Weak<Button>& button) { return button.Get() && button->Object().ActiveSelf(); }
    // Gives the latest body on the route. The fixed text for an empty list avoids back() on an
    // empty vector and makes a failed comparison readable.
    std::string SentBody(const std::string& route) {
        const auto sent = Sent(route);
        return sent.empty() ? "(nothing sent)" : boost::json::serialize(sent.back().body);
    }
};

}  // namespace bluegray::military::testing
