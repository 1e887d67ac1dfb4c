// The commanders screen's preset slot buttons as a player taps them against the local server: with
// three slots open by the research, commander 8 shows three buttons and a locked one; its saved
// preset in slot 1 applies after the warning about the pieces commander 7 wears, with the owned
// equip-preset item, and the slot turns applied; an empty slot opens the presets window and the
// locked one the college's research.
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_window_presets_helper.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

// Commander 8 keeps a preset in slot 1: the iron set (pieces 1 to 4, 1 and 2 on commander 7), the
// gloves and the ring.
constexpr std::uint32_t kSlotsCommander = 8;

class CommanderPresetSlotsTapsTest : public CityTapsTest {
  protected:
    CommanderPresetSlotsTapsTest() {
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommanderPresetSlotsTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    std::int64_t ServerWearer(std::int64_t piece) const {
        const JsonObject state = dev.State();
        for (const JsonNode& record : state.at("equipment").as_array()) {
            const JsonObject& object = record.as_object();
            if (object.at("id").to_number<std::int64_t>() != piece) continue;
            const JsonNode* commander = object.if_contains("commanderId");
            return commander != nullptr ? commander->to_number<std::int64_t>() : 0;
        }
        return -1;
    }
    UIWindowCommandersFullscreen* OpenCommander() {
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2.Get())) return nullptr;
        auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
        if (screen == nullptr) return nullptr;
        if (ShowsWithinFrames("Commander Description", 30)) {
            SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
            if (close == nullptr || !PlayerInput::TapIfReached(*close)) return nullptr;
            screen = CurrentAs<UIWindowCommandersFullscreen>();
            if (screen == nullptr) return nullptr;
        }
        for (std::size_t i = 0;
             i < screen->PickerIds().size() && screen->selectedCommanderId != kSlotsCommander; ++i)
            if (!TapWhenReady(screen->nextButton.Get())) return nullptr;
        return screen->selectedCommanderId == kSlotsCommander ? screen : nullptr;
    }
    static CommanderWindowPresetSlot* Slot(UIWindowCommandersFullscreen& screen, std::size_t index) {
        CommanderWindowPresetsHelper* helper = screen.commanderPresetsHelper.Get();
        return helper != nullptr ? helper->PresetSlots()[index].Get() : nullptr;
    }
};

TEST_F(CommanderPresetSlotsTapsTest, ASavedPresetAppliesFromItsSlotButtonAndTheSlotTurnsApplied) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander();
    ASSERT_NE(screen, nullptr) << Current();
    std::vector<bool> shown, locked;
    for (std::size_t i = 0; i < CommanderWindowPresetsHelper::kSlotButtons; ++i) {
        CommanderWindowPresetSlot* slot = Slot(*screen, i);
        ASSERT_NE(slot, nullptr);
        shown.push_back(slot->Object().ActiveSelf());
        locked.push_back(slot->lockedState.Get()->ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}));
    EXPECT_EQ(locked,
              (std::vector<bool>{false, false, false, true, false, false, false, false, false, false}));
    CommanderWindowPresetSlot* first = Slot(*screen, 0);
    EXPECT_FALSE(first->selectedState.Get()->ActiveSelf());

    // The player's preset name enters the question as plain text, markup and all.
    const auto commander = CommandersHandler::Instance().GetCommander(kSlotsCommander);
    ASSERT_NE(commander, nullptr);
    ASSERT_NE(commander->GetPresetBySlot(1), nullptr);
    const std::string savedName = commander->GetPresetBySlot(1)->Name;
    commander->GetPresetBySlot(1)->Name = "<b>Siege";

    ASSERT_TRUE(TapWhenReady(first->button.Get()));
    // Pieces 1 and 2 go off commander 7: the warning lists them and its confirm goes on.
    ASSERT_TRUE(Showing("Modal - Commander Unequip")) << Current();
    auto* warning = CurrentAs<UIWindowCommanderUnequipWarning>();
    ASSERT_NE(warning, nullptr);
    const std::string question = warning->_title.Get()->text;
    EXPECT_NE(question.find("<noparse><</noparse>b>Siege"), std::string::npos) << question;
    EXPECT_EQ(question.find("<b>Siege"), std::string::npos) << question;
    commander->GetPresetBySlot(1)->Name = savedName;
    SceneObject* confirm = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Panel/Confirm");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(TapWhenReady(confirm->GetComponent<Button>()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.useItem")[0]),
              R"({"id":"2401","slot":1,"commanderId":8})");
    ASSERT_TRUE(Pump([&] { return ServerWearer(1) == 8 && ServerWearer(2) == 8; }));
    ASSERT_TRUE(Pump([&] { return first->selectedState.Get()->ActiveSelf(); }));
    EXPECT_EQ(CommandersHandler::Instance().GetCommanderPresetIndex(kSlotsCommander), 1);
    // The applied slot has nothing left to do.
    EXPECT_EQ(first->button.Get()->onClick.RuntimeCount(), 0u);
}

TEST_F(CommanderPresetSlotsTapsTest, AnEmptySlotOpensThePresetsWindowAndTheLockedOneTheResearch) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(Slot(*screen, 1)->button.Get()));
    ASSERT_TRUE(Pump([&] { return Showing("Commander Presets"); })) << Current();

    screen = OpenCommander();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(Slot(*screen, 3)->button.Get()));
    ASSERT_TRUE(Pump([&] { return Showing("Window - Building Details"); })) << Current();
}

}  // namespace
}  // namespace bluegray::integration
