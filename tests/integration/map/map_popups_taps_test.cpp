// The tile popup's monster content as a player meets it against the local server: from the city
// the switch button shows the map, a tap on the monster's tile opens "Map Modals" with the
// monster's name, level, loot and attack button, and a tap on a fort's tile with its rally button;
// each passes the layout check at 1080 x 1920. The own castle's Open Castle goes back to the city, a
// rival's Message opens the mail composer and, without an alliance, its Rally tells why no rally starts.
// As a member of an alliance the player rallies against
// the fort through the select-troops window, opens a castle's alliance profile from its row and, as
// an officer, invites a castle's owner. A monument whose status the server refuses keeps its status
// row blank.
#include "core/game/game_manager.hpp"
#include "events/ui/ui_modal_how_it_works.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "hud/header/player_header.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "mail/ui/ui_modal_compose_mail.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/popups/map_popup_rewards.hpp"
#include "map/popups/ui_modal_castle.hpp"
#include "map/popups/ui_modal_gather.hpp"
#include "map/popups/ui_modal_mini_wonder.hpp"
#include "map/popups/ui_modal_monster.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/ui/ui_rally_options_selector.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

// Beside the player's castle, in the first view of the map.
constexpr GridVector kMonster{6458, 490};
constexpr GridVector kFort{6454, 486};
constexpr GridVector kOwnCastle{6456, 488};
constexpr GridVector kEnemyCastle{6454, 490};
// The gather tiles of the fixture world.
constexpr GridVector kWoodTile{6448, 480};
constexpr GridVector kOwnGathering{6444, 500};
constexpr GridVector kMonument{6456, 510};
constexpr const char* kMonumentStatusRoute = "map.mapHandler.isMonumentGathered";
constexpr GridVector kResourceCentre{6450, 520};
constexpr GridVector kMiniWonder{6472, 520};
constexpr GridVector kWagon{6442, 486};

class MapPopupsTapsTest : public CityTapsTest {
  protected:
    // A member plays with the fixture of a player in alliance 77 who has a hall of war.
    explicit MapPopupsTapsTest(bool allianceMember = false) {
        if (allianceMember) {
            const std::filesystem::path fixtures =
                std::filesystem::path(std::getenv("BLUEGRAY_DEVSERVER_DIR")) / "fixtures";
            std::filesystem::create_directories(fixtures);
            member_ = fixtures / "initGame-alliance.json";
            std::filesystem::copy_file(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/initGame-alliance.json",
                                       member_, std::filesystem::copy_options::overwrite_existing);
            dev.Reset();
        }
        // The popup's terms come from the server's tables.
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
    // Taps the tile once its object is in, and waits for the popup's content to show.
    template <typename Content = UIModalMonster>
    Content* TapTile(GridVector at, tile_looks::TileType kind) {
        WorldTile* tile = nullptr;
        if (!Pump([&] {
                return (tile = KingdomGridHandler::GetWorldTile(at)) != nullptr && tile->cacheResource &&
                       tile->GetTileType() == kind;
            })) {
            ADD_FAILURE() << "no tile with its object at " << at.x << "," << at.y;
            return nullptr;
        }
        if (!PlayerInput::TapIfReached(tile->Object())) {
            ADD_FAILURE() << "the tap did not reach " << tile->Object().Path() << ": "
                          << Topmost(tile->Object());
            return nullptr;
        }
        if (!Showing("Map Modals")) {
            ADD_FAILURE() << "showing " << Current();
            return nullptr;
        }
        Content* content = nullptr;
        Pump([&] {
            const BaseScreen* shown = Screens()->Current.Get();
            content = shown != nullptr ? shown->Object().GetComponentInChildren<Content>() : nullptr;
            return content != nullptr;
        });
        if (content == nullptr) {
            std::string tree;
            const BaseScreen* shown = Screens()->Current.Get();
            std::function<void(const SceneObject&, int)> walk = [&](const SceneObject& o, int depth) {
                tree += std::string(depth * 2, ' ') + o.Name() + (o.ActiveSelf() ? "" : " (off)") + "\n";
                if (depth < 3)
                    for (SceneObject* c : o.Children()) walk(*c, depth + 1);
            };
            if (shown != nullptr) walk(shown->Object(), 0);
            ADD_FAILURE() << "no content; showing " << Current() << "\n" << tree;
        }
        return content;
    }
    // The server pushes a rival's castle without an alliance ("Rival", at kEnemyCastle); its popup,
    // once the tile holds it and a tap has opened it.
    UIModalCastle* TapRivalCastle() {
        if (!Pump([] { return Localization::Instance().Has("OpenCastle"); })) return nullptr;
        dev.Push("onRefreshTile",
                 boost::json::parse(R"({"castle": {"x": 6454, "y": 490, "id": 3010, "name": "Rival",
                                                          "level": 9, "allianceId": 0, "power": 5000}})")
                     .as_object());
        if (!Pump([] {
                auto record = MapCacheStore::GetMapCachedResourceForGridPosition(kEnemyCastle);
                return record != nullptr && record->OwnerName == "Rival";
            }))
            return nullptr;
        return TapTile<UIModalCastle>(kEnemyCastle, tile_looks::TileType::Castle);
    }
    // The problems of the tile popup's screen (the map's own buttons are another screen's).
    std::string LayoutProblems(const std::string& screen = "/Map Modals/") {
        return SettledLayoutProblemsUnder(screen);
    }

    void CloseAll() {
        Screens()->HideAll();
        Pump([] { return Screens()->Current.Get() == nullptr; });
    }
    ~MapPopupsTapsTest() override {
        if (!member_.empty()) std::filesystem::remove(member_);
    }

    std::filesystem::path member_;
};

