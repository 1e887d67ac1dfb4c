// The commanders screen as a player reaches it by taps against the local server: the bottom menu's
// commanders button opens it on the first owned commander (its description opening once, as the
// commander was never seen); the arrows step through every commander of the game with wrap-around;
// Recruit on the summonable commander sends the recruitment, the server's push shows it owned and
// its description opens; the level's plus opens the upgrade window, where an experience item is
// used for the commander and the server's push redraws the progress, and its tavern button takes
// the player to the tavern.
#include "city/ui/ui_modal_stats.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/ui_window_commander_presets.hpp"
#include "commanders/ui/ui_window_commander_upgrade.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ui/use_items_helper.hpp"
#include "model/items/item.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

// The fixture world: commanders 7, 8 and 12 owned (12 marching), 10 summonable with its parts.
constexpr std::uint32_t kSummonable = 10;
// The experience item: 1,000 experience, two owned.
constexpr std::int32_t kExperienceItem = 1029;

class CommandersTapsTest : public CityTapsTest {
  protected:
    CommandersTapsTest() {
        // The server's term table, as the game shows the buttons' texts.
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommandersTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    // The bottom menu's commanders button opens the screen; the description that opens over it for
    // an unseen commander is closed with its button.
    UIWindowCommandersFullscreen* OpenByTaps() {
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2)) return nullptr;
        return CurrentAs<UIWindowCommandersFullscreen>();
    }
    bool CloseDescription() {
        if (!Showing("Commander Description")) return false;
        SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
        return close != nullptr && PlayerInput::TapIfReached(*close) && Pump([] {
                   return dynamic_cast<UIWindowCommandersFullscreen*>(Screens()->Current.Get()) != nullptr;
               });
    }
    static std::string Label(const Weak<Text>& text) {
        return text.Get() != nullptr ? text.Get()->text : "<none>";
    }
};

TEST_F(CommandersTapsTest, TheArrowsStepThroughEveryCommanderAndRecruitMakesTheSummonableOneOwned) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    // Opened on the first owned commander, never seen: its description follows.
    const std::uint32_t first = CommandersHandler::Instance().GetFirstUnlockedCommanderId();
    EXPECT_EQ(screen->selectedCommanderId, first);
    EXPECT_TRUE(screen->selectedCommanderSummoned);
    ASSERT_TRUE(CloseDescription()) << Current();
    EXPECT_EQ(CommandersHandler::Instance().SelectedCommanderID(), first);
    EXPECT_FALSE(Label(screen->commanderNameLabel).empty());
    EXPECT_FALSE(Label(screen->commanderCountryLabel).empty());
    // Seen once, the commanders open without their description from then on.
    screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    engine->Step(10);
    EXPECT_NE(UnsettledCurrent(), "Commander Description");
    EXPECT_EQ(screen, CurrentAs<UIWindowCommandersFullscreen>()) << Current();

    // The arrows reach every commander and come back round.
    std::set<std::uint32_t> seen{screen->selectedCommanderId};
    const std::size_t all = screen->PickerIds().size();
    ASSERT_EQ(all, CommandersHandler::Instance().commanders.size());
    for (std::size_t i = 0; i < all; ++i) {
        ASSERT_TRUE(TapWhenReady(screen->nextButton));
        seen.insert(screen->selectedCommanderId);
    }
    EXPECT_EQ(seen.size(), all);
    EXPECT_EQ(screen->selectedCommanderId, first);
    ASSERT_TRUE(TapWhenReady(screen->previousButton));
    EXPECT_NE(screen->selectedCommanderId, first);

    // Step to the summonable commander: Recruit, normal look.
    for (std::size_t i = 0; i < all && screen->selectedCommanderId != kSummonable; ++i)
        ASSERT_TRUE(TapWhenReady(screen->nextButton));
    ASSERT_EQ(screen->selectedCommanderId, kSummonable);
    EXPECT_TRUE(screen->selectedCommaderSummonable);
    EXPECT_EQ(Label(screen->recruitSkillsButtonLabel), "Recruit");
    ASSERT_TRUE(TapWhenReady(screen->recruitSkillsButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.commanderHandler.create").size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.commanderHandler.create")[0]),
              R"({"commanderId":10,"talent":1})");
    // The server's push shows it owned, and the accepted recruitment opens its description.
    ASSERT_TRUE(Pump([&] { return screen->selectedCommanderSummoned; }));
    EXPECT_EQ(screen->selectedCommanderId, kSummonable);
    EXPECT_EQ(Label(screen->recruitSkillsButtonLabel), "Skills");
    EXPECT_EQ(Label(screen->currentLevelLabel).rfind("Level 1/", 0), 0u) << Label(screen->currentLevelLabel);
    ASSERT_TRUE(CloseDescription()) << Current();
}

