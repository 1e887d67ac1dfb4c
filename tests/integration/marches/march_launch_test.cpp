// The launch side of marches against the local game server: from the city the player taps over to
// the map, whose tiles the server fills; the checks before an attack let a march through while a
// slot is free and refuse a castle fifteen levels up; the recall's confirmation, tapped, sends the
// recall with the player's item. The server plays its side of every launch body: a march takes a
// slot, the troops and the commander, a full set of slots refuses the next one, a second rally is a
// duplicate, a cancel gives the rally back, a gathering's recall turns it into a march home and a
// preset is kept; the number texts stay invariant under a comma-decimal language.
#include "commanders/model/commander.hpp"
#include "commanders/ui/commander_popup.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/core/military_manager.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/ui/ui_rally_options_selector.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace bluegray::integration {
namespace {

namespace mr = march_requests;

constexpr GridVector kNeighbour{6462, 470};  // a castle of level 4 in the fixture world

class MarchLaunchTest : public LoadedGameTest {
  protected:
    MarchLaunchTest() {
        MakeRoot();
        root->Start();
    }
    ~MarchLaunchTest() override { Localization::Instance().SetLanguageAndCode("English", "en"); }

    bool CityShown() {
        return Pump([] { return LoadedGame::TakesTaps() && Game::Instance().m_Buildings[0] != nullptr; });
    }
    static UIWindowGeneralPopup* Popup() {
        ScreenManager* screens = MainInterface::Current()->screenManager.Get();
        return screens != nullptr ? dynamic_cast<UIWindowGeneralPopup*>(screens->Current.Get()) : nullptr;
    }
    // The general popup on top once it has come in and its OK button takes a tap: a finger at the
    // button's centre touches the button (until the popup is drawn over the city, the tap there
    // reaches the city's own buttons).
    static UIWindowGeneralPopup* ShownPopup() {
        UIWindowGeneralPopup* popup = Popup();
        if (popup == nullptr || popup->IsTransitioning() || popup->okButton.Get() == nullptr) return nullptr;
        const SceneObject& ok = popup->okButton->Object();
        if (!ok.ActiveInHierarchy()) return nullptr;
        for (const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(ok)); top != nullptr;
             top = top->Parent()) {
            if (top == &ok) return popup;
        }
        return nullptr;
    }
    // The select-troops window opened for the tapped tile, once its rows are there.
    UIWindowSelectTroops* OpenedSelectTroops() {
        ScreenManager* screens = MainInterface::Current()->screenManager.Get();
        UIWindowSelectTroops* window = nullptr;
        const bool shown = Pump([&] {
            window = dynamic_cast<UIWindowSelectTroops*>(screens->Current.Get());
            return window != nullptr && !window->IsTransitioning() && !window->State().Rows().empty();
        });
        return shown ? window : nullptr;
    }
    // Runs one request routine to its end and gives its reply.
    Response Run(const std::function<Routine(Response&)>& request) {
        auto response = std::make_shared<Response>();
        auto done = std::make_shared<bool>(false);
        GameManager::Instance()->StartRoutine([](Routine inner, std::shared_ptr<bool> finished) -> Routine {
            co_await std::move(inner);
            *finished = true;
        }(request(*response), done));
        EXPECT_TRUE(Pump([&] { return *done; }));
        return *response;
    }
    static std::size_t ToastCount() {
        UINotification* toasts = UINotification::Instance();
        return toasts != nullptr ? toasts->Queued().size() : 0;
    }
    JsonObject Marches() { return dev.State().at("marches").as_object(); }
    static JsonObject Troops(const char* json) { return boost::json::parse(json).as_object(); }
};

