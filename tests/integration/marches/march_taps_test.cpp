// Marches as a player starts and ends them against the local server: on the map a tap on a monster
// opens the tile popup, whose attack button opens the select-troops window (its rows named after their
// troops) and whose copy button puts the tile's chat link on the clipboard; a march started is pushed
// into the player's list and onto the map, a recall confirmed by a tap sends it home, and once the
// server's clock has brought it back the push of its end takes it off the list; a refused start shows the
// notifications its text names; a gathering called home ends and marches back; a jump from the city moves the
// view; the select-troops window's presets button opens the march presets panel, where a slot is filled.
#include "commanders/model/commander.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "integration/marches/march_menu_rows.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "items/use/item_requests.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/world_tile.hpp"
#include "marches/core/march_manager.hpp"
#include "marches/core/march_start.hpp"
#include "marches/core/military_manager.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/presets/ui_modal_march_presets.hpp"
#include "marches/ui/ui_march_presets.hpp"
#include "marches/ui/ui_window_march_menu.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "military/troops/troop_types.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/march_records.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace bluegray::integration {
namespace {

constexpr GridVector kMonster{6462, 496};
constexpr GridVector kWood{6448, 480};
constexpr const char* kTiles =
    "Interface/Widget Layer/Windows/Kingdom View/Kingdom Map/Map/Tiles/Tile Layer/";

class MarchTapsTest : public CityTapsTest {
  protected:
    MarchTapsTest() {
        MakeRoot();
        root->Start();
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
    bool OpenMap() {
        if (!CityShown() || !Pump([n = 0]() mutable { return ++n > 3; })) return false;
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
        return button != nullptr && PlayerInput::TapIfReached(*button) && Pump([] {
                   return GameManager::ActiveView.Get() == KingdomView() &&
                          KingdomView()->ActiveInHierarchy();
               }) &&
               Pump([n = 0]() mutable { return ++n > 5; });
    }
    static bool Filled(GridVector p) {
        const WorldTile* tile = KingdomGridHandler::GetWorldTile(p);
        return tile != nullptr && tile->cacheResource != nullptr &&
               tile->GetTileType() != tile_looks::TileType::Terrain;
    }
    // The popup's shown content, once the popup is on top.
    // The monster's popup by a tap on its tile, then its attack button: the select-troops window
    // ready with its troops.
    bool OpenAttackWindow(UIWindowSelectTroops*& window) {
        KingdomGridHandler::Instance->CenterGridPosition(kMonster);
        Pump([n = 0]() mutable { return ++n > 3; });
        SceneObject* monster = PlayerInput::Find(std::string(kTiles) + "Tile 6462 496");
        if (monster == nullptr || !PlayerInput::Tap(*monster)) return false;
        SceneObject* content = nullptr;
        if (!Pump([&] { return (content = PopupContent()) != nullptr; })) return false;
        SceneObject* attack = nullptr;
        const bool shown = Pump([&] {
            for (SceneObject* child : content->Children())
                if ((attack = child->Find("Action Button")) != nullptr) break;
            if (attack == nullptr) attack = content->Find("Action Button");
            return attack != nullptr && attack->ActiveInHierarchy();
        });
        if (!shown || !PlayerInput::Tap(*attack)) return false;
        window = CurrentAs<UIWindowSelectTroops>();
        return window != nullptr &&
               Pump([&] { return !window->IsTransitioning() && !window->State().Rows().empty(); });
    }
    SceneObject* PopupContent() {
        if (!Showing("Map Modals")) return nullptr;
        SceneObject* holder = PlayerInput::Find("Interface/Canvas/Screens/Map Modals/Modal Holder");
        if (holder == nullptr) holder = Screens()->Current->Object().Find("Modal Holder");
        if (holder == nullptr) return nullptr;
        for (SceneObject* child : holder->Children())
            if (child->ActiveSelf()) return child;
        return nullptr;
    }
    static bool Listed(std::uint64_t id) {
        const auto& marches = GameManager::Instance()->PlayerMarchesInfo();
        return std::any_of(marches.begin(), marches.end(),
                           [id](const auto& m) { return m && m->MarchID() == id; });
    }
    static std::size_t ToastCount() {
        UINotification* toasts = UINotification::Instance();
        return toasts != nullptr ? toasts->Queued().size() : 0;
    }
    std::uint64_t NewestMarchId() {
        const auto out = dev.State().at("marches").at("out").as_array();
        return out.empty() ? 0 : out.back().at("id").to_number<std::uint64_t>();
    }
};

TEST_F(MarchTapsTest, TheTilePopupsButtonsCopyThePositionAndOpenTheSelectTroopsWindow) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Filled(kWood) && Filled(kMonster); }));

    // A forest: its copy button puts the tile's chat link on the clipboard, with the confirmation;
    // its gather button opens the select-troops window.
    KingdomGridHandler::Instance->CenterGridPosition(kWood);
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 3; }));
    SceneObject* wood = PlayerInput::Find(std::string(kTiles) + "Tile 6448 480");
    ASSERT_NE(wood, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*wood));
    SceneObject* content = nullptr;
    ASSERT_TRUE(Pump([&] { return (content = PopupContent()) != nullptr; })) << Current();
    EXPECT_EQ(content->Name(), "Gather");
    Clipboard::Instance().SetText("");
    const std::size_t toasts = ToastCount();
    ASSERT_TRUE(PlayerInput::Tap(*content->Find("Coordinates/Copy Button")));
    EXPECT_EQ(Clipboard::Instance().Text(), KingdomsHandler::Get3DCoordinatesForChat(kWood));
    EXPECT_TRUE(Pump([&] { return ToastCount() > toasts; }));
    ASSERT_TRUE(PlayerInput::Tap(*content->Find("Gather Button")));
    EXPECT_TRUE(Showing(marches_screens::SelectTroops)) << Current();
    Screens()->HideAll();
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; }));

    // A monster: its attack button opens the select-troops window for it.
    KingdomGridHandler::Instance->CenterGridPosition(kMonster);
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 3; }));
    SceneObject* monster = PlayerInput::Find(std::string(kTiles) + "Tile 6462 496");
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*monster));
    ASSERT_TRUE(Pump([&] { return (content = PopupContent()) != nullptr; })) << Current();
    EXPECT_EQ(content->Name(), "Monster");
    SceneObject* attack = nullptr;
    ASSERT_TRUE(Pump([&] {
        attack = content->Find("Action Area/Action Button");
        if (attack == nullptr) {
            for (SceneObject* child : content->Children())
                if ((attack = child->Find("Action Button")) != nullptr) break;
        }
        return attack != nullptr && attack->ActiveInHierarchy();
    }));
    ASSERT_TRUE(PlayerInput::Tap(*attack));
    EXPECT_TRUE(Showing(marches_screens::SelectTroops)) << Current();
    // Its rows name their troops as the troop catalogue does.
    auto* window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Pump([&] { return !window->rowViews.empty(); }));
    const auto& rows = window->State().Rows();
    ASSERT_EQ(window->rowViews.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string name = military::TroopTypes::GetNameFromTierAndType(
            static_cast<std::uint8_t>(rows[i].TroopTier), static_cast<std::uint8_t>(rows[i].TroopType));
        ASSERT_FALSE(name.empty()) << rows[i].TroopTier << "-" << rows[i].TroopType;
        EXPECT_EQ(window->rowViews[i].name->text, name);
    }
    // The window took the popup's place: closed without a march, it leaves the map, not the popup.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(window->closeButton->Object()); }))
        << Topmost(window->closeButton->Object());
    EXPECT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr && !Screens()->IsChangePending(); }))
        << Current();
    EXPECT_FALSE(Showing("Map Modals"));
}