TEST_F(CommandersTapsTest, TheLevelsPlusOpensTheUpgradeWindowWhereAnExperienceItemIsUsed) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(CloseDescription()) << Current();
    // Commander 7: level 5 of its rank's 10, 1,200 of the 3,600 experience of level 6.
    for (std::size_t i = 0; i < screen->PickerIds().size() && screen->selectedCommanderId != 7; ++i)
        ASSERT_TRUE(TapWhenReady(screen->nextButton));
    ASSERT_EQ(screen->selectedCommanderId, 7u);
    ASSERT_TRUE(TapWhenReady(screen->addXPButton));
    UIWindowCommanderUpgrade* upgrade = CurrentAs<UIWindowCommanderUpgrade>();
    ASSERT_NE(upgrade, nullptr) << Current();
    EXPECT_EQ(upgrade->Type, UIWindowCommanderUpgrade::PopupType::IncreaseLevel);
    EXPECT_EQ(Label(upgrade->progressLabel), "1,200/3,600");
    // The experience item (1,000 each, two owned) is the list's row.
    UIItemForUse* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        const auto rows = upgrade->Object().GetComponentsInChildren<UIItemForUse>();
        row = rows.size() == 1 ? rows[0] : nullptr;
        return row != nullptr && row->AttachedItem && row->AttachedItem->IntegerId() == kExperienceItem;
    }));
    Button* use = nullptr;
    for (Button* button : row->Object().GetComponentsInChildren<Button>())
        if (button->Object().Name() == "Use") use = button;
    ASSERT_NE(use, nullptr);
    ASSERT_TRUE(TapWhenReady(Weak<Button>(use)));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.useItem")[0]),
              R"({"id":"1029","amount":1,"commanderId":7})");
    // The server's push redraws the window, which offers the one item left for the 1,400 missing.
    ASSERT_TRUE(Pump([&] { return Label(upgrade->progressLabel) == "2,200/3,600"; }))
        << Label(upgrade->progressLabel);
    ASSERT_TRUE(Pump([&] {
        const auto rows = upgrade->Object().GetComponentsInChildren<UIItemForUse>();
        return rows.size() == 1 && rows[0]->multipleUseCount == 1;
    }));
    // The tavern button hides every screen and shows the tavern (the older one: the local game's
    // remote flags leave the new one off).
    ASSERT_TRUE(TapWhenReady(upgrade->tavernButton));
    EXPECT_TRUE(Showing(store_screens::TavernWindow)) << Current();
    EXPECT_FALSE(screen->isVisible);
}

TEST_F(CommandersTapsTest, AMarchingCommanderRefusesUnequipAllAndTheScreenReopensOnTheLastOne) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(CloseDescription()) << Current();
    constexpr std::uint32_t kMarching = 12;
    for (std::size_t i = 0; i < screen->PickerIds().size() && screen->selectedCommanderId != kMarching; ++i)
        ASSERT_TRUE(TapWhenReady(screen->nextButton));
    ASSERT_EQ(screen->selectedCommanderId, kMarching);
    ASSERT_TRUE(TapWhenReady(screen->unequipAllButton));
    EXPECT_TRUE(dev.Requests("city.heroHandler.unequipAll").empty());
    // Its bonuses open in the stats modal, over the screen.
    ASSERT_TRUE(TapWhenReady(screen->bonusesButton));
    auto* stats = CurrentAs<UIModalStats>();
    ASSERT_NE(stats, nullptr) << Current();
    EXPECT_EQ(Label(stats->_title), Localization::Instance().Get("LordBoosts"));
    Screens()->Hide(stats);
    ASSERT_TRUE(Pump(
        [] { return dynamic_cast<UIWindowCommandersFullscreen*>(Screens()->Current.Get()) != nullptr; }));
    ASSERT_TRUE(TapWhenReady(screen->closeButton));
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; }));

    // Seen by now: the screen opens again on the commander shown last.
    screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    EXPECT_EQ(screen->selectedCommanderId, kMarching);
    // No description follows: after its two frames the screen is still on top.
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 5; }));
    EXPECT_EQ(UnsettledCurrent(), UIWindowCommandersFullscreen::kScreenName);
}

