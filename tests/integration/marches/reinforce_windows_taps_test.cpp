// The reinforcement windows against the local game server, played by taps: the embassy's garrison
// page lists the group stationed in the city and leads to the reinforcement list; an ally's castle
// popup leads to the reinforce-status popup, which reads the ally's embassy from the server (a
// fill of its capacity, or no embassy at all) and goes on to the select-troops window; the popup of
// the player's own march speeds it up or recalls it. Each screen passes the layout check.
#include "commanders/model/commander.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/format/duration_format.hpp"
#include "hud/header/player_header.hpp"
#include "integration/alliance/alliance_member.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "integration/marches/march_menu_rows.hpp"
#include "integration/support/map_pan.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/tile_looks.hpp"
#include "map/view/world_tile.hpp"
#include "marches/core/march_figure.hpp"
#include "marches/core/march_manager.hpp"
#include "marches/presets/march_presets.hpp"
#include "marches/presets/ui_modal_march_presets.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/ui_expandable_troops_item.hpp"
#include "marches/reinforcements/ui_modal_march_details.hpp"
#include "marches/reinforcements/ui_modal_reinforce_status.hpp"
#include "marches/reinforcements/ui_modal_send_resources.hpp"
#include "marches/reinforcements/ui_reinforcements_status_helper.hpp"
#include "marches/reinforcements/ui_window_reinforcements_list.hpp"
#include "marches/reinforcements/ui_window_wonder_reinforcements.hpp"
#include "marches/ui/ui_window_march_menu.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "military/ui/ui_window_college.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tree_dump.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bluegray::integration {
namespace {

namespace rf = reinforcements;
constexpr std::int32_t kEmbassyTile = 6;

class ReinforceWindowsTapsTest : public CityTapsTest {
  protected:
    // The game; with `member` the player is in an alliance.
    void Play(bool member) {
        member_.emplace(member);
        dev.Reset();
        StartGame();
    }
    std::string ProblemsUnder(const std::string& screen) {
        return SettledLayoutProblemsUnder("/" + screen + "/");
    }
    bool CloseEverything() {
        Screens()->HideAll();
        return Pump([] {
                   const BaseScreen* current = Screens()->Current.Get();
                   if (current != nullptr && !current->IsTransitioning()) Screens()->HideAll();
                   return current == nullptr;
               }) &&
               Pump([n = 0]() mutable { return ++n > 5; }) && Screens()->Current.Get() == nullptr;
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
    static SceneObject* ActiveButton(SceneObject& under, const std::string& name) {
        std::function<SceneObject*(SceneObject&)> find = [&](SceneObject& o) -> SceneObject* {
            if (o.Name() == name && o.GetComponent<Button>() != nullptr && o.ActiveInHierarchy()) return &o;
            for (SceneObject* c : o.Children())
                if (SceneObject* f = find(*c)) return f;
            return nullptr;
        };
        return find(under);
    }
    // On the map, the player taps an ally's castle at the tile, then the popup's button.
    bool TapAllysButton(int x, int y, const std::string& button) {
        EXPECT_TRUE(CloseEverything());
        dev.Push("onRefreshTile",
                 boost::json::parse(fmt::format(
                                        R"({{"castle": {{"x": {}, "y": {}, "id": 4040, "name": "Ally",
                                          "level": 9, "allianceId": 77, "power": 5000}}}})",
                                        x, y))
                     .as_object());
        WorldTile* tile = nullptr;
        const GridVector at{static_cast<float>(x), static_cast<float>(y)};
        if (!Pump([&] {
                return (tile = KingdomGridHandler::GetWorldTile(at)) != nullptr && tile->cacheResource &&
                       tile->GetTileType() == tile_looks::TileType::Castle;
            })) {
            ADD_FAILURE() << "no castle at the tile";
            return false;
        }
        if (!PlayerInput::TapIfReached(tile->Object()) || !Showing("Map Modals")) {
            ADD_FAILURE() << "no castle popup: " << Current();
            return false;
        }
        SceneObject* found = nullptr;
        if (!Pump([&] { return (found = ActiveButton(Screens()->Current->Object(), button)) != nullptr; })) {
            ADD_FAILURE() << "no button " << button;
            return false;
        }
        if (!PlayerInput::TapIfReached(*found)) {
            ADD_FAILURE() << button << " is covered: " << Topmost(*found);
            return false;
        }
        return true;
    }
    UIModalReinforceStatus* ReinforceAllyAt(int x, int y) {
        return TapAllysButton(x, y, "Reinforce") ? CurrentAs<UIModalReinforceStatus>() : nullptr;
    }
    bool ToTheMap() {
        return CloseEverything() && PlayerInput::TapIfReached("Interface/Main UI/Switch View Button") &&
               Pump([] {
                   return GameManager::ActiveView.Get() == KingdomView() &&
                          KingdomView()->ActiveInHierarchy();
               }) &&
               Pump([n = 0]() mutable { return ++n > 5; });
    }

    std::optional<AllianceMemberFile> member_;
};