// The select-troops window's presets button opens the march presets panel over it: three slots by
// the research, the first holding the saved "Raid"; an empty slot opens the window on that slot's
// preset, whose save the server keeps, and the panel shows the slot by its new name.
TEST_F(MarchTapsTest, TheSelectTroopsPresetsButtonOpensThePanelWhereASlotIsFilled) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Filled(kMonster); }));
    UIWindowSelectTroops* window = nullptr;
    ASSERT_TRUE(OpenAttackWindow(window)) << Current();
    EXPECT_EQ(window->Args().type, March::Type::AttackMonster);

    ASSERT_TRUE(window->marchPresetsButton->Object().ActiveInHierarchy());
    ASSERT_TRUE(PlayerInput::Tap(window->marchPresetsButton->Object()));
    auto* panel = CurrentAs<UIModalMarchPresets>();
    ASSERT_NE(panel, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return !panel->IsTransitioning(); }));
    ASSERT_EQ(panel->_presetsButtons.size(), 10u);
    EXPECT_EQ(panel->_presetsButtons[0]->_text->text, "Raid");
    EXPECT_TRUE(panel->_presetsButtons[2]->_text->Object().ActiveSelf());
    EXPECT_TRUE(panel->_presetsButtons[3]->_lockIcon->ActiveSelf()) << "slot 4 waits for the research";

    // The empty second slot: the window opens on it, named and saved.
    ASSERT_TRUE(PlayerInput::Tap(panel->_presetsButtons[1]->_button->Object()));
    ASSERT_TRUE(Pump([&] {
        window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
        return window != nullptr && !window->IsTransitioning() &&
               window->CurrentViewState() == UIWindowSelectTroops::ViewState::EditPreset;
    })) << Current();
    ASSERT_TRUE(Pump([&] { return window->savePresetButton->Object().ActiveInHierarchy(); }));
    window->presetNameInput->SetText("Siege");
    ASSERT_TRUE(PlayerInput::Tap(window->savePresetButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.presetsHandler.save").empty(); }));
    const JsonObject body = dev.Requests("city.presetsHandler.save").at(0).as_object();
    EXPECT_EQ(body.at("name"), "Siege");
    EXPECT_EQ(body.at("slot"), "2");
    // The panel, back on top, names the slot.
    ASSERT_TRUE(Pump([&] {
        return CurrentAs<UIModalMarchPresets>() == panel && panel->_presetsButtons[1]->_text->text == "Siege";
    })) << Current()
        << ": " << panel->_presetsButtons[1]->_text->text;

    // Back from the panel: the attack window on the monster again, as it was before the panel.
    InterfaceInput::Back();
    ASSERT_TRUE(Pump([&] {
        return CurrentAs<UIWindowSelectTroops>() == window && !window->IsTransitioning() &&
               window->CurrentViewState() == UIWindowSelectTroops::ViewState::Normal;
    })) << Current();
    EXPECT_EQ(window->Args().type, March::Type::AttackMonster);
    EXPECT_TRUE(window->marchButton->Object().ActiveInHierarchy());
    EXPECT_FALSE(window->savePresetButton->Object().ActiveInHierarchy());
    EXPECT_FALSE(window->presetNameInput->Object().ActiveInHierarchy());
    ASSERT_TRUE(Pump([&] { return window->State().SelectedMarchSize() > 0; }));
    // The window's own row: slot 4's button explains the lock in a tooltip over it, which leaves the
    // rest of the window to the player's taps and goes with the window.
    {
        const auto slots = window->presetsRow->Buttons();
        ASSERT_EQ(slots.size(), 10u);
        ASSERT_TRUE(PlayerInput::Tap(slots[3]->Object()));
        const DisplayedTooltip* shown = nullptr;
        ASSERT_TRUE(Pump([&] { return (shown = TooltipManager::Instance()->Current()) != nullptr; }));
        std::vector<std::string> texts;
        for (const auto& field : shown->textFields)
            if (Text* label = field.label.Get()) texts.push_back(label->text);
        EXPECT_NE(
            std::find(texts.begin(), texts.end(), Localization::Instance().Get("MarchPresetLockedToolTip")),
            texts.end());
        EXPECT_FALSE(slots[3]->_tooltipTrigger->options.blocking);
        EXPECT_TRUE(OnTop(window->clearButton->Object())) << Topmost(window->clearButton->Object());
    }
    // Then the attack window closes, down to the map.
    InterfaceInput::Back();
    EXPECT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr && !Screens()->IsChangePending(); }))
        << Current();

    // The panel once more, from a new attack window on the monster.
    ASSERT_TRUE(OpenAttackWindow(window)) << Current();
    ASSERT_TRUE(PlayerInput::Tap(window->marchPresetsButton->Object()));
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIModalMarchPresets>() == panel && !panel->IsTransitioning(); }))
        << Current();

    // The saved "Raid" of slot 1 opens locked; its reset asks first, and with the player's reset
    // item the server empties the slot, which opens again to be filled.
    ASSERT_TRUE(PlayerInput::Tap(panel->_presetsButtons[0]->_button->Object()));
    ASSERT_TRUE(Pump([&] {
        window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
        return window != nullptr && !window->IsTransitioning() &&
               window->CurrentViewState() == UIWindowSelectTroops::ViewState::EditPreset &&
               window->resetPresetButton->Object().ActiveInHierarchy();
    })) << Current();
    EXPECT_EQ(window->presetNameInput->text(), "Raid");
    ASSERT_TRUE(PlayerInput::Tap(window->resetPresetButton->Object()));
    UIWindowGeneralPopup* popup = nullptr;
    ASSERT_TRUE(Pump([&] {
        popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        return popup != nullptr && !popup->IsTransitioning();
    })) << Current();
    EXPECT_EQ(popup->content->text, Localization::Instance().Get("ResetMarchPresetConfirmationDescription"));
    EXPECT_TRUE(dev.Requests("city.cityHandler.useItem").empty()) << "nothing before the answer";
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.cityHandler.useItem").empty(); }));
    EXPECT_EQ(dev.Requests("city.cityHandler.useItem").back().at("slot"), 1);
    ASSERT_TRUE(Pump([&] { return !dev.State().at("marches").at("presets").as_object().contains("1"); }));
    ASSERT_TRUE(Pump([&] {
        window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
        return window != nullptr && !window->IsTransitioning() &&
               window->CurrentViewState() == UIWindowSelectTroops::ViewState::EditPreset &&
               window->presetNameInput->text() != "Raid";
    })) << Current();
    EXPECT_TRUE(views::Interactable(window->savePresetButton)) << "the emptied slot is filled anew";
    EXPECT_FALSE(dev.State().at("marches").at("presets").as_object().contains("1"));
}

