// The kingdom map's tools as a player meets them against the local server: the HUD's bookmarks
// button shows the saved bookmarks; a castle popup's bookmark button opens the form, whose confirm
// saves a new bookmark; the list's edit and delete change and forget it on the server; the map
// search finds a monster (asking the server for one when none of the level is near), which an attack
// from its popup beats and takes off the map, its battle in the Reports tab; the kingdom
// minimap shows the server's wonders; and on the battlefield the battlefield minimap shows the
// server's buildings and the coordinates button opens the go-to window. Each screen passes the
// layout check at 1080 x 1920.
#include "core/game/game_manager.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/popups/ui_modal_castle.hpp"
#include "map/popups/ui_modal_monster.hpp"
#include "map/popups/ui_modal_terrain.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/tools/minimap_data.hpp"
#include "map/tools/ui_modal_bookmarks.hpp"
#include "map/tools/ui_modal_go_to_coordinates.hpp"
#include "map/tools/ui_modal_saved_bookmarks.hpp"
#include "map/tools/ui_search_map.hpp"
#include "map/tools/ui_window_ava_minimap.hpp"
#include "map/tools/ui_window_minimap.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/tile_looks.hpp"
#include "map/view/world_tile.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bluegray::integration {
namespace {

// The neighbour's castle, which no bookmark holds yet.
constexpr GridVector kToolsNeighbour{6462, 470};
// A tile of plain land in the castle's first view.
constexpr GridVector kToolsEmptyTile{6458, 486};

// The grid position the kingdom view is centred on.
std::optional<GridVector> ToolsViewCentre() {
    const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
    const RectTransform* view = grid != nullptr ? grid->scrollView.Get() : nullptr;
    if (view == nullptr) return std::nullopt;
    return GridVector{-view->anchoredPosition.x / 192, -view->anchoredPosition.y / 96};
}

// The player taps the button once it shows, takes touches and is what a finger at its centre
// touches (a screen still opening, or a toast over it, takes the tap instead).
bool ToolsTap(Engine& engine, const Weak<Button>& button) {
    return PumpUntil(
        engine,
        [&] {
            const Button* shown = button.Get();
            if (shown == nullptr || !shown->Object().ActiveInHierarchy() || !shown->interactable)
                return false;
            for (const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(shown->Object()));
                 top != nullptr; top = top->Parent()) {
                if (top == &shown->Object()) return PlayerInput::TapIfReached(shown->Object());
            }
            return false;
        },
        std::chrono::seconds(15));
}

class MapToolsTapsTest : public CityTapsTest {
  protected:
    MapToolsTapsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
    bool OpenMap() {
        if (!CityShown()) return false;
        if (!Pump([n = 0]() mutable { return ++n > 3; })) return false;
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
        return button != nullptr && PlayerInput::TapIfReached(*button) && Pump([] {
                   return GameManager::ActiveView.Get() == KingdomView() &&
                          KingdomView()->ActiveInHierarchy();
               }) &&
               Pump([n = 0]() mutable { return ++n > 5; });
    }
    bool TapHud(const std::string& name) {
        SceneObject* button = PlayerInput::Find(fmt::format("Interface/Map UI/Components Holder/{}", name));
        return button != nullptr && Pump([&] { return PlayerInput::TapIfReached(*button); });
    }
    UIModalSavedBookmarks* OpenList() {
        if (!TapHud("Bookmarks")) return nullptr;
        UIModalSavedBookmarks* list = CurrentAs<UIModalSavedBookmarks>();
        if (list != nullptr) Pump([list] { return !list->IsTransitioning(); });
        return list;
    }
    UIBookmarkItem* RowOfSlot(UIModalSavedBookmarks& list, std::int32_t slot) {
        UIBookmarkItem* found = nullptr;
        Pump([&] {
            for (UIBookmarkItem* row : list.Rows())
                if (row->Item() && row->Item()->Slot == slot) found = row;
            return found != nullptr;
        });
        return found;
    }
    std::size_t SavedCount() const { return Game::Instance().m_Bookmarks.size(); }
    std::string LastBody(const char* route) const {
        const JsonArray requests = dev.Requests(route);
        return requests.empty() ? std::string() : boost::json::serialize(requests.back());
    }
};