TEST_F(ReinforceWindowsTapsTest, TheEmbassysGarrisonPageListsTheStationedGroupAndItsDetails) {
    Play(true);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Game::Instance().Reinforcements->ReinforcementsReceived.size() == 1; }));
    ASSERT_TRUE(TapBuilding(kEmbassyTile)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::Garrison);
    ASSERT_NE(content, nullptr);
    auto* garrison = content->GetComponent<UIWindowGarrison>();
    ASSERT_NE(garrison, nullptr);
    UIReinforcementsStatusHelper* status = garrison->_status.Get();
    ASSERT_TRUE(Pump([&] { return status->Rows().size() == 1; }));
    // The stationed row, open, with the group's 150 troops of tier 2; no incoming row.
    UIExpandableTroopsItem* row = status->Rows()[0];
    EXPECT_EQ(row->Data().troopAmount, 150);
    EXPECT_TRUE(row->Expanded());
    ASSERT_EQ(row->_expandedView.Get()->Items().size(), 1u);
    EXPECT_EQ(row->_expandedView.Get()->Items()[0]->Entry()->tier, 2u);
    EXPECT_FALSE(status->_emptyScreen.Get()->ActiveSelf());
    EXPECT_TRUE(status->_sendAllHome.Get()->Object().ActiveSelf());
    EXPECT_FALSE(status->_reinforce.Get()->Object().ActiveSelf());
    EXPECT_EQ(ProblemsUnder(UIWindowGarrison::kScreenName), "");

    // The details: one row per stationed player.
    SceneObject& details = status->_viewDetails.Get()->Object();
    ASSERT_TRUE(OnTop(details)) << Topmost(details);
    ASSERT_TRUE(PlayerInput::Tap(details));
    auto* list = CurrentAs<UIWindowReinforcementsList>();
    ASSERT_NE(list, nullptr) << Current();
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows()[0]->Data().title, "Friend");
    EXPECT_EQ(list->Rows()[0]->Data().userId, 3003u);
    EXPECT_EQ(ProblemsUnder(UIWindowReinforcementsList::kScreenName), "");

    // Collapsed, the row offers nothing; expanded, it offers to send the ally home (no speed-up:
    // the troops are stationed, with no march).
    UIExpandableTroopsItem* friendRow = list->Rows()[0];
    EXPECT_FALSE(friendRow->_buttonsContainer.Get()->ActiveInHierarchy());
    ASSERT_TRUE(TapWhenReady(friendRow->_toggleButton.Get()));
    ASSERT_TRUE(friendRow->Expanded());
    EXPECT_TRUE(friendRow->_expandedView.Get()->Object().ActiveInHierarchy());
    EXPECT_FALSE(friendRow->_speedUpButton.Get()->Object().ActiveInHierarchy());
    EXPECT_FALSE(friendRow->_timerContainer.Get()->ActiveInHierarchy());
    EXPECT_EQ(views::Caption(friendRow->_sendHomeButton.Get())->text,
              Localization::Instance().Get("SendReinforcementsHome"));
    EXPECT_EQ(ProblemsUnder(UIWindowReinforcementsList::kScreenName), "");

    // Sending the ally home asks first; cancelling keeps the ally and the list.
    ASSERT_TRUE(TapWhenReady(friendRow->_sendHomeButton.Get()));
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowGeneralPopup>() != nullptr; })) << Current();
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    EXPECT_EQ(popup->header.Get()->text, Localization::Instance().Get("Notice"));
    EXPECT_EQ(popup->content.Get()->text, "Send the troops of Friend home?");
    ASSERT_TRUE(TapWhenReady(popup->cancelButton.Get()));
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIWindowReinforcementsList>() == list; })) << Current();
    EXPECT_TRUE(dev.Requests(rf::kReleaseReinforcingMember).empty());

    // Confirmed, the server releases the group and every screen closes.
    ASSERT_TRUE(TapWhenReady(list->Rows()[0]->_sendHomeButton.Get()));
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowGeneralPopup>() != nullptr; })) << Current();
    ASSERT_TRUE(TapWhenReady(CurrentAs<UIWindowGeneralPopup>()->okButton.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(rf::kReleaseReinforcingMember).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(rf::kReleaseReinforcingMember).at(0)),
              R"({"fromUserId":3003})");
    ASSERT_TRUE(Pump([] { return Game::Instance().Reinforcements->ReinforcementsReceived.empty(); }));
    EXPECT_TRUE(dev.State().at("reinforcements").at("received").as_array().empty());
    ASSERT_TRUE(Pump([this] { return Screens()->Current.Get() == nullptr; })) << Current();
}

