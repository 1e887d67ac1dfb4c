// The commander picker and the commander description as a player reaches them by taps against the
// local server: the castle's leaders tab, the mayor card's Change, "Commanders Popup" listing the
// owned commanders at rest with the mayor marked, a tap on another one sending the role change and
// the card showing the new mayor once the server accepts (and keeping the old one, with a toast,
// when the server refuses); and the commanders screen's info button
// opening "Commander Description" for the commander on show, whose close returns to the screen;
// the portrait dragged sideways stepping to the next or previous commander; and a slot waiting for
// its research leading to the university. All pass the layout check.
#include "city/ui/ui_window_castle.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_extra_item_slot.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/ui_commanders_portrait_swipe.hpp"
#include "commanders/ui/ui_window_commander_description.hpp"
#include "commanders/ui/ui_window_commander_popup.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "core/game/game_manager.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "military/ui/ui_window_college.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

class CommanderPickerTapsTest : public CityTapsTest {
  protected:
    CommanderPickerTapsTest() {
        // The server's term table, as the game shows the buttons' texts.
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommanderPickerTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    ::testing::AssertionResult TapWhenReady(SceneObject& object) {
        // A part under a canvas group that takes no touches (the screen's information fading while
        // the commander changes) waits for it, as a finger would.
        if (!Pump([&] { return object.ActiveInHierarchy() && CanvasGroup::For(object).interactable; }))
            return ::testing::AssertionFailure() << object.Path() << " never showed";
        if (!OnTop(object) || !PlayerInput::TapIfReached(object))
            return ::testing::AssertionFailure() << "on top of " << object.Path() << ": " << Topmost(object);
        return ::testing::AssertionSuccess();
    }
    // The check's findings within the named screen (the castle's own look beneath the picker is
    // the city's).
    std::string LayoutProblems(const std::string& screen) {
        return SettledLayoutProblemsUnder("/Screens/" + screen + "/");
    }
    static std::string Listed(const UIWindowCommanderPopup& popup) {
        std::string text;
        for (const auto* button : popup.Buttons())
            text += (text.empty() ? "" : " ") + std::to_string(button->AttachedCommander->CommanderID);
        return text;
    }
};

TEST_F(CommanderPickerTapsTest, TheMayorsChangeOpensThePickerAndAPickSendsTheRole) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(0)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::Castle);
    ASSERT_NE(content, nullptr);
    auto* castle = content->GetComponent<UIWindowCastle>();
    ASSERT_TRUE(TapWhenReady(castle->_leadersTab->Object()));
    UIComponentCastleLeader* mayor = castle->_leadersView->_mayor.Get();
    ASSERT_TRUE(Pump([&] { return mayor->CommanderId() == 7u; }));

    ASSERT_TRUE(TapWhenReady(mayor->_switchButton->Object()));
    auto* popup = CurrentAs<UIWindowCommanderPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    // The fixture's owned commanders at rest: 7 (level 5) and 8; 12 is marching.
    EXPECT_EQ(Listed(*popup), "7 8");
    EXPECT_EQ(popup->MarkedIds(), std::vector<std::uint32_t>{7});
    EXPECT_EQ(LayoutProblems(UIWindowCommanderPopup::kScreenName), "");

    ASSERT_TRUE(TapWhenReady(popup->Buttons()[1]->Object()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.commanderHandler.setRole").size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.commanderHandler.setRole")[0]),
              R"({"role":1,"commanderId":8})");
    EXPECT_EQ(popup->MarkedIds(), std::vector<std::uint32_t>{8});
    // Closed; the card shows the mayor the server accepted.
    SceneObject* close = PlayerInput::Find(popup->Object().Path() + "/Body/Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(TapWhenReady(*close));
    ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName)) << Current();
    EXPECT_TRUE(Pump([&] { return mayor->CommanderId() == 8u; }));
}

// A pick the server refuses: the toast says the change did not happen and the card keeps its mayor.
TEST_F(CommanderPickerTapsTest, ARefusedRoleChangeIsToldAndTheCardKeepsItsCommander) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(0)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::Castle);
    ASSERT_NE(content, nullptr);
    auto* castle = content->GetComponent<UIWindowCastle>();
    ASSERT_TRUE(TapWhenReady(castle->_leadersTab->Object()));
    UIComponentCastleLeader* mayor = castle->_leadersView->_mayor.Get();
    ASSERT_TRUE(Pump([&] { return mayor->CommanderId() == 7u; }));
    ASSERT_TRUE(TapWhenReady(mayor->_switchButton->Object()));
    auto* popup = CurrentAs<UIWindowCommanderPopup>();
    ASSERT_NE(popup, nullptr) << Current();

    dev.Reply("city.commanderHandler.setRole",
              JsonObject{{"code", 500}, {"msg", JsonObject{{"errorMessage", "Commander 8 is busy"}}}});
    const std::size_t toasts = bluegray::testing::QueuedToastTexts().size();
    ASSERT_TRUE(TapWhenReady(popup->Buttons()[1]->Object()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.commanderHandler.setRole").size() == 1; }));
    ASSERT_TRUE(Pump([&] { return bluegray::testing::QueuedToastTexts().size() == toasts + 1; }));
    EXPECT_EQ(bluegray::testing::QueuedToastTexts().back(),
              Localization::Instance().Get("ActionNotCompleted") + " | " +
                  Localization::Instance().Get("PleaseTryAgainLater"));
    SceneObject* close = PlayerInput::Find(popup->Object().Path() + "/Body/Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(TapWhenReady(*close));
    ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName)) << Current();
    EXPECT_EQ(mayor->CommanderId(), 7u) << "the refused change left the mayor";
    EXPECT_FALSE(dev.State().at("commanderRoles").as_object().contains("1")) << "the server kept no mayor";
}