class MapPopupsMemberTapsTest : public MapPopupsTapsTest {
  protected:
    MapPopupsMemberTapsTest() : MapPopupsTapsTest(true) {}
};

TEST_F(MapPopupsTapsTest, MonsterAndFortContentsPassTheLayoutCheck) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("MonsterLevelTitlePopUp"); }));
    // The server puts a monster and a fort beside the castle.
    dev.Push("onRefreshTile",
             boost::json::parse(R"({"monster": {"x": 6458, "y": 490, "level": 2, "type": 1}})").as_object());
    dev.Push("onRefreshTile",
             boost::json::parse(R"({"fort": {"x": 6454, "y": 486, "level": 1, "type": 1}})").as_object());
    UIModalMonster* monster = TapTile(kMonster, tile_looks::TileType::Monster);
    ASSERT_NE(monster, nullptr) << Current();
    EXPECT_NE(monster->_name->text.find('2'), std::string::npos) << monster->_name->text;
    EXPECT_TRUE(monster->_actionArea->ActiveInHierarchy());
    EXPECT_FALSE(monster->_expireIn->Object().ActiveSelf());
    // Experience, resources and speed-ups, then the level's two catalogue items (and the prizes of
    // the events running).
    EXPECT_GE(map_popup_rewards::CellCount(*monster->_rewards), 5);
    // The monster's picture beside its description.
    EXPECT_FALSE(monster->_icon->spriteName.empty());
    EXPECT_TRUE(monster->_icon->Object().ActiveInHierarchy());
    EXPECT_EQ(LayoutProblems(), "");
    // The copy button puts the tile's chat link on the clipboard.
    Clipboard::Instance().SetText("");
    ASSERT_TRUE(PlayerInput::Tap(monster->_copyButton->Object()));
    EXPECT_EQ(Clipboard::Instance().Text(), KingdomsHandler::Get3DCoordinatesForChat(kMonster));
    CloseAll();

    UIModalMonster* fort = TapTile(kFort, tile_looks::TileType::Monster);
    ASSERT_NE(fort, nullptr) << Current();
    EXPECT_EQ(fort, monster);  // monsters and forts share one content
    EXPECT_EQ(views::Caption(fort->_actionButton.Get())->text, Localization::Instance().Get("Rally"));
    // The fixed three, the alliance gift of the fort level and its item, at least.
    EXPECT_GE(map_popup_rewards::CellCount(*fort->_rewards), 5);
    EXPECT_FALSE(fort->_infoButton->Object().ActiveSelf());
    // A plain fort's picture, outside any themed event.
    EXPECT_EQ(fort->_icon->spriteName, "fort_icon");
    EXPECT_EQ(LayoutProblems(), "");
    CloseAll();

    // A guardian fort on the same tile: its help button opens the monster page of the help modal.
    dev.Push("onRefreshTile",
             boost::json::parse(R"({"fort": {"x": 6454, "y": 486, "level": 1, "type": 4}})").as_object());
    ASSERT_TRUE(Pump([] {
        const auto* record = dynamic_cast<const MonsterFortCacheResource*>(
            MapCacheStore::GetMapCachedResourceForGridPosition(kFort).get());
        return record != nullptr && record->Type == 4;
    }));
    UIModalMonster* guardian = TapTile(kFort, tile_looks::TileType::Monster);
    ASSERT_NE(guardian, nullptr) << Current();
    ASSERT_TRUE(guardian->_infoButton->Object().ActiveInHierarchy());
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(PlayerInput::Tap(guardian->_infoButton->Object()));
    EXPECT_TRUE(Showing(UIModalHowItWorks::kScreenName)) << Current();
}