TEST_F(ReinforceWindowsTapsTest, AnAllysCastleLeadsToItsEmbassyStateAndOnToTheTroops) {
    Play(true);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("EmbassyNoBuildingMessage"); }));
    ASSERT_TRUE(ToTheMap());

    // An embassy filled to a quarter: the fill, and the reinforce button.
    UIModalReinforceStatus* modal = ReinforceAllyAt(6458, 492);
    ASSERT_NE(modal, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return views::Interactable(modal->_reinforce); }));
    EXPECT_EQ(modal->State(), UIModalReinforceStatus::TargetState::Ready);
    EXPECT_EQ(modal->Capacity(), 5000u);
    EXPECT_FLOAT_EQ(modal->_slider.Get()->value(), 0.25f);
    EXPECT_EQ(modal->_progress.Get()->text, "1,250 / 5,000");
    EXPECT_EQ(boost::json::serialize(dev.Requests(rf::kGetTargetEmbassy).back()), R"({"x":6458,"y":492})");
    EXPECT_EQ(ProblemsUnder(UIModalReinforceStatus::kScreenName), "");
    ASSERT_TRUE(PlayerInput::Tap(modal->_reinforce.Get()->Object()));
    auto* troops = CurrentAs<UIWindowSelectTroops>();
    ASSERT_NE(troops, nullptr) << Current();

    // An ally without an embassy: the note, and no way on.
    modal = ReinforceAllyAt(6452, 486);
    ASSERT_NE(modal, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return modal->State() == UIModalReinforceStatus::TargetState::NoEmbassy; }));
    EXPECT_FALSE(views::Interactable(modal->_reinforce));
    EXPECT_TRUE(modal->_errorText.Get()->Object().ActiveSelf());
    EXPECT_FALSE(modal->_sliderGroup.Get()->ActiveSelf());
    EXPECT_EQ(modal->_errorText.Get()->text, Localization::Instance().Get("EmbassyNoBuildingMessage"));
    EXPECT_EQ(ProblemsUnder(UIModalReinforceStatus::kScreenName), "");
}

TEST_F(ReinforceWindowsTapsTest, ResourcesAreSentToAnAllyAsATradeMarch) {
    Play(true);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Game::Instance().hasMarketplaceBuilding);
    const std::uint32_t capacity = Game::Instance().m_MarketplaceCapacity;
    ASSERT_GT(capacity, 0u);
    ASSERT_TRUE(ToTheMap());
    ASSERT_TRUE(TapAllysButton(6458, 492, "Send Resources"));
    auto* modal = CurrentAs<UIModalSendResources>();
    ASSERT_NE(modal, nullptr) << Current();
    EXPECT_FALSE(views::Interactable(modal->_sendButton));
    EXPECT_NE(modal->_title.Get()->text.find("Ally"), std::string::npos) << modal->_title.Get()->text;
    // The popup's copy of the resources bar shows what the city holds.
    auto* bar = modal->_resourcesDisplay.Get()->GetComponent<UIComponentResourcesDisplay>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Pump([&] {
        return bar->_resource[1].Get()->text == Game::Instance().getResource(2)->LabelText();
    })) << bar->_resource[1].Get()->text;
    EXPECT_EQ(ProblemsUnder(UIModalSendResources::kScreenName), "");

    // The player drags the wood slider to its far end: as much as the march carries after the tax.
    UIComponentResourceSlider* wood = modal->_sliders[1].Get();
    ASSERT_EQ(wood->ResourceType, UIComponentResourceSlider::ResourceTypes::Wood);
    Slider* slider = wood->_slider.Get();
    ASSERT_TRUE(PlayerInput::Drag(slider->Object(), {1000.0f, 0.0f}));
    ASSERT_TRUE(Pump([&] { return wood->SliderValue > 0; }));
    EXPECT_LE(modal->LoadAfterTax(), static_cast<std::int64_t>(capacity));
    ASSERT_TRUE(views::Interactable(modal->_sendButton));
    const std::int64_t sent = wood->SliderValue;
    const auto woodHeld = [] { return static_cast<std::int64_t>(Game::Instance().getResource(2)->Amount()); };
    const std::int64_t before = woodHeld();
    ASSERT_TRUE(PlayerInput::Tap(modal->_sendButton.Get()->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.cityHandler.startMarch").empty(); }));
    const JsonObject body = dev.Requests("city.cityHandler.startMarch").back().as_object();
    EXPECT_EQ(boost::json::serialize(body.at("resources")), fmt::format(R"({{"2":{}}})", sent));
    EXPECT_EQ(body.at("type"), "7");
    const auto out = dev.State().at("marches").at("out").as_array();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().at("type"), 7);
    // The wood left the city with the march (the server's resource push).
    EXPECT_TRUE(Pump([&] { return woodHeld() <= before - sent; })) << woodHeld();
}

