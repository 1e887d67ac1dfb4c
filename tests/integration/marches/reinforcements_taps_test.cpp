// The reinforcements and the march menu against the local game server: the HUD's march button
// opens the march menu by a tap, with the fixture's march, reinforcement and gathering listed from the
// top of the menu's list, and the menu passes the layout check; a reinforcement recall tapped in the menu is
// refused by the server (the toast says so and the entry stays), then accepted: the entry goes at once, the
// server's push takes the group off the list and its troops come home. Sending everyone home empties the
// embassy with the server's pushes and is refused once it is empty; sending one player home takes that group
// away and is refused for a player not there; a group arriving by push is listed. On the map, an
// enemy castle's scout button opens the scout popup with the castle's scout cost. The group sent holds
// its march slot on the server as in the client.
#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/tile_looks.hpp"
#include "map/view/world_tile.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/ui/ui_modal_scout.hpp"
#include "marches/ui/ui_window_march_menu.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bluegray::integration {
namespace {

namespace rf = reinforcements;

class ReinforcementsTapsTest : public CityTapsTest {
  protected:
    ~ReinforcementsTapsTest() override {
        if (!sent_.empty()) std::filesystem::remove(sent_);
    }
    // The game, in the world where the player has sent a group of troops to a neighbour when
    // `withSentGroup` (the group holds the castle's last march slot).
    void Play(bool withSentGroup) {
        if (withSentGroup) {
            const std::filesystem::path fixtures =
                std::filesystem::path(std::getenv("BLUEGRAY_DEVSERVER_DIR")) / "fixtures";
            std::filesystem::create_directories(fixtures);
            sent_ = fixtures / "reinforcements.json";
            std::filesystem::copy_file(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/reinforcements-world.json",
                                       sent_, std::filesystem::copy_options::overwrite_existing);
        }
        dev.Reset();
        // The screens' terms come from the server's tables.
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }

    static std::size_t ToastCount() {
        UINotification* toasts = UINotification::Instance();
        return toasts != nullptr ? toasts->Queued().size() : 0;
    }
    static ReinforcementsManager& Manager() { return *Game::Instance().Reinforcements; }
    std::string ProblemsUnder(const std::string& screen) {
        return SettledLayoutProblemsUnder("/" + screen + "/");
    }
    void Run(Routine routine) {
        auto done = std::make_shared<bool>(false);
        GameManager::Instance()->StartRoutine([](Routine inner, std::shared_ptr<bool> finished) -> Routine {
            co_await std::move(inner);
            *finished = true;
        }(std::move(routine), done));
        EXPECT_TRUE(Pump([&] { return *done; }));
    }
    void PushList(const char* route, const std::string& list) const {
        JsonObject request;
        request["route"] = route;
        request["body"] = boost::json::parse(list);
        const auto answer = dev.Call("POST", "/push", &request);
        EXPECT_EQ(answer.status, 200) << boost::json::serialize(answer.body);
    }
    // The windows the login opened go, as the player closes them.
    bool CloseEverything() {
        Screens()->HideAll();
        // Closed, and the screens' queue settled (a screen asked for meanwhile would be dropped).
        return Pump([] {
                   const BaseScreen* current = Screens()->Current.Get();
                   if (current != nullptr && !current->IsTransitioning()) Screens()->HideAll();
                   return current == nullptr;
               }) &&
               Pump([n = 0]() mutable { return ++n > 5; }) && Screens()->Current.Get() == nullptr;
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }

    std::filesystem::path sent_;
};

TEST_F(ReinforcementsTapsTest, TheMarchMenuRecallsAReinforcementByTapsThroughARefusal) {
    Play(true);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("MarchMenuRecall"); }));
    ASSERT_TRUE(Pump([] { return Manager().ReinforcementsSent.size() == 1; }));
    ASSERT_TRUE(CloseEverything());
    // The button shows once the HUD has counted the marches out.
    ASSERT_TRUE(Pump([] {
        SceneObject* button = PlayerInput::Find("Interface/Main UI/March Menu Button");
        return button != nullptr && PlayerInput::TapIfReached(*button);
    }));
    auto* menu = CurrentAs<UIWindowMarchMenu>();
    ASSERT_NE(menu, nullptr) << Current();
    const auto entries = menu->Entries();
    ASSERT_EQ(entries.size(), 3u);  // the march, the reinforcement, the gathering
    EXPECT_EQ(entries[1]->activeMarchType, static_cast<int>(March::Type::Reinforce));
    EXPECT_NE(entries[1]->marchType.Get()->text.find("Ally"), std::string::npos)
        << entries[1]->marchType.Get()->text;
    // The list starts at the top of its view and its last entry ends inside it.
    const auto corners = [](const SceneObject& object) {
        return object.GetComponent<RectTransform>()->GetWorldCorners();
    };
    const auto view = corners(*menu->scrollContent->Parent());
    EXPECT_NEAR(corners(entries.front()->Object())[1].y, view[1].y, 10.0f);
    EXPECT_GE(corners(entries.back()->Object())[0].y, view[0].y);
    EXPECT_EQ(ProblemsUnder(UIWindowMarchMenu::kScreenName), "");

    // The server refuses the first recall: a toast, and the entry stays.
    dev.Reply(rf::kRecallReinforcements, boost::json::parse(R"({"code": 500, "msg": {}})").as_object());
    const std::size_t toasts = ToastCount();
    ASSERT_TRUE(PlayerInput::Tap(entries[1]->buttons[0].Get()->Object()));
    ASSERT_TRUE(Pump([&] { return ToastCount() > toasts; }));
    EXPECT_EQ(menu->Entries().size(), 3u);
    EXPECT_EQ(Manager().ReinforcementsSent.size(), 1u);

    // The second goes through: the entry leaves, the server's push empties the list and the troops
    // are home again.
    const auto ready = [this] {
        const JsonObject state = dev.State();
        const JsonNode* tier = state.at("troops").at("ready").as_object().if_contains("1");
        const JsonNode* count =
            tier != nullptr && tier->is_object() ? tier->as_object().if_contains("1") : nullptr;
        return count != nullptr ? count->to_number<std::int64_t>() : 0;
    };
    const std::int64_t before = ready();
    SceneObject& recall = menu->Entries()[1]->buttons[0].Get()->Object();
    ASSERT_TRUE(OnTop(recall)) << Topmost(recall);
    ASSERT_TRUE(PlayerInput::Tap(recall));
    ASSERT_TRUE(Pump([] { return Manager().ReinforcementsSent.empty(); }));
    const auto bodies = dev.Requests(rf::kRecallReinforcements);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(boost::json::serialize(bodies.at(1)), R"({"playerId":2002})");
    EXPECT_TRUE(Pump([&] { return menu->Entries().size() == 2; }));
    EXPECT_EQ(ready(), before + 200);
    EXPECT_TRUE(dev.State().at("reinforcements").at("sent").as_array().empty());
}

// The group the player sent holds a march slot on the server as in the client: with it the slots
// are full, and the server refuses one more march as the client would.
TEST_F(ReinforcementsTapsTest, TheGroupSentHoldsItsSlotOnTheServerToo) {
    Play(true);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Manager().ReinforcementsSent.size() == 1; }));
    ASSERT_TRUE(Pump([] { return Game::Instance().m_ActiveMarchesCapacity > 0; }));
    EXPECT_EQ(march_slots::NrOfAvailableMarchesLeft(), 0);
    march_requests::StartMarchArgs scout;
    scout.finish = {6462, 496};
    scout.type = March::Type::Scout;
    Response response;
    Run(march_requests::StartMarch(march_requests::StartMarchBody(scout), response));
    EXPECT_EQ(response.Code(), 500);
    EXPECT_NE(boost::json::serialize(response.Message()).find("Cannot modify active marches amount"),
              std::string::npos)
        << boost::json::serialize(response.Message());
}

TEST_F(ReinforcementsTapsTest, SendingEveryoneHomeEmptiesTheEmbassyOnceThenIsRefused) {
    Play(false);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Manager().ReinforcementsReceived.size() == 1; }));
    ASSERT_TRUE(Game::Instance().EmbassyDetails);
    EXPECT_EQ(Game::Instance().EmbassyDetails->TotalReinforcementsReceived, 150u);
    EXPECT_EQ(Game::Instance().EmbassyDetails->Level, 3);
    // The login's embassy leaves its capacity to the building table.
    EXPECT_EQ(Game::Instance().EmbassyDetails->TroopCapacity, 15000u);

    Run(rf::ISendReinforcementsHome(0));
    EXPECT_EQ(boost::json::serialize(dev.Requests(rf::kReleaseReinforcements).at(0)), "{}");
    ASSERT_TRUE(Pump([] { return Manager().ReinforcementsReceived.empty(); }));
    EXPECT_EQ(Game::Instance().EmbassyDetails->TotalReinforcementsReceived, 0u);
    EXPECT_TRUE(dev.State().at("reinforcements").at("received").as_array().empty());

    const std::size_t toasts = ToastCount();
    Run(rf::ISendReinforcementsHome(0));
    EXPECT_TRUE(Pump([&] { return ToastCount() > toasts; }));
}