// The select-troops window's march goes through the game's start routine: the server takes it and
// the window goes; when the server refuses because every slot is taken, the routine's toast says so.
TEST_F(MarchTapsTest, TheSelectTroopsMarchStartsThroughTheGamesRoutineAndItsRefusalIsTold) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Filled(kMonster); }));
    const auto openAttack = [this]() -> UIWindowSelectTroops* {
        KingdomGridHandler::Instance->CenterGridPosition(kMonster);
        Pump([n = 0]() mutable { return ++n > 3; });
        SceneObject* monster = PlayerInput::Find(std::string(kTiles) + "Tile 6462 496");
        if (monster == nullptr || !PlayerInput::TapIfReached(*monster)) return nullptr;
        SceneObject* content = nullptr;
        if (!Pump([&] { return (content = PopupContent()) != nullptr; })) return nullptr;
        SceneObject* attack = nullptr;
        Pump([&] {
            for (SceneObject* child : content->Children())
                if ((attack = child->Find("Action Button")) != nullptr) break;
            if (attack == nullptr) attack = content->Find("Action Button");
            return attack != nullptr && attack->ActiveInHierarchy();
        });
        if (attack == nullptr || !PlayerInput::TapIfReached(*attack)) return nullptr;
        UIWindowSelectTroops* window = nullptr;
        Pump([&] {
            window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
            return window != nullptr && !window->IsTransitioning() &&
                   window->State().SelectedMarchSize() > 0 && views::Interactable(window->marchButton);
        });
        return window;
    };
    // A refusal: the window goes, the routine's toast tells it.
    dev.Reply(
        "city.cityHandler.startMarch",
        boost::json::parse(R"({"code": 500, "msg": {"errorMessage": "Cannot modify active marches amount"}})")
            .as_object());
    UIWindowSelectTroops* window = openAttack();
    ASSERT_NE(window, nullptr) << Current();
    const std::size_t toasts = ToastCount();
    ASSERT_TRUE(PlayerInput::Tap(window->marchButton->Object()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.startMarch").size() == 1; }));
    EXPECT_TRUE(Pump([&] { return ToastCount() == toasts + 1; }));
    EXPECT_TRUE(Pump([] { return UnsettledCurrent() != marches_screens::SelectTroops; })) << Current();
    Screens()->HideAll();
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr && !Screens()->IsChangePending(); }));

    // Accepted: the march is pushed into the player's list, the window gone.
    window = openAttack();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(PlayerInput::Tap(window->marchButton->Object()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.startMarch").size() == 2; }));
    const JsonObject body = dev.Requests("city.cityHandler.startMarch").at(1).as_object();
    EXPECT_EQ(body.at("type"), "9");
    std::uint64_t id = 0;
    EXPECT_TRUE(Pump([&] { return (id = NewestMarchId()) >= 9001 && Listed(id); })) << id;
    EXPECT_TRUE(Pump([] { return UnsettledCurrent() != marches_screens::SelectTroops; })) << Current();

    // The march menu's entry shows the commander who leads it as its avatar, with level and stars.
    ASSERT_TRUE(body.contains("useCommander")) << boost::json::serialize(body);
    const auto commanderId = body.at("useCommander").to_number<std::uint32_t>();
    Screens()->HideAll();
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr && !Screens()->IsChangePending(); }));
    SceneObject* menuButton = PlayerInput::Find("Interface/Main UI/March Menu Button");
    ASSERT_NE(menuButton, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*menuButton); }));
    auto* menu = Pump([] { return dynamic_cast<UIWindowMarchMenu*>(Screens()->Current.Get()) != nullptr; })
                     ? dynamic_cast<UIWindowMarchMenu*>(Screens()->Current.Get())
                     : nullptr;
    ASSERT_NE(menu, nullptr) << Current();
    UIMarchMenuEntry* entry = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (UIMarchMenuEntry* e : menu->Entries())
            if (e->m_Id == id) entry = e;
        return entry != nullptr;
    }));
    auto* avatar = entry->commanderButton.Get()->Object().GetComponentInChildren<CommanderPopupButton>();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(avatar->AttachedCommander, nullptr);
    EXPECT_EQ(avatar->AttachedCommander->CommanderID, commanderId);
    EXPECT_TRUE(avatar->levelContainer.Get()->ActiveInHierarchy());
    EXPECT_TRUE(avatar->starsContainer.Get()->ActiveInHierarchy());
    EXPECT_EQ(SettledLayoutProblemsUnder("/" + std::string(UIWindowMarchMenu::kScreenName) + "/"), "");

    // Sped up with the player's item from the entry's speed-up window: the server shortens the
    // march, and the window and the menu then count down to the same end.
    std::shared_ptr<MarchTimer> timer;
    for (const auto& t : Game::Instance().MarchTimers())
        if (t && t->m_MarchID == id) timer = t;
    ASSERT_NE(timer, nullptr);
    const std::int32_t before = timer->TimeLeft();
    Button* speedUp = SpeedUpButtonOf(*entry);
    ASSERT_NE(speedUp, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(speedUp->Object()); }));
    auto* speedups = Pump([] { return dynamic_cast<UIWindowSpeedup*>(Screens()->Current.Get()) != nullptr; })
                         ? dynamic_cast<UIWindowSpeedup*>(Screens()->Current.Get())
                         : nullptr;
    ASSERT_NE(speedups, nullptr) << Current();
    const auto owned = [&]() -> UISpeedUpItem* {
        for (UISpeedUpItem* row : speedups->UiSpeedUpItemsHelper()->ShownRows())
            if (row->_item && row->_item->ItemKind == ItemKind::MyItem) return row;
        return nullptr;
    };
    ASSERT_TRUE(Pump([&] { return owned() != nullptr && owned()->useButton->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(PlayerInput::TapIfReached(owned()->useButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(item_requests::kUseItem).empty(); }));
    ASSERT_TRUE(Pump([&] { return timer->TimeLeft() <= before / 2 + 1; })) << timer->TimeLeft();
    const auto left = [&] { return Utils::FormatTime(static_cast<double>(std::max(timer->TimeLeft(), 0))); };
    UISpeedupQueueTimer* display = speedups->TimerDisplay.Get();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(Pump([&] { return display->_queueTimerTimeLeftLabel.Get()->text == left(); }))
        << display->_queueTimerTimeLeftLabel.Get()->text << " / " << left();
    // Back in the menu, its entry reads the same.
    Screens()->Hide();
    ASSERT_TRUE(Pump([&] { return Screens()->Current.Get() == menu && !menu->IsTransitioning(); }))
        << Current();
    entry = nullptr;
    for (UIMarchMenuEntry* e : menu->Entries())
        if (e->m_Id == id) entry = e;
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(Pump([&] {
        return entry->sliderLabel.Get()->text == texts::Term("TimeLeft") + ": " + left();
    })) << entry->sliderLabel.Get()->text
        << " / " << left();
}

// A toast slides in at the top of the screen, over the window's Close and presets buttons for its
// few seconds; a tap on it clears it at once, and Close is reached again.
TEST_F(MarchTapsTest, AToastOverTheSelectTroopsCloseGoesAtATapAndCloseIsReachedAgain) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Filled(kMonster); }));
    UIWindowSelectTroops* window = nullptr;
    ASSERT_TRUE(OpenAttackWindow(window)) << Current();
    SceneObject& close = window->closeButton->Object();
    ASSERT_TRUE(OnTop(close)) << Topmost(close);
    UINotification* toasts = UINotification::Instance();
    ASSERT_NE(toasts, nullptr);
    toasts->Show(texts::Term("BuildingCompleted"), "Farm", "construction_icon");
    ASSERT_TRUE(Pump([&] { return !OnTop(close); })) << "the toast never came over Close";
    SceneObject* toast = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(close));
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*toast));
    ASSERT_TRUE(Pump([&] { return toasts->Queued().empty() && OnTop(close); })) << Topmost(close);
    ASSERT_TRUE(PlayerInput::Tap(close));
    EXPECT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr && !Screens()->IsChangePending(); }))
        << Current();
}