// The back key closes what lies on top, one press each: the description that opened over the
// commanders screen, then the presets window opened from it, then the screen itself.
TEST_F(CommandersTapsTest, EachBackClosesTheTopWindowOfTheCommandersScreen) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(Showing("Commander Description")) << Current();
    // A tap meant for the screen beneath lands on the description's panel and changes nothing.
    PlayerInput::Tap(screen->presetsButton.Get()->Object());
    engine->Step(5);
    ASSERT_EQ(UnsettledCurrent(), "Commander Description");
    const auto back = [&](const std::string& expected) {
        InterfaceInput::Back();
        return Pump([&] { return UnsettledCurrent() == expected; });
    };
    ASSERT_TRUE(back(UIWindowCommandersFullscreen::kScreenName)) << Current();
    ASSERT_TRUE(TapWhenReady(screen->presetsButton));
    ASSERT_TRUE(Showing("Commander Presets")) << Current();
    ASSERT_TRUE(back(UIWindowCommandersFullscreen::kScreenName)) << Current();
    ASSERT_TRUE(back("")) << Current();
}

// A player quicker than the description, tapping Presets as the screen comes up, gets the presets
// alone, with nothing stacked under them: one back returns to the commanders, over which the
// description, still owed, opens then; each back closes the window on top.
TEST_F(CommandersTapsTest, PresetsTappedBeforeTheDescriptionOpensShowAloneAndTheDescriptionWaits) {
    ASSERT_TRUE(CityShown());
    Screens()->HideAll();
    UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(TapWhenReady(menu->_menuButton2));
    const auto queue = [&] {
        std::string names;
        for (const BaseScreen* screen : Screens()->Breadcrumbs())
            if (screen != nullptr) names += (names.empty() ? "" : ", ") + screen->Object().Name();
        return names;
    };
    bool descriptionFirst = false;
    ASSERT_TRUE(Pump([&] {
        auto* screen = dynamic_cast<UIWindowCommandersFullscreen*>(Screens()->Current.Get());
        descriptionFirst = queue().find("Commander Description") != std::string::npos;
        if (descriptionFirst || screen == nullptr || screen->presetsButton.Get() == nullptr)
            return descriptionFirst;
        return PlayerInput::TapIfReached(screen->presetsButton.Get()->Object());
    }));
    ASSERT_FALSE(descriptionFirst) << "the description came before the presets took a tap";
    ASSERT_TRUE(Showing("Commander Presets")) << Current();
    PumpFor(*engine, std::chrono::milliseconds(500));
    EXPECT_EQ(queue(), "Window - Commanders, Commander Presets") << "nothing stacks with the presets";

    const auto back = [&](const std::string& expected) {
        InterfaceInput::Back();
        return Showing(expected);
    };
    ASSERT_TRUE(back("Commander Description")) << Current();
    EXPECT_EQ(queue(), "Window - Commanders, Commander Description");
    ASSERT_TRUE(back(UIWindowCommandersFullscreen::kScreenName)) << Current();
    InterfaceInput::Back();
    ASSERT_TRUE(Pump([&] { return UnsettledCurrent().empty(); })) << Current();
}

