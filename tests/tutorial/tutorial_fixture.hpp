// The tutorial's test scene: the tutorial's module in the composed interface (its facade placed
// beside the HUD), a controller, a fake server, a player of a side, a city whose building levels
// a test sets, and terms of its own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "city/ports/city_buildings_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/tutorial_module.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray::testing {

struct CityLevels : CityBuildingsPort {
    std::map<std::int32_t, std::int32_t> levels;
    std::int32_t GetBuildingLevel(std::int32_t type) const override {
        const auto found = levels.find(type);
        return found != levels.end() ? found->second : 0;
    }
};

class TutorialTest : public SceneTest {
  protected:
    TutorialTest() {
        Screen::SetSize(1080, 1920);
        texts::SetTermLookup([](std::string_view key, bool) { return "[" + std::string(key) + "]"; });
        auto user = std::make_shared<User>();
        user->Id = 1001;
        user->PlayerSide = PlayerSide::North;
        Game::Instance().m_User = user;
        BuildScene<TutorialModule>();
        // Two HUD parts for the tutorial to hide and reveal (the HUD's own module is not here).
        if (MainUIView* hud = MainUIView::Find()) {
            for (const char* name : {"Bottom Menu", "User Header"}) {
                SceneObject* part = SceneObject::Create(name, &hud->Object());
                part->AddComponent<RectTransform>()->anchoredPosition = {0, -85};
                part->AddComponent<CanvasGroup>();
            }
        }
        controller = MakeController();
        Steps(2);
        Connect();
    }
    ~TutorialTest() override {
        Screen::SetSize(1080, 1920);
        texts::SetTermLookup({});
        Game::Instance().m_User = nullptr;
        Game::Instance().GameLoaded = false;
    }
    static tutorial::GameTutorial& Facade() {
        tutorial::GameTutorial* facade = tutorial::GameTutorial::Instance();
        if (facade == nullptr) throw std::runtime_error("no tutorial facade in the scene");
        return *facade;
    }
    std::vector<std::string> Bodies(const char* route) const {
        std::vector<std::string> lines;
        for (const auto& request : Sent(route)) lines.push_back(boost::json::serialize(request.body));
        return lines;
    }

    CityLevels city;
    ScopedPort<CityBuildingsPort> cityPort{city};
    GameManager* controller = nullptr;
};

}  // namespace bluegray::testing