TEST_F(ReinforceWindowsTapsTest, AMarchPresetIsSavedFromItsSlotAndResetWithTheItem) {
    Play(false);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] {
        const auto& research = Game::Instance().m_Researches[41];
        return research != nullptr && research->level == 3;
    }));
    // The empty slots' label is a term of the server's table, which may come after the game start.
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("MarchPresetNotSet"); }));
    ASSERT_TRUE(CloseEverything());
    // The presets panel, reached by its name until the profile's settings open it.
    Screens()->Show(UIModalMarchPresets::kScreenName);
    auto* panel = CurrentAs<UIModalMarchPresets>();
    ASSERT_NE(panel, nullptr) << Current();
    std::vector<std::string> shown;
    for (const auto& weak : panel->_presetsButtons) {
        const UIMarchPresetItem* item = weak.Get();
        shown.push_back(item->_isAvailable ? item->_text.Get()->text : "locked");
    }
    const std::string notSet = Localization::Instance().Get("MarchPresetNotSet");
    EXPECT_EQ(shown, (std::vector<std::string>{"Raid", notSet, notSet, "locked", "locked", "locked", "locked",
                                               "locked", "locked", "locked"}));
    EXPECT_TRUE(panel->_presetsButtons[3].Get()->_lockIcon.Get()->ActiveSelf());
    EXPECT_EQ(ProblemsUnder(UIModalMarchPresets::kScreenName), "");

    // Slot 2: the troops window opens to fill it; the player names it, picks troops and saves.
    ASSERT_TRUE(PlayerInput::Tap(panel->_presetsButtons[1].Get()->Object()));
    auto* troops = CurrentAs<UIWindowSelectTroops>();
    ASSERT_NE(troops, nullptr) << Current();
    EXPECT_EQ(troops->CurrentViewState(), UIWindowSelectTroops::ViewState::EditPreset);
    ASSERT_FALSE(troops->rowViews.empty());
    ASSERT_TRUE(PlayerInput::Type(troops->presetNameInput.Get()->Object(), " Guard"));
    const std::string name = troops->presetNameInput.Get()->text();
    EXPECT_NE(name.find("Guard"), std::string::npos) << name;
    ASSERT_TRUE(PlayerInput::Drag(troops->rowViews[0].slider.Get()->Object(), {200.0f, 0.0f}));
    ASSERT_TRUE(Pump([&] { return views::Interactable(troops->savePresetButton); }));
    ASSERT_TRUE(PlayerInput::Tap(troops->savePresetButton.Get()->Object()));
    ASSERT_TRUE(Pump([] { return march_presets::FirstOf(Game::Instance().MarchPresetsList, 2) != nullptr; }));
    const JsonObject stored = dev.State().at("marches").at("presets").at("2").as_object();
    EXPECT_EQ(stored.at("name").as_string(), name);
    // The panel, open beneath, renames the slot at once.
    EXPECT_TRUE(Pump([&] { return panel->_presetsButtons[1].Get()->_text.Get()->text == name; }));

    // Reset with the player's item: asked first, then the slot empties on both sides.
    ASSERT_TRUE(CloseEverything());
    Screens()->Show(UIModalMarchPresets::kScreenName);
    panel = CurrentAs<UIModalMarchPresets>();
    ASSERT_NE(panel, nullptr) << Current();
    ASSERT_TRUE(PlayerInput::Tap(panel->_presetsButtons[1].Get()->Object()));
    troops = CurrentAs<UIWindowSelectTroops>();
    ASSERT_NE(troops, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return views::Interactable(troops->resetPresetButton); }));
    ASSERT_TRUE(PlayerInput::Tap(troops->resetPresetButton.Get()->Object()));
    auto* question = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(question, nullptr) << Current();
    ASSERT_TRUE(PlayerInput::Tap(question->okButton.Get()->Object()));
    ASSERT_TRUE(Pump([] { return march_presets::FirstOf(Game::Instance().MarchPresetsList, 2) == nullptr; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(march_presets::kUseItem).back()),
              R"({"id":"1048","slot":2})");
    EXPECT_EQ(dev.State().at("marches").at("presets").as_object().if_contains("2"), nullptr);
    EXPECT_NE(march_presets::FirstOf(Game::Instance().MarchPresetsList, 1), nullptr);

    // A locked slot: asked first, then the college's combat research opens alone.
    ASSERT_TRUE(CloseEverything());
    Screens()->Show(UIModalMarchPresets::kScreenName);
    panel = CurrentAs<UIModalMarchPresets>();
    ASSERT_NE(panel, nullptr) << Current();
    ASSERT_TRUE(PlayerInput::Tap(panel->_presetsButtons[3].Get()->Object()));
    question = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(question, nullptr) << Current();
    ASSERT_TRUE(PlayerInput::Tap(question->okButton.Get()->Object()));
    ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName)) << Current();
    military::UIWindowCollege* college = nullptr;
    ASSERT_TRUE(Pump([&] {
        college = FindObjectOfType<military::UIWindowCollege>();
        return college != nullptr && college->Object().ActiveInHierarchy() &&
               static_cast<std::int32_t>(college->ViewType()) == 3;
    })) << (college != nullptr ? static_cast<std::int32_t>(college->ViewType()) : -1);
}