TEST_F(MapToolsTapsTest, ABookmarkIsSavedEditedAndDeletedByTaps) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("BookmarkWindowTitle"); }));
    ASSERT_EQ(SavedCount(), 1u) << "the post-init data's bookmark";
    EXPECT_EQ(Game::Instance().m_Bookmarks[0]->Coordinates1D, 6456u + 488u * 16384u);

    // The neighbour's castle popup offers a bookmark (the own castle's has one already); the form
    // proposes the owner's name.
    KingdomGridHandler::Instance->CenterGridPosition(kToolsNeighbour);
    Pump([n = 0]() mutable { return ++n > 3; });
    WorldTile* tile = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (tile = KingdomGridHandler::GetWorldTile(kToolsNeighbour)) != nullptr && tile->cacheResource &&
               tile->GetTileType() == tile_looks::TileType::Castle;
    }));
    ASSERT_TRUE(PlayerInput::Tap(tile->Object()));
    ASSERT_TRUE(Showing("Map Modals"));
    UIModalCastle* castle = nullptr;
    ASSERT_TRUE(Pump([&] {
        const BaseScreen* shown = Screens()->Current.Get();
        castle = shown != nullptr ? shown->Object().GetComponentInChildren<UIModalCastle>() : nullptr;
        return castle != nullptr && castle->_bookmark.Get() != nullptr &&
               castle->_bookmark->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(ToolsTap(*engine, castle->_bookmark));
    UIModalBookmarks* form = CurrentAs<UIModalBookmarks>();
    ASSERT_NE(form, nullptr) << Current();
    ASSERT_TRUE(Pump([form] { return !form->IsTransitioning() && form->_input->text() == "Neighbour"; }))
        << form->_input->text();
    ASSERT_TRUE(PlayerInput::Type(form->_input->Object(), " 2"));
    EXPECT_TRUE(form->CanSubmit());
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Bookmark/"), "");
    ASSERT_TRUE(ToolsTap(*engine, Weak<Button>(form->_confirm.Get())));
    ASSERT_TRUE(Pump([this] { return SavedCount() == 2; }));
    EXPECT_EQ(LastBody("city.bookmarkHandler.save"),
              R"({"coordinate":7706942,"avatar":3,"name":"Neighbour 2"})");
    EXPECT_EQ(Game::Instance().m_Bookmarks.back()->Slot, 2) << "the server's new slot";
    ASSERT_TRUE(Pump([] { return !InterfaceBlocking::Instance().BlockUIActive; }));
    Screens()->HideAll();
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; }));

    // The list shows the fixture's bookmark and the new one; its edit sends the slot.
    UIModalSavedBookmarks* list = OpenList();
    ASSERT_NE(list, nullptr) << Current();
    UIBookmarkItem* home = RowOfSlot(*list, 1);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->_name->text, "Home");
    // The saved toast covers the list's top: a tap clears it.
    if (SceneObject* toast =
            PlayerInput::Find("Interface/Notifications Canvas/Notifications/Holder/Toast(Clone)"))
        PlayerInput::Tap(*toast);
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Saved Bookmarks/"), "")
        << ::testing::PrintToString(bluegray::testing::QueuedToastTexts());
    UIBookmarkItem* saved = RowOfSlot(*list, 2);
    ASSERT_NE(saved, nullptr);
    ASSERT_TRUE(ToolsTap(*engine, saved->_edit));
    form = CurrentAs<UIModalBookmarks>();
    ASSERT_NE(form, nullptr) << Current();
    ASSERT_TRUE(Pump([form] { return !form->IsTransitioning() && form->_input->text() == "Neighbour 2"; }));
    ASSERT_TRUE(PlayerInput::Type(form->_input->Object(), "!"));
    ASSERT_TRUE(ToolsTap(*engine, Weak<Button>(form->_confirm.Get())));
    ASSERT_TRUE(Pump([] {
        const auto& list = Game::Instance().m_Bookmarks;
        return list.size() == 2 && list.back()->Name == "Neighbour 2!";
    }));
    EXPECT_EQ(LastBody("city.bookmarkHandler.save"),
              R"({"coordinate":7706942,"avatar":3,"name":"Neighbour 2!","slot":2})");
    ASSERT_TRUE(Pump([] { return !InterfaceBlocking::Instance().BlockUIActive; }));

    // Delete, confirmed in the general popup.
    list = dynamic_cast<UIModalSavedBookmarks*>(Screens()->Current.Get());
    if (list == nullptr) {
        Screens()->HideAll();
        ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; }));
        list = OpenList();
    }
    ASSERT_NE(list, nullptr) << Current();
    saved = RowOfSlot(*list, 2);
    ASSERT_NE(saved, nullptr);
    ASSERT_TRUE(OnTop(saved->_delete->Object())) << Topmost(saved->_delete->Object());
    ASSERT_TRUE(ToolsTap(*engine, saved->_delete));
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(Pump([popup] { return !popup->IsTransitioning(); }));
    ASSERT_TRUE(ToolsTap(*engine, popup->okButton));
    ASSERT_TRUE(Pump([this] { return SavedCount() == 1; }));
    EXPECT_EQ(LastBody("city.bookmarkHandler.delete"), R"({"slot":2})");
    ASSERT_TRUE(Pump([list] { return list->Rows().size() == 1; })) << "the open list follows";
    const JsonObject state = dev.State();
    EXPECT_EQ(boost::json::serialize(state.at("bookmarks")),
              R"([{"avatar":1,"coordinate":8001848,"name":"Home","slot":1}])");
}