TEST_F(MarchTapsTest, AStartedMarchIsPushedRecalledByATapAndGoesWhenItsEndIsPushed) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Filled(kMonster); }));
    // The castle of level 8 has 3 slots; the fixture's march and gathering take two.
    march_start::StartMarch(kMonster, March::Type::AttackMonster, 40,
                            boost::json::parse(R"({"1": {"1": 10}})").as_object(), false, false, false);
    std::uint64_t id = 0;
    ASSERT_TRUE(Pump([&] { return (id = NewestMarchId()) >= 9001 && Listed(id); })) << id;
    // The map draws it from its "onMap" refresh.
    EXPECT_TRUE(Pump([&] {
        auto* manager = march_figures::MarchManager::Instance.Get();
        return manager != nullptr && manager->FindMarch(id) != nullptr;
    }));

    // The recall, confirmed by a tap, with the player's item: the march turns home.
    MilitaryManager::HandleMarchRecallModal(id, false);
    UIWindowGeneralPopup* popup = nullptr;
    ASSERT_TRUE(Pump([&] {
        popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        return popup != nullptr && !popup->IsTransitioning() && popup->okButton.Get() != nullptr &&
               popup->okButton->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    ASSERT_TRUE(Pump([&] {
        const auto& marches = GameManager::Instance()->PlayerMarchesInfo();
        return std::any_of(marches.begin(), marches.end(), [id](const auto& m) {
            return m && m->MarchID() == id && m->MarchType() == March::Type::ReturningAttackMonster;
        });
    }));

    // Once the server's clock has brought it home, its end is pushed and it leaves the list.
    dev.AdvanceClock(60);
    EXPECT_TRUE(Pump([&] { return !Listed(id); }));
}

TEST_F(MarchTapsTest, ARefusedStartIsToldAndAGatheringCalledHomeMarchesBack) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return !GameManager::Instance()->PlayerGatheringsInfo().empty(); }));
    const std::size_t toasts = ToastCount();
    dev.Reply("city.cityHandler.startMarch",
              boost::json::parse(R"({"code": 500, "msg": "Target is not in the same kingdom"})").as_object());
    march_start::StartMarch(kMonster, March::Type::AttackMonster, 40,
                            boost::json::parse(R"({"1": {"1": 10}})").as_object(), false, false, false);
    EXPECT_TRUE(Pump([&] { return ToastCount() == toasts + 2; })) << ToastCount() - toasts;

    march_start::StartGatheringRecall(601);
    EXPECT_TRUE(Pump([] { return GameManager::Instance()->PlayerGatheringsInfo().empty(); }));
    std::uint64_t id = 0;
    ASSERT_TRUE(Pump([&] { return (id = NewestMarchId()) >= 9001 && Listed(id); }));
    dev.AdvanceClock(40);
    EXPECT_TRUE(Pump([&] { return !Listed(id); }));
}