TEST_F(ReinforceWindowsTapsTest, AWondersReinforcementsAreListedFromItsPopup) {
    Play(true);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("WonderReinforcementsTitle"); }));
    ASSERT_TRUE(ToTheMap());
    // The kingdom's main wonder, which the player drags the map to. Once the map holds the server's
    // record of its area, the server pushes that the player's alliance holds it (a push that came
    // before the area's records would be replaced by them).
    ASSERT_TRUE(PanMapTo(*engine, {6400, 512}));
    WorldTile* tile = nullptr;
    // The wonder's record on its tile, once the tile holds one.
    const auto wonder = [&tile]() -> std::shared_ptr<WonderCacheResource> {
        tile = KingdomGridHandler::GetWorldTile({6400, 512});
        if (tile == nullptr || tile->GetTileType() != tile_looks::TileType::Wonder) return nullptr;
        return std::dynamic_pointer_cast<WonderCacheResource>(tile->cacheResource);
    };
    ASSERT_TRUE(Pump([&] { return wonder() != nullptr; }));
    dev.Push("onRefreshTile", boost::json::parse(R"({"wonder": {"x": 6400, "y": 512, "type": 1,
                 "status": "contested", "expireAt": "2030-01-01T00:00:00.000Z", "kingId": 1001, "name": "Commander",
                 "allianceId": 77, "allianceAcronym": "BGR", "allianceName": "Blue Gray Riders"}})")
                                  .as_object());
    ASSERT_TRUE(Pump([&] {
        const auto record = wonder();
        return record != nullptr && record->AllianceID == 77;
    }));
    // The wonder's art stands over its tile: the map hands the touch to the wonder's collider, once the
    // tile has settled where the finger goes (a march figure passing over it takes a tap: tap again).
    Pump(
        [&] {
            return KingdomGridHandler::Instance->CheckForKingdomCollision(
                       PlayerInput::ScreenCenter(tile->Object())) == &tile->Object();
        },
        std::chrono::seconds(5));
    bool shown = false;
    for (int taps = 0; taps < 3 && !shown; ++taps) {
        PlayerInput::Tap(tile->Object());
        shown = Showing("Map Modals");
    }
    ASSERT_TRUE(shown) << Current();
    SceneObject* reinforce = nullptr;
    ASSERT_TRUE(Pump(
        [&] { return (reinforce = ActiveButton(Screens()->Current->Object(), "Reinforce")) != nullptr; }));
    ASSERT_TRUE(PlayerInput::Tap(*reinforce));
    auto* window = CurrentAs<UIWindowWonderReinforcements>();
    ASSERT_NE(window, nullptr) << Current();
    UIReinforcementsStatusHelper* status = window->_reinforcementsStatusHelper.Get();
    // The server's two groups, summed into the stationed row; the player defends, so may send them home.
    ASSERT_TRUE(Pump([&] { return status->Rows().size() == 1; }));
    EXPECT_EQ(status->Rows()[0]->Data().troopAmount, 700);
    // The count stands on its row's header band, with the title and the buttons, above the troops.
    {
        SceneObject& row = status->Rows()[0]->Object();
        const auto corners = [](SceneObject* object) {
            return object->GetComponent<RectTransform>()->GetWorldCorners();
        };
        const auto band = corners(row.Find("Header"));
        for (const char* part : {"Header/Title", "Header/Amount", "Header/Toggle"}) {
            SCOPED_TRACE(part);
            SceneObject* shown = row.Find(part);
            ASSERT_NE(shown, nullptr);
            const auto at = corners(shown);
            EXPECT_GE(at[0].y, band[0].y);
            EXPECT_LE(at[1].y, band[1].y);
        }
        EXPECT_EQ(row.Find("Header/Amount")->GetComponent<Text>()->text,
                  fmt::format("700 {}", Localization::Instance().Get("Troops")));
    }
    EXPECT_EQ(boost::json::serialize(dev.Requests(rf::kGetTargetEmbassy).back()), R"({"x":6400,"y":512})");
    EXPECT_EQ(Game::Instance().Reinforcements->WonderReinforcements.size(), 2u);
    EXPECT_TRUE(status->_sendAllHome.Get()->Object().ActiveSelf());
    EXPECT_TRUE(status->_reinforce.Get()->Object().ActiveSelf());
    EXPECT_EQ(window->_wonderStatusPanel.Get()->_capacity.Get()->text,
              fmt::format("{}: 700 / 100,000", Localization::Instance().Get("ReinforceCapacity")));
    EXPECT_NE(window->_title.Get()->text.find("reinforcements"), std::string::npos)
        << window->_title.Get()->text;
    // The defender's panel: its name and its commander's avatar at the reinforcement's level.
    UIWonderReinforcementsStatus* panel = window->_wonderStatusPanel.Get();
    EXPECT_NE(panel->_defenderName.Get()->text.find("Commander"), std::string::npos)
        << panel->_defenderName.Get()->text;
    EXPECT_FALSE(panel->_commanderName.Get()->text.empty());
    auto* avatar = panel->_commanderHolder.Get()->GetComponentInChildren<CommanderPopupButton>();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(avatar->AttachedCommander, nullptr);
    EXPECT_EQ(avatar->AttachedCommander->CommanderID, 10u);
    EXPECT_EQ(avatar->levelLabel.Get()->text, "20");
    EXPECT_EQ(ProblemsUnder(UIWindowWonderReinforcements::kScreenName), "");

    // The wonder is contested: "reinforce" is in its enabled look and leads to the troops.
    EXPECT_TRUE(status->ReinforceEnabled());
    EXPECT_EQ(status->_reinforce.Get()->State(), ScaleButton::ButtonState::Enabled);
    SceneObject& reinforceWonder = status->_reinforce.Get()->Object();
    ASSERT_TRUE(OnTop(reinforceWonder)) << Topmost(reinforceWonder);
    ASSERT_TRUE(PlayerInput::Tap(reinforceWonder));
    auto* troops = CurrentAs<UIWindowSelectTroops>();
    ASSERT_NE(troops, nullptr) << Current();

    // Once the wonder is protected again, "reinforce" shows its disabled look and only explains.
    ASSERT_TRUE(CloseEverything());
    // The map takes its cells afresh once the troops window is gone (the server's own wonder, of no
    // alliance); the change comes after that.
    Pump(
        [&] {
            const auto wonder = std::dynamic_pointer_cast<WonderCacheResource>(tile->cacheResource);
            return wonder != nullptr && wonder->AllianceID == 0;
        },
        std::chrono::seconds(5));
    dev.Push("onRefreshTile", boost::json::parse(R"({"wonder": {"x": 6400, "y": 512, "type": 1,
                 "status": "protected", "expireAt": "2030-01-01T00:00:00.000Z", "kingId": 1001, "name": "Commander",
                 "allianceId": 77, "allianceAcronym": "BGR", "allianceName": "Blue Gray Riders"}})")
                                  .as_object());
    ASSERT_TRUE(Pump([&] {
        const auto wonder = std::dynamic_pointer_cast<WonderCacheResource>(tile->cacheResource);
        return wonder != nullptr && wonder->Status == WonderCacheResource::WonderStatus::Protected &&
               wonder->AllianceID == 77;
    }));
    shown = false;
    for (int taps = 0; taps < 3 && !shown; ++taps) {
        PlayerInput::Tap(tile->Object());
        shown = Showing("Map Modals");
    }
    ASSERT_TRUE(shown) << Current();
    ASSERT_TRUE(Pump([&] {
        return (reinforce = ActiveButton(Screens()->Current->Object(), "Reinforce")) != nullptr;
    })) <<
        [&] {
            std::vector<std::string> lines;
            TreeDump::Append(Screens()->Current->Object(), lines);
            std::string all;
            for (const auto& l : lines) all += l + "\n";
            return all;
        }();
    ASSERT_TRUE(PlayerInput::Tap(*reinforce));
    window = CurrentAs<UIWindowWonderReinforcements>();
    ASSERT_NE(window, nullptr) << Current();
    status = window->_reinforcementsStatusHelper.Get();
    ASSERT_TRUE(Pump([&] { return status->Rows().size() == 1; }));
    EXPECT_FALSE(status->ReinforceEnabled());
    EXPECT_EQ(status->_reinforce.Get()->State(), ScaleButton::ButtonState::Disabled);
    const std::size_t toasts = UINotification::Instance()->Queued().size();
    SceneObject& protectedReinforce = status->_reinforce.Get()->Object();
    ASSERT_TRUE(OnTop(protectedReinforce)) << Topmost(protectedReinforce);
    ASSERT_TRUE(PlayerInput::Tap(protectedReinforce));
    EXPECT_EQ(UINotification::Instance()->Queued().size(), toasts + 1);
    EXPECT_EQ(CurrentAs<UIWindowWonderReinforcements>(), window) << Current();
}