// An empty tile's bookmark: the form is set up for a new favourite of that tile, without a name;
// once every slot is taken, the same button offers more slots and the popup's OK leads to the
// bookmark-slot items.
TEST_F(MapToolsTapsTest, ATerrainTilesBookmarkIsANewFavouriteAndAFullListOffersTheSlotItems) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("CreateBookmarkPopupTitle"); }));
    KingdomGridHandler::Instance->CenterGridPosition(kToolsEmptyTile);
    Pump([n = 0]() mutable { return ++n > 3; });
    WorldTile* tile = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (tile = KingdomGridHandler::GetWorldTile(kToolsEmptyTile)) != nullptr && tile->cacheResource &&
               tile->GetTileType() == tile_looks::TileType::Terrain;
    }));
    // The map takes the tap once the tile has settled where the finger goes.
    Pump([&] {
        return KingdomGridHandler::Instance->CheckForKingdomCollision(
                   PlayerInput::ScreenCenter(tile->Object())) == &tile->Object();
    });
    ASSERT_TRUE(PlayerInput::Tap(tile->Object()));
    ASSERT_TRUE(Showing("Map Modals")) << Topmost(tile->Object());
    UIModalTerrain* terrain = nullptr;
    ASSERT_TRUE(Pump([&] {
        const BaseScreen* shown = Screens()->Current.Get();
        terrain = shown != nullptr ? shown->Object().GetComponentInChildren<UIModalTerrain>() : nullptr;
        return terrain != nullptr && terrain->_bookmark.Get() != nullptr &&
               terrain->_bookmark->Object().ActiveInHierarchy();
    }));

    ASSERT_TRUE(ToolsTap(*engine, terrain->_bookmark));
    UIModalBookmarks* form = CurrentAs<UIModalBookmarks>();
    ASSERT_NE(form, nullptr) << Current();
    ASSERT_TRUE(Pump([form] { return !form->IsTransitioning(); }));
    EXPECT_EQ(form->Slot(), 0) << "a new bookmark";
    EXPECT_EQ(form->Category(), 1) << "a favourite";
    EXPECT_EQ(form->Coordinates1D(), KingdomsHandler::GetGridPositionAsInt(kToolsEmptyTile));
    EXPECT_EQ(form->_title->text, Localization::Instance().Get("CreateBookmarkPopupTitle"));
    EXPECT_EQ(form->_input->text(), "") << "no owner's name on land";
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Bookmark/"), "");
    // Closed, the terrain's popup is back.
    ASSERT_TRUE(ToolsTap(*engine, form->_close));
    ASSERT_TRUE(Pump([] { return Current() == "Map Modals"; })) << Current();

    // Every slot taken: the popup offers more slots, and its OK opens the bookmark-slot items.
    Game& game = Game::Instance();
    game.m_BookmarksCapacity = static_cast<std::int32_t>(game.m_Bookmarks.size());
    ASSERT_TRUE(Pump([&] { return ToolsTap(*engine, terrain->_bookmark); }));
    UIWindowGeneralPopup* popup = nullptr;
    ASSERT_TRUE(Pump([&] {
        popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        return popup != nullptr && !popup->IsTransitioning();
    })) << Current();
    EXPECT_EQ(popup->header->text, Localization::Instance().Get("BookmarkWindowTitle"));
    EXPECT_EQ(popup->content->text, Localization::Instance().Get("NoBookmarkItemAvailableInformation"));
    ASSERT_TRUE(ToolsTap(*engine, popup->okButton));
    EXPECT_TRUE(Showing(items_screens::Resources)) << Current();
}