TEST_F(MapPopupsTapsTest, CastleContentsByRelationPassTheLayoutCheck) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("OpenCastle"); }));
    dev.Push("onRefreshTile",
             boost::json::parse(R"({"castle": {"x": 6454, "y": 490, "id": 3010, "name": "Rival",
                                                      "level": 9, "allianceId": 0, "power": 5000}})")
                 .as_object());
    UIModalCastle* own = TapTile<UIModalCastle>(kOwnCastle, tile_looks::TileType::Castle);
    ASSERT_NE(own, nullptr) << Current();
    EXPECT_TRUE(own->_openCastle->Object().ActiveSelf());
    EXPECT_FALSE(own->_bookmark->Object().ActiveSelf()) << "the fixture's bookmark stands on it";
    EXPECT_FALSE(own->_enemy->ActiveSelf());
    EXPECT_FALSE(own->_ally->ActiveSelf());
    EXPECT_EQ(LayoutProblems(), "");
    CloseAll();

    // The same content for the next castle, with the buttons of an enemy in the player's kingdom.
    UIModalCastle* rival = TapTile<UIModalCastle>(kEnemyCastle, tile_looks::TileType::Castle);
    ASSERT_EQ(rival, own);
    EXPECT_FALSE(rival->_openCastle->Object().ActiveSelf());
    EXPECT_TRUE(rival->_enemy->ActiveSelf());
    EXPECT_NE(rival->_owner->text.find("Rival"), std::string::npos) << rival->_owner->text;
    EXPECT_NE(rival->_kills->text.find('-'), std::string::npos) << rival->_kills->text;
    EXPECT_TRUE(rival->_bookmark->Object().ActiveSelf());
    EXPECT_FALSE(views::Interactable(rival->_allianceRow)) << "no alliance: the row opens nothing";
    EXPECT_EQ(LayoutProblems(), "");
    // A rally on a castle below level 15 without an alliance is refused with a toast.
    const std::size_t toasts = UINotification::Instance()->Queued().size();
    ASSERT_TRUE(PlayerInput::Tap(rival->_rally->Object()));
    EXPECT_TRUE(Pump([&] { return UINotification::Instance()->Queued().size() == toasts + 1; }));
}

// One power across the world: the own castle's popup reads the power that the HUD and the server
// hold for the player.
TEST_F(MapPopupsTapsTest, TheOwnCastlesPopupReadsThePowerOfTheHudAndTheServer) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("Power"); }));
    const auto power = dev.State().at("power").to_number<std::int64_t>();
    ASSERT_TRUE(Pump([&] { return Game::Instance().m_User && Game::Instance().m_User->Power == power; }));
    auto* header = FindObjectOfType<UIComponentUserHeader>();
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(Pump([&] { return header->_powerText->text == Utils::FormatNumber(power); }))
        << header->_powerText->text << " against " << power;
    UIModalCastle* own = TapTile<UIModalCastle>(kOwnCastle, tile_looks::TileType::Castle);
    ASSERT_NE(own, nullptr) << Current();
    EXPECT_EQ(own->_power->text, Localization::Instance().Get("Power") + ": " + Utils::FormatNumber(power));
}

// The own castle's Open Castle: the map's windows go and the city comes back, its switch button
// naming the kingdom again.
TEST_F(MapPopupsTapsTest, TheOwnCastlesOpenCastleBringsBackTheCity) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("OpenCastle"); }));
    UIModalCastle* own = TapTile<UIModalCastle>(kOwnCastle, tile_looks::TileType::Castle);
    ASSERT_NE(own, nullptr) << Current();
    ASSERT_TRUE(own->_openCastle->Object().ActiveInHierarchy());
    ASSERT_TRUE(PlayerInput::Tap(own->_openCastle->Object()));
    GameManager* controller = GameManager::Instance();
    const auto cityBack = [&] {
        const MainUIView* hud = MainUIView::Find();
        return fmt::format("city view {}, hud on the city {}, map shown {}, screen '{}'",
                           GameManager::ActiveView.Get() == controller->uiWindows.cityView.Get(),
                           hud != nullptr && hud->InCityView(), KingdomView()->ActiveInHierarchy(),
                           UnsettledCurrent());
    };
    ASSERT_TRUE(Pump([&] {
        return cityBack() == "city view true, hud on the city true, map shown false, screen ''";
    })) << cityBack();
    // The switch button takes the player to the map again.
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump(
        [&] { return !Screens()->IsChangePending() && button->GetComponent<Button>()->IsInteractable(); }));
    ASSERT_TRUE(PlayerInput::Tap(*button));
    EXPECT_TRUE(Pump([] { return GameManager::ActiveView.Get() == KingdomView(); }));
}

