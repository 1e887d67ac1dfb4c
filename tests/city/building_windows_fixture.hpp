// The building windows in a main scene: the details window and the requirements window built by
// the city's builders and placed by the interface, stand-ins of the screens their actions open
// (resources, speed-ups, content views) and of the research, items and troops answers, and helpers
// to place buildings, run builder timers and read the current screen and popup.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "city/city_fixture.hpp"
#include "city/model/buildings.hpp"
#include "city/model/game_buildings.hpp"
#include "city/model/instant_build_costs.hpp"
#include "city/ports/city_research_port.hpp"
#include "city/ports/city_troops_port.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "items/ports/items_windows.hpp"
#include "model/config/queue_timer.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::testing {

// The resources window as its subsystem will build it: it records what it was opened on.
struct FakeResourcesWindow : BaseScreen, UIWindowResourcesSetup {
    void SetWindowForResources(std::int32_t resource, std::uint32_t quantity) override {
        opened.emplace_back(resource, static_cast<std::int32_t>(quantity));
    }
    void SetWindowForItems(ItemCategoryTypeNames, std::uint32_t) override {}
    static inline std::vector<std::pair<std::int32_t, std::int32_t>> opened;
};

// A content view that counts its shows and hides.
struct FakeContentView : BaseScreen {
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
    int shows = 0;
    int hides = 0;
    static inline int built = 0;
};

struct WindowNeighbours : CityResearchPort, ItemsPort, CityTroopsPort {
    WindowNeighbours() {
        Ports::Provide<CityResearchPort>(*this);
        Ports::Provide<ItemsPort>(*this);
        Ports::Provide<CityTroopsPort>(*this);
    }
    ~WindowNeighbours() override {
        Ports::Withdraw<CityResearchPort>(*this);
        Ports::Withdraw<ItemsPort>(*this);
        Ports::Withdraw<CityTroopsPort>(*this);
    }
    // Research 4 at level `level4` needs research 7 at level 2.
    std::optional<IntMap> GetResearchesNeeded(std::int32_t type, std::int32_t level) const override {
        if (type == 4) return IntMap{{7, level}};
        return std::nullopt;
    }
    std::int32_t CurrentLevel(std::int32_t type) const override {
        return levels.contains(type) ? levels.at(type) : 0;
    }
    std::string ResearchName(std::int32_t type) const override { return "research" + std::to_string(type); }
    std::int32_t GetIdleResearchQueuesCount() const override { return idleQueues; }
    void SetSpeedupTimer(std::shared_ptr<QueueTimer> timer) override { speedupTimer = std::move(timer); }
    void UseFreeSpeedUp(std::shared_ptr<QueueTimer>, std::function<void()> onDone) override {
        ++freeSpeedUps;
        if (onDone) onDone();
    }
    // The resources window as the items open it.
    void OpenResourcesWindow(std::int32_t resource, std::uint32_t quantity) override {
        items_windows::OpenResourcesWindow(resource, quantity);
    }
    std::int64_t TotalTroopsInBarracks() const override { return 12345; }
    std::uint64_t SelectedInjuredTroopsToHeal(const SceneObject&) const override { return selected; }

    std::map<std::int32_t, std::int32_t> levels;
    std::int32_t idleQueues = 1;
    std::shared_ptr<QueueTimer> speedupTimer;
    int freeSpeedUps = 0;
    std::uint64_t selected = 0;
};

// The building windows' builders, registered before the interface places the main scene's screens.
struct BuildingWindowBuilders {
    BuildingWindowBuilders() {
        ScreenBuilders& builders = ScreenBuilders::Instance();
        builders.Register(UIWindowBuildingDetails::kScreenName, &UIWindowBuildingDetails::Build,
                          ScreenPlacement::MainScene);
        builders.Register(UIWindowUpgradeRequirements::kScreenName, &UIWindowUpgradeRequirements::Build,
                          ScreenPlacement::MainScene);
        builders.Register("Window - Resources", [](SceneObject& parent) {
            SceneObject* root = SceneObject::Create("Window - Resources", &parent);
            root->AddComponent<CanvasGroup>();
            root->AddComponent<FakeResourcesWindow>();
            return root;
        });
        for (const char* name :
             {"Content View - Barracks", "Content View - Building Stats", "Content View - Hospital"}) {
            builders.Register(name, [name](SceneObject& parent) {
                ++FakeContentView::built;
                SceneObject* root = SceneObject::Create(name, &parent);
                root->AddComponent<CanvasGroup>();
                root->AddComponent<FakeContentView>();
                return root;
            });
        }
        FakeResourcesWindow::opened.clear();
        FakeContentView::built = 0;
    }
};

class BuildingWindowsTest : public BuildingWindowBuilders, public CityTest {
  protected:
    BuildingWindowsTest() {
        Game::Instance().m_InstantBuildCosts = std::make_shared<InstantBuildCosts>(boost::json::parse(
            R"([{"time": 60, "amount": 1}, {"time": 3600, "amount": 60}, {"time": 360000, "amount": 6000}])"));
        Game::Instance().m_GoldAmount = 100000;
    }
    ~BuildingWindowsTest() override {
        Screens()->HideAll();
        Steps(3);
        Game::Instance().m_GoldAmount = 0;
        Game::Instance().m_buildingTimers.clear();
    }

    static ScreenManager* Screens() { return ServiceLocator::Get<ScreenManager>(); }
    // A builder timer in the slot on the tile with that time left.
    std::shared_ptr<UpgradeBuildingTimer> RunTimer(std::int32_t slot, std::int32_t tile, std::int32_t type,
                                                   std::int32_t timeLeft, std::int32_t realTime = 1000) {
        auto timer = std::make_shared<UpgradeBuildingTimer>(
            boost::json::parse(R"({"tile_id": )" + std::to_string(tile) + R"(, "type_id": )" +
                               std::to_string(type) + R"(, "level": 2, "time_left": )" +
                               std::to_string(timeLeft) + R"(, "real_time": )" + std::to_string(realTime) +
                               "}"),
            static_cast<std::uint8_t>(slot));
        Game::Instance().m_buildingTimers[slot] = timer;
        return timer;
    }
    std::string Current() const {
        BaseScreen* current = Screens()->Current.Get();
        return current != nullptr ? current->Object().Name() : std::string();
    }
    UIWindowGeneralPopup* Popup() const {
        return dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
    }
    std::string PopupTexts() const {
        UIWindowGeneralPopup* popup = Popup();
        return popup != nullptr ? popup->header->text + " / " + popup->content->text
                                : std::string("no popup");
    }
    // Shows the screen and lets the manager's tick and the first frames run.
    void Open(const std::string& name) {
        Screens()->ShowScreen(name, true);
        Steps(4);
    }

    WindowNeighbours windowNeighbours;
};

}  // namespace bluegray::testing