TEST_F(CommanderPickerTapsTest, TheInfoButtonOpensTheDescriptionOfTheCommanderOnShow) {
    ASSERT_TRUE(CityShown());
    Screens()->HideAll();
    UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(TapWhenReady(menu->_menuButton2->Object()));
    // The first owned commander was never seen: its description opens by itself; closed here.
    auto* description = CurrentAs<UIWindowCommanderDescription>();
    ASSERT_NE(description, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(description->backButton->Object()));
    auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
    ASSERT_NE(screen, nullptr) << Current();

    ASSERT_TRUE(TapWhenReady(screen->nextButton->Object()));
    const std::uint32_t shown = screen->selectedCommanderId;
    ASSERT_TRUE(TapWhenReady(screen->commanderInfoButton->Object()));
    description = CurrentAs<UIWindowCommanderDescription>();
    ASSERT_NE(description, nullptr) << Current();
    const auto commander = CommandersHandler::Instance().GetCommander(shown);
    EXPECT_EQ(description->commanderNameLabel->text, commander->Name());
    EXPECT_EQ(description->commanderDescriptionLabel->text, commander->Description());
    EXPECT_TRUE(Pump([&] { return description->HeldPortrait() && description->HeldPortrait()->IsDone(); }));
    EXPECT_EQ(description->lastLoadedCommanderFullSprite, commander->LargeImagePath());
    EXPECT_EQ(LayoutProblems(UIWindowCommanderDescription::kScreenName), "");
    ASSERT_TRUE(TapWhenReady(description->backButton->Object()));
    EXPECT_NE(CurrentAs<UIWindowCommandersFullscreen>(), nullptr) << Current();
    EXPECT_EQ(description->HeldPortrait(), nullptr);
}

// Dragging the portrait: a short drag snaps back on the same commander, a long one to the left
// slides in the next commander (the one the next arrow shows), and one to the right the previous.
TEST_F(CommanderPickerTapsTest, DraggingThePortraitStepsThroughTheCommanders) {
    ASSERT_TRUE(CityShown());
    Screens()->HideAll();
    UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(TapWhenReady(menu->_menuButton2->Object()));
    if (auto* description = CurrentAs<UIWindowCommanderDescription>()) {
        ASSERT_TRUE(TapWhenReady(description->backButton->Object()));
    }
    auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
    ASSERT_NE(screen, nullptr) << Current();
    UICommandersPortraitSwipe* swipe = screen->portraitSwipe.Get();
    ASSERT_NE(swipe, nullptr);
    const auto& ids = screen->PickerIds();
    const auto at = [&] {
        return static_cast<std::int32_t>(std::find(ids.begin(), ids.end(), screen->selectedCommanderId) -
                                         ids.begin());
    };
    const auto count = static_cast<std::int32_t>(ids.size());
    const std::uint32_t first = screen->selectedCommanderId;
    const auto settled = [&] {
        return Pump([&] {
            const CanvasGroup* elements = screen->uiElements.Get();
            return !swipe->SwipeAnimationInProgress && elements->alpha == 1 && elements->interactable;
        });
    };

    struct Case {
        float dx;
        std::int32_t step;
    } cases[] = {{-120, 0}, {-250, 1}, {250, -1}, {40, 0}};
    for (const Case& c : cases) {
        const std::uint32_t expected = ids[static_cast<std::size_t>((at() + c.step + count) % count)];
        ASSERT_TRUE(PlayerInput::Drag(swipe->Object(), {c.dx, 0}, 6)) << c.dx;
        ASSERT_TRUE(settled()) << c.dx;
        EXPECT_EQ(screen->selectedCommanderId, expected) << c.dx;
        EXPECT_EQ(swipe->VisibleCommander()->CommanderID, expected) << c.dx;
        EXPECT_EQ(swipe->commandersScrollingContent->anchoredPosition.x, 0) << c.dx;
    }
    EXPECT_EQ(screen->selectedCommanderId, first);
    EXPECT_EQ(LayoutProblems(UIWindowCommandersFullscreen::kScreenName), "");
}