// Another player's castle: its Message opens the mail composer ("Modal - Compose Mail"), with the
// tile popup to come back once it closes.
TEST_F(MapPopupsTapsTest, ARivalCastlesMessageOpensTheMailComposer) {
    ASSERT_TRUE(OpenMap());
    UIModalCastle* rival = TapRivalCastle();
    ASSERT_NE(rival, nullptr) << Current();
    ASSERT_TRUE(rival->_message->Object().ActiveInHierarchy());
    EXPECT_FALSE(rival->_inviteToAlliance->Object().ActiveSelf()) << "the player is in no alliance";
    ASSERT_TRUE(PlayerInput::Tap(rival->_message->Object()));
    ASSERT_TRUE(Showing("Modal - Compose Mail")) << Current();
    EXPECT_EQ(Ports::Get<GameControllerPort>().ExecuteAfterHideAll(), QueueAction::OpenTilePopup);
    // The composer writes to the castle's owner: the player the server named on the tile.
    UIModalComposeMail* composer = CurrentAs<UIModalComposeMail>();
    ASSERT_NE(composer, nullptr) << Current();
    ASSERT_TRUE(composer->DestinationUser.has_value());
    EXPECT_EQ(composer->DestinationUser->ownerId, 3010u);
    EXPECT_EQ(composer->DestinationUser->playerName, "Rival");
    EXPECT_FALSE(composer->DestinationUser->isForAlliance);
    ASSERT_NE(composer->_toField.Get(), nullptr);
    EXPECT_EQ(composer->_toField->text(), "Rival");
}

// Without an alliance, a rival castle's rally button tells the player why no rally starts, in a toast
// on the popup, and asks the server nothing.
TEST_F(MapPopupsTapsTest, ARivalCastlesRallyButtonWithoutAllianceTellsWhy) {
    ASSERT_TRUE(OpenMap());
    UIModalCastle* rival = TapRivalCastle();
    ASSERT_NE(rival, nullptr) << Current();
    ASSERT_TRUE(rival->_rally->Object().ActiveInHierarchy());
    ASSERT_FALSE(Game::Instance().m_User->IsInAlliance());
    const bool hall = Game::Instance().hasHallOfWarBuilding;
    const std::string title =
        Localization::Instance().Get(hall ? "RallyJoinAlliancePopUpTitle" : "RallyPointNoBuildingTitle");
    const std::string text =
        Localization::Instance().Get(hall ? "RallyJoinAlliancePopUpMessage" : "RallyPointNoBuildingMessage");
    ASSERT_TRUE(PlayerInput::Tap(rival->_rally->Object()));
    EXPECT_TRUE(Pump([&] {
        UINotification* toasts = UINotification::Instance();
        for (SceneObject* toast : toasts != nullptr ? toasts->Queued() : std::vector<SceneObject*>{}) {
            const auto* item = toast != nullptr ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item != nullptr && item->_title && item->_description && item->_title->text == title &&
                item->_description->text == text)
                return true;
        }
        return false;
    })) << title;
    EXPECT_TRUE(Showing("Map Modals")) << Current();
    EXPECT_TRUE(dev.Requests(march_requests::kStartRally).empty());
}