TEST_F(MarchLaunchTest, ThePreChecksLetAMarchThroughAndTheServerPlaysEachLaunchBody) {
    ASSERT_TRUE(CityShown());
    // The castle of level 8 has 3 slots; the march to the monster and the gathering take two.
    ASSERT_TRUE(Pump([] { return Game::Instance().m_ActiveMarchesCapacity == 3; }))
        << Game::Instance().m_ActiveMarchesCapacity;
    ASSERT_TRUE(Pump([] { return !GameManager::Instance()->PlayerMarchesInfo().empty(); }));
    EXPECT_EQ(march_slots::NrOfAvailableMarchesLeft(), 1);

    // The player taps over to the map, whose cells the server fills.
    ASSERT_TRUE(PlayerInput::Tap(*PlayerInput::Find("Interface/Main UI/Switch View Button")));
    ASSERT_TRUE(
        Pump([] { return MapCacheStore::GetMapCachedResourceForGridPosition(kNeighbour) != nullptr; }));

    // Attack on the neighbour's castle (the map's touch handling records the tile, the castle
    // popup's button asks): the select-troops window opens for it.
    MapTargetsPort& targets = Ports::Get<MapTargetsPort>();
    targets.SetActiveKingdomTile(kNeighbour);
    MilitaryManager::ShowAttackWindow(March::Type::Attack);
    ASSERT_TRUE(Pump([] { return Current() == marches_screens::SelectTroops; })) << Current();
    MainInterface::Current()->screenManager.Get()->HideAll();
    ASSERT_TRUE(Pump([] { return UnsettledCurrent() != marches_screens::SelectTroops; }));

    // A castle of level 23 shows up by the server's tile push: out of reach of a castle of 8.
    dev.Push("onRefreshTile",
             boost::json::parse(R"({"castle": {"x": 6450, "y": 476, "id": 3003, "name": "Far",
                                                    "level": 23, "allianceId": 0}})")
                 .as_object());
    ASSERT_TRUE(Pump([] {
        auto record = MapCacheStore::GetMapCachedResourceForGridPosition({6450, 476});
        return record != nullptr && record->Level == 23;
    }));
    const std::size_t toasts = ToastCount();
    targets.SetActiveKingdomTile(GridVector{6450, 476});
    MilitaryManager::ShowAttackWindow(March::Type::Attack);
    ASSERT_TRUE(Pump([&] { return ToastCount() == toasts + 1; }));
    // A window asked for shows on the screen manager's next tick: none comes in these frames.
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 10; }));
    EXPECT_NE(UnsettledCurrent(), marches_screens::SelectTroops);

    Localization::Instance().SetLanguageAndCode("German", "de");
    // A rally with commander 8 takes the last slot; a second one is a duplicate; a cancel gives both back.
    mr::StartRallyArgs rally;
    rally.minutes = 5;
    rally.troops = Troops(R"({"1": {"3": 10}})");
    rally.target = kNeighbour;
    rally.extra = {{"useCommander", JsonNode(8)}};
    EXPECT_EQ(Run([&](Response& r) { return mr::StartRally(mr::StartRallyBody(rally), r); }).Code(), 200);
    const Response duplicate = Run([&](Response& r) { return mr::StartRally(mr::StartRallyBody(rally), r); });
    EXPECT_EQ(duplicate.Code(), 500);
    EXPECT_NE(boost::json::serialize(duplicate.Message()).find("ER_DUP_ENTRY"), std::string::npos);
    EXPECT_EQ(Run([](Response& r) { return mr::CancelStartRally(r); }).Code(), 200);
    EXPECT_TRUE(Marches().at("rally").is_null());
    EXPECT_EQ(Run([](Response& r) { return mr::CancelStartRally(r); }).Code(), 500);
    EXPECT_EQ(boost::json::serialize(dev.Requests(mr::kCancelRally).at(0)), "{}");

    // The march itself, as the window sends it, under a language that writes "12,5".
    mr::StartMarchArgs march;
    march.finish = kNeighbour;
    march.type = March::Type::Attack;
    march.marchTime = 12.5f;
    march.troops = Troops(R"({"1": {"1": 100}, "2": {"2": 50}})");
    march.extra = {{"useCommander", JsonNode(7)}, {"isResourceCenter", JsonNode(false)}};
    const JsonObject body = mr::StartMarchBody(march);
    EXPECT_EQ(Run([&](Response& r) { return mr::StartMarch(body, r); }).Code(), 200);
    EXPECT_EQ(
        boost::json::serialize(dev.Requests(mr::kStartMarch).at(0)),
        R"({"troops":{"1":{"1":100},"2":{"2":50}},"finishCoordinateX":"6462","finishCoordinateY":"470",)"
        R"("marchTime":"12.5","type":"1","usedAutoSelect":"False","useCommander":7,"isResourceCenter":false})");
    JsonObject state = dev.State();
    EXPECT_EQ(state.at("troops").at("ready").at("1").at("1").to_number<int>(), 400);
    EXPECT_EQ(state.at("troops").at("ready").at("2").at("2").to_number<int>(), 50);
    EXPECT_EQ(state.at("marches").at("out").as_array().size(), 2u);
    // Every slot is taken now: the server refuses the next march.
    mr::StartMarchArgs scout;
    scout.finish = {6462, 496};
    scout.type = March::Type::Scout;
    const Response full = Run([&](Response& r) { return mr::StartMarch(mr::StartMarchBody(scout), r); });
    EXPECT_EQ(full.Code(), 500);
    EXPECT_NE(boost::json::serialize(full.Message()).find("Cannot modify active marches amount"),
              std::string::npos);

    // The gathering comes home: it leaves the gatherings for a march home.
    EXPECT_EQ(Run([](Response& r) { return mr::StartGatheringRecall(601, r); }).Code(), 200);
    EXPECT_TRUE(Marches().at("gatherings").as_array().empty());
    EXPECT_EQ(Run([](Response& r) { return mr::StartGatheringRecall(601, r); }).Code(), 500);

    // Preset slot 3 of commander 7.
    EXPECT_EQ(Run([&](Response& r) {
                  return mr::SaveMarchPreset(r, "march", "Raid", 3, Troops(R"({"1": {"1": 10}})"), 7);
              }).Code(),
              200);
    EXPECT_EQ(boost::json::serialize(Marches().at("presets").at("3")),
              R"({"name":"Raid","preset":{"troops":{"1":{"1":10}},"commanderId":7}})");
    Localization::Instance().SetLanguageAndCode("English", "en");
}