// A slot that waits for its research asks whether to go there; Continue opens the university's
// research view of the slot's category.
TEST_F(CommanderPickerTapsTest, AResearchLockedSlotAsksAndContinueOpensTheUniversitysResearch) {
    ASSERT_TRUE(CityShown());
    Screens()->HideAll();
    UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(TapWhenReady(menu->_menuButton2->Object()));
    if (auto* description = CurrentAs<UIWindowCommanderDescription>()) {
        ASSERT_TRUE(TapWhenReady(description->backButton->Object()));
    }
    auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
    ASSERT_NE(screen, nullptr) << Current();
    const auto commander = screen->SelectedCommander();
    ASSERT_NE(commander, nullptr);
    std::size_t locked = UIWindowCommandersFullscreen::kSlots;
    bool supply = false;
    for (std::size_t i = 0;
         i < UIWindowCommandersFullscreen::kSlots && locked == UIWindowCommandersFullscreen::kSlots; ++i) {
        CommanderExtraItemSlot* slot = commander->GetItemSlot(static_cast<std::int32_t>(i));
        if (slot != nullptr && slot->State == CommanderExtraItemSlot::UnlockState::UnlockedByResearch &&
            !slot->IsUnlocked()) {
            locked = i;
            supply = dynamic_cast<CommanderSupplySlot*>(slot) != nullptr;
        }
    }
    ASSERT_LT(locked, UIWindowCommandersFullscreen::kSlots)
        << "the fixture's commander has no slot waiting for research";
    ASSERT_TRUE(TapWhenReady(screen->slots[locked].button->Object()));
    auto* ask = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(ask, nullptr) << Current();
    EXPECT_EQ(ask->okText->text, "Continue");
    EXPECT_EQ(ask->cancelText->text, "Cancel");
    EXPECT_EQ(LayoutProblems(UIWindowGeneralPopup::kScreenName), "");
    // Cancel stays on the commanders screen.
    ASSERT_TRUE(TapWhenReady(ask->cancelButton->Object()));
    ASSERT_NE(CurrentAs<UIWindowCommandersFullscreen>(), nullptr) << Current();

    ASSERT_TRUE(TapWhenReady(screen->slots[locked].button->Object()));
    ask = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(ask, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(ask->okButton->Object()));
    ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName))
        << Current() << " tile " << GameManager::activeTileId << " crumbs "
        << Screens()->Breadcrumbs().size();
    military::UIWindowCollege* college = nullptr;
    ASSERT_TRUE(Pump([&] {
        college = FindObjectOfType<military::UIWindowCollege>();
        return college != nullptr && college->Object().ActiveInHierarchy() &&
               static_cast<std::int32_t>(college->ViewType()) == (supply ? 4 : 3);
    })) << (college != nullptr ? static_cast<std::int32_t>(college->ViewType()) : -1);
    EXPECT_EQ(Screens()->Breadcrumbs().size(), 1u);
}

// The castle's leader cards carry the commanders' own widgets: the commander's button with its
// rank stars, its specialisation and one slot per talent; the button opens the picker as the
// change does. All pass the layout check.
TEST_F(CommanderPickerTapsTest, TheCastlesLeadersShowTheCommandersButtonStarsAndTalentSlots) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(0)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::Castle);
    ASSERT_NE(content, nullptr);
    auto* castle = content->GetComponent<UIWindowCastle>();
    ASSERT_TRUE(TapWhenReady(castle->_leadersTab->Object()));
    UIComponentCastleLeader* mayor = castle->_leadersView->_mayor.Get();
    ASSERT_TRUE(Pump([&] { return mayor->CommanderId() == 7u; }));
    ASSERT_NE(mayor->_buttonPlace.Get(), nullptr);
    auto* face = mayor->_buttonPlace.Get()->GetComponentInChildren<CommanderPopupButton>();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->AttachedCommander, nullptr);
    EXPECT_EQ(face->AttachedCommander->CommanderID, 7u);
    EXPECT_TRUE(face->starsContainer.Get()->ActiveInHierarchy());
    EXPECT_EQ(face->StarsShown(), face->AttachedCommander->playerData.Rank);
    std::vector<std::uint32_t> parts;
    for (const auto* slot : mayor->_talentsPlace.Get()->GetComponentsInChildren<CommanderWindowTalentSlot>())
        if (slot->Talent() != nullptr) parts.push_back(slot->Talent()->TalentPartGameItemID);
    const auto& talents = face->AttachedCommander->staticData.Talents;
    ASSERT_EQ(parts.size(), talents.size());
    for (std::size_t i = 0; i < talents.size(); ++i) EXPECT_EQ(parts[i], talents[i]->TalentPartGameItemID);
    // Each talent its own: no name twice.
    std::set<std::string> names;
    for (const auto& talent : talents) names.insert(talent->Name());
    EXPECT_EQ(names.size(), talents.size());
    EXPECT_TRUE(mayor->_specializationPlace.Get()->ActiveInHierarchy());
    EXPECT_EQ(LayoutProblems(UIWindowBuildingDetails::kScreenName), "");

    ASSERT_TRUE(TapWhenReady(face->Object()));
    auto* popup = CurrentAs<UIWindowCommanderPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    EXPECT_EQ(popup->MarkedIds(), std::vector<std::uint32_t>{7});
}

}  // namespace
}  // namespace bluegray::integration
