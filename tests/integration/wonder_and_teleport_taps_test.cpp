// The kingdom's wonder, its titles and the castle's teleport as a player meets them against the
// local server: drags to the war zone and a tap on the wonder open its popup, whose open button shows
// the wonder information window with the king and the titles; the king hands a title to a rival
// from the rival's castle popup (accepted, then refused); a tap on an empty tile teleports the
// castle, its popup counting the one teleport owned (moved, then refused by the server's texts and by
// a code it does not name). Each screen passes the layout check at 1080 x 1920.
#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "integration/city_taps_fixture.hpp"
#include "integration/map_pan.hpp"
#include "map/popups/ui_modal_castle.hpp"
#include "map/popups/ui_modal_terrain.hpp"
#include "map/popups/ui_modal_wonder.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/popups/ui_window_wonder_info.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/tile_looks.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace bluegray::integration {
namespace {

constexpr GridVector kWonder{6400, 512};
constexpr GridVector kRivalCastle{6454, 490};
constexpr GridVector kEmptyTile{6458, 486};
constexpr GridVector kOwnCastle{6456, 488};
constexpr const char* kTitleRoute = "city.wonderHandler.assignTitle";
constexpr const char* kUseItem = "city.cityHandler.useItem";

class WonderAndTeleportTapsTest : public CityTapsTest {
  protected:
    WonderAndTeleportTapsTest() {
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
               Pump([n = 0]() mutable { return ++n > 5; }) &&
               Pump([] { return Localization::Instance().Has("WonderEnterButton"); });
    }
    // Taps the tile once its object of `kind` is in, and waits for the popup's content `Content`.
    template <typename Content>
    Content* TapTile(GridVector at, tile_looks::TileType kind) {
        WorldTile* tile = nullptr;
        if (!Pump([&] {
                return (tile = KingdomGridHandler::GetWorldTile(at)) != nullptr && tile->cacheResource &&
                       tile->GetTileType() == kind;
            })) {
            ADD_FAILURE() << "no tile of its kind at " << at.x << "," << at.y;
            return nullptr;
        }
        // A march figure passing over the tile takes a tap meant for it: the player taps again.
        bool shown = false;
        // The map takes the tap once the tile has settled where the finger goes.
        Pump(
            [&] {
                return KingdomGridHandler::Instance->CheckForKingdomCollision(
                           PlayerInput::ScreenCenter(tile->Object())) == &tile->Object();
            },
            std::chrono::seconds(5));
        for (int taps = 0; taps < 3 && !shown; ++taps) {
            // The main wonder's tile shows no picture of its own (the wonder's art stands over it), so the
            // finger lands on the map's drag surface and the map hands the touch to the wonder's collider.
            PlayerInput::Tap(tile->Object());
            shown = Pump(
                [] {
                    const BaseScreen* current = Screens()->Current.Get();
                    return current != nullptr && current->Object().Name() == UIWindowMapModals::kScreenName;
                },
                std::chrono::seconds(2));
            if (!shown) CloseAll();
        }
        if (!shown || !Showing(UIWindowMapModals::kScreenName)) {
            std::string active;
            for (const SceneObject* child : Screens()->Object().Children())
                if (child->ActiveInHierarchy()) active += child->Name() + "; ";
            ADD_FAILURE() << "showing " << Current() << " after a tap on " << Topmost(tile->Object())
                          << "; open: " << active << "; view active " << KingdomView()->ActiveInHierarchy()
                          << "; tap target " << (tile->modalButton ? tile->modalButton->screenName : "none")
                          << " enabled " << (tile->modalButton && tile->modalButton->Enabled()) << "; blocks "
                          << InterfaceBlocking::Instance().BlocksHeld() << "; the map's hit " << [&] {
                                 SceneObject* hit = KingdomGridHandler::Instance->CheckForKingdomCollision(
                                     PlayerInput::ScreenCenter(tile->Object()));
                                 return hit != nullptr ? hit->Path() : std::string("none");
                             }();
            return nullptr;
        }
        Content* content = nullptr;
        Pump([&] {
            const BaseScreen* shown = Screens()->Current.Get();
            content = shown != nullptr ? shown->Object().GetComponentInChildren<Content>() : nullptr;
            return content != nullptr && content->Object().ActiveInHierarchy();
        });
        if (content == nullptr || !content->Object().ActiveInHierarchy()) {
            std::string shown;
            if (const BaseScreen* screen = Screens()->Current.Get())
                if (SceneObject* holder = screen->Object().Find("Modal Holder"))
                    for (SceneObject* child : holder->Children())
                        shown += child->Name() + (child->ActiveSelf() ? " (on" : " (off") +
                                 (child->GetComponent<Content>() != nullptr ? ", has it) " : ") ");
            ADD_FAILURE() << "no content; showing " << Current() << ": " << shown << " tile kind "
                          << static_cast<int>(tile->GetTileType());
            return nullptr;
        }
        return content;
    }
    std::string LayoutProblems(const std::string& screen) {
        return SettledLayoutProblemsUnder("/" + screen + "/");
    }
    // Taps the part once a finger reaches it (a screen still opening lets no tap through); false
    // when the part went away first.
    template <typename T>
    bool Tap(const Weak<T>& part) {
        if (!part) return false;
        const std::string path = part->Object().Path();
        Pump([&] {
            const BaseScreen* current = Screens()->Current.Get();
            return !part || ((current == nullptr || !current->IsTransitioning()) &&
                             !Screens()->IsChangePending() && Topmost(part->Object()).rfind(path, 0) == 0);
        });
        return part && PlayerInput::TapIfReached(part->Object());
    }
    static bool ToastShown(const std::string& title, const std::string& text) {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_title && item->_description && item->_title->text == title &&
                item->_description->text == text)
                return true;
        }
        return false;
    }
    static std::string Toasts() {
        std::string all;
        if (UINotification* toasts = UINotification::Instance())
            for (SceneObject* toast : toasts->Queued())
                if (const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr)
                    all += item->_title->text + " | " + item->_description->text + "\n";
        return all;
    }
    static std::string Term(const char* key) { return Localization::Instance().Get(key); }
    void CloseAll() {
        Screens()->HideAll();
        // The map takes taps again once every screen has finished hiding.
        Pump([] { return Screens()->Current.Get() == nullptr && Screens()->GetActiveWindows() == 0; });
    }
    // The rows the title window shows, as "title | holder".
    static std::vector<std::string> RowTexts(const UIWindowWonderInfo& window) {
        std::vector<std::string> rows;
        for (const UIComponentWonderTitle* row : window.Rows()) {
            const std::string holder = row->_player->Object().ActiveSelf() ? row->_player->text : "-";
            rows.push_back(row->_title->text + " | " + holder);
        }
        return rows;
    }
    JsonArray TitlesOnServer() { return dev.State().at("wonderTitles").as_array(); }
};

