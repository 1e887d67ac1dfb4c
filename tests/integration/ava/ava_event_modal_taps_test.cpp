// The duel's event modal as a player of alliance 77, logged in on the battlefield, meets it against
// the local server: the HUD's events button, the duel's row, the modal with its two tabs and the
// building cards. During the registration the player marks a time slot (the server keeps it) and a
// refused mark puts its toggle back after one request. In the battle the event tab offers to leave
// the battlefield: a refusal keeps the player inside with the button offered again, then the leave
// goes through and the button hides.
#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "ava/ava_event_kind.hpp"
#include "ava/ava_operations.hpp"
#include "ava/ui/ui_ava_event_tab_content.hpp"
#include "ava/ui/ui_ava_rewards_tab.hpp"
#include "ava/ui/ui_ava_time_slots.hpp"
#include "ava/ui/ui_component_ava_status.hpp"
#include "ava/ui/ui_modal_ava_event_details.hpp"
#include "ava/ui/ui_modal_ava_members.hpp"
#include "city/ports/city_marches_port.hpp"
#include "core/game/game_manager.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_event_ranking_rows.hpp"
#include "events/ui/ui_modal_event_rankings.hpp"
#include "events/ui/ui_modal_event_rewards.hpp"
#include "events/ui/ui_modal_how_it_works.hpp"
#include "events/ui/ui_window_events.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/reinforcement_records.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bluegray::integration {
namespace {

// The duel's id among the active events. The tests find its row by it, and it comes back as the
// event id in the claim request and as the "109" key of the server's leaderboard state.
constexpr int kAvAModalEventId = 109;

// Gives each test a fresh server and game with two fixture files of its own: the alliance member's
// game state and an edited login entry. The tests then tap through the real screens and compare
// three things: what the widgets show, what the client's game state holds, and what the server
// received or kept.
class AvAEventModalTapsTest : public LoadedGameTest {
  protected:
    // The order matters: both fixture files are complete before the server is reset and the game
    // started, so the login finds the edited player rather than what an earlier test left.
    AvAEventModalTapsTest() {
        // Set before the root is made, so the screens are built and their layout checked at one
        // known portrait size.
        Screen::SetSize(1080, 1920);
        const std::filesystem::path fixtures =
            std::filesystem::path(std::getenv("BLUEGRAY_DEVSERVER_DIR")) / "fixtures";
        // Does nothing when the directory is already there. The copy below needs it to exist.
        std::filesystem::create_directories(fixtures);
        member_ = fixtures / "initGame-alliance.json";
        // Without overwrite_existing the copy would throw if an aborted run had left the file
        // behind.
        std::filesystem::copy_file(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/initGame-alliance.json", member_,
                                   std::filesystem::copy_options::overwrite_existing);
        std::ifstream source(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/entry.json");
        // The empty braces make the end-of-stream iterator, so the whole file is read into one
        // string before it is parsed.
        JsonNode entry = boost::json::parse(std::string(std::istreambuf_iterator<char>(source), {}));
        JsonObject& user = entry.at("msg").at("user").as_object();
        // Only these four fields of the user change, the rest of the entry stays as in the source
        // file. The subscript adds a key that is missing, whereas at() above throws on one.
        user["k"] = 512;
        user["x"] = 300;
        user["y"] = 16400;
        user["allianceId"] = 77;
        login_ = fixtures / "entry.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the server is reset.
        std::ofstream(login_) << boost::json::serialize(entry);
        dev.Reset();
        MakeRoot();
        root->Start();
        // The tests that compare texts still wait for a particular term with Has before they read
        // a label.
        UseServerTerms();
    }
    // The clock offset is static and outlives the fixture, so a test that moved the clock back
    // must not pass that on to the next one. The game ends before its fixture files are removed.
    ~AvAEventModalTapsTest() override {
        Clock::SetOffset(Clock::Ticks::zero());
        EndGame();
        std::filesystem::remove(member_);
        std::filesystem::remove(login_);
    }
    // Lets 40 frames pass, then reports only the problems whose path contains `part`, so that
    // screens lying beneath don't fail a check meant for one modal. An empty result means no such
    // problem.
    std::string LayoutProblemsOf(const std::string& part) {
        int frames = 40;
        // The condition counts its own calls: from 40 it reaches 0 on the fortieth and ends the
        // wait. The same countdown is used wherever a test lets frames pass without expecting
        // anything.
        Pump([&frames] { return --frames <= 0; });
        return SettledLayoutProblems(
            [&part](const LayoutProblem& problem) { return problem.path.find(part) != std::string::npos; });
    }
    // Events button, then the duel's row: the modal.
    UIModalAvAEventDetails* OpenModal() {
        // Settled first: an earlier popup or modal may still be closing.
        int settle = 40;
        Pump([&settle] { return --settle <= 0; });
        // A modal closed earlier may have left the events window on top. The button is then
        // skipped and the search for the row starts at once.
        if (UnsettledCurrent() != "Window - Events") {
            SceneObject* button = PlayerInput::Find("Interface/Main UI/Events Button");
            // The tap is the condition itself: it is tried again until it reaches the button, and
            // the first hit ends the wait, so the button is pressed once.
            if (button == nullptr || !Pump([&] { return PlayerInput::TapIfReached(*button); }))
                return nullptr;
            if (!Pump([] { return Current() == "Window - Events"; })) return nullptr;
        }
        UIWindowEvents* window = ServiceLocator::Get<UIWindowEvents>();
        UIEventListing* duel = nullptr;
        // ActiveEvent can be empty on a row, so it is tested before its id is read.
        for (UIEventListing* row : window->EventListings())
            if (row->ActiveEvent && row->ActiveEvent->Id == kAvAModalEventId) duel = row;
        if (duel == nullptr) return nullptr;
        // The row may lie outside the visible part of the list. Each missed tap is followed by a
        // drag of 350 and 20 frames for the list to come to rest, at most 16 times. The tap that
        // hits ends the loop and is also the one that opens the modal.
        for (int i = 0; i < 16 && !PlayerInput::TapIfReached(duel->Object()); ++i) {
            ScrollRect* list = window->_eventDisplayScroller.Get();
            if (list == nullptr || !PlayerInput::Drag(list->Object(), {0, 350})) return nullptr;
            int frames = 20;
            Pump([&frames] { return --frames <= 0; });
        }
        // This also catches the case of 16 misses: no tap reached the row, the modal doesn't come
        // up, and the caller gets null.
        if (!Pump([] { return Current() == UIModalAvAEventDetails::kScreenName; })) return nullptr;
        auto* screens = ServiceLocator::Get<ScreenManager>();
        return screens->Current.Get()->Object().GetComponent<UIModalAvAEventDetails>();
    }
    // Null unless the screen on top is a general popup, so callers also use it to ask whether one
    // is there. It doesn't say whether the popup has finished opening, which callers check through
    // isVisible and IsTransitioning.
    static UIWindowGeneralPopup* Popup() {
        auto* screens = ServiceLocator::Get<ScreenManager>();
        BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr ? current->Object().GetComponent<UIWindowGeneralPopup>() : nullptr;
    }
    // Both paths are kept so that the destructor can remove what the constructor wrote.
    std::filesystem::path member_;
    std::filesystem::path login_;
};

// Opens the events window once and then changes the duel only by server pushes, reading the same
// row after each: battle countdown, no opponent, countdown again, defeat.
TEST_F(AvAEventModalTapsTest, TheDuelsRowCountsItsStageDownAndSaysWhereTheAllianceStands) {
    ASSERT_TRUE(Loaded());
    // The row's texts are compared word for word below, so the server's terms have to be in first.
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("AvaEventStageTimerBattle"); }));
    // The login's data arrives over several frames. The duel has to be known before AvAEvent is
    // dereferenced on the next line.
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    // With the clock not shifted the fixture's duel is in its battle, and the countdown text
    // expected below depends on that stage.
    ASSERT_EQ(Game::Instance().AvAEvent->CurrentStage(), AvAStages::Type::Battle);
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Events Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*button); }));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Events"; }));
    UIWindowEvents* window = ServiceLocator::Get<UIWindowEvents>();
    const auto rowOf = [window](int id) -> UIEventListing* {
        for (UIEventListing* row : window->EventListings())
            if (row->ActiveEvent && row->ActiveEvent->Id == id) return row;
        return nullptr;
    };
    // This pointer is read after each push below, so the test relies on the window updating its
    // rows in place while it stays open.
    UIEventListing* duel = rowOf(kAvAModalEventId);
    ASSERT_NE(duel, nullptr);
    // A matched alliance in the battle: the battle's own countdown, not the event's.
    ASSERT_TRUE(Pump([&] { return duel->_timeLeft->text.rfind("Battle ends in <b>", 0) == 0; }))
        << duel->_timeLeft->text;

    // The server finds no opponent after all: the row says so on its next tick.
    ASSERT_GE(dev.Push("onMatchmakingFinished", JsonObject{}), 1);
    ASSERT_TRUE(Pump([&] { return duel->_timeLeft->text == "Your alliance found no opponent"; }))
        << duel->_timeLeft->text;
    // Matched again, and the battle ends in a defeat: the duel's row alone turns finished.
    JsonObject opponent;
    opponent["allianceName"] = "Iron Circle";
    JsonObject matched;
    // The same push as before, told apart by its content: with an opponent the alliance is
    // matched, without one the row reports that none was found.
    matched["opponent"] = opponent;
    ASSERT_GE(dev.Push("onMatchmakingFinished", matched), 1);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The time after the tag changes as the countdown runs and can't be compared.
    ASSERT_TRUE(Pump([&] { return duel->_timeLeft->text.rfind("Battle ends in <b>", 0) == 0; }));
    JsonObject end;
    // A battle end without a pass is what the row shows as "Defeat".
    end["eventPass"] = false;
    ASSERT_GE(dev.Push("onBattleEnd", end), 1);
    ASSERT_TRUE(Pump([&] { return duel->_timeLeft->text == "Defeat"; })) << duel->_timeLeft->text;
    EXPECT_TRUE(duel->GreyedOut());
    // A countdown still running would write its "Battle ends in" text over the result within these
    // 60 frames.
    int ticks = 60;
    Pump([&ticks] { return --ticks <= 0; });
    EXPECT_EQ(duel->_timeLeft->text, "Defeat") << "the stage countdown stopped";
    // Only other events in the Active state are checked: a row in another state may be greyed for
    // reasons of its own and would prove nothing about the duel.
    for (UIEventListing* row : window->EventListings()) {
        if (row->ActiveEvent && row->ActiveEvent->Id != kAvAModalEventId &&
            row->ActiveEvent->State() == BasicEvent::EventState::Active) {
            EXPECT_FALSE(row->GreyedOut()) << row->ActiveEvent->Id;
        }
    }
}