TEST_F(MapPopupsTapsTest, GatherContentsByTileShowTheirRowsAndButtonsAndPassTheLayoutCheck) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("ResourceQuantity"); }));
    const auto shown = [](const auto& weak) {
        return weak.Get() != nullptr && weak->Object().ActiveInHierarchy();
    };
    // Each tile is brought to the middle of the view first, as a player drags the map to it.
    const auto tap = [this](GridVector at, tile_looks::TileType kind) {
        KingdomGridHandler::Instance->CenterGridPosition(at);
        Pump([n = 0]() mutable { return ++n > 3; });
        return TapTile<UIModalGather>(at, kind);
    };

    // A free wood tile: its amount, the load the troops carry, and occupy.
    auto* gather = tap(kWoodTile, tile_looks::TileType::Resource);
    ASSERT_NE(gather, nullptr) << Current();
    EXPECT_EQ(gather->ViewKind(), gather_popup::ViewType::Resource);
    EXPECT_EQ(gather->_quantity->_amount->text, "5,000");
    EXPECT_TRUE(shown(gather->_totalLoad));
    EXPECT_EQ(gather->_owner->_amount->text, Localization::Instance().Get("Unoccupied"));
    EXPECT_TRUE(shown(gather->_occupy));
    EXPECT_FALSE(shown(gather->_recall));
    EXPECT_FALSE(gather->_sliderContainer->ActiveInHierarchy());
    EXPECT_EQ(LayoutProblems(), "");
    CloseAll();

    // The monument: its name, bonus and expiry, and the server's answer on whether it was gathered.
    gather = tap(kMonument, tile_looks::TileType::Resource);
    ASSERT_NE(gather, nullptr) << Current();
    EXPECT_EQ(gather->ViewKind(), gather_popup::ViewType::Monument);
    EXPECT_EQ(gather->_title->text, Localization::Instance().Get("MonumentName11"));
    EXPECT_FALSE(gather->_quantity->Object().ActiveSelf());
    EXPECT_TRUE(gather->_bonus->Object().ActiveSelf());
    EXPECT_TRUE(shown(gather->_info));
    EXPECT_TRUE(Pump([&] { return gather->_eventPointsStatus->_icon->spriteName == "x_dropshadow"; }))
        << gather->_eventPointsStatus->_icon->spriteName;
    EXPECT_FALSE(dev.Requests("map.mapHandler.isMonumentGathered").empty());
    EXPECT_EQ(LayoutProblems(), "");
    CloseAll();

    // Another alliance's resource centre: its reserves, owner and gatherers, no occupy and no members.
    gather = tap(kResourceCentre, tile_looks::TileType::ResourceCenter);
    ASSERT_NE(gather, nullptr) << Current();
    EXPECT_EQ(gather->ViewKind(), gather_popup::ViewType::ResourceCenter);
    EXPECT_NE(gather->_owner->_amount->text.find("IRN"), std::string::npos) << gather->_owner->_amount->text;
    EXPECT_TRUE(gather->_resourceCenterGatherers->Object().ActiveSelf());
    EXPECT_FALSE(shown(gather->_occupy));
    EXPECT_FALSE(shown(gather->_enter));
    EXPECT_FALSE(shown(gather->_recall));
    EXPECT_EQ(LayoutProblems(), "");
    CloseAll();

    // The player's own gathering: the bar of the gathering and the recall, which goes to the server
    // and closes the popup.
    gather = tap(kOwnGathering, tile_looks::TileType::Resource);
    ASSERT_NE(gather, nullptr) << Current();
    EXPECT_EQ(gather->Status(), UIModalGather::TileStatus::Occupied);
    EXPECT_TRUE(gather->_sliderContainer->ActiveInHierarchy());
    EXPECT_NE(gather->_sliderLabel->text.find(" / 4,000"), std::string::npos) << gather->_sliderLabel->text;
    EXPECT_FALSE(shown(gather->_occupy));
    EXPECT_FALSE(shown(gather->_attack));
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(shown(gather->_recall));
    const std::size_t recalls = dev.Requests("city.cityHandler.goHome").size();
    ASSERT_TRUE(PlayerInput::Tap(gather->_recall->Object()));
    EXPECT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; })) << Current();
    EXPECT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.goHome").size() == recalls + 1; }));
}

// A monument's status the server refuses to give leaves the status row blank, neither the cross of
// a monument not gathered nor the check of one gathered; the next popup, answered, shows the cross.
TEST_F(MapPopupsTapsTest, AMonumentsRefusedStatusLeavesItsRowBlank) {
    ASSERT_TRUE(OpenMap());
    dev.Reply(kMonumentStatusRoute,
              boost::json::parse(R"({"code": 500, "msg": {"errorMessage": "busy"}})").as_object());
    KingdomGridHandler::Instance->CenterGridPosition(kMonument);
    Pump([n = 0]() mutable { return ++n > 3; });
    auto* gather = TapTile<UIModalGather>(kMonument, tile_looks::TileType::Resource);
    ASSERT_NE(gather, nullptr) << Current();
    ASSERT_EQ(gather->ViewKind(), gather_popup::ViewType::Monument);
    ASSERT_TRUE(Pump([this] { return dev.Requests(kMonumentStatusRoute).size() == 1; }));
    // The refusal comes back within these frames; the row stays as it was shown.
    Pump([n = 0]() mutable { return ++n > 60; });
    UIComponentModalInfo* status = gather->_eventPointsStatus.Get();
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->_icon->Object().ActiveSelf()) << status->_icon->spriteName;
    CloseAll();

    gather = TapTile<UIModalGather>(kMonument, tile_looks::TileType::Resource);
    ASSERT_NE(gather, nullptr) << Current();
    EXPECT_TRUE(Pump([&] {
        const Image* icon = gather->_eventPointsStatus->_icon.Get();
        return icon->Object().ActiveSelf() && icon->spriteName == "x_dropshadow";
    })) << gather->_eventPointsStatus->_icon->spriteName;
    EXPECT_EQ(dev.Requests(kMonumentStatusRoute).size(), 2u);
}