TEST_F(WonderAndTeleportTapsTest, TheWonderPopupAndItsInformationWindow) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(PanMapTo(*engine, kWonder));
    UIModalWonder* wonder = TapTile<UIModalWonder>(kWonder, tile_looks::TileType::Wonder);
    ASSERT_NE(wonder, nullptr);
    ASSERT_TRUE(Pump([&] { return wonder->_cacheResource != nullptr; }));
    // The player's own kingdom, contested with an end date: the countdown runs and the actions are on.
    EXPECT_EQ(wonder->_title->text, Term("WonderName1"));
    EXPECT_EQ(
        wonder->_status->text.rfind(
            Utils::ReplaceAll(Term("WonderStatusContested"), "{BUILDING_NAME}", Term("WonderName1")), 0),
        0u)
        << wonder->_status->text;
    EXPECT_EQ(wonder->_scout->State(), ScaleButton::ButtonState::Enabled);
    EXPECT_TRUE(wonder->_attack->Object().ActiveSelf());
    EXPECT_FALSE(wonder->_reinforce->Object().ActiveSelf());
    EXPECT_NE(wonder->_owner->text.find("Commander"), std::string::npos) << wonder->_owner->text;
    EXPECT_EQ(LayoutProblems(UIWindowMapModals::kScreenName), "");

    ASSERT_TRUE(Tap(wonder->_open));
    auto* window = CurrentAs<UIWindowWonderInfo>();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return window->Rows().size() == 2; })) << window->Rows().size();
    EXPECT_TRUE(window->_kingContainer->ActiveSelf());
    // The king holds no alliance: the name stands alone, without an empty tag before it.
    EXPECT_EQ(window->_kingName->text, Utils::ReplaceAll(Term("WonderKing"), "{NAME}", "Commander"));
    // The new avatar frames are off unless the remote flags turn them on: the king wears the older one.
    EXPECT_EQ(window->_frame->spriteName, "vanity_old_frame");
    const std::vector<std::string> rows = RowTexts(*window);
    EXPECT_EQ(rows[0].rfind(Term("TheQueen"), 0), 0u) << rows[0];
    EXPECT_NE(rows[0].find("Ranger"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1], Term("TheHand") + " | -");
    // The information view lists the titles without handing them out.
    EXPECT_FALSE(window->Rows()[1]->_button->interactable);
    EXPECT_EQ(LayoutProblems(UIWindowWonderInfo::kScreenName), "");
}

