// A rally on another player's castle played by taps against the local server, from its set-up to
// its end: with the player in an alliance, the map's castle of a player of another alliance, of a
// level within the player's attack range, offers Rally, which opens the select-troops window with the rally's
// waiting times; its March opens the rally on the server ("city.cityHandler.startRally"), pushed into the war
// table with the castle as its target. Once its waiting time is over the rally marches to the castle as the
// player's rally march, its record marching; at the castle it wins its battle, whose report is
// filed, the rally ends, and its troops come home, where the server has them back.
#include "core/game/game_manager.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/world_tile.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/ui/ui_rally_options_selector.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/state/game.hpp"
#include "model/state/march_records.hpp"
#include "model/state/rally.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace bluegray::integration {
namespace {

constexpr GridVector kWarden{6466, 460};
constexpr const char* kTiles =
    "Interface/Widget Layer/Windows/Kingdom View/Kingdom Map/Map/Tiles/Tile Layer/";

class RallyCastleTapsTest : public CityTapsTest {
  protected:
    RallyCastleTapsTest() {
        dev.Reset();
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
    SceneObject* PopupContent() {
        if (!Showing("Map Modals")) return nullptr;
        SceneObject* holder = PlayerInput::Find("Interface/Canvas/Screens/Map Modals/Modal Holder");
        if (holder == nullptr) holder = Screens()->Current->Object().Find("Modal Holder");
        if (holder == nullptr) return nullptr;
        for (SceneObject* child : holder->Children())
            if (child->ActiveSelf()) return child;
        return nullptr;
    }
    UIWindowGeneralPopup* ShownPopup() {
        auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        return popup != nullptr && !popup->IsTransitioning() && popup->okButton.Get() != nullptr ? popup
                                                                                                 : nullptr;
    }
    // The server's march of `type` out, as its state lists it.
    JsonObject ServerMarch(int type) {
        const JsonObject state = dev.State();
        for (const auto& march : state.at("marches").at("out").as_array())
            if (march.at("type").to_number<int>() == type) return march.as_object();
        return {};
    }
    static const PlayerMarchCacheResource* OwnMarch(March::Type type) {
        for (const auto& march : GameManager::Instance()->PlayerMarchesInfo())
            if (march && march->MarchType() == type) return march.get();
        return nullptr;
    }
    // The toasts' texts, which tell a refused rally.
    static std::string Toasts() {
        std::string texts;
        if (UINotification* toasts = UINotification::Instance()) {
            for (SceneObject* toast : toasts->Queued()) {
                for (const Text* text : toast->GetComponentsInChildren<Text>()) texts += text->text + " | ";
            }
        }
        return texts;
    }
    static std::size_t Reports(const JsonObject& state) {
        const auto& threads = state.at("mail").at("threads").as_array();
        return static_cast<std::size_t>(std::count_if(
            threads.begin(), threads.end(), [](const auto& t) { return t.at("category") == "Reports"; }));
    }

    ScopedFixtureFile member_{"initGame-alliance.json", "initGame-alliance.json"};
};

TEST_F(RallyCastleTapsTest, ARallyOnACastleWaitsMarchesWinsAndComesHome) {
    ASSERT_TRUE(OpenMap());
    Game& game = Game::Instance();
    ASSERT_TRUE(Pump([&] { return game.m_User && game.m_User->IsInAlliance(); }));
    const std::uint64_t player = game.m_User->Id;
    const JsonObject before = dev.State();
    const std::string readyBefore = boost::json::serialize(before.at("troops").at("ready"));
    const std::size_t reportsBefore = Reports(before);

    // The castle's popup offers Rally against an enemy alliance's castle; it opens the rally's troops.
    KingdomGridHandler::Instance->CenterGridPosition(kWarden);
    ASSERT_TRUE(Pump([] {
        const WorldTile* tile = KingdomGridHandler::GetWorldTile(kWarden);
        return tile != nullptr && tile->cacheResource != nullptr &&
               tile->GetTileType() == tile_looks::TileType::Castle;
    }));
    Pump([n = 0]() mutable { return ++n > 3; });
    SceneObject* tile = PlayerInput::Find(std::string(kTiles) + "Tile 6466 460");
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*tile));
    SceneObject* content = nullptr;
    ASSERT_TRUE(Pump([&] { return (content = PopupContent()) != nullptr; })) << Current();
    EXPECT_EQ(content->Name(), "Castle");
    SceneObject* enemy = content->Find("Enemy");
    ASSERT_NE(enemy, nullptr);
    SceneObject* rallyButton = enemy->Find("Rally");
    ASSERT_NE(rallyButton, nullptr);
    ASSERT_TRUE(Pump([&] { return rallyButton->ActiveInHierarchy(); }));
    ASSERT_TRUE(PlayerInput::Tap(*rallyButton));
    UIWindowSelectTroops* window = nullptr;
    ASSERT_TRUE(Pump([&] {
        window = CurrentAs<UIWindowSelectTroops>();
        return window != nullptr && !window->IsTransitioning() && !window->State().Rows().empty();
    })) << Current()
        << " " << Toasts();
    UIRallyOptionsSelector* options = window->rallyOptions.Get();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->Object().ActiveInHierarchy());
    ASSERT_TRUE(PlayerInput::Tap(options->_buttons[0]->Object()));
    ASSERT_TRUE(Pump([&] { return !options->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(Pump([&] { return window->State().SelectedMarchSize() > 0; }));
    ASSERT_TRUE(PlayerInput::Tap(window->marchButton->Object()));
    ASSERT_TRUE(Pump([&] {
        if (UIWindowGeneralPopup* popup = ShownPopup()) PlayerInput::Tap(popup->okButton->Object());
        return !dev.Requests(march_requests::kStartRally).empty();
    })) << Current();
    const JsonObject sent = dev.Requests(march_requests::kStartRally).back().as_object();
    EXPECT_EQ(sent.at("x"), "6466");
    EXPECT_EQ(sent.at("y"), "460");
    const int minutes = std::stoi(std::string(sent.at("minutes").as_string()));
    ASSERT_GT(minutes, 0);

    // The rally is the player's in the war table, aimed at the castle, waiting.
    ASSERT_TRUE(Pump([&] { return game.OffensiveRallies().contains(player); }));
    const auto rally = [&] { return game.OffensiveRallies().at(player); };
    ASSERT_TRUE(rally()->Target != nullptr);
    EXPECT_EQ(rally()->Target->Name, "Warden");
    EXPECT_EQ(rally()->Target->AllianceAcronym, "IRN");
    EXPECT_FALSE(rally()->IsMarching());
    const JsonObject opened = dev.State();
    EXPECT_FALSE(opened.at("marches").at("rally").is_null());
    const JsonObject away = opened.at("troops").at("ready").as_object();

    // Its waiting time over, it marches to the castle as the player's rally march.
    dev.AdvanceClock(minutes * 60 + 1);
    ASSERT_TRUE(Pump([&] {
        return game.OffensiveRallies().contains(player) && rally()->IsMarching() &&
               OwnMarch(March::Type::Rally);
    }));
    const JsonObject march = ServerMarch(14);
    ASSERT_FALSE(march.empty());
    EXPECT_EQ(march.at("xFinish"), 6466);
    const double way = march.at("real_time").to_number<double>();
    ASSERT_GT(way, 0);

    // At the castle the battle is won and reported; the rally is over and its troops turn home.
    dev.AdvanceClock(way + 1);
    ASSERT_TRUE(Pump([&] {
        return !game.OffensiveRallies().contains(player) && OwnMarch(March::Type::ReturningAttack) != nullptr;
    }));
    const JsonObject arrived = dev.State();
    EXPECT_EQ(Reports(arrived), reportsBefore + 1);
    EXPECT_TRUE(arrived.at("marches").at("rally").is_null());

    // Home: the march goes and the troops are back in the city (a training the clock finished on
    // the way may have added some).
    dev.AdvanceClock(way + 1);
    ASSERT_TRUE(Pump([&] { return OwnMarch(March::Type::ReturningAttack) == nullptr; }));
    const JsonObject home = dev.State().at("troops").at("ready").as_object();
    const auto count = [](const JsonObject& ready, const std::string& tier, const std::string& type) {
        const auto* types = ready.if_contains(tier);
        const auto* n = types != nullptr ? types->as_object().if_contains(type) : nullptr;
        return n != nullptr ? n->to_number<long long>() : 0;
    };
    const JsonObject atStart = boost::json::parse(readyBefore).as_object();
    for (const auto& [tier, types] : sent.at("troops").as_object()) {
        for (const auto& [type, n] : types.as_object()) {
            const std::string t(tier), k(type);
            EXPECT_EQ(count(away, t, k), count(atStart, t, k) - n.to_number<long long>()) << t << "-" << k;
            EXPECT_GE(count(home, t, k), count(away, t, k) + n.to_number<long long>()) << t << "-" << k;
        }
    }
}

}  // namespace
}  // namespace bluegray::integration