// A preset equipped from the presets window, its pieces taken off another commander, brings the
// player back to the commanders screen alone: the presets and the warning close, and one X
// closes the screen.
TEST_F(CommandersTapsTest, APresetEquippedFromThePresetsWindowLeavesOneWindowPerTap) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(CloseDescription()) << Current();
    // Commander 8 keeps "Full kit" in its first preset.
    for (std::size_t i = 0; i < screen->PickerIds().size() && screen->selectedCommanderId != 8; ++i)
        ASSERT_TRUE(TapWhenReady(screen->nextButton));
    ASSERT_EQ(screen->selectedCommanderId, 8u);
    ASSERT_TRUE(TapWhenReady(screen->presetsButton));
    ASSERT_TRUE(Showing("Commander Presets")) << Current();
    auto* window = dynamic_cast<UIWindowCommanderPresets*>(Screens()->Current.Get());
    ASSERT_NE(window, nullptr);
    UICommanderPresetListing* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (auto* r : window->Object().GetComponentsInChildren<UICommanderPresetListing>())
            if (r->_presetSlot == 1) row = r;
        return row != nullptr;
    }));
    ASSERT_TRUE(TapWhenReady(row->_equipButton));
    // "Full kit" holds pieces commander 7 wears: the warning lists them, and its confirm applies.
    ASSERT_TRUE(Showing("Modal - Commander Unequip")) << Current();
    SceneObject* confirm = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Panel/Confirm");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(TapWhenReady(confirm->GetComponent<Button>()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 1; }));
    PumpFor(*engine, std::chrono::milliseconds(500));
    const auto queue = [&] {
        std::string names;
        for (const BaseScreen* shown : Screens()->Breadcrumbs())
            if (shown != nullptr) names += (names.empty() ? "" : ", ") + shown->Object().Name();
        return names;
    };
    ASSERT_TRUE(Pump([&] { return queue() == "Window - Commanders"; })) << queue();
    ASSERT_EQ(UnsettledCurrent(), UIWindowCommandersFullscreen::kScreenName);
    EXPECT_EQ(screen->selectedCommanderId, 8u);
    ASSERT_TRUE(TapWhenReady(screen->closeButton));
    ASSERT_TRUE(Pump([&] { return UnsettledCurrent().empty(); })) << Current();
}

// The picker strip along the foot: one button per commander, the summonable one with its dot; a
// tap on a button shows that commander, the information fading out while it slides in and taking
// touches again once it is back.
TEST_F(CommandersTapsTest, APickerButtonShowsItsCommanderAndTheSummonableOneCarriesADot) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(CloseDescription()) << Current();
    CommanderPopup* picker = screen->commandersPopup.Get();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->Buttons().size(), CommandersHandler::Instance().commanders.size());
    CommanderPopupButton* summonable = nullptr;
    for (CommanderPopupButton* button : picker->Buttons())
        if (button->AttachedCommander && button->AttachedCommander->CommanderID == kSummonable)
            summonable = button;
    ASSERT_NE(summonable, nullptr);
    ASSERT_NE(summonable->_redDot.Get(), nullptr);
    EXPECT_TRUE(Pump([&] { return summonable->_redDot.Get()->Object().GetComponent<Canvas>()->Enabled(); }))
        << "the summonable commander's dot";
    ASSERT_NE(screen->selectedCommanderId, kSummonable);

    ASSERT_TRUE(TapWhenReady(summonable->Object().GetComponent<Button>()));
    EXPECT_EQ(screen->selectedCommanderId, kSummonable);
    EXPECT_TRUE(summonable->selectedCommanderContainer.Get()->ActiveSelf());
    EXPECT_FALSE(screen->uiElements.Get()->interactable)
        << "the information fades while the commander changes";
    ASSERT_TRUE(Pump([&] {
        const CanvasGroup* group = screen->uiElements.Get();
        return group->interactable && group->alpha >= 1.0f;
    }));
    EXPECT_EQ(Label(screen->recruitSkillsButtonLabel), "Recruit");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Screens/Window - Commanders/"), "");
    // The same button again changes nothing and fades nothing.
    ASSERT_TRUE(TapWhenReady(summonable->Object().GetComponent<Button>()));
    EXPECT_EQ(screen->selectedCommanderId, kSummonable);
    EXPECT_TRUE(screen->uiElements.Get()->interactable);
}

}  // namespace
}  // namespace bluegray::integration
