// The main scene's interface on a fresh engine, with the interface's process-wide state (windows,
// modals, the back key, screen builders, blocking, terms, tweens) reset before and after: the one
// fixture for a test that plays in the main scene without the domain modules of a SceneTest
// (support/scene_fixture.hpp). A test of the composition root makes its GameRoot on `engine`
// before BuildInterface, as the program installs its modules before the main scene exists.
//
//     class MainInterfaceTest : public testing::MainSceneTest {
//       protected:
//         MainInterfaceTest() { BuildInterface(); }
//     };
//
// Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::testing {

class MainSceneTest : public ::testing::Test {
  protected:
    MainSceneTest() { ResetInterface(); }
    ~MainSceneTest() override {
        ResetInterface();
        ScreenBuilders::Instance().Clear();
        InterfaceBlocking::Instance().Reset();
        Localization::Instance().Clear();
        TweenRunner::Instance().Clear();
    }

    // The main scene's interface, as the root builds it once the main scene is loaded, and a frame.
    MainInterface* BuildInterface() {
        ui = MainInterface::Build();
        Steps(1);
        return ui;
    }
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }
    // Terms of the current language, for the texts the test reads.
    static void SetTerms(std::initializer_list<std::pair<const char*, const char*>> terms) {
        Localization& texts = Localization::Instance();
        for (const auto& [key, text] : terms) texts.SetTerm(key, texts.CurrentLanguage(), text);
    }
    BaseScreen* Current() const { return ui != nullptr ? ui->screenManager->Current.Get() : nullptr; }
    // The screen on top, by name; "<none>" for none.
    std::string CurrentName() const { return Current() != nullptr ? Current()->Object().Name() : "<none>"; }

    Engine engine;
    MainInterface* ui = nullptr;

  private:
    static void ResetInterface() {
        UIWindow::ResetState();
        UIModal::ResetState();
        KeyInput::Reset();
    }
};

}  // namespace bluegray::testing