// Marks slot 1 and has it accepted, then takes slot 0 off and has it refused. The clock goes back
// before the modal is opened, so the modal is first shown in the registration stage.
TEST_F(AvAEventModalTapsTest, DuringTheRegistrationThePlayerMarksATimeSlotAndARefusalPutsItBack) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("AvAChoosePreferredTimeslot"); }));
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    // Back in the registration: the fixture's duel started an hour ago with 20 minutes of it.
    Clock::SetOffset(std::chrono::duration_cast<Clock::Ticks>(std::chrono::seconds(-3000)));
    // The duel started 3,600 seconds ago. Moved back by 3,000, the clock stands 600 seconds after
    // the start, inside the 1,200 seconds of registration.
    ASSERT_EQ(Game::Instance().AvAEvent->CurrentStage(), AvAStages::Type::Registration);

    UIModalAvAEventDetails* modal = OpenModal();
    ASSERT_NE(modal, nullptr);
    UIAvAUserAvailabilitySelector* chooser = modal->_availabilitySelector.Get();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->Object().ActiveInHierarchy());
    EXPECT_EQ(chooser->_title->text, "When can you fight?");
    // Asserted rather than expected, because the two slots are indexed right below.
    ASSERT_EQ(chooser->_availableSlots.size(), 2u);
    EXPECT_EQ(LayoutProblemsOf(UIModalAvAEventDetails::kScreenName), "");
    Toggle* first = chooser->_availableSlots[0]->_toggle.Get();
    Toggle* second = chooser->_availableSlots[1]->_toggle.Get();
    EXPECT_TRUE(first->isOn()) << "the fixture's mark";
    EXPECT_FALSE(second->isOn());
    // Its help says what the marks mean.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(chooser->_infoButton->Object()); }));
    ASSERT_TRUE(Pump([] {
        TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        if (shown == nullptr) return false;
        // A tooltip can have several text fields, some without a label, so each is looked at and
        // null labels are skipped.
        for (const auto& field : shown->textFields)
            if (field.label.Get() != nullptr && field.label->text == "Mark every time you can take part.")
                return true;
        return false;
    }));
    // Closed so that the tooltip can't lie over the toggles tapped next.
    TooltipManager::Instance()->Hide();

    ASSERT_TRUE(PlayerInput::Tap(second->Object()));
    // Waits for the client's own list of marks to contain slot 1, the index of the second toggle,
    // before the toggle and the server are compared with it.
    ASSERT_TRUE(Pump([&] {
        const auto& slots = Game::Instance().AvAEvent->UserSelectedSlots;
        return std::find(slots.begin(), slots.end(), 1u) != slots.end();
    }));
    EXPECT_TRUE(second->isOn());
    // Slot 0 is the fixture's mark and slot 1 the one just made: the new mark is added and doesn't
    // replace the old one.
    EXPECT_EQ(boost::json::serialize(dev.State().at("ava").at("availabilities")), "[0,1]");

    // The server refuses taking slot 0 off: one request, and the mark stays.
    JsonObject refusal;
    refusal["code"] = 500;
    // Set up before the tap, so that the request the tap sends meets the refusal.
    dev.Reply(ava::AvAOperations::MakeMeAvailableRoute, refusal);
    ASSERT_TRUE(PlayerInput::Tap(first->Object()));
    // Two requests in all: the accepted mark of slot 1 and the refused removal of slot 0. The
    // toggle must also take touches again, which shows that the answer has been handled and not
    // just that the request went out.
    ASSERT_TRUE(Pump([&] {
        return first->interactable && dev.Requests(ava::AvAOperations::MakeMeAvailableRoute).size() == 2;
    }));
    EXPECT_TRUE(first->isOn()) << "put back";
    // Putting the toggle back changes its value once more. If that were taken for a player's tap,
    // a third request would show up within these 50 frames.
    int frames = 50;
    Pump([&frames] { return --frames <= 0; });
    EXPECT_EQ(dev.Requests(ava::AvAOperations::MakeMeAvailableRoute).size(), 2u) << "no second request";
    EXPECT_EQ(boost::json::serialize(dev.Requests(ava::AvAOperations::MakeMeAvailableRoute).back()),
              R"({"slot":0,"toDelete":true})");
}