TEST_F(MapPopupsTapsTest, AMiniWondersPopupShowsItsStateAndActionsAndPassesTheLayoutCheck) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("MiniWonderContestedTimeLeft"); }));
    KingdomGridHandler::Instance->CenterGridPosition(kMiniWonder);
    Pump([n = 0]() mutable { return ++n > 3; });
    WorldTile* tile = nullptr;
    ASSERT_TRUE(Pump([&] {
        tile = KingdomGridHandler::GetWorldTile(kMiniWonder);
        return tile != nullptr && dynamic_cast<WonderCacheResource*>(tile->cacheResource.get()) != nullptr;
    }));
    // The wonder's art stands over its tile: the map hands the touch to the wonder once it has settled
    // where the finger goes.
    Pump(
        [&] {
            return KingdomGridHandler::Instance->CheckForKingdomCollision(
                       PlayerInput::ScreenCenter(tile->Object())) == &tile->Object();
        },
        std::chrono::seconds(5));
    PlayerInput::Tap(tile->Object());
    ASSERT_TRUE(Showing(UIModalMiniWonder::kScreenName))
        << Current() << " after a tap on " << Topmost(tile->Object());
    auto* popup = dynamic_cast<UIModalMiniWonder*>(Screens()->Current.Get());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Pump([&] { return popup->_cacheResource != nullptr; }));
    EXPECT_FALSE(popup->IsPolling());
    EXPECT_EQ(popup->_wonderName->text, Localization::Instance().Get("WonderName19"));
    EXPECT_NE(popup->_wonderStatusTimer->text.find("Contested"), std::string::npos)
        << popup->_wonderStatusTimer->text;
    // A contested wonder in the player's kingdom: the three actions are there and pressable.
    ASSERT_TRUE(popup->_rallyButton->Object().ActiveInHierarchy());
    EXPECT_FALSE(popup->_reinforceButton->Object().ActiveInHierarchy());
    EXPECT_EQ(LayoutProblems("/Modal - Mini Wonder/"), "");
    // The player has no alliance: the rally is refused with a toast and nothing opens.
    const std::size_t toasts = UINotification::Instance()->Queued().size();
    ASSERT_TRUE(PlayerInput::Tap(popup->_rallyButton->Object()));
    EXPECT_TRUE(Pump([&] { return UINotification::Instance()->Queued().size() == toasts + 1; }));
    EXPECT_TRUE(Showing(UIModalMiniWonder::kScreenName)) << Current();
    // The close button hides it, and its countdown with it.
    ASSERT_TRUE(PlayerInput::Tap(*PlayerInput::Find(popup->Object().Path() + "/Close Button")));
    EXPECT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; })) << Current();
}

// The fort's rally button, its checks passed, opens the select-troops window for a fort rally; a
// preparation time and the march tap start the rally on the server, whose push puts it in the
// player's offensive rallies, and every screen closes.
TEST_F(MapPopupsMemberTapsTest, AFortsRallyButtonAndTheSelectTroopsMarchStartTheRally) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("MonsterLevelTitlePopUp"); }));
    ASSERT_TRUE(Pump([] { return Game::Instance().UserTroopsJson != nullptr; }));
    dev.Push("onRefreshTile",
             boost::json::parse(R"({"fort": {"x": 6454, "y": 486, "level": 1, "type": 1}})").as_object());
    UIModalMonster* fort = TapTile(kFort, tile_looks::TileType::Monster);
    ASSERT_NE(fort, nullptr) << Current();
    ASSERT_TRUE(PlayerInput::Tap(fort->_actionButton->Object()));
    ASSERT_TRUE(Showing(marches_screens::SelectTroops)) << Current();
    auto* window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
    ASSERT_NE(window, nullptr);
    UIRallyOptionsSelector* options = window->rallyOptions.Get();
    ASSERT_TRUE(Pump([&] { return options->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(PlayerInput::Tap(options->_buttons[1]->Object()));  // 15 minutes
    ASSERT_TRUE(Pump([&] { return !options->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(Pump([&] { return window->State().SelectedMarchSize() > 0; }));
    ASSERT_TRUE(PlayerInput::Tap(window->marchButton->Object()));

    ASSERT_TRUE(Pump([&] { return !dev.Requests(march_requests::kStartRally).empty(); }));
    const JsonObject sent = dev.Requests(march_requests::kStartRally).at(0).as_object();
    EXPECT_EQ(sent.at("minutes"), "15");
    EXPECT_EQ(sent.at("x"), "6454");
    EXPECT_EQ(sent.at("y"), "486");
    const std::uint64_t player = Game::Instance().m_User->Id;
    EXPECT_TRUE(Pump([&] { return Game::Instance().OffensiveRallies().contains(player); }));
    EXPECT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; })) << Current();
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

// A castle of another alliance with a wonder title: its title line shows, and a tap on its alliance
// row opens that alliance's profile as the server gives it.
TEST_F(MapPopupsMemberTapsTest, ACastlesTitlesShowAndItsAllianceRowOpensTheProfile) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("OpenCastle"); }));
    dev.Push("onRefreshTile",
             boost::json::parse(R"({"castle": {"x": 6454, "y": 490, "id": 2101, "name": "Tor Ash",
                                                      "level": 9, "allianceId": 78, "allianceAcronym": "OAK",
                                                      "allianceName": "Oak Wardens", "power": 900,
                                                      "titles": {"12": 1}}})")
                 .as_object());
    ASSERT_TRUE(Pump([] {
        auto record = MapCacheStore::GetMapCachedResourceForGridPosition(kEnemyCastle);
        return record != nullptr && record->OwnerName == "Tor Ash";
    }));
    UIModalCastle* castle = TapTile<UIModalCastle>(kEnemyCastle, tile_looks::TileType::Castle);
    ASSERT_NE(castle, nullptr) << Current();
    EXPECT_TRUE(castle->_titleRow->ActiveSelf());
    // The king's title of real kingdom 12, under that kingdom's shown number.
    EXPECT_NE(
        castle->_assignedTitle->text.find(fmt::format("[{}]", KingdomsHandler::GetDisplayKingdomId(12))),
        std::string::npos)
        << castle->_assignedTitle->text;
    EXPECT_NE(castle->_alliance->text.find("Oak Wardens"), std::string::npos) << castle->_alliance->text;
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(views::Interactable(castle->_allianceRow));
    ASSERT_TRUE(PlayerInput::Tap(castle->_allianceRow->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.getAllianceDetails").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.allianceHandler.getAllianceDetails").at(0)),
              R"({"id":78})");
    EXPECT_TRUE(Showing("Alliance Profile")) << Current();
}