TEST_F(WonderAndTeleportTapsTest, TheKingHandsATitleToARival) {
    ASSERT_TRUE(OpenMap());
    dev.Push("onRefreshTile",
             boost::json::parse(R"({"castle": {"x": 6454, "y": 490, "id": 3010, "name": "Rival",
                                                      "level": 9, "allianceId": 0, "power": 5000}})")
                 .as_object());
    UIModalCastle* castle = TapTile<UIModalCastle>(kRivalCastle, tile_looks::TileType::Castle);
    ASSERT_NE(castle, nullptr);
    ASSERT_TRUE(castle->_assignTitle->Object().ActiveSelf());
    ASSERT_TRUE(Tap(castle->_assignTitle));
    auto* window = CurrentAs<UIWindowWonderInfo>();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return window->Rows().size() == 2; }));
    EXPECT_EQ(window->_viewType, UIWindowWonderInfo::ViewType::AssignTitles);
    EXPECT_NE(window->_title->text.find("Rival"), std::string::npos) << window->_title->text;
    EXPECT_EQ(LayoutProblems(UIWindowWonderInfo::kScreenName), "");

    // The Hand goes to the rival: confirmed, sent, held on the server, and told to every player.
    UIComponentWonderTitle* hand = window->Rows()[1];
    ASSERT_TRUE(hand->_button->interactable);
    ASSERT_TRUE(Tap(hand->_button));
    auto* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(Tap(popup->okButton));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(kTitleRoute).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kTitleRoute).back()),
              R"({"kingdomId":12,"userId":3010,"titleId":3})");
    ASSERT_TRUE(Pump([&] {
        for (const JsonNode& entry : TitlesOnServer())
            if (entry.at("titleId").to_number<int>() == 3 &&
                entry.at("userId").to_number<std::uint64_t>() == 3010)
                return true;
        return false;
    }));
    EXPECT_TRUE(Pump([&] {
        return ToastShown(Term("NotificationWonderTitleIssuedTitle"), [] {
            std::string text = Localization::Instance().Get("NotificationWonderTitleIssuedText");
            text = Utils::ReplaceAll(text, "{PLAYER_NAME}", "Rival");
            text = Utils::ReplaceAll(text, "{TITLE_NAME}", Localization::Instance().Get("TheHand"));
            return Utils::ReplaceAll(text, "{KINGDOM_NUMBER}", "47");
        }());
    }));
    EXPECT_TRUE(
        Pump([&] { return Screens()->Current.Get() != window || !window->Object().ActiveInHierarchy(); }));

    // A refused assignment keeps the window open and says so.
    CloseAll();
    castle = TapTile<UIModalCastle>(kRivalCastle, tile_looks::TileType::Castle);
    ASSERT_NE(castle, nullptr);
    ASSERT_TRUE(Tap(castle->_assignTitle));
    window = CurrentAs<UIWindowWonderInfo>();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return window->Rows().size() == 2; }));
    const std::string queen = window->Rows()[0]->_title->text;
    dev.Reply(kTitleRoute, boost::json::parse(R"({"code": 500, "msg": {"errorMessage": "no"}})").as_object());
    ASSERT_TRUE(Tap(window->Rows()[0]->_button));
    popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    EXPECT_NE(popup->content->text.find(queen), std::string::npos) << popup->content->text;  // held by Ranger
    ASSERT_TRUE(Tap(popup->okButton));
    EXPECT_TRUE(Pump([&] { return ToastShown(Term("ActionNotCompleted"), Term("WonderTitleError")); }));
    EXPECT_TRUE(Showing(UIWindowWonderInfo::kScreenName)) << Current();
}

