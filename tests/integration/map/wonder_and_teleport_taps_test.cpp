// The kingdom's wonder, its titles and the castle's teleport as a player meets them against the
// local server: drags to the war zone and a tap on the wonder open its popup, whose open button shows
// the wonder information window with the king and the titles; the king hands a title to a rival
// from the rival's castle popup (accepted, then refused); a tap on an empty tile teleports the
// castle, its popup counting the one teleport owned (moved, then refused by the server's texts and by
// a code it does not name). In a world at war (a kingdom-versus-kingdom kill event of the player's
// kingdom, no super wonder event) the super kingdom is drawn darkened, the kill event's kingdoms stay
// lit after a teleport into a rival kingdom, and a teleport refused for the marches out is explained
// by the kingdom the player belongs to, a kingdom pass's for a visitor. Each screen passes the
// layout check at 1080 x 1920.
#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "integration/support/map_pan.hpp"
#include "map/popups/ui_modal_castle.hpp"
#include "map/popups/ui_modal_terrain.hpp"
#include "map/popups/ui_modal_wonder.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/popups/ui_window_wonder_info.hpp"
#include "map/tools/ui_modal_go_to_coordinates.hpp"
#include "map/tools/ui_search_map.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/tile_looks.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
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
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
    WonderAndTeleportTapsTest() : WonderAndTeleportTapsTest({}) {}
    // A variant world: each pair names a file of devserver/fixtures and the fixture it stands for.
    explicit WonderAndTeleportTapsTest(const std::vector<std::pair<const char*, const char*>>& variants) {
        for (const auto& [source, name] : variants)
            variants_.push_back(std::make_unique<ScopedFixtureFile>(source, name));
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
    // The text typed into an input field, in place of what it held.
    static bool TypeInto(const Weak<InputField>& field, const std::string& text) {
        if (!field || !PlayerInput::Tap(field->Object())) return false;
        while (!field->text().empty()) field->Backspace();
        return PlayerInput::Type(field->Object(), text);
    }
    // The search bar's go-to window, by taps: the bar from the HUD, its go-to button, the kingdom's
    // displayed number and the position in it, Go; true once the view is there and the bar closed.
    bool GoToByTaps(std::int32_t kingdom, std::int32_t x, std::int32_t y) {
        // The search bar's go-to button, once it takes touches (the slider it stands on fades in first).
        const auto goTo = []() -> SceneObject* {
            SceneObject* object = PlayerInput::Find("Interface/Map UI/Search Map Popup");
            const UISearchMapPopup* bar =
                object != nullptr ? object->GetComponent<UISearchMapPopup>() : nullptr;
            const UISearchMapSliderPopup* slider = bar != nullptr ? bar->slider.Get() : nullptr;
            Button* button = slider != nullptr ? slider->goToCoordinatesButton.Get() : nullptr;
            return button != nullptr && button->Object().ActiveInHierarchy() && button->IsInteractable()
                       ? &button->Object()
                       : nullptr;
        };
        const auto failed = [](const std::string& what) {
            ADD_FAILURE() << what << "; showing " << Current();
            return false;
        };
        if (goTo() == nullptr) {
            SceneObject* search = PlayerInput::Find("Interface/Map UI/Components Holder/Search Map");
            if (search == nullptr || !Pump([&] { return PlayerInput::TapIfReached(*search); }))
                return failed("no tap on the search button");
        }
        SceneObject* coordinates =
            PlayerInput::Find("Interface/Map UI/Search Map Popup/Elements/Content/Coordinates");
        if (coordinates == nullptr || !Pump([&] { return coordinates->ActiveInHierarchy(); }))
            return failed("no coordinates element");
        if (!Pump([&] { return goTo() != nullptr; }, std::chrono::seconds(2))) {
            if (!OnTop(*coordinates) || !PlayerInput::Tap(*coordinates))
                return failed("no tap on the coordinates element: " + Topmost(*coordinates));
        }
        // The finger goes down once the button has come to rest (the bar's list slides to the element).
        SceneObject* button = nullptr;
        Vector2 last{-1, -1};
        int still = 0;
        if (!Pump([&] {
                button = goTo();
                if (button == nullptr) return false;
                const Vector2 now = PlayerInput::ScreenCenter(*button);
                still = now.x == last.x && now.y == last.y ? still + 1 : 0;
                last = now;
                return still >= 5 && OnTop(*button);
            }) ||
            !PlayerInput::TapIfReached(*button))
            return failed("no tap on the go-to button");
        auto* modal = CurrentAs<UIModalGoToCoordinates>();
        if (modal == nullptr) return failed("no go-to window after a tap on " + button->Path());
        if (!TypeInto(modal->kingdomInput, std::to_string(kingdom)) ||
            !TypeInto(modal->xInput, std::to_string(x)) || !TypeInto(modal->yInput, std::to_string(y)))
            return failed("no typing");
        if (!Tap(modal->goButton)) return failed("no tap on Go");
        const GridVector target =
            KingdomsHandler::GetGridPosition(static_cast<float>(x), static_cast<float>(y), kingdom);
        const bool there = Pump([&] {
            const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
            if (grid == nullptr || Screens()->Current.Get() != nullptr) return false;
            const Vector3 centre = grid->ViewCentre();
            return std::abs(centre.x / 192 - target.x) < 2 && std::abs(centre.y / 96 - target.y) < 2 &&
                   KingdomGridHandler::GetWorldTile(target) != nullptr;
        });
        // The view comes to rest there.
        Vector3 lastCentre{};
        int rested = 0;
        Pump([&] {
            const Vector3 now = KingdomGridHandler::Instance->ViewCentre();
            rested = now.x == lastCentre.x && now.y == lastCentre.y ? rested + 1 : 0;
            lastCentre = now;
            return rested >= 10;
        });
        // The search button gives the bottom menu back.
        SceneObject* search = PlayerInput::Find("Interface/Map UI/Components Holder/Search Map");
        SceneObject* bar = PlayerInput::Find("Interface/Map UI/Search Map Popup");
        if (there && (search == nullptr || bar == nullptr ||
                      !Pump([&] { return PlayerInput::TapIfReached(*search); }) ||
                      !Pump([&] { return !bar->ActiveInHierarchy(); })))
            return failed("the search bar stays");
        if (!there) {
            const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
            const Vector3 centre = grid != nullptr ? grid->ViewCentre() : Vector3{};
            return failed("the view is at " + std::to_string(centre.x / 192) + "," +
                          std::to_string(centre.y / 96) + ", not " + std::to_string(target.x) + "," +
                          std::to_string(target.y));
        }
        return true;
    }
    // The live tiles' kingdoms, each "lit", "dark" or "both" as its tiles are drawn.
    static std::map<std::int32_t, std::string> TintsByKingdom() {
        std::map<std::int32_t, std::string> tints;
        for (const WorldTile* tile : KingdomGridHandler::m_ListOfDisplayedTerrainTiles) {
            if (tile == nullptr || !tile->Object().ActiveInHierarchy()) continue;
            const std::int32_t k = KingdomsHandler::GetRealKingdomId(tile->GetGridPosition());
            const std::string tint = tile->Tint().r < 0.99f ? "dark" : "lit";
            const auto [at, added] = tints.emplace(k, tint);
            if (!added && at->second != tint) at->second = "both";
        }
        return tints;
    }
    static std::string Describe(const std::map<std::int32_t, std::string>& tints) {
        std::string all;
        for (const auto& [k, tint] : tints) all += std::to_string(k) + " " + tint + "; ";
        return all;
    }
    // The player teleports the castle to `at` from its terrain popup, answering OK to what is asked
    // on the way; true once the request went.
    bool TeleportByTaps(GridVector at, const std::function<void()>& beforeTheTap = {}) {
        if (KingdomGridHandler::GetWorldTile(at) == nullptr)
            KingdomGridHandler::Instance->CenterGridPosition(at);
        // A toast over the map (the go-to's coordinates) takes the finger meant for the tile.
        Pump([] { return UINotification::Instance()->Queued().empty(); });
        UIModalTerrain* terrain = TapTile<UIModalTerrain>(at, tile_looks::TileType::Terrain);
        if (terrain == nullptr) return false;
        if (terrain->_teleport->State() != ScaleButton::ButtonState::Enabled) {
            ADD_FAILURE() << "the teleport is not offered at " << at.x << "," << at.y;
            return false;
        }
        const std::size_t sent = dev.Requests(kUseItem).size();
        if (beforeTheTap) beforeTheTap();
        if (!Tap(terrain->_teleport)) return false;
        const bool went = Pump([&] {
            if (dev.Requests(kUseItem).size() > sent) return true;
            auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
            if (popup != nullptr && popup->okButton && !popup->IsTransitioning())
                PlayerInput::TapIfReached(popup->okButton->Object());
            return false;
        });
        if (!went) ADD_FAILURE() << "no teleport request; showing " << Current();
        return went;
    }
    // The text of the popup that explains a teleport refused for the marches out.
    std::string RefusalWithMarchesOut() {
        dev.Reply(kUseItem,
                  boost::json::parse(
                      R"({"code": 500, "msg": {"errorMessage": "TeleportWithOngoingMarchesException"}})")
                      .as_object());
        if (!TeleportByTaps(kEmptyTile)) return "<no teleport>";
        UIWindowGeneralPopup* popup = nullptr;
        Pump([&] {
            popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
            return popup != nullptr && popup->content && !popup->content->text.empty();
        });
        return popup != nullptr && popup->content ? popup->content->text : "<no popup>: " + Current();
    }

    std::vector<std::unique_ptr<ScopedFixtureFile>> variants_;
};