// A bookmark's Go to closes the list and centres the map there; the switch button then names the
// city again, as it does over the map with nothing open.
TEST_F(MapToolsTapsTest, ABookmarksGoToLeavesTheSwitchButtonLeadingToTheCity) {
    ASSERT_TRUE(OpenMap());
    const auto icon = [] {
        SceneObject* part = PlayerInput::Find("Interface/Main UI/Switch View Button/Icon");
        return part != nullptr ? part->GetComponent<Image>()->spriteName : std::string("<no icon>");
    };
    ASSERT_TRUE(Pump([&] { return icon() == "kingdom_view_icon"; })) << icon();
    UIModalSavedBookmarks* list = OpenList();
    ASSERT_NE(list, nullptr) << Current();
    UIBookmarkItem* home = RowOfSlot(*list, 1);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(ToolsTap(*engine, home->_goTo));
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; })) << Current();
    ASSERT_TRUE(Pump([] {
        const auto at = ToolsViewCentre();
        return at && *at == (GridVector{6456, 488});
    }));
    EXPECT_TRUE(Pump([&] { return icon() == "kingdom_view_icon"; })) << icon();
    Pump([n = 0]() mutable { return ++n > 10; });
    EXPECT_EQ(icon(), "kingdom_view_icon") << "the map with nothing open over it";
    EXPECT_EQ(UIWindow::current(), KingdomView());
}

TEST_F(MapToolsTapsTest, TheSearchFindsAMonsterAndAsksTheServerForOneOfAMissingLevel) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("SearchMapNoResultsMonsters"); }));
    // An expanded queue display closes when the bar opens in its place.
    UIComponentNewQueueDisplay* queue = UIComponentNewQueueDisplay::Find();
    ASSERT_NE(queue, nullptr);
    queue->ToggleOn();
    ASSERT_FALSE(queue->IsCollapsed());
    ASSERT_TRUE(TapHud("Search Map"));
    UISearchMapPopup* bar = nullptr;
    ASSERT_TRUE(Pump([&] {
        SceneObject* object = PlayerInput::Find("Interface/Map UI/Search Map Popup");
        bar = object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<UISearchMapPopup>()
                                                               : nullptr;
        return bar != nullptr;
    }));
    EXPECT_TRUE(queue->IsCollapsed());
    SceneObject* monster = PlayerInput::Find("Interface/Map UI/Search Map Popup/Elements/Content/Monster");
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(Pump([&] { return bar->slider->Object().ActiveInHierarchy(); }))
        << "the coordinates element first";
    ASSERT_TRUE(OnTop(*monster)) << Topmost(*monster);
    ASSERT_TRUE(PlayerInput::Tap(*monster)) << Topmost(*monster);
    UISearchMapSliderPopup* slider = bar->slider.Get();
    ASSERT_TRUE(Pump([&] {
        return slider->Object().ActiveInHierarchy() && slider->_searchResource->ActiveSelf();
    })) << static_cast<int>(bar->selectedResourceType)
        << " " << slider->Object().ActiveInHierarchy();
    EXPECT_EQ(slider->CurrentLevel, 2) << "the last killed level";
    EXPECT_EQ(SettledLayoutProblemsUnder("/Search Map"), "");

    // The fixture's level 2 monster stands 10 from the castle; the search looks among the tiles the
    // map has loaded, so it waits until the server's tiles around the castle are in.
    ASSERT_TRUE(Pump([] {
        return MapCacheStore::GetMapCachedResourceForGridPosition(GridVector{6462, 496}) != nullptr;
    }));
    ASSERT_TRUE(ToolsTap(*engine, slider->searchButton));
    ASSERT_TRUE(Pump([] {
        const auto at = ToolsViewCentre();
        return at && *at == (GridVector{6462, 496});
    }));

    // None of level 3 is near: the server places one beside the castle and the search finds it.
    Slider* level = slider->slider.Get();
    const float step =
        level->Object().GetComponent<RectTransform>()->sizeDelta.x / (level->maxValue - level->minValue);
    ASSERT_TRUE(PlayerInput::Drag(level->Object(), {step, 0}));
    ASSERT_TRUE(Pump([&] { return slider->CurrentLevel == 3; })) << slider->CurrentLevel;
    ASSERT_TRUE(ToolsTap(*engine, slider->searchButton));
    ASSERT_TRUE(Pump([this] { return !LastBody("map.mapHandler.getMonster").empty(); }));
    EXPECT_EQ(LastBody("map.mapHandler.getMonster"), R"({"level":3})");
    std::shared_ptr<MapCacheResource> found;
    ASSERT_TRUE(Pump([&] {
        const auto at = ToolsViewCentre();
        found = at ? MapCacheStore::GetMapCachedResourceForGridPosition(*at) : nullptr;
        return found != nullptr && found->Level == 3;
    })) << (found ? found->Level : -1);
    EXPECT_NE(dynamic_cast<MonsterCacheResource*>(found.get()), nullptr);
}

