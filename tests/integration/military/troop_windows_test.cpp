// The troop windows in the running game against the local server: the hospital opened by its
// screen name heals the default selection of the pushed injured troops over the pushed beds, with
// the body the server receives; the barracks panel's stats button shows the real stats modal; a
// refused heal or training ends in one toast.
#include "city/model/building_capacities.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "military/troops/troop_catalogue.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/troops/troop_requests.hpp"
#include "military/troops/troop_types.hpp"
#include "military/ui/ui_hospital_troop_listing_row.hpp"
#include "military/ui/ui_modal_troop_stats.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "military/ui/ui_window_hospital.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/refusal_notice.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

using military::TroopCatalogue;
using military::TroopRequests;
using military::UIWindowHospital;

// Two tiers of the four types with heal times of their own, in place of the server's catalogue, so that
// the default selection below does not depend on the fixture's troop table.
void LoadTroops() {
    std::string troops = "[";
    for (int tier = 1; tier <= 2; ++tier) {
        for (int type = 1; type <= 4; ++type) {
            if (troops.size() > 1) troops += ",";
            troops += R"({"type":)" + std::to_string(type) + R"(,"tier":)" + std::to_string(tier) +
                      R"(,"attack":2,"healRequirements":{"time":2}})";
        }
    }
    TroopCatalogue::LoadDataFromConfig(boost::json::parse(R"({"troops":)" + troops + "]}"));
    Game::Instance().MaxTroopsTierLevel = 2;
}

class TroopWindowsTest : public GameRootTest {
  protected:
    TroopWindowsTest() {
        MakeRoot();
        root->Start();
    }
    ~TroopWindowsTest() override { TroopCatalogue::Publish({}); }

    // The game is loaded and its start scene's splash no longer covers the screens.
    bool Playable() {
        return Pump([] { return Game::Instance().GameLoaded && LoadedGame::SplashGone(); });
    }

    template <typename T>
    T* Open(const char* name) {
        ScreenManager* screens = ServiceLocator::Get<ScreenManager>();
        screens->HideAll();
        Task<T*> task = screens->LoadAndShowScreen<T>(name, false);
        if (!Pump([&] { return task.IsCompleted(); })) return nullptr;
        T* screen = task.Result();
        // Until its transition has ended the screen takes no touches.
        if (screen == nullptr || !Pump([&] { return screen->isVisible && !screen->IsTransitioning(); }))
            return nullptr;
        return screen;
    }
};

TEST_F(TroopWindowsTest, TheHospitalHealsTheDefaultSelectionOfThePushedTroops) {
    ASSERT_TRUE(Playable());
    LoadTroops();
    // The server's own injured troops, pushed after the login, are in first: arriving later, they
    // would replace the ones pushed below.
    ASSERT_TRUE(Pump([] { return military::TroopCounts::Of().CalculateInjuredTroops(2, 2) == 30; }));
    // The login's heal ends first: a running heal holds the timed heal back.
    dev.Push("onFinishHealTroopsTimer", JsonObject{});
    dev.Push("onRefreshBuildingsCapacities", JsonObject{{"1", 400}});
    dev.Push("onRefreshTroopsInjured",
             JsonObject{{"troopsInjured", JsonObject{{"1", JsonObject{{"1", 300}, {"2", 200}}},
                                                     {"2", JsonObject{{"4", 50}}}}}});
    ASSERT_TRUE(Pump([&] {
        const auto& beds = Game::Instance().m_BuildingCapacities;
        const auto& heal = Game::Instance().m_HealTroopsTimer;
        return military::TroopCounts::Of().CalculateInjuredTroops(2, 4) == 50 && beds &&
               beds->GetHospitalBeds() == 400 && (!heal || heal->TimeLeft() <= 0);
    }));

    UIWindowHospital* hospital = Open<UIWindowHospital>(UIWindowHospital::kScreenName);
    ASSERT_NE(hospital, nullptr);
    ASSERT_EQ(hospital->_visibleTroopList.size(), 3u);
    auto* menu = hospital->HealTroopsMenuHelper.Get();
    ASSERT_TRUE(menu->_healButton->interactable)
        << hospital->SelectedInjuredTroopsToHeal() << " of " << hospital->HospitalCapacity()
        << (hospital->IsHealInProgress() ? ", a heal runs" : "");
    ASSERT_TRUE(PlayerInput::Tap(menu->_healButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(TroopRequests::StartHealRoute).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(TroopRequests::StartHealRoute).at(0)),
              R"({"troops":"{\"1\":{\"1\":300,\"2\":100}}","instant":false})");
}