TEST_F(ReinforceWindowsTapsTest, ATappedMarchShowsWhoGoesWhereAndHowLong) {
    Play(false);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(ToTheMap());
    march_figures::March* incoming = nullptr;
    ASSERT_TRUE(Pump([&] {
        auto* manager = march_figures::MarchManager::Instance.Get();
        return manager != nullptr && (incoming = manager->FindMarch(502)) != nullptr;
    }));
    // The neighbour's march to the castle, in the middle of the screen.
    KingdomGridHandler::Instance->CenterGridPosition(
        GridVector{incoming->AnimatedPosition().x / 192, incoming->AnimatedPosition().y / 96});
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 3; }));
    SceneObject* figure = incoming->animator->Object().Parent()->Find("Figure");
    ASSERT_NE(figure, nullptr);
    PlayerInput::Tap(*figure);
    auto* popup = CurrentAs<UIModalMarchDetails>();
    ASSERT_NE(popup, nullptr) << Current();
    const auto& march = march_figures::MarchManager::lastSelectedMarch;
    ASSERT_NE(march, nullptr);
    EXPECT_NE(popup->userNameLabel.Get()->text.find(march->UserName), std::string::npos);
    EXPECT_FALSE(popup->timeLeftLabel.Get()->text.empty());
    // Another player's march: neither recall nor speed-up.
    EXPECT_FALSE(popup->recallButton.Get()->Object().ActiveSelf());
    EXPECT_FALSE(popup->speedUpButton.Get()->Object().ActiveSelf());
    // Its commander's portrait.
    auto* avatar = popup->commanderButton.Get()->GetComponentInChildren<CommanderPopupButton>();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(avatar->AttachedCommander, nullptr);
    EXPECT_EQ(avatar->AttachedCommander->CommanderID, 8u);
    EXPECT_EQ(ProblemsUnder(UIModalMarchDetails::kScreenName), "");
    // The map follows the march while the popup is up, whatever the map showed before.
    KingdomGridHandler::Instance->CenterGridPosition(GridVector{6400, 400});
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 10; }));
    const Vector3 centre = KingdomGridHandler::Instance->ViewCentre();
    const Vector2 at = incoming->AnimatedPosition();
    EXPECT_NEAR(centre.x, at.x, 2.0f);
    EXPECT_NEAR(centre.y, at.y, 2.0f);
}