// The level 3 monster the search finds (the server places it beside the castle) is attacked from
// its popup: the attack takes the monster table's stamina, the march wins, the monster leaves the
// map and the Reports tab shows the battle against it, a Dragon of level 3.
TEST_F(MapToolsTapsTest, TheMonsterTheSearchFoundIsAttackedAndFalls) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([this] { return TermsIn(); }));
    ASSERT_TRUE(TapHud("Search Map"));
    UISearchMapPopup* bar = nullptr;
    ASSERT_TRUE(Pump([&] {
        SceneObject* object = PlayerInput::Find("Interface/Map UI/Search Map Popup");
        bar = object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<UISearchMapPopup>()
                                                               : nullptr;
        return bar != nullptr && bar->slider->Object().ActiveInHierarchy();
    }));
    SceneObject* monsters = PlayerInput::Find("Interface/Map UI/Search Map Popup/Elements/Content/Monster");
    ASSERT_NE(monsters, nullptr);
    ASSERT_TRUE(OnTop(*monsters)) << Topmost(*monsters);
    ASSERT_TRUE(PlayerInput::Tap(*monsters));
    UISearchMapSliderPopup* slider = bar->slider.Get();
    ASSERT_TRUE(
        Pump([&] { return slider->_searchResource->ActiveInHierarchy() && slider->CurrentLevel == 2; }));
    Slider* level = slider->slider.Get();
    const float step =
        level->Object().GetComponent<RectTransform>()->sizeDelta.x / (level->maxValue - level->minValue);
    // The finger goes down once the slider has come to rest in its place.
    Vector2 last = PlayerInput::ScreenCenter(level->Object());
    int still = 0;
    ASSERT_TRUE(Pump([&] {
        const Vector2 now = PlayerInput::ScreenCenter(level->Object());
        still = now.x == last.x && now.y == last.y ? still + 1 : 0;
        last = now;
        return still >= 3 && OnTop(level->Object());
    }));
    ASSERT_TRUE(PlayerInput::Drag(level->Object(), {step, 0}));
    ASSERT_TRUE(Pump([&] { return slider->CurrentLevel == 3; })) << slider->CurrentLevel;
    ASSERT_TRUE(ToolsTap(*engine, slider->searchButton));
    GridVector at{};
    ASSERT_TRUE(Pump([&] {
        const auto centre = ToolsViewCentre();
        const auto found = centre ? MapCacheStore::GetMapCachedResourceForGridPosition(*centre) : nullptr;
        if (found == nullptr || found->Level != 3 ||
            dynamic_cast<MonsterCacheResource*>(found.get()) == nullptr)
            return false;
        at = *centre;
        return true;
    }));
    ASSERT_FALSE(dev.Requests("map.mapHandler.getMonster").empty()) << "the server placed it";

    // Its popup's attack opens the troops window, whose march goes.
    const auto stamina = [] {
        const auto& hero = Game::Instance().HeroHandler;
        return hero && hero->Stamina ? static_cast<long long>(hero->Stamina->Amount()) : -1;
    };
    const long long before = stamina();
    ASSERT_GE(before, 10);
    WorldTile* tile = nullptr;
    ASSERT_TRUE(Pump([&] {
        tile = KingdomGridHandler::GetWorldTile(at);
        return tile != nullptr && tile->GetTileType() == tile_looks::TileType::Monster &&
               Screens()->Current.Get() == nullptr;
    })) << Current();
    ASSERT_TRUE(OnTop(tile->Object())) << Topmost(tile->Object());
    ASSERT_TRUE(PlayerInput::Tap(tile->Object()));
    ASSERT_TRUE(Showing("Map Modals")) << Current();
    UIModalMonster* popup = nullptr;
    ASSERT_TRUE(Pump([&] {
        const BaseScreen* shown = Screens()->Current.Get();
        popup = shown != nullptr ? shown->Object().GetComponentInChildren<UIModalMonster>() : nullptr;
        return popup != nullptr && popup->Object().ActiveInHierarchy();
    }));
    EXPECT_NE(popup->_name->text.find("Dragon"), std::string::npos) << popup->_name->text;
    ASSERT_TRUE(ToolsTap(*engine, popup->_actionButton));
    UIWindowSelectTroops* window = nullptr;
    ASSERT_TRUE(Pump([&] {
        window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
        return window != nullptr && !window->IsTransitioning() && window->State().SelectedMarchSize() > 0 &&
               views::Interactable(window->marchButton);
    })) << Current();
    ASSERT_TRUE(PlayerInput::TapIfReached(window->marchButton->Object()));
    ASSERT_TRUE(Pump([this] { return dev.Requests("city.cityHandler.startMarch").size() == 1; }));
    const JsonObject march = dev.Requests("city.cityHandler.startMarch")[0].as_object();
    EXPECT_EQ(march.at("type"), "9");
    EXPECT_TRUE(Pump([&] { return stamina() >= before - 10 && stamina() < before - 8; }))
        << stamina() << " after " << before;

    // Arrived, the march wins and the monster leaves the map.
    const auto seconds = [&march] {
        const JsonNode& time = march.at("marchTime");
        return time.is_string() ? std::stod(std::string(time.as_string())) : time.to_number<double>();
    }();
    dev.AdvanceClock(seconds + 1);
    EXPECT_TRUE(Pump([&] { return MapCacheStore::GetMapCachedResourceForGridPosition(at) == nullptr; }));
    EXPECT_TRUE(Pump([&] {
        const WorldTile* now = KingdomGridHandler::GetWorldTile(at);
        return now != nullptr && now->GetTileType() == tile_looks::TileType::Terrain;
    }));

    // The Reports tab shows the battle against the Dragon: the search button gives the bottom menu back.
    Screens()->HideAll();
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr && !Screens()->IsChangePending(); }));
    ASSERT_TRUE(TapHud("Search Map"));
    ASSERT_TRUE(Pump([&] { return !bar->Object().ActiveInHierarchy(); }));
    SceneObject* mailButton = PlayerInput::Find("Interface/Main UI/Bottom Menu/Mail");
    ASSERT_NE(mailButton, nullptr);
    ASSERT_TRUE(OnTop(*mailButton)) << Topmost(*mailButton);
    ASSERT_TRUE(PlayerInput::TapIfReached(*mailButton));
    auto* mail = CurrentAs<UIWindowMail>();
    ASSERT_NE(mail, nullptr) << Current();
    Toggle* reports =
        mail->_tabs[static_cast<std::size_t>(MailThread::ThreadCategoryDefinition::Reports) - 1].Get();
    ASSERT_NE(reports, nullptr);
    ASSERT_TRUE(OnTop(reports->Object()));
    ASSERT_TRUE(PlayerInput::TapIfReached(reports->Object()));
    std::string titles;
    EXPECT_TRUE(Pump([&] {
        titles.clear();
        for (RecyclingCellView* view : mail->MailListingView.Get()->_scroller.Get()->ActiveCellViews()) {
            auto* cell = dynamic_cast<UIMailListingCell*>(view);
            const UIMailListing* row = cell ? cell->thread.Get() : nullptr;
            if (row != nullptr && row->Object().ActiveInHierarchy())
                titles += row->_title.Get()->text + " | " + row->_subtitle.Get()->text + "\n";
        }
        return titles.find("Attack on the Dragon | Dragon Level 3") != std::string::npos;
    })) << titles;
}