TEST_F(TroopWindowsTest, TheBarracksStatsButtonOpensTheStatsModal) {
    ASSERT_TRUE(Playable());
    LoadTroops();
    auto* barracks = Open<military::UIWindowBarracks>(military::UIWindowBarracks::kScreenName);
    ASSERT_NE(barracks, nullptr);
    SceneObject* cell = barracks->Object().Find("Rows/Content/Cell 0/Troop 2");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*cell));
    auto* panel = barracks->_bottomPopup.Get();
    ASSERT_TRUE(PlayerInput::Tap(panel->_statsButton->Object()));
    ScreenManager* screens = ServiceLocator::Get<ScreenManager>();
    ASSERT_TRUE(
        Pump([&] { return dynamic_cast<military::UIModalTroopStats*>(screens->Current.Get()) != nullptr; }));
    auto* modal = dynamic_cast<military::UIModalTroopStats*>(screens->Current.Get());
    EXPECT_EQ(modal->ShownTroop(), TroopCatalogue::Find(1, 2));
    EXPECT_EQ(modal->_troopName->text, TroopCatalogue::Find(1, 2)->Name().value_or(""));
}

// The panel of a picked troop names it, its type and what it beats and fears, and shows the number
// that Train trains: the server receives that number.
TEST_F(TroopWindowsTest, TheBarracksPanelShowsThePickedTroopAndTheNumberThatTrainTrains) {
    // The names shown are those of the server's terms table.
    UseServerTerms();
    ASSERT_TRUE(Playable());
    ASSERT_TRUE(Pump([&] { return TermsIn(); }));
    LoadTroops();
    auto* barracks = Open<military::UIWindowBarracks>(military::UIWindowBarracks::kScreenName);
    ASSERT_NE(barracks, nullptr);
    SceneObject* cell = barracks->Object().Find("Rows/Content/Cell 0/Troop 1");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*cell));
    auto* panel = barracks->_bottomPopup.Get();
    const auto troop = TroopCatalogue::Find(1, 1);
    ASSERT_NE(troop, nullptr);
    ASSERT_FALSE(troop->Name().value_or("").empty());
    EXPECT_EQ(panel->_troopName->text, *troop->Name());
    const std::string infantry = military::TroopTypes::names(military::TroopTypes::INFANTRY);
    const std::string ranged = military::TroopTypes::names(military::TroopTypes::RANGED);
    const std::string cavalry = military::TroopTypes::names(military::TroopTypes::CAVALRY);
    const std::string siege = military::TroopTypes::names(military::TroopTypes::SIEGE);
    for (const std::string* name : {&infantry, &ranged, &cavalry, &siege}) ASSERT_FALSE(name->empty());
    EXPECT_NE(panel->_troopType->text.find(">" + infantry + "<"), std::string::npos)
        << panel->_troopType->text;
    EXPECT_NE(panel->_strongAgainst->text.find(">" + cavalry + ", " + siege + "<"), std::string::npos)
        << panel->_strongAgainst->text;
    EXPECT_NE(panel->_weakAgainst->text.find(">" + ranged + "<"), std::string::npos)
        << panel->_weakAgainst->text;

    ASSERT_TRUE(Pump([&] { return panel->_trainButton->interactable; }));
    const auto amount = static_cast<std::uint64_t>(panel->_slider->value());
    ASSERT_GT(amount, 0u);
    EXPECT_EQ(panel->_trainAmount->text,
              Utils::FormatNumber(amount) + " / " +
                  Utils::FormatNumber(static_cast<std::uint64_t>(panel->_slider->maxValue)));
    const std::size_t before = dev.Requests(TroopRequests::StartTrainRoute).size();
    ASSERT_TRUE(PlayerInput::Tap(panel->_trainButton->Object()));
    ASSERT_TRUE(Pump([&] { return dev.Requests(TroopRequests::StartTrainRoute).size() == before + 1; }));
    EXPECT_EQ(
        dev.Requests(TroopRequests::StartTrainRoute).back().as_object().at("amount").to_number<double>(),
        static_cast<double>(amount));
}