TEST_F(WonderAndTeleportTapsTest, TheCastleTeleportsToAnEmptyTile) {
    ASSERT_TRUE(OpenMap());
    const auto teleport = [&]() -> bool {
        UIModalTerrain* terrain = TapTile<UIModalTerrain>(kEmptyTile, tile_looks::TileType::Terrain);
        if (terrain == nullptr) return false;
        EXPECT_EQ(terrain->_teleport->State(), ScaleButton::ButtonState::Enabled);
        // The popup counts the teleports the server says the player owns.
        const JsonObject owned = dev.State().at("items").as_object();
        const std::int64_t teleports =
            owned.contains("1004") ? owned.at("1004").to_number<std::int64_t>() : 0;
        EXPECT_EQ(teleports, 1);
        EXPECT_EQ(terrain->_teleportsCountLabel->text, terrain_popup::TeleportCountText(teleports));
        EXPECT_EQ(LayoutProblems(UIWindowMapModals::kScreenName), "");
        if (!Tap(terrain->_teleport)) {
            ADD_FAILURE() << "the teleport button took no tap: " << Topmost(terrain->_teleport->Object());
            return false;
        }
        // A march coming in to the castle asks first; without one the teleport goes at once.
        const std::size_t sent = dev.Requests(kUseItem).size();
        const auto asking = [&] {
            return dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get()) != nullptr;
        };
        const auto sending = [] { return InterfaceBlocking::Instance().BlocksHeldBy("Teleport") > 0; };
        const std::int32_t x = Game::Instance().m_User->X;
        if (!Pump([&] {
                return asking() || sending() || Game::Instance().m_User->X != x ||
                       dev.Requests(kUseItem).size() > sent;
            })) {
            ADD_FAILURE() << "the teleport asked nothing and sent nothing; showing " << Current()
                          << "; modal "
                          << (UIModal::current() != nullptr ? UIModal::current()->Path()
                                                            : std::string("none"));
            return false;
        }
        if (asking()) {
            // The popup takes taps once the screen beneath has gone and the overlay with it.
            const Weak<Button> ok = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get())->okButton;
            if (!Tap(ok)) {
                ADD_FAILURE() << "the popup's OK took no tap";
                return false;
            }
        }
        return true;
    };
    // A refusal the server explains, with both its texts.
    dev.Reply(kUseItem, boost::json::parse(R"({"code": 500, "msg": {"errorMessage":
                            "User has active marches. Destination is not in the same kingdom"}})")
                            .as_object());
    ASSERT_TRUE(teleport());
    ASSERT_TRUE(Pump([&] { return dev.Requests(kUseItem).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kUseItem).back()),
              R"({"id":"1004","destination":{"x":"6458","y":"486"}})");
    // Both texts are explained, one popup after the other.
    const auto popupSaying = [&](const char* key) {
        auto* shown = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        return shown != nullptr && shown->content->text == Term(key) ? shown : nullptr;
    };
    ASSERT_TRUE(Pump([&] { return popupSaying("TeleportToWrongKingdomErrorText") != nullptr; })) << Current();
    ASSERT_TRUE(Tap(popupSaying("TeleportToWrongKingdomErrorText")->okButton));
    ASSERT_TRUE(Pump([&] {
        auto* next = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        return next != nullptr && next->content->text == Term("ActiveMarchesTeleportPopUp");
    })) << Current();
    const auto& user = Game::Instance().m_User;
    EXPECT_EQ(user->X, 6456);
    CloseAll();

    // A code the route does not name is no move either.
    dev.Reply(kUseItem, boost::json::parse(R"({"code": 404, "msg": {}})").as_object());
    ASSERT_TRUE(teleport());
    EXPECT_TRUE(Pump([&] { return ToastShown(Term("ActionNotCompleted"), Term("PleaseTryAgainLater")); }))
        << Toasts();
    EXPECT_EQ(user->X, 6456);
    CloseAll();

    // The server moves the castle and spends the teleport (once the toast has left the map).
    ASSERT_TRUE(Pump([] { return UINotification::Instance()->Queued().empty(); }));
    ASSERT_TRUE(teleport());
    ASSERT_TRUE(Pump([&] { return user->X == 6458 && user->Y == 486; })) << user->X << "," << user->Y;
    const JsonObject state = dev.State();
    const JsonObject& owned = state.at("items").as_object();
    EXPECT_TRUE(!owned.contains("1004") || owned.at("1004").to_number<int>() == 0)
        << boost::json::serialize(owned);

    // The map draws the castle on its new tile and plain land where it stood, also once the player
    // has been to the city and back.
    const auto castleMoved = [&] {
        const WorldTile* left = KingdomGridHandler::GetWorldTile(kOwnCastle);
        const WorldTile* arrived = KingdomGridHandler::GetWorldTile(kEmptyTile);
        return left != nullptr && arrived != nullptr &&
               left->GetTileType() == tile_looks::TileType::Terrain &&
               arrived->GetTileType() == tile_looks::TileType::Castle && arrived->descriptiveLabel &&
               arrived->descriptiveLabel->text.rfind("Commander", 0) == 0;
    };
    const auto tiles = [] {
        std::string both;
        for (const GridVector at : {kOwnCastle, kEmptyTile})
            if (const WorldTile* tile = KingdomGridHandler::GetWorldTile(at))
                both += tile->GetSpriteName() + " '" +
                        (tile->descriptiveLabel ? tile->descriptiveLabel->text : "") + "'; ";
        return both;
    };
    EXPECT_TRUE(Pump(castleMoved)) << tiles();
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_TRUE(button != nullptr && PlayerInput::TapIfReached(*button));
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(OpenMap());
    KingdomGridHandler::Instance->CenterGridPosition(kEmptyTile);
    EXPECT_TRUE(Pump(castleMoved)) << tiles();
}

// The own castle on the map has the castle's level and the player's power as the server holds them.
TEST_F(WonderAndTeleportTapsTest, TheOwnCastleShowsItsLevelAndThePlayersPower) {
    ASSERT_TRUE(CityShown());
    // The constructions under way finish, and their power is the player's before the map opens.
    const std::int64_t before = Game::Instance().m_User->Power;
    dev.AdvanceClock(30 * 24 * 3600);
    ASSERT_TRUE(Pump([&] { return Game::Instance().m_User->Power != before; }));
    ASSERT_TRUE(OpenMap());
    const std::int32_t level = Ports::Get<CityBuildingsPort>().GetBuildingLevel(1);
    UIModalCastle* castle = TapTile<UIModalCastle>(kOwnCastle, tile_looks::TileType::Castle);
    ASSERT_NE(castle, nullptr);
    const WorldTile* tile = KingdomGridHandler::GetWorldTile(kOwnCastle);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->levelLabel->text, std::to_string(level));
    const std::int64_t power = Game::Instance().m_User->Power;
    EXPECT_EQ(castle->_power->text, fmt::format("{}: {}", Term("Power"), Utils::FormatNumber(power)));
}

}  // namespace
}  // namespace bluegray::integration