TEST_F(MapToolsTapsTest, TheKingdomMinimapShowsTheServersWonders) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("MinimapTitle"); }));
    ASSERT_TRUE(TapHud("MiniMap Kingdom"));
    UIWindowMiniMap* window = CurrentAs<UIWindowMiniMap>();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(Pump([window] {
        const auto markers = window->Markers();
        return markers.size() >= 3 && markers[2]->Wonder() != nullptr && !window->IsTransitioning();
    }));
    EXPECT_EQ(LastBody("city.wonderHandler.getWonders"), R"({"kingdomId":12})");
    const auto markers = window->Markers();
    EXPECT_EQ(markers[0]->Object().Name(), "WonderType_1");
    EXPECT_EQ(markers[1]->Object().Name(), "WonderType_11");
    // The kingdom's wonder is held by its king alone, the first mini wonder by an alliance.
    EXPECT_EQ(markers[0]->_description->text, "<color=#808080>-</color>");
    EXPECT_NE(markers[1]->_description->text.find("RVL"), std::string::npos)
        << markers[1]->_description->text;
    // The places the kingdom's three wonders leave show nothing and take no tap.
    ASSERT_GT(markers.size(), 3u);
    for (std::size_t i = 3; i < markers.size(); ++i) {
        EXPECT_FALSE(markers[i]->_plate->ActiveSelf()) << i;
        EXPECT_FALSE(markers[i]->_button->interactable) << i;
    }
    EXPECT_EQ(SettledLayoutProblemsUnder("/MiniMap Window/"), "");
    // A marker's tap moves the map to its wonder.
    ASSERT_TRUE(ToolsTap(*engine, markers[0]->_button));
    ASSERT_TRUE(Pump([] {
        const auto at = ToolsViewCentre();
        return Screens()->Current.Get() == nullptr && at && *at == (GridVector{6400, 512});
    }));
}