// The hospital's rows read the server's injured troops: each slider runs to the count the server
// holds for its kind, the badge beside it shows what is left unchosen, and moving the slider down
// shows more left.
TEST_F(TroopWindowsTest, TheHospitalRowsReadTheServersInjuredCounts) {
    ASSERT_TRUE(Playable());
    const JsonObject injured = dev.State().at("troops").at("injured").as_object();
    ASSERT_FALSE(injured.empty());
    std::size_t kinds = 0;
    for (const auto& tier : injured)
        for (const auto& type : tier.value().as_object())
            kinds += type.value().to_number<double>() > 0 ? 1 : 0;
    UIWindowHospital* hospital = Open<UIWindowHospital>(UIWindowHospital::kScreenName);
    ASSERT_NE(hospital, nullptr);
    ASSERT_EQ(hospital->_visibleTroopList.size(), kinds);
    // The rows take the slider's moves from their first frame on, as a finger comes later.
    Pump([n = 0]() mutable { return ++n > 2; });
    for (const auto& weak : hospital->_visibleTroopList) {
        auto* row = weak.Get();
        ASSERT_NE(row, nullptr);
        const auto& troop = row->AttachedTroop();
        SCOPED_TRACE(troop->Name().value_or("?"));
        const double held =
            injured.at(std::to_string(troop->Tier)).at(std::to_string(troop->Type)).to_number<double>();
        EXPECT_EQ(row->_slider->maxValue, static_cast<float>(held));
        const auto left = [&] {
            return Utils::FormatNumber(static_cast<std::uint64_t>(held - row->_slider->value()));
        };
        EXPECT_EQ(row->_troopCount->text, left());
        ASSERT_TRUE(PlayerInput::Drag(row->_slider->Object(), {-2000, 0}));
        EXPECT_EQ(row->_slider->value(), 0.0f);
        EXPECT_EQ(row->_troopCount->text, Utils::FormatNumber(static_cast<std::uint64_t>(held)));
        EXPECT_EQ(row->_troopCount->text, left());
    }
}

// A refused request of a tap ends in a toast the player sees: the caller's own (training) or, when
// its caller shows nothing (healing), the general one; never both, never none.
TEST_F(TroopWindowsTest, ARefusedTapEndsInExactlyOneToast) {
    ASSERT_TRUE(Playable());
    LoadTroops();
    const Localization& terms = Localization::Instance();
    struct Case {
        const char* route;
        bool hospital;
        std::string toast;
    };
    const Case cases[] = {
        {TroopRequests::StartHealRoute, true,
         terms.Get("ActionNotCompleted") + " | " + terms.Get("PleaseTryAgainLater")},
        {TroopRequests::StartTrainRoute, false, terms.Get("Error") + " | " + terms.Get("ActionNotCompleted")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.route);
        Button* press = nullptr;
        if (test.hospital) {
            // The login's heal is over: a new one may start.
            dev.Push("onFinishHealTroopsTimer", JsonObject{});
            ASSERT_TRUE(Pump([] {
                const auto& heal = Game::Instance().m_HealTroopsTimer;
                return military::TroopCounts::Of().CalculateInjuredTroops(1, 1) > 0 &&
                       (!heal || heal->TimeLeft() <= 0);
            }));
            UIWindowHospital* hospital = Open<UIWindowHospital>(UIWindowHospital::kScreenName);
            ASSERT_NE(hospital, nullptr);
            press = hospital->HealTroopsMenuHelper->_healButton.Get();
        } else {
            auto* barracks = Open<military::UIWindowBarracks>(military::UIWindowBarracks::kScreenName);
            ASSERT_NE(barracks, nullptr);
            SceneObject* cell = barracks->Object().Find("Rows/Content/Cell 0/Troop 1");
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(PlayerInput::Tap(*cell));
            press = barracks->_bottomPopup->_trainButton.Get();
        }
        ASSERT_NE(press, nullptr);
        ASSERT_TRUE(Pump([&] { return press->interactable; }));
        dev.Reply(test.route, JsonObject{{"code", 500}, {"msg", JsonObject{{"errorMessage", "Refused"}}}});
        const std::size_t before = dev.Requests(test.route).size();
        // The toasts of before are off the screen: what follows is the tap's.
        UINotification::Instance()->StopShowingNotifications();
        ASSERT_TRUE(PlayerInput::Tap(press->Object()));
        ASSERT_TRUE(Pump([&] { return dev.Requests(test.route).size() == before + 1; }));
        ASSERT_TRUE(Pump([&] { return !testing::QueuedToastTexts().empty(); }));
        EXPECT_EQ(testing::QueuedToastTexts().front(), test.toast);
        // Past the moment the general toast would follow the caller's own, there is still one.
        const double until = engine->UnscaledTime() + 3 * RefusalNotice::kAnswerSeconds;
        Pump([&] { return engine->UnscaledTime() > until; });
        EXPECT_EQ(testing::QueuedToastTexts(), std::vector<std::string>{test.toast});
    }
}

}  // namespace
}  // namespace bluegray::integration