TEST_F(MarchTapsTest, AJumpFromTheCityShowsTheMapAtThePosition) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 3; }));
    const GridVector shown = KingdomsHandler::GetDisplayGridPosition(kMonster);
    const std::int32_t kingdom = KingdomsHandler::GetDisplayKingdomId(kMonster);
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(shown.x), static_cast<int>(shown.y), kingdom);
    ASSERT_TRUE(Pump(
        [] { return GameManager::ActiveView.Get() == KingdomView() && KingdomView()->ActiveInHierarchy(); }));
    EXPECT_TRUE(Pump([] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->ViewCentre().x == kMonster.x * 192 &&
               grid->ViewCentre().y == kMonster.y * 96;
    }));
    // From the map itself the view moves at once, to the castle shown as its own kingdom's.
    constexpr GridVector kCastle{6456, 488};
    const GridVector castle = KingdomsHandler::GetDisplayGridPosition(kCastle);
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(castle.x), static_cast<int>(castle.y), kingdom);
    EXPECT_TRUE(Pump([&] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->ViewCentre().x == kCastle.x * 192 &&
               grid->ViewCentre().y == kCastle.y * 96;
    }));
    // A kingdom that does not exist (a number of the kingdoms' range that none shows) is explained
    // and the view stays.
    ASSERT_EQ(KingdomsHandler::GetRealKingdomId(499), -1);
    Ports::Get<MapPort>().GoToMapCoordinates(1, 1, 499);
    EXPECT_TRUE(
        Pump([&] { return dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get()) != nullptr; }));
    EXPECT_EQ(KingdomGridHandler::Instance->ViewCentre().x, kCastle.x * 192);
}

}  // namespace
}  // namespace bluegray::integration
