// A commander's presets as a player keeps them by taps against the local server: the commanders
// screen's presets button opens the window with a row per open slot (three by the research) and
// the locked row; naming an empty slot starts its draft, which the save button sends after asking
// about the empty places. A refused save shows the error toast and keeps the draft open for
// editing; the accepted save shows the success toast only then.
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/ui_window_commander_presets.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city_taps_fixture.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "support/scene_fixture.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

constexpr std::uint32_t kPresetsCommander = 7;
constexpr const char* kSaveRoute = "city.presetsHandler.save";

class CommanderPresetsTapsTest : public CityTapsTest {
  protected:
    CommanderPresetsTapsTest() {
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommanderPresetsTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    ::testing::AssertionResult TapWhenReady(Button* button) {
        if (button == nullptr) return ::testing::AssertionFailure() << "no button";
        if (!Pump([&] { return button->Object().ActiveInHierarchy() && button->interactable; }))
            return ::testing::AssertionFailure() << button->Object().Path() << " never took touches";
        if (!OnTop(button->Object()) || !PlayerInput::Tap(button->Object()))
            return ::testing::AssertionFailure()
                   << "on top of " << button->Object().Path() << ": " << Topmost(button->Object());
        return ::testing::AssertionSuccess();
    }
    UIWindowCommanderPresets* OpenPresets() {
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2.Get())) return nullptr;
        auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
        if (screen == nullptr) return nullptr;
        if (Showing("Commander Description")) {
            SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
            if (close == nullptr || !PlayerInput::Tap(*close)) return nullptr;
        }
        if (CurrentAs<UIWindowCommandersFullscreen>() != screen) return nullptr;
        for (std::size_t i = 0;
             i < screen->PickerIds().size() && screen->selectedCommanderId != kPresetsCommander; ++i)
            if (!TapWhenReady(screen->nextButton.Get())) return nullptr;
        if (!TapWhenReady(screen->presetsButton.Get())) return nullptr;
        return CurrentAs<UIWindowCommanderPresets>();
    }
    UICommanderPresetListing* Row(UIWindowCommanderPresets& window, std::int32_t slot) {
        UICommanderPresetListing* found = nullptr;
        Pump([&] {
            for (auto* row : window.Object().GetComponentsInChildren<UICommanderPresetListing>())
                if (row->_presetSlot == slot) found = row;
            return found != nullptr;
        });
        return found;
    }
    // The popup's OK.
    bool ConfirmPopup() {
        auto* popup = CurrentAs<UIWindowGeneralPopup>();
        return popup != nullptr && TapWhenReady(popup->okButton.Get());
    }
    static bool ToastStarting(const std::string& text) {
        const auto toasts = testing::QueuedToastTexts();
        return std::any_of(toasts.begin(), toasts.end(),
                           [&](const std::string& t) { return t.rfind(text, 0) == 0; });
    }
};

TEST_F(CommanderPresetsTapsTest, ANamedSlotIsSavedAndItsToastFollowsTheServersAnswer) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderPresets* window = OpenPresets();
    ASSERT_NE(window, nullptr) << Current();
    // Three open slots by the research, then the locked row.
    ASSERT_TRUE(Pump([&] {
        return window->Object().GetComponentsInChildren<UICommanderPresetListing>().size() == 3 &&
               window->Object().GetComponentsInChildren<UICommanderLockedPresetListing>().size() == 1;
    }));
    UICommanderPresetListing* row = Row(*window, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->_saveButton.Get()->interactable) << "an empty slot has nothing to save";

    // Naming the slot starts its draft.
    UICommanderNameHelper* name = row->_commanderNameHelper.Get();
    ASSERT_TRUE(TapWhenReady(name->_editButton.Get()));
    ASSERT_TRUE(PlayerInput::Type(name->_inputField.Get()->Object(), "Siege", false));
    ASSERT_TRUE(TapWhenReady(name->_saveButton.Get()));
    const auto commander = CommandersHandler::Instance().GetCommander(kPresetsCommander);
    ASSERT_TRUE(commander->IsDraftInProgress());
    EXPECT_EQ(commander->GetDraftPreset()->Name, "Siege");

    // A refused save: the error toast, no success toast, the draft still open.
    dev.Reply(kSaveRoute, JsonObject{{"code", 500}, {"msg", "The preset store is full"}});
    ASSERT_TRUE(TapWhenReady(row->_saveButton.Get()));
    ASSERT_TRUE(ConfirmPopup()) << Current();
    ASSERT_TRUE(Pump([&] { return dev.Requests(kSaveRoute).size() == 1; }));
    ASSERT_TRUE(Pump([] { return ToastStarting("Error | The preset was not saved"); }));
    EXPECT_FALSE(ToastStarting("Hero Preset | Siege was saved."));
    EXPECT_FALSE(ToastStarting("HeroPreset | Siege was saved."));
    ASSERT_TRUE(commander->IsDraftInProgress());
    EXPECT_EQ(commander->GetDraftPreset()->Slot, 2);

    // Saved again: the server takes it and only then the success toast shows.
    ASSERT_TRUE(TapWhenReady(row->_saveButton.Get()));
    ASSERT_TRUE(ConfirmPopup()) << Current();
    ASSERT_TRUE(Pump([&] { return dev.Requests(kSaveRoute).size() == 2; }));
    const JsonObject body = dev.Requests(kSaveRoute)[1].as_object();
    EXPECT_EQ(boost::json::serialize(body.at("name")), R"("Siege")");
    EXPECT_EQ(boost::json::serialize(body.at("slot")), "2");
    ASSERT_TRUE(Pump([] {
        const auto toasts = testing::QueuedToastTexts();
        return std::any_of(toasts.begin(), toasts.end(), [](const std::string& t) {
            return t.find("Siege was saved.") != std::string::npos;
        });
    }));
    EXPECT_FALSE(commander->IsDraftInProgress());
}

}  // namespace
}  // namespace bluegray::integration