// The world at war: the player's kingdom (12) is in a kingdom-versus-kingdom kill event with
// kingdoms 13 and 44, whose buffs let a castle teleport with marches out; no super wonder event runs.
constexpr std::pair<const char*, const char*> kKingdomWarEvents{"scenarios/map-kingdom-war-events.json",
                                                                "events.json"};

class KingdomWarTapsTest : public WonderAndTeleportTapsTest {
  protected:
    KingdomWarTapsTest() : WonderAndTeleportTapsTest({kKingdomWarEvents}) {}
};

// The same world for a visitor from kingdom 14 on a kingdom pass.
class KingdomPassTapsTest : public WonderAndTeleportTapsTest {
  protected:
    KingdomPassTapsTest()
        : WonderAndTeleportTapsTest(
              {kKingdomWarEvents, {"scenarios/kingdom-pass.json", "kingdom-pass.json"}}) {}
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

namespace bluegray::integration {
namespace {

// A kingdom barred to teleports (the super kingdom while no super wonder event runs) is drawn
// darkened, the player's own is not.
TEST_F(KingdomWarTapsTest, AKingdomBarredToTeleportsIsDarkened) {
    ASSERT_TRUE(OpenMap());
    using Tints = std::map<std::int32_t, std::string>;
    EXPECT_TRUE(Pump([] { return TintsByKingdom() == Tints{{12, "lit"}}; })) << Describe(TintsByKingdom());
    ASSERT_TRUE(GoToByTaps(900, 256, 100)) << Current();
    EXPECT_TRUE(Pump([] { return TintsByKingdom() == Tints{{300, "dark"}}; })) << Describe(TintsByKingdom());
}

// The corner of kingdoms 12, 13, 44 and 45 is lit while the castle stands in 12 (the kingdoms of
// the event and those open to a teleport show normal). After a teleport into kingdom 13, by the
// kill event's rule the event's kingdoms (13, where the castle now stands, 12 and 44) stay lit and
// kingdom 45 beside them, outside the event, is darkened.
TEST_F(KingdomWarTapsTest, AfterATeleportTheKillEventsKingdomsStayLit) {
    ASSERT_TRUE(OpenMap());
    using Tints = std::map<std::int32_t, std::string>;
    constexpr GridVector kCorner{6660, 1018};
    ASSERT_TRUE(GoToByTaps(48, 4, 1018)) << Current();
    const Tints corner{{12, "lit"}, {13, "lit"}, {44, "lit"}, {45, "lit"}};
    ASSERT_TRUE(Pump([&] { return TintsByKingdom() == corner; })) << Describe(TintsByKingdom());
    // The cells of the new place stay unanswered, so that what is drawn is the teleport's tinting.
    ASSERT_TRUE(TeleportByTaps(kCorner, [this] { dev.Silence("map.mapHandler.subscribe", 100); }));
    ASSERT_TRUE(
        Pump([] { return Game::Instance().m_User->X == 6660 && Game::Instance().m_User->Y == 1018; }));
    const Tints afterwards{{12, "lit"}, {13, "lit"}, {44, "lit"}, {45, "dark"}};
    EXPECT_TRUE(Pump([&] { return TintsByKingdom() == afterwards; })) << Describe(TintsByKingdom());
}

// A teleport refused for the marches out is explained by the kingdom the player belongs to: in the
// war of kingdom 12, whose buffs allow a teleport with marches out, its own player is told the war's
// rule (the marches are called home by a teleport)...
TEST_F(KingdomWarTapsTest, ATeleportRefusedForMarchesOutNamesTheWarsRule) {
    ASSERT_TRUE(OpenMap());
    EXPECT_EQ(RefusalWithMarchesOut(), Term("OngoingMarchesTeleportPopUp"));
}

// ...while a visitor from kingdom 14 on a kingdom pass, whose own kingdom is in no war, is told the
// plain rule (no teleport with marches out), though the castle stands in kingdom 12.
TEST_F(KingdomPassTapsTest, ATeleportRefusedForMarchesOutNamesTheRuleOfThePassesKingdom) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Game::Instance().m_User->KingdomPass.IsActive);
    EXPECT_EQ(Game::Instance().m_User->KingdomPass.OriginalKingdomId, 14);
    EXPECT_EQ(RefusalWithMarchesOut(), Term("ActiveMarchesTeleportPopUp"));
}

}  // namespace
}  // namespace bluegray::integration