// An officer (rank 4) of alliance 77 invites the owner of a castle without alliance: the castle's
// Invite sends the alliance's invitation, which the server keeps, and the toast says it went.
TEST_F(MapPopupsMemberTapsTest, AnOfficerInvitesTheOwnerOfACastleWithoutAlliance) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Game::Instance().m_User->AllianceRank >= 4; }));
    UIModalCastle* rival = TapRivalCastle();
    ASSERT_NE(rival, nullptr) << Current();
    ASSERT_TRUE(rival->_inviteToAlliance->Object().ActiveInHierarchy());
    EXPECT_EQ(LayoutProblems(), "");
    const auto toasts = bluegray::testing::QueuedToastTexts().size();
    ASSERT_TRUE(PlayerInput::Tap(rival->_inviteToAlliance->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.allianceManagement").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.allianceHandler.allianceManagement").at(0)),
              R"({"action":"invite","userId":3010})");
    EXPECT_TRUE(Pump([&] {
        const auto shown = bluegray::testing::QueuedToastTexts();
        return shown.size() > toasts &&
               shown.back().rfind(Localization::Instance().Get("AllianceInviteSuccessfulTitle"), 0) == 0;
    })) << ::testing::PrintToString(bluegray::testing::QueuedToastTexts());
    EXPECT_NE(UnsettledCurrent(), "Window - Alliance");
}

// The blacksmith wagon, a resource tile of the super kingdom with the items it may give, and the
// bookmark button once every bookmark slot is taken.
TEST_F(MapPopupsTapsTest, TheWagonTheSuperKingdomsItemsAndAFullBookmarkList) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("ResourceQuantity"); }));
    const auto shown = [](const auto& weak) {
        return weak.Get() != nullptr && weak->Object().ActiveInHierarchy();
    };
    const auto tap = [this](GridVector at, tile_looks::TileType kind) {
        KingdomGridHandler::Instance->CenterGridPosition(at);
        Pump([n = 0]() mutable { return ++n > 3; });
        return TapTile<UIModalGather>(at, kind);
    };

    // The blacksmith wagon, a gather point of its own kind: its own picture; its occupy takes a tap
    // only in the battle stage of the alliance-versus-alliance event.
    dev.Push("onRefreshTile", boost::json::parse(R"({"resource": {"x": 6442, "y": 486, "id": 7201, "type": 27,
                                                              "level": 1, "quantity": 40}})")
                                  .as_object());
    ASSERT_TRUE(Pump([] {
        auto record = MapCacheStore::GetMapCachedResourceForGridPosition(kWagon);
        return record != nullptr && record->MapResourceType == MapCacheResource::ResourceType::Wagon;
    }));
    auto* gather = tap(kWagon, tile_looks::TileType::Resource);
    ASSERT_NE(gather, nullptr) << Current();
    EXPECT_EQ(gather->ViewKind(), gather_popup::ViewType::AvA);
    EXPECT_EQ(gather->_icon->spriteName, "ava-BlacksmithWagon");
    ASSERT_TRUE(shown(gather->_occupy));
    const auto& ava = Game::Instance().AvAEvent;
    EXPECT_EQ(views::Interactable(gather->_occupy), ava && ava->CurrentStage() == AvAStages::Type::Battle);
    EXPECT_FALSE(gather->_items->Object().ActiveSelf());
    EXPECT_EQ(LayoutProblems(), "");
    CloseAll();

    // A stone tile of level 2 in the super kingdom lists the two items it may give.
    const GridVector super = KingdomsHandler::GetGridPosition(250, 550, 900);
    dev.Push("onRefreshTile", boost::json::parse(fmt::format(R"({{"resource": {{"x": {}, "y": {}, "id": 7101,
                                                              "type": 1, "level": 2, "quantity": 9000}}}})",
                                                             super.x, super.y))
                                  .as_object());
    ASSERT_TRUE(Pump([&] { return MapCacheStore::GetMapCachedResourceForGridPosition(super) != nullptr; }));
    gather = tap(super, tile_looks::TileType::Resource);
    ASSERT_NE(gather, nullptr) << Current();
    EXPECT_TRUE(gather->_items->Object().ActiveInHierarchy());
    EXPECT_EQ(map_popup_rewards::CellCount(*gather->_items), 2);
    EXPECT_EQ(LayoutProblems(), "");
    CloseAll();

    // With every bookmark slot taken, the bookmark button tells so instead of offering the form.
    Game& game = Game::Instance();
    game.m_BookmarksCapacity = static_cast<std::int32_t>(game.m_Bookmarks.size());
    gather = tap(kWoodTile, tile_looks::TileType::Resource);
    ASSERT_NE(gather, nullptr) << Current();
    ASSERT_TRUE(shown(gather->_bookmark));
    ASSERT_TRUE(PlayerInput::Tap(gather->_bookmark->Object()));
    UIWindowGeneralPopup* popup = nullptr;
    ASSERT_TRUE(Pump([&] {
        popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        return popup != nullptr && !popup->IsTransitioning();
    })) << Current();
    EXPECT_EQ(popup->header->text, Localization::Instance().Get("BookmarkWindowTitle"));
    EXPECT_EQ(popup->content->text, Localization::Instance().Get("BookmarkCapacityReached"));
}