TEST_F(MarchLaunchTest, TheRecallIsConfirmedByATapAndUsesThePlayersItem) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return !GameManager::Instance()->PlayerMarchesInfo().empty(); }));
    const auto itemsBefore = dev.State().at("items").at("1024").to_number<int>();
    MilitaryManager::HandleMarchRecallModal(501, false);
    UIWindowGeneralPopup* popup = nullptr;
    ASSERT_TRUE(Pump([&] { return (popup = ShownPopup()) != nullptr; }));
    EXPECT_EQ(popup->header->text, Localization::Instance().Get("MarchRecall"));
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    ASSERT_TRUE(Pump([&] { return dev.Requests(mr::kUseItem).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(mr::kUseItem).at(0)), R"({"id":"1024","marchId":501})");
    ASSERT_TRUE(Pump([&] { return !InterfaceBlocking::Instance().BlockUIActive; }));
    const JsonObject state = dev.State();
    EXPECT_EQ(
        state.at("items").as_object().if_contains("1024") ? state.at("items").at("1024").to_number<int>() : 0,
        itemsBefore - 1);
    // The march to the monster turns home.
    EXPECT_EQ(state.at("marches").at("out").at(0).at("type").to_number<int>(), 10);
    // The item is used up: the next recall offers one instead of sending anything.
    MilitaryManager::HandleMarchRecallModal(501, false);
    ASSERT_TRUE(Pump([&] { return (popup = ShownPopup()) != nullptr; }));
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    ASSERT_TRUE(Pump([] { return Current() == "Modal - Get Use Item Needed"; })) << Current();
    EXPECT_EQ(dev.Requests(mr::kUseItem).size(), 1u);
}