// Leaving runs through a chain of checks: own marches out, then allies' troops in the city, then
// the request itself. The test clears one obstacle at a time and starts again from the leave
// button, checking after each stop that no leave request was sent.
TEST_F(AvAEventModalTapsTest, InTheBattleTheEventTabLeavesTheBattlefieldAfterARefusal) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("AvaEventLeaveBattlefield"); }));
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    ASSERT_EQ(Game::Instance().AvAEvent->CurrentStage(), AvAStages::Type::Battle);
    UIModalAvAEventDetails* modal = OpenModal();
    ASSERT_NE(modal, nullptr);
    UIAvAEventTabContent* tab = modal->_eventView.Get();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->Object().ActiveInHierarchy());
    // The time slot chooser belongs to the registration and is hidden in the battle.
    EXPECT_FALSE(modal->_availabilitySelector->Object().ActiveInHierarchy());
    EXPECT_EQ(tab->Cards().size(), 2u) << "the town hall and the banks";
    // This pointer is used to the end of the test, also after the modal has been reopened, so it
    // relies on the screen being shown again as the same object.
    Button* leave = tab->_battleFieldButton.Get();
    ASSERT_TRUE(leave->Object().ActiveInHierarchy()) << "a ranked player in the battle";
    EXPECT_EQ(tab->_battleFieldButtonText->text, "Leave battlefield");
    EXPECT_EQ(LayoutProblemsOf(UIModalAvAEventDetails::kScreenName), "");
    // The score board's counts say what they count.
    const auto tooltipTitle = [] {
        TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        if (shown == nullptr) return std::string();
        // The first label with any text is taken as the tooltip's title.
        for (const auto& field : shown->textFields)
            if (field.label.Get() != nullptr && !field.label->text.empty()) return field.label->text;
        return std::string();
    };
    UIComponentAvAParticipant* opponent = modal->_avaStatus->_opponentSide.Get();
    ASSERT_NE(opponent, nullptr);
    // Each count's button is paired with the title its tooltip must show, so both go through the
    // same steps.
    for (const auto& [button, title] :
         {std::pair{opponent->_membersButton, "Members on the battlefield"},
          std::pair{opponent->_teleportsButton, "Teleports left to the alliance"}}) {
        // The init-captures copy the structured bindings into the lambdas, because before C++20 a
        // lambda can't capture a structured binding itself.
        ASSERT_TRUE(Pump([&, b = button] { return PlayerInput::TapIfReached(b->Object()); }));
        EXPECT_TRUE(Pump([&, t = title] { return tooltipTitle() == t; })) << tooltipTitle();
        TooltipManager::Instance()->Hide();
    }

    // Taps the leave button, waits until the confirmation is fully open and taps its OK. The first
    // tap is tried only once, without waiting, so the modal must already be settled and on top
    // when this is called.
    const auto confirmLeave = [&]() -> bool {
        if (!PlayerInput::TapIfReached(leave->Object())) return false;
        if (!Pump([] { return Popup() != nullptr && Popup()->isVisible && !Popup()->IsTransitioning(); }))
            return false;
        // Returns on the first tap that reaches OK. What follows, another popup or a request, is
        // left to the caller to wait for.
        return Pump([] { return PlayerInput::TapIfReached(Popup()->okButton->Object()); });
    };
    // The fixture player's marches are out: the chain stops at its first check and sends nothing.
    ASSERT_FALSE(GameManager::Instance()->PlayerMarchesInfo().empty());
    ASSERT_TRUE(confirmLeave());
    // The header tells this popup from the confirmation before it, which is a general popup as
    // well.
    ASSERT_TRUE(Pump(
        [] { return Popup() != nullptr && Popup()->isVisible && Popup()->header->text == "Marches out"; }));
    EXPECT_FALSE(Popup()->cancelButton->Object().ActiveSelf()) << "only OK";
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(Popup()->okButton->Object()); }));
    EXPECT_TRUE(dev.Requests(ava::AvAOperations::LeaveBattlefieldRoute).empty());

    // With the marches, gatherings, sent reinforcements and rallies home, the server's refusal keeps
    // the player inside with the button offered again.
    GameManager::Instance()->PlayerMarchesInfo().clear();
    GameManager::Instance()->PlayerGatheringsInfo().clear();
    Game::Instance().OffensiveRallies() = {};
    // The reinforcement records may not exist, so they are tested before the sent ones are
    // cleared.
    if (Game::Instance().Reinforcements) Game::Instance().Reinforcements->ReinforcementsSent.clear();
    int settle = 40;
    Pump([&settle] { return --settle <= 0; });
    // After the popup has closed the modal may be on top again or not. It is opened anew only when
    // it isn't.
    if (UnsettledCurrent() != UIModalAvAEventDetails::kScreenName) {
        ASSERT_NE(OpenModal(), nullptr) << Current();
    }
    // The city holds allies' troops: the chain asks to send them home first, and stops there.
    ASSERT_TRUE(confirmLeave());
    ASSERT_TRUE(Pump([] {
        return Popup() != nullptr && Popup()->isVisible && Popup()->header->text == "Reinforcements";
    }));
    // Accepting sends the allies' troops home but doesn't go on to leave: the player has to press
    // the leave button again.
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(Popup()->okButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.releaseReinforcements").size() == 1; }));
    // The next attempt would meet the same question if it started before the count of received
    // reinforcements had dropped to 0.
    ASSERT_TRUE(Pump([] { return Ports::Get<CityMarchesPort>().ReceivedReinforcementsCount() == 0; }));
    EXPECT_TRUE(dev.Requests(ava::AvAOperations::LeaveBattlefieldRoute).empty());
    settle = 40;
    Pump([&settle] { return --settle <= 0; });
    if (UnsettledCurrent() != UIModalAvAEventDetails::kScreenName) {
        ASSERT_NE(OpenModal(), nullptr) << Current();
    }

    JsonObject refusal;
    refusal["code"] = 500;
    // The refusal answers one request only: the second attempt below goes to the same route and is
    // accepted.
    dev.Reply(ava::AvAOperations::LeaveBattlefieldRoute, refusal);
    ASSERT_TRUE(confirmLeave());
    ASSERT_TRUE(Pump([&] { return dev.Requests(ava::AvAOperations::LeaveBattlefieldRoute).size() == 1; }))
        << Current() << " " << (Popup() != nullptr ? Popup()->header->text : std::string());
    // The request has been recorded at this point but its answer may still be on the way. These
    // frames let the client handle it before its state is read.
    int frames = 30;
    Pump([&frames] { return --frames <= 0; });
    EXPECT_FALSE(Game::Instance().AvAEvent->UserHasLeftBattlefield);
    EXPECT_TRUE(leave->Object().ActiveInHierarchy());
    // Being visible isn't enough: the button must also take touches again for the second attempt.
    EXPECT_TRUE(leave->interactable);

    // The popup has to be gone before confirmLeave runs again, as its first tap isn't repeated.
    ASSERT_TRUE(Pump([] { return Current() == UIModalAvAEventDetails::kScreenName; })) << Current();
    ASSERT_TRUE(confirmLeave());
    // The client's flag turns only after the accepted answer. The server's state is then read to
    // see that both agree.
    ASSERT_TRUE(Pump([] { return Game::Instance().AvAEvent->UserHasLeftBattlefield; }));
    EXPECT_FALSE(dev.State().at("ava").at("inBattlefield").as_bool());
    ASSERT_TRUE(Pump([&] { return !leave->Object().ActiveInHierarchy(); })) << "nothing more to leave";
}