// A player of alliance 77 logged in on the duel's battlefield (kingdom 512), in its battle.
class MapToolsBattlefieldTest : public GameRootTest {
  protected:
    MapToolsBattlefieldTest() {
        Screen::SetSize(1080, 1920);
        const std::filesystem::path fixtures =
            std::filesystem::path(std::getenv("BLUEGRAY_DEVSERVER_DIR")) / "fixtures";
        std::filesystem::create_directories(fixtures);
        member_ = fixtures / "initGame-alliance.json";
        std::filesystem::copy_file(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/initGame-alliance.json", member_,
                                   std::filesystem::copy_options::overwrite_existing);
        std::ifstream source(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/entry.json");
        JsonNode entry = boost::json::parse(std::string(std::istreambuf_iterator<char>(source), {}));
        JsonObject& user = entry.at("msg").at("user").as_object();
        user["k"] = 512;
        user["x"] = 300;
        user["y"] = 16400;
        user["allianceId"] = 77;
        login_ = fixtures / "entry.json";
        std::ofstream(login_) << boost::json::serialize(entry);
        dev.Reset();
        MakeRoot();
        root->Start();
        UseServerTerms();
    }
    ~MapToolsBattlefieldTest() override {
        EndGame();
        std::filesystem::remove(member_);
        std::filesystem::remove(login_);
    }
    bool OnTheMap() {
        if (!Pump([this] { return LoadedGame::OnTheCity() && TermsIn(); })) return false;
        SceneObject* switchView = PlayerInput::Find("Interface/Main UI/Switch View Button");
        return switchView != nullptr && Pump([&] { return PlayerInput::TapIfReached(*switchView); }) &&
               Pump([] { return !GameManager::inCityView; }) && Pump([n = 0]() mutable { return ++n > 5; });
    }
    static ScreenManager* Screens() { return MainInterface::Current()->screenManager.Get(); }
    SceneObject* HudButton(const std::string& name) {
        SceneObject* button = nullptr;
        Pump([&] {
            button = PlayerInput::Find(fmt::format("Interface/Map UI/Components Holder/{}", name));
            return button != nullptr && button->ActiveInHierarchy();
        });
        return button;
    }
    template <typename T>
    T* Shown() {
        T* found = nullptr;
        Pump([&] {
            ScreenManager* screens = Screens();
            for (const auto& [name, screen] : screens->Screens()) {
                auto* s = dynamic_cast<T*>(screen.Get());
                if (s != nullptr && s->Object().ActiveInHierarchy() && !s->IsTransitioning()) found = s;
            }
            return found != nullptr;
        });
        return found;
    }

    std::filesystem::path member_;
    std::filesystem::path login_;
};

TEST_F(MapToolsBattlefieldTest, TheBattlefieldMinimapShowsTheServersBuildings) {
    ASSERT_TRUE(OnTheMap());
    SceneObject* button = HudButton("MiniMap AvA");
    ASSERT_NE(button, nullptr) << "the battle stage offers the battlefield minimap";
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*button); }));
    UIWindowAvAMiniMap* window = Shown<UIWindowAvAMiniMap>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Pump([window] { return window->ActiveMarkers().size() == 5; }));
    const JsonArray asked = dev.Requests("city.battlefieldHandler.getMiniMap");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(boost::json::serialize(asked.back()), R"({"kingdomId":512})");
    EXPECT_EQ(window->MapType(), KingdomType::AvA);
    // The wagon of a gathering is occupied by the player's alliance (77).
    EXPECT_EQ(window->ActiveMarkers()[0]->_buildingImage->spriteName, "ava_blacksmithwagon_blue");
    // Hide the kingdom minimap the HUD opens beside it, and check the battlefield's own.
    for (const auto& [name, screen] : Screens()->Screens()) {
        if (name == UIWindowMiniMap::kScreenName && screen.Get() != nullptr && screen->Object().ActiveSelf())
            Screens()->Hide(screen.Get());
    }
    ASSERT_TRUE(Pump([] { return dynamic_cast<UIWindowAvAMiniMap*>(Screens()->Current.Get()) != nullptr; }))
        << (Screens()->Current.Get() != nullptr ? Screens()->Current->Object().Name() : "none");
    ASSERT_TRUE(Pump([window] { return !window->IsTransitioning(); }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - AvA MiniMap/"), "");
    ASSERT_TRUE(ToolsTap(*engine, window->_toggleNamesButton));
    EXPECT_FALSE(MiniMapSettings::NamesVisible);
    EXPECT_FALSE(window->_toggleNamesCheck->ActiveSelf());
}

TEST_F(MapToolsBattlefieldTest, TheCoordinatesButtonOpensTheGoToWindowWhichPastesAndRefusesText) {
    Clipboard::Instance().SetText("~#512:260:9000~");
    ASSERT_TRUE(OnTheMap());
    SceneObject* button = HudButton("Search Coordinates");
    ASSERT_NE(button, nullptr) << "the battlefield offers the coordinates search";
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*button); }));
    UIModalGoToCoordinates* modal = Shown<UIModalGoToCoordinates>();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->kingdomInput->text(), "512");
    EXPECT_EQ(modal->xInput->text(), "");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Go to Coordinates/"), "");
    ASSERT_TRUE(ToolsTap(*engine, modal->pasteButton));
    EXPECT_EQ(modal->xInput->text(), "260");
    EXPECT_EQ(modal->yInput->text(), "1023") << "clamped";

    // Text that is no number is answered, and the view stays.
    ASSERT_TRUE(PlayerInput::Type(modal->xInput->Object(), "ab"));
    ASSERT_TRUE(ToolsTap(*engine, modal->goButton));
    EXPECT_TRUE(modal->errorOutput->Object().ActiveSelf());
    EXPECT_EQ(modal->errorOutput->text, Localization::Instance().Get("EnterValidCoordinates"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Go to Coordinates/"), "");
}

// Around the battlefield's town hall (in-kingdom 256,512 of the battlefield kingdom, size 3) the
// land is margin: it draws as plain grass and a tap there opens nothing; the plain land just
// beyond takes the tap and opens its popup.
TEST_F(MapToolsBattlefieldTest, TheLandAroundABattlefieldBuildingIsMarginThatTakesNoTap) {
    constexpr GridVector kMargin{258, 16384 + 512};
    constexpr GridVector kPlain{259, 16384 + 513};
    ASSERT_TRUE(OnTheMap());
    ASSERT_TRUE(Pump([] { return Game::Instance().AvAEvent != nullptr; }));
    // The view jumps to the town hall; its tiles are laid once their cells are in.
    KingdomGridHandler::Instance->CenterGridPosition(kMargin);
    const auto laid = [](GridVector at) {
        WorldTile* tile = KingdomGridHandler::GetWorldTile(at);
        return tile != nullptr && tile->cacheResource != nullptr &&
                       tile->GetTileType() == tile_looks::TileType::Terrain
                   ? tile
                   : nullptr;
    };
    WorldTile* margin = nullptr;
    WorldTile* plain = nullptr;
    ASSERT_TRUE(
        Pump([&] { return (margin = laid(kMargin)) != nullptr && (plain = laid(kPlain)) != nullptr; }));
    EXPECT_EQ(margin->GetTileSpriteType(), tile_looks::TileSpriteType::WonderMargin);
    EXPECT_NE(plain->GetTileSpriteType(), tile_looks::TileSpriteType::WonderMargin);
    // Both settled where the finger goes: the map's own hit test finds the plain land there, and
    // nothing of the margin at its centre.
    const auto hitAt = [](WorldTile* tile) {
        return KingdomGridHandler::Instance->CheckForKingdomCollision(
            PlayerInput::ScreenCenter(tile->Object()));
    };
    const auto named = [](const SceneObject* hit) {
        return hit != nullptr ? hit->Path() : std::string("nothing");
    };
    ASSERT_TRUE(Pump([&] { return hitAt(plain) == &plain->Object() && hitAt(margin) != &margin->Object(); }))
        << "at the plain land " << named(hitAt(plain)) << ", at the margin " << named(hitAt(margin));
    // The arena's land is grass, not the lava outside the battlefield.
    EXPECT_EQ(plain->sprite->spriteName.rfind("map_lava", 0), std::string::npos) << plain->sprite->spriteName;
    // The map answers a tap at once: a popup it opens is asked of the screen manager in the tap.
    PlayerInput::Tap(margin->Object());
    EXPECT_FALSE(Screens()->IsChangePending()) << "the margin's tap asked for a screen";
    EXPECT_EQ(Screens()->Current.Get(), nullptr);
    // The plain land beside it opens the terrain's popup: the map took taps all along.
    ASSERT_TRUE(PlayerInput::Tap(plain->Object()));
    EXPECT_NE(Shown<UIWindowMapModals>(), nullptr);
}

}  // namespace
}  // namespace bluegray::integration