// The player's own march to a monster: both buttons; the speed-up opens on the march's timer, and
// the recall, once confirmed, has the server turn the march home with the player's item.
TEST_F(ReinforceWindowsTapsTest, ThePlayersOwnMarchIsSpedUpOrRecalledFromItsPopup) {
    Play(false);
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(ToTheMap());
    march_figures::March* own = nullptr;
    ASSERT_TRUE(Pump([&] {
        auto* manager = march_figures::MarchManager::Instance.Get();
        return manager != nullptr && (own = manager->FindMarch(501)) != nullptr;
    }));
    const auto tapOwnMarch = [&]() -> UIModalMarchDetails* {
        KingdomGridHandler::Instance->CenterGridPosition(
            GridVector{own->AnimatedPosition().x / 192, own->AnimatedPosition().y / 96});
        Pump([n = 0]() mutable { return ++n > 3; });
        SceneObject* figure = own->animator->Object().Parent()->Find("Figure");
        if (figure == nullptr) return nullptr;
        PlayerInput::Tap(*figure);
        return CurrentAs<UIModalMarchDetails>();
    };
    UIModalMarchDetails* popup = tapOwnMarch();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_EQ(march_figures::MarchManager::lastSelectedMarch->MarchID, 501u);
    EXPECT_TRUE(popup->recallButton.Get()->Object().ActiveSelf());
    EXPECT_TRUE(popup->speedUpButton.Get()->Object().ActiveSelf());
    EXPECT_EQ(ProblemsUnder(UIModalMarchDetails::kScreenName), "");

    ASSERT_TRUE(TapWhenReady(popup->speedUpButton));
    ASSERT_TRUE(Showing(UIWindowSpeedup::kScreenName)) << Current();
    const auto* timer = dynamic_cast<const MarchTimer*>(UIWindowSpeedup::timerPressed().get());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->m_MarchID, 501u);

    ASSERT_TRUE(CloseEverything());
    popup = tapOwnMarch();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(popup->recallButton));
    auto* question = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(question, nullptr) << Current();
    EXPECT_EQ(question->header.Get()->text, Localization::Instance().Get("MarchRecall"));
    ASSERT_TRUE(TapWhenReady(question->okButton));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.cityHandler.useItem").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.useItem").back()),
              R"({"id":"1024","marchId":501})");
    // The march to the monster turns home.
    EXPECT_TRUE(Pump([&] {
        const JsonObject state = dev.State();
        return state.at("marches").at("out").at(0).at("type").to_number<int>() == 10;
    }));
}