TEST_F(MarchLaunchTest, TheSelectTroopsWindowsMarchTapStartsTheMarchOnTheServer) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Game::Instance().UserTroopsJson != nullptr; }));
    ASSERT_TRUE(PlayerInput::Tap(*PlayerInput::Find("Interface/Main UI/Switch View Button")));
    ASSERT_TRUE(
        Pump([] { return MapCacheStore::GetMapCachedResourceForGridPosition(kNeighbour) != nullptr; }));
    Ports::Get<MapTargetsPort>().SetActiveKingdomTile(kNeighbour);
    MilitaryManager::ShowAttackWindow(March::Type::Attack);
    ScreenManager* screens = MainInterface::Current()->screenManager.Get();
    UIWindowSelectTroops* window = nullptr;
    ASSERT_TRUE(Pump([&] {
        window = dynamic_cast<UIWindowSelectTroops*>(screens->Current.Get());
        return window != nullptr && !window->IsTransitioning() && window->State().SelectedMarchSize() > 0;
    })) << Current()
        << " march size " << Game::Instance().m_MarchSize << " rows "
        << (window ? window->State().Rows().size() : 0);
    const JsonObject expected = window->State().GetSelectedTroopsAsJSON();
    // The free commander of the highest level is attached; the player taps its button and picks the
    // other resting commander in the picker, which closes.
    EXPECT_EQ(window->AttachedCommander(), 7u);
    SceneObject* avatar = window->commanderSlot->Object().Children().at(0);
    ASSERT_TRUE(PlayerInput::Tap(*avatar));
    CommanderPopup* picker = nullptr;
    ASSERT_TRUE(Pump([&] {
        picker = window->Object().GetComponentInChildren<CommanderPopup>();
        return picker != nullptr && picker->Object().ActiveInHierarchy();
    }));
    const auto choices = picker->Buttons();
    ASSERT_EQ(choices.size(), 2u) << "the commander in a march is not offered";
    ASSERT_EQ(choices[1]->AttachedCommander->CommanderID, 8u);
    ASSERT_TRUE(PlayerInput::Tap(choices[1]->Object()));
    EXPECT_EQ(window->AttachedCommander(), 8u);
    EXPECT_FALSE(picker->Object().ActiveInHierarchy());
    // The chosen commander's four talent slots show under its name.
    ASSERT_TRUE(Pump([&] {
        return window->commanderTalentsSlot->Object()
                   .GetComponentsInChildren<CommanderWindowTalentSlot>()
                   .size() == 4;
    }));
    // Each slot shows its talent's part, the ones not learnt yet (3 and 4) in grey without a level.
    const auto slots =
        window->commanderTalentsSlot->Object().GetComponentsInChildren<CommanderWindowTalentSlot>();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(slots[i]->Talent(), nullptr);
        EXPECT_FALSE(slots[i]->talentImage.Get()->spriteName.empty());
        if (i >= 2) {
            EXPECT_EQ(slots[i]->talentImage.Get()->material, slots[i]->disabledMaterial);
            EXPECT_FALSE(slots[i]->talentLevelLabel.Get()->Object().ActiveSelf());
        }
    }
    EXPECT_EQ(SettledLayoutProblemsUnder("/Commander Talents/"), "");
    ASSERT_TRUE(PlayerInput::Tap(window->marchButton->Object()));
    // The player confirms what the attack asks first (the fixture world's war frenzy or shield).
    ASSERT_TRUE(Pump([&] { return !dev.Requests(mr::kStartMarch).empty() || ShownPopup() != nullptr; }));
    if (UIWindowGeneralPopup* popup = ShownPopup()) {
        const std::string asked = popup->header->text;
        ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object())) << asked;
    }
    ASSERT_TRUE(Pump([] {
        return UnsettledCurrent() != marches_screens::SelectTroops &&
               UnsettledCurrent().find("Popup") == std::string::npos;
    })) << "closed once accepted: "
        << Current();
    const JsonObject sent = dev.Requests(mr::kStartMarch).at(0).as_object();
    EXPECT_EQ(boost::json::serialize(sent.at("troops")), boost::json::serialize(expected));
    EXPECT_EQ(sent.at("finishCoordinateX"), "6462");
    EXPECT_EQ(sent.at("type"), "1");
    EXPECT_EQ(sent.at("useCommander"), 8);
    // The server sent the commander out with the troops.
    const JsonObject state = dev.State();
    const auto& out = state.at("marches").at("out").as_array();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().at("commanderId"), 8);
}