// Covers the modal's second tab and then its help, which leads by its button to the rules address
// kept in the settings.
TEST_F(AvAEventModalTapsTest, TheRewardsTabListsThePrizeGroupsAndTheHelpLinksTheRules) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("AvaEventAllianceRewards"); }));
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    UIModalAvAEventDetails* modal = OpenModal();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_rewardsTab->Object()); }));
    UIAvARewardsTabContent* rewards = modal->_rewardsView.Get();
    ASSERT_TRUE(Pump([&] { return rewards->Object().ActiveInHierarchy(); }));
    EXPECT_FALSE(modal->_eventView->Object().ActiveInHierarchy());
    const auto groups = rewards->Groups();
    // Asserted because the groups are read by position: 0 is the alliance's, 1 the player's, 2 the
    // participation's.
    ASSERT_EQ(groups.size(), 3u) << "alliance, player and participation";
    EXPECT_EQ(groups[0]->_title->text, "Alliance rewards");
    EXPECT_EQ(groups[0]->_prizes.size(), 1u);
    EXPECT_EQ(groups[1]->_prizes.size(), 2u);
    // Points are shown with a thousands separator: 1500 reads "1,500", while 120 stays as it is.
    EXPECT_EQ(rewards->_alliancePoints->text, "1,500");
    EXPECT_EQ(rewards->_playerPoints->text, "120");
    EXPECT_EQ(LayoutProblemsOf(UIModalAvAEventDetails::kScreenName), "");

    // The help's button opens the duel's rules article.
    Settings::Instance().SetString(events_screens::AvaRulesAddressKey, "https://rules.example/ava");
    // Addresses opened earlier would satisfy the wait for a non-empty list below, so the record
    // starts empty.
    UrlOpener::Instance().Clear();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_infoButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalHowItWorks::kScreenName; })) << Current();
    auto* screens = ServiceLocator::Get<ScreenManager>();
    // Read only after the help has become the current screen; before that, the current screen is
    // still the duel's modal.
    auto* help = screens->Current.Get()->Object().GetComponent<UIModalHowItWorks>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(help->_button->Object()); }));
    ASSERT_TRUE(Pump([] { return !UrlOpener::Instance().Opened().empty(); }));
    EXPECT_EQ(UrlOpener::Instance().Opened().back(), "https://rules.example/ava");
}