TEST_F(ReinforcementsTapsTest, SendingOnePlayerHomeAndAGroupArrivingByPush) {
    Play(false);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Manager().ReinforcementsReceived.size() == 1; }));
    Run(rf::IReleaseReinforcingMember(3003, 0));
    EXPECT_EQ(boost::json::serialize(dev.Requests(rf::kReleaseReinforcingMember).at(0)),
              R"({"fromUserId":3003})");
    ASSERT_TRUE(Pump([] { return Manager().ReinforcementsReceived.empty(); }));
    ASSERT_TRUE(Pump([] { return Game::Instance().EmbassyDetails->TotalReinforcementsReceived == 0; }));

    // A player the embassy does not hold is refused.
    const std::size_t toasts = ToastCount();
    Run(rf::IReleaseReinforcingMember(3003, 0));
    EXPECT_TRUE(Pump([&] { return ToastCount() > toasts; }));

    // A group arrives by the server's push and its troops are summed.
    PushList(rf::kOnUpdateReinforcementsReceived,
             R"([{"player": {"id": 4004, "name": "New"}, "troopsCount": 30, "troops": {"1": {"2": 30}}}])");
    ASSERT_TRUE(Pump([] {
        return Manager().ReinforcementsReceived.size() == 1 &&
               Manager().AggregatedPlayerReinforcements->troops.size() == 1;
    }));
    EXPECT_EQ(Manager().AggregatedPlayerReinforcements->troops[0]->count, 30);
}

TEST_F(ReinforcementsTapsTest, AnEnemyCastlesScoutButtonOpensTheScoutPopup) {
    Play(false);
    ASSERT_TRUE(CityShown());
    // The scouting research is done (the server's push of the research levels).
    dev.Push("onRefreshResearches", boost::json::parse(R"({"10": 1})").as_object());
    ASSERT_TRUE(Pump([] {
        const auto& scouting = Game::Instance().m_Researches[10];
        return scouting != nullptr && scouting->level == 1;
    }));
    ASSERT_TRUE(CloseEverything());
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 3; }));
    ASSERT_TRUE(PlayerInput::Tap("Interface/Main UI/Switch View Button"));
    ASSERT_TRUE(Pump(
        [] { return GameManager::ActiveView.Get() == KingdomView() && KingdomView()->ActiveInHierarchy(); }));
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 5; }));
    dev.Push("onRefreshTile",
             boost::json::parse(R"({"castle": {"x": 6454, "y": 490, "id": 3010, "name": "Rival",
                                                  "level": 9, "allianceId": 0, "power": 5000, "watchtowerLevel": 2}})")
                 .as_object());
    WorldTile* tile = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (tile = KingdomGridHandler::GetWorldTile({6454, 490})) != nullptr && tile->cacheResource &&
               tile->GetTileType() == tile_looks::TileType::Castle;
    }));
    ASSERT_TRUE(PlayerInput::Tap(tile->Object()));
    ASSERT_TRUE(Showing("Map Modals")) << Current();
    SceneObject* scout = nullptr;
    ASSERT_TRUE(Pump([&] {
        scout = Screens()->Current->Object().Find("Scout");
        if (scout == nullptr) {
            std::function<SceneObject*(SceneObject&)> find = [&](SceneObject& o) -> SceneObject* {
                if (o.Name() == "Scout" && o.GetComponent<Button>() != nullptr && o.ActiveInHierarchy())
                    return &o;
                for (SceneObject* c : o.Children())
                    if (SceneObject* f = find(*c)) return f;
                return nullptr;
            };
            scout = find(Screens()->Current->Object());
        }
        return scout != nullptr && scout->ActiveInHierarchy();
    }));
    ASSERT_TRUE(PlayerInput::Tap(*scout));
    // The pre-check may ask first (a running war frenzy): the player goes on.
    ASSERT_TRUE(Pump([] {
        const BaseScreen* current = Screens()->Current.Get();
        return current != nullptr && !current->IsTransitioning() &&
               (dynamic_cast<const UIModalScout*>(current) != nullptr ||
                dynamic_cast<const UIWindowGeneralPopup*>(current) != nullptr);
    })) << Current();
    if (auto* question = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get())) {
        ASSERT_TRUE(PlayerInput::Tap(question->okButton.Get()->Object()));
    }
    auto* popup = CurrentAs<UIModalScout>();
    ASSERT_NE(popup, nullptr) << Current();
    // The castle's watchtower of level 2 costs the table's 200 silver.
    EXPECT_EQ(popup->_cost, 200u);
    EXPECT_GT(popup->Shown().Seconds, 0);
    EXPECT_FALSE(popup->Shown().Coordinates.empty());
    EXPECT_EQ(ProblemsUnder(UIModalScout::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