TEST_F(MarchLaunchTest, AGatheringAndARallyFromTheWindowAreStartedOnTheServer) {
    constexpr GridVector kWood{6448, 480};  // 5,000 wood
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Game::Instance().UserTroopsJson != nullptr; }));
    ASSERT_TRUE(PlayerInput::Tap(*PlayerInput::Find("Interface/Main UI/Switch View Button")));
    ASSERT_TRUE(Pump([&] { return MapCacheStore::GetMapCachedResourceForGridPosition(kWood) != nullptr; }));
    Ports::Get<MapTargetsPort>().SetActiveKingdomTile(kWood);
    SelectTroopsArgs gather;
    gather.type = March::Type::Gather;
    gather.target = kWood;
    marches_windows::OpenWindowSelectTroops(gather);
    UIWindowSelectTroops* window = OpenedSelectTroops();
    ASSERT_NE(window, nullptr) << Current();
    // Just enough for the tile's wood and a tenth, the lowest siege tier first.
    EXPECT_GE(window->CurrentDetails().load, 5500);
    EXPECT_GT(window->State().SelectedMarchSize(), 0u);
    const JsonObject troops = window->State().GetSelectedTroopsAsJSON();
    ASSERT_TRUE(PlayerInput::Tap(window->marchButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(mr::kStartMarch).empty(); }));
    const JsonObject sent = dev.Requests(mr::kStartMarch).back().as_object();
    EXPECT_EQ(sent.at("type"), "3");
    EXPECT_EQ(sent.at("finishCoordinateX"), "6448");
    EXPECT_EQ(boost::json::serialize(sent.at("troops")), boost::json::serialize(troops));
    EXPECT_EQ(sent.at("isResourceCenter"), false);
    ASSERT_TRUE(Pump([] { return UnsettledCurrent() != marches_screens::SelectTroops; })) << "accepted";
    EXPECT_EQ(dev.State().at("marches").at("out").as_array().back().at("type"), 3);

    // The gathering holds the one march slot: the rally is refused; the window has closed as the
    // rally went out, and a toast tells the player it did not start.
    Ports::Get<MapTargetsPort>().SetActiveKingdomTile(kNeighbour);
    SelectTroopsArgs rally;
    rally.type = March::Type::RallyStart;
    marches_windows::OpenWindowSelectTroops(rally);
    window = OpenedSelectTroops();
    ASSERT_NE(window, nullptr) << Current();
    UIRallyOptionsSelector* options = window->rallyOptions.Get();
    ASSERT_TRUE(options->Object().ActiveInHierarchy());
    ASSERT_TRUE(PlayerInput::Tap(options->_buttons[1]->Object()));  // 15 minutes
    ASSERT_TRUE(Pump([&] { return !options->Object().ActiveInHierarchy(); }));
    const std::size_t toasts = ToastCount();
    ASSERT_TRUE(PlayerInput::Tap(window->marchButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(mr::kStartRally).empty() || ShownPopup() != nullptr; }));
    if (UIWindowGeneralPopup* popup = ShownPopup()) {
        ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    }
    ASSERT_TRUE(Pump([&] { return !dev.Requests(mr::kStartRally).empty(); }));
    const JsonObject body = dev.Requests(mr::kStartRally).back().as_object();
    EXPECT_EQ(body.at("minutes"), "15");
    EXPECT_EQ(body.at("x"), "6462");
    EXPECT_EQ(body.at("y"), "470");
    EXPECT_TRUE(Pump([&] { return ToastCount() == toasts + 1; }));
    EXPECT_TRUE(Pump([] { return !InterfaceBlocking::Instance().BlockUIActive; }));
    // The window's hide takes the screen manager's next ticks.
    EXPECT_TRUE(Pump([] { return UnsettledCurrent() != marches_screens::SelectTroops; })) << Current();
    EXPECT_TRUE(dev.State().at("marches").at("rally").is_null()) << "nothing started on the server";
}

}  // namespace
}  // namespace bluegray::integration