// A member rallies against another alliance's castle in the kingdom: the castle's rally button opens
// the select-troops window for a new rally, and its march, confirmed where the game asks, starts the
// rally on the server.
TEST_F(MapPopupsMemberTapsTest, ACastlesRallyButtonAndTheSelectTroopsMarchStartTheRally) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("OpenCastle"); }));
    ASSERT_TRUE(Pump([] { return Game::Instance().UserTroopsJson != nullptr; }));
    dev.Push("onRefreshTile",
             boost::json::parse(R"({"castle": {"x": 6454, "y": 490, "id": 2101, "name": "Tor Ash",
                                                      "level": 9, "allianceId": 78, "allianceAcronym": "OAK",
                                                      "allianceName": "Oak Wardens", "power": 900}})")
                 .as_object());
    ASSERT_TRUE(Pump([] {
        auto record = MapCacheStore::GetMapCachedResourceForGridPosition(kEnemyCastle);
        return record != nullptr && record->OwnerName == "Tor Ash";
    }));
    UIModalCastle* castle = TapTile<UIModalCastle>(kEnemyCastle, tile_looks::TileType::Castle);
    ASSERT_NE(castle, nullptr) << Current();
    ASSERT_TRUE(castle->_rally->Object().ActiveInHierarchy());
    ASSERT_TRUE(PlayerInput::Tap(castle->_rally->Object()));
    ASSERT_TRUE(Showing(marches_screens::SelectTroops)) << Current();
    auto* window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
    ASSERT_NE(window, nullptr);
    UIRallyOptionsSelector* options = window->rallyOptions.Get();
    ASSERT_TRUE(Pump([&] { return options->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(PlayerInput::Tap(options->_buttons[0]->Object()));
    ASSERT_TRUE(Pump([&] { return !options->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(Pump([&] { return window->State().SelectedMarchSize() > 0; }));
    ASSERT_TRUE(PlayerInput::Tap(window->marchButton->Object()));
    // The player confirms what the rally asks first (a shield or war frenzy of the fixture world).
    ASSERT_TRUE(Pump([&] {
        return !dev.Requests(march_requests::kStartRally).empty() ||
               dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get()) != nullptr;
    }));
    if (auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get())) {
        ASSERT_TRUE(Pump([&] { return !popup->IsTransitioning(); }));
        ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object())) << popup->header->text;
    }
    ASSERT_TRUE(Pump([&] { return !dev.Requests(march_requests::kStartRally).empty(); }));
    const JsonObject sent = dev.Requests(march_requests::kStartRally).at(0).as_object();
    EXPECT_EQ(sent.at("x"), "6454");
    EXPECT_EQ(sent.at("y"), "490");
    const std::uint64_t player = Game::Instance().m_User->Id;
    EXPECT_TRUE(Pump([&] { return Game::Instance().OffensiveRallies().contains(player); }));
    EXPECT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; })) << Current();
}

}  // namespace
}  // namespace bluegray::integration