// The player's march counts down to one end in the march menu and in the speed-up window that its
// entry opens, also once that end has moved (as a speed-up moves it) after the march was read.
TEST_F(ReinforceWindowsTapsTest, TheMarchMenuAndTheSpeedUpWindowCountDownToOneEnd) {
    Play(false);
    ASSERT_TRUE(CityShown());
    std::shared_ptr<MarchTimer> timer;
    ASSERT_TRUE(Pump([&] {
        for (const auto& t : Game::Instance().MarchTimers())
            if (t && t->m_MarchID == 501) timer = t;
        return timer != nullptr && timer->TimeLeft() > 60;
    }));
    timer->TimeLeft(timer->TimeLeft() - 30);
    const auto shown = [&] {
        return texts::Term("TimeLeft") + ": " + Utils::FormatTime(static_cast<double>(timer->TimeLeft()));
    };

    SceneObject* button = PlayerInput::Find("Interface/Main UI/March Menu Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*button); }));
    ASSERT_TRUE(Showing(UIWindowMarchMenu::kScreenName)) << Current();
    auto* menu = CurrentAs<UIWindowMarchMenu>();
    ASSERT_NE(menu, nullptr);
    UIMarchMenuEntry* entry = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (UIMarchMenuEntry* e : menu->Entries())
            if (e->m_Id == 501) entry = e;
        return entry != nullptr;
    }));
    EXPECT_TRUE(Pump([&] { return entry->sliderLabel.Get()->text == shown(); }))
        << entry->sliderLabel.Get()->text << " / " << shown();
    // Its end moves while the menu is open: the entry follows at its next tick.
    timer->TimeLeft(timer->TimeLeft() - 20);
    EXPECT_TRUE(Pump([&] { return entry->sliderLabel.Get()->text == shown(); }))
        << entry->sliderLabel.Get()->text << " / " << shown();

    Button* speedUp = SpeedUpButtonOf(*entry);
    ASSERT_NE(speedUp, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(speedUp->Object()); }));
    ASSERT_TRUE(Showing(UIWindowSpeedup::kScreenName)) << Current();
    auto* window = CurrentAs<UIWindowSpeedup>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(UIWindowSpeedup::timerPressed().get(), timer.get());
    UISpeedupQueueTimer* display = window->TimerDisplay.Get();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(Pump([&] {
        return display->_queueTimerTimeLeftLabel.Get()->text ==
               Utils::FormatTime(static_cast<double>(timer->TimeLeft()));
    })) << display->_queueTimerTimeLeftLabel.Get()->text;
}

}  // namespace
}  // namespace bluegray::integration