// Goes from the duel's modal to the rankings and on to the rewards, and claims the prize for the
// player's first place.
TEST_F(AvAEventModalTapsTest, TheDuelsRankingsLeadToThePlayersLeaderboardPrizeAndItsClaim) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    UIModalAvAEventDetails* modal = OpenModal();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_rankings->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalEventRankings::kScreenName; })) << Current();
    auto* screens = ServiceLocator::Get<ScreenManager>();
    auto* rankings = screens->Current.Get()->Object().GetComponent<UIModalEventRankings>();
    ASSERT_NE(rankings, nullptr);
    ASSERT_TRUE(Pump([&] { return rankings->_redDot->ActiveSelf(); }))
        << "the player's first place has its prize waiting";
    // The duel's board counts battle points (120), not the player's power (5,400).
    EXPECT_TRUE(Pump([&] {
        // Only visible rows that hold a member are looked at, and _hasMember is tested before the
        // member's id is read. The whole search is repeated until the player's row, user 1001,
        // shows its points.
        for (UIEventRankingListing* row : rankings->Object().GetComponentsInChildren<UIEventRankingListing>())
            if (row->Object().ActiveInHierarchy() && row->_hasMember && row->_allianceMember.UserId == 1001)
                return row->_points->text == "120";
        return false;
    }));

    // The rewards: the first place's band to claim on top, then the duel's three bands.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(rankings->_rewardsButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalEventRewards::kScreenName; })) << Current();
    auto* rewards = screens->Current.Get()->Object().GetComponent<UIModalEventRewards>();
    ASSERT_NE(rewards, nullptr);
    // One entry to claim and the three bands make four.
    ASSERT_EQ(rewards->_data.size(), 4u);
    // The cast gives null if the first entry is of another kind, which would mean the prize to
    // claim isn't on top. The entry stays owned by the list and is read here before the claim is
    // made.
    const auto* mine = dynamic_cast<const EventRewardClaimable*>(rewards->_data.front().get());
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->ParsedData.first, "1");
    EXPECT_EQ(LayoutProblemsOf(UIModalEventRewards::kScreenName), "");
    Button* claim = rewards->_claimButton.Get();
    ASSERT_TRUE(claim->interactable);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(claim->Object()); }));
    // The recorded request alone would be too early: the button is checked once no claim is in
    // flight, so its state reflects the answer.
    ASSERT_TRUE(Pump([&] {
        return dev.Requests("city.eventHandler.claimLeaderboardPrize").size() == 1 &&
               !rewards->ClaimsInFlight();
    }));
    EXPECT_FALSE(claim->interactable);
    // Claims travel as an array, here with the one entry for this event and the player's own
    // scope.
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.claimLeaderboardPrize")),
              R"([{"eventId":109,"kvkScope":"user"}])");
    // The server files the claim under the event's id as a string key, with the scope that was
    // claimed.
    EXPECT_EQ(boost::json::serialize(dev.State().at("events").at("leaderboard").at("109")), R"(["user"])");
}

