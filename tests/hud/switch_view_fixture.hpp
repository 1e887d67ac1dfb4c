// The HUD on a screen-sized canvas (with the map-view layer beside it) in front of a city view and
// a kingdom view, with the main-scene controller and its recorded neighbours
// (core/game_fixture.hpp), the HUD module installed (so the container builds its widgets as the
// game does) and the engine stepped by hand: dt seconds of game and real time a frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "city/city_answers.hpp"
#include "city/ports/city_view_port.hpp"
#include "city/view/city_view.hpp"
#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/push_registry.hpp"
#include "core/game_fixture.hpp"
#include "hud/hud_module.hpp"
#include "hud/view/ui_component_switch_view_button.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::testing {

class SwitchViewTest : public GameManagerTest {
  protected:
    SwitchViewTest() : context_("hud", pushes_, lifecycle_) {
        Localization& terms = Localization::Instance();
        terms.Clear();
        terms.SetTerm("City", "English", "City");
        terms.SetTerm("Kingdom", "English", "Kingdom");
        terms.SetTerm("AvADuelTown", "English", "Duel Town");
        terms.SetLanguage("English");
        controller = MakeController();
        Ports::Withdraw<HudPort>(services_);  // the module's own answers
        Ports::Withdraw<AllianceHelpPort>(services_);
        module_.Install(context_);
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();

        cityObject = SceneObject::Create("City View");
        city = cityObject->AddComponent<CityView>();
        kingdom = SceneObject::Create("Kingdom View");
        kingdom->SetActive(false);
        controller->uiWindows.cityView = cityObject;
        controller->uiWindows.kingdomView = kingdom;
        GameManager::ActiveView = cityObject;
        GameManager::inCityView = true;
        UIWindow::setCurrent(cityObject);
        city->SetIsVisible(true);

        SceneObject* root = SceneObject::Create("Main UI", SceneObject::Create("Interface"));
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>()->FitScreen({1080, 1920});
        root->AddComponent<GraphicRaycaster>();
        hud = root->AddComponent<MainUIView>();
        button = UIComponentSwitchViewButton::Find();
        Step();  // the widgets start
    }
    ~SwitchViewTest() override {
        context_.Uninstall();
        GameManager::ActiveView = nullptr;
        GameManager::inCityView = true;
        Localization::Instance().Clear();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }
    std::string Caption() const { return button->_label->text; }
    std::string Icon() const { return button->_icon->spriteName; }
    SceneObject* Clouds() const { return hud->Object().Find("Clouds"); }
    bool Has(std::string_view call) const {
        return std::find(services_.calls.begin(), services_.calls.end(), call) != services_.calls.end();
    }
    bool InCity() const { return GameManager::ActiveView.Get() == cityObject; }

    double dt = 0.02;
    PushRegistry pushes_;
    ControllerLifecycle lifecycle_;
    DomainContext context_;
    HudModule module_;
    // The city's own answers about its view, in place of the recorded neighbours' city.
    CityAnswers cityAnswers_;
    ScopedPort<CityPort> cityPort_{cityAnswers_};
    ScopedPort<CityViewPort> cityViewPort_{cityAnswers_};
    GameManager* controller = nullptr;
    SceneObject* cityObject = nullptr;
    CityView* city = nullptr;
    SceneObject* kingdom = nullptr;
    MainUIView* hud = nullptr;
    UIComponentSwitchViewButton* button = nullptr;
};

}  // namespace bluegray::testing