// Follows an officer through the members modal: the help texts, an update with nobody picked, one
// with a member and a slot, and an unregister tried after the registration has closed.
TEST_F(AvAEventModalTapsTest, AnOfficerPicksAMemberAndTheSlotAndAnUnregisterAfterTheRegistrationIsRefused) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("AvaEventRegisterDescription"); }));
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    // The same shift as in the time slot test, 600 seconds into the duel, since members can be
    // picked only during the registration.
    Clock::SetOffset(std::chrono::duration_cast<Clock::Ticks>(std::chrono::seconds(-3000)));
    UIModalAvAEventDetails* details = OpenModal();
    ASSERT_NE(details, nullptr);
    UIAvAEventTabContent* tab = details->_eventView.Get();
    ASSERT_TRUE(tab->_registerButton->Object().ActiveInHierarchy());
    EXPECT_EQ(tab->_registerButtonText->text, "Members") << "the alliance is registered";
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(tab->_registerButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalAvAMembers::kScreenName; })) << Current();
    auto* screens = ServiceLocator::Get<ScreenManager>();
    // Used again after the modal has hidden itself and been shown anew, so the test relies on
    // getting the same screen object back.
    auto* members = screens->Current.Get()->Object().GetComponent<UIModalAvAMembers>();
    ASSERT_NE(members, nullptr);
    ASSERT_TRUE(Pump([&] { return !members->Rows().empty(); })) << "the server's member list";
    const auto rows = members->Rows();
    // Each row is compared with the one before it, from the second on. Equal power is accepted in
    // either order.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i - 1]->RowMember()->Value, rows[i]->RowMember()->Value) << "by power";
    // The rows are the alliance's member rows, with the registration toggle and the availability.
    auto* firstRow = dynamic_cast<UIComponentUserDisplay*>(rows[0]);
    ASSERT_NE(firstRow, nullptr);
    EXPECT_TRUE(firstRow->_toggle->Object().ActiveInHierarchy());
    EXPECT_EQ(firstRow->_name->text, alliance_member_rules::MemberName(*rows[0]->RowMember()));
    // Either text passes, because which member comes first, and whether that member is available,
    // depends on the fixture's data.
    EXPECT_TRUE(firstRow->_lastSeen->text == Localization::Instance().Get("AvATimeSlotAvailable") ||
                firstRow->_lastSeen->text == Localization::Instance().Get("AvATimeSlotNotAvailable"));
    EXPECT_EQ(members->_description->text, "Members of rank 4 and up register the alliance.");
    EXPECT_TRUE(members->_updateMembersButton->Object().ActiveInHierarchy());
    EXPECT_EQ(members->_registerActionButtonText->text, "Unregister");
    EXPECT_EQ(LayoutProblemsOf(UIModalAvAMembers::kScreenName), "");
    // Its help.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(members->_infoButton->Object()); }));
    ASSERT_TRUE(Pump([] {
        TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        if (shown == nullptr) return false;
        for (const auto& field : shown->textFields)
            if (field.label.Get() != nullptr && field.label->text == "Pick the members who fight.")
                return true;
        return false;
    }));
    TooltipManager::Instance()->Hide();
    // The slot chooser inside the modal has a help button of its own with a different text.
    ASSERT_TRUE(Pump(
        [&] { return PlayerInput::TapIfReached(members->_uiAvATimeSlotSelector->_infoButton->Object()); }));
    ASSERT_TRUE(Pump([] {
        TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        if (shown == nullptr) return false;
        for (const auto& field : shown->textFields)
            if (field.label.Get() != nullptr &&
                field.label->text == "Officers choose the time the alliance fights.")
                return true;
        return false;
    }));
    TooltipManager::Instance()->Hide();

    // Nobody picked: the update answers with the no-members toast and sends nothing.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(members->_updateMembersButton->Object()); }));
    EXPECT_TRUE(dev.Requests(ava::AvAOperations::RegisterRoute).empty());

    // One member picked and the second slot chosen: the update sends both.
    UIComponentUserDisplay* first = firstRow;
    ASSERT_TRUE(first->_toggle->interactable) << "an officer during the registration";
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(first->_toggle->Object()); }));
    // The update reads what has been picked, so the count must show the member before the button
    // is pressed.
    ASSERT_TRUE(Pump([&] { return members->_membersCount->text == "1"; }));
    UIAvATimeSlotSelector* slots = members->_uiAvATimeSlotSelector.Get();
    ASSERT_EQ(slots->_availableSlots.size(), 2u);
    ASSERT_TRUE(
        Pump([&] { return PlayerInput::TapIfReached(slots->_availableSlots[1]->_toggle->Object()); }));
    // The slot is waited for in the same way: index 1 is the second slot and is what the request
    // must carry.
    ASSERT_TRUE(Pump([&] { return slots->SelectedSlot() == 1u; }));
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(members->_updateMembersButton->Object()); }));
    // Exactly one request: a late one from the update with nobody picked would be counted here as
    // well.
    ASSERT_TRUE(Pump([&] { return dev.Requests(ava::AvAOperations::RegisterRoute).size() == 1; }));
    // The id is taken from the row that was tapped, so the expected body doesn't depend on which
    // member has the most power.
    EXPECT_EQ(boost::json::serialize(dev.Requests(ava::AvAOperations::RegisterRoute).back()),
              "{\"registeredPlayers\":[" + std::to_string(first->RowMember()->UserId) + "],\"slot\":1}");
    ASSERT_TRUE(Pump([&] { return dev.State().at("ava").at("slot").as_int64() == 1; }));
    // The server has stored the slot by now. This waits for the client's own record to follow.
    ASSERT_TRUE(Pump([&] { return Game::Instance().AvAEvent->AllianceSelectedSlot == 1u; }));

    // In the battle the withdrawal is refused here: the button hides and nothing is sent.
    Clock::SetOffset(Clock::Ticks::zero());
    ASSERT_TRUE(Pump([] { return UnsettledCurrent() != UIModalAvAMembers::kScreenName; }))
        << "hidden once sent";
    // Shown directly through the screen manager, without the path through the events window. Show
    // is tried again on later frames as long as it returns null.
    ASSERT_TRUE(Pump([] {
        auto* s = ServiceLocator::Get<ScreenManager>();
        return s->Show(UIModalAvAMembers::kScreenName) != nullptr;
    }));
    // The modal has to be on top and at rest before its buttons are judged.
    ASSERT_TRUE(
        Pump([&] { return Current() == UIModalAvAMembers::kScreenName && !members->IsTransitioning(); }));
    ASSERT_TRUE(members->_registerActionButton->Object().ActiveInHierarchy())
        << "rank 4 after the registration";
    ASSERT_TRUE(Pump([&] { return !members->_updateMembersButton->Object().ActiveInHierarchy(); }))
        << "the member list came in after the registration";
    // The press is what brings the refusal: the button is still offered, and hides only once the
    // client finds the registration over.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(members->_registerActionButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return !members->_registerActionButton->Object().ActiveInHierarchy(); }));
    EXPECT_TRUE(dev.Requests(ava::AvAOperations::UnregisterRoute).empty());
    // The server's side of the refusal: the alliance is still registered.
    EXPECT_TRUE(dev.State().at("ava").at("registered").as_bool());
}

}  // namespace
}  // namespace bluegray::integration
