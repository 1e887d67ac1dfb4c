// The duel's screens in a scene, with an event read from an entry: the event tab's cards and
// buttons, the alliance's slot rows with their counts and the slot push, and a prize row's claims
// with and without the battle's win.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ava/ava_event_kind.hpp"
#include "ava/ui/ui_ava_event_tab_content.hpp"
#include "ava/ui/ui_ava_rewards_tab.hpp"
#include "ava/ui/ui_ava_time_slots.hpp"
#include "ava/ui/ui_component_ava_status.hpp"
#include "ava/ui/ui_modal_ava_event_details.hpp"
#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_watchtower_port.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/events_answers.hpp"
#include "events/loading/event_loading.hpp"
#include "items/ports/item_marches_port.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

using std::chrono::seconds;
using Claim = GameEventPrize::ClaimedStatus;

// Same instant as the startAt in the entry below, so the seconds the tests add to it are offsets
// into the event: 6000 s is 01:40, the first battle slot. Change one and the other has to follow.
const Clock::TimePoint kAvADuelStart = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29};

// The event's entry: registration 0-3600 s, matchmaking to 5400, preparation to 6000, the battle
// in the first of three slots (6000 s), claims until 20000 s.
std::string AvADuelEntry(const std::string& howToEarn) {
    // howToEarn is spliced in as raw text, so it has to be a complete JSON value by itself. The
    // times agree with each other: the first slot at 6000 s plus the battle's 1200 s gives the
    // finishAt of 02:00 (7200 s), and 05:33:20 is the 20000 s of claimBy.
    return R"([{"id": 9, "scope": "ava", "type": "ava",
        "startAt": "2026-12-29T00:00:00.000Z", "finishAt": "2026-12-29T02:00:00.000Z",
        "claimBy": "2026-12-29T05:33:20.000Z", "maxMembers": 20, "allianceMinRank": 4,
        "allianceRegistered": true, "playerRankings": [{"userId": 5, "name": "Me", "value": 10}],
        "stages": {"registrationStage": {"duration": 3600}, "matchmakingStage": {"duration": 1800},
                   "preparationStage": {"duration": 600},
                   "battleStage": {"battleDuration": 1200, "dateSlots": [
                       {"startAt": "2026-12-29T01:40:00.000Z"}, {"startAt": "2026-12-30T01:40:00.000Z"},
                       {"startAt": "2026-12-31T01:40:00.000Z"}]},
                   "claimByStage": {"duration": 7200}},
        "buildings": {"townHall": {"amount": 1, "size": 3, "coordinates": [{"x": 256, "y": 512}]},
                      "bank": {"amount": 1, "size": 2, "coordinates": [{"x": 240, "y": 500}]}},
        "howToEarnPoints": )" +
           howToEarn + R"(,
        "solo": {"points": 120, "prizes": {"prize1": {"pointsNeeded": 100, "items": [{"id": "101", "amount": 1}],
                                                     "winnerItems": [{"id": "101", "amount": 2}]}}}}])";
}

// Loads the entry for a rank 4 member ten minutes into the registration. Tests reach later stages
// by moving clock_ on from there, so their advances count from 600 s and not from the event's
// start.
class UIAvADuelScreensTest : public testing::SceneTest {
  protected:
    // The members are built before this body runs, so the port and the test clock are already in
    // place when the entry is loaded. Terms echo their keys, which is why the tests compare texts
    // with keys. The hooks are installed before Load, so that the entry is read with them.
    UIAvADuelScreensTest() : clock_(kAvADuelStart + seconds(600)) {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene<>();
        Game::Instance().ResetGameData();
        GameEventLoading::ClearHooks();
        ava::InstallEventHooks();
        // Only the town hall has a requirement here. The bank is in the entry's buildings alone
        // and still gets its card.
        Load(R"({"injureT1": 0.0125, "buildings": {"townHall": {"occupationPointsPerMinute": 20}}})");
        auto user = std::make_shared<User>();
        user->AllianceId = 77;
        user->AllianceRank = 4;
        user->Id = 5;
        // Id 5 is the one in playerRankings and rank 4 just meets allianceMinRank; the tests of
        // the battlefield button and of the slot toggles depend on both.
        Game::Instance().m_User = user;
    }
    // The hooks, the game and the term lookup are shared by the whole process, so each is put back
    // for the next test. This body runs before the members go, so the port and the clock are still
    // there during the clean-up.
    ~UIAvADuelScreensTest() override {
        ava::ClearEventHooks();
        GameEventLoading::ClearHooks();
        Game::Instance().AvAEvent = nullptr;
        Game::Instance().m_User = nullptr;
        Game::Instance().ResetGameData();
        texts::SetTermLookup({});
    }
    // A test may load a second time to change howToEarn. The other fields return to the entry's
    // values, so changes made to the event have to come after the load.
    static void Load(const std::string& howToEarn) {
        const JsonNode list = boost::json::parse(AvADuelEntry(howToEarn));
        GameEventLoading::SetGameEvents(&list);
    }

    // The events answer the duel's hooks, as EventsModule provides them in the program.
    EventsAnswers eventsAnswers_;
    // Has to stay below eventsAnswers_: it is built from that object, and the reverse order of
    // destruction takes the port away while the answers still exist.
    testing::ScopedPort<EventKindsPort> eventKinds_{eventsAnswers_};
    ScopedTestClock clock_;
};

// The three cards are the town hall, the bank and the injured troops. The building cards come from
// the entry's own buildings, so the empty buildings object in the second howToEarn does not remove
// them.
TEST_F(UIAvADuelScreensTest, TheEventTabShowsACardPerBuildingAndOneForInjuringOnlyWithItsPoints) {
    ASSERT_NE(Game::Instance().AvAEvent, nullptr);
    SceneObject* parent = SceneObject::Create("Views");
    UIAvAEventTabContent* tab = UIAvAEventTabContent::Build(*parent);
    Steps(1);
    ASSERT_EQ(tab->Cards().size(), 3u) << "two buildings and the injured troops";
    EXPECT_EQ(tab->_description->text, "AvaEventDescriptionRegistration");
    EXPECT_EQ(tab->_registerButtonText->text, "Members") << "registered, rank 4";
    EXPECT_FALSE(tab->_battleFieldButton->Object().ActiveSelf()) << "no battle yet";

    // Without an injure term the card is left out; a rank-3 member of an unregistered alliance
    // after the registration sees no register button.
    tab->Object().SetActive(false);
    Load(R"({"buildings": {}})");
    // Set after the load because the entry itself says the alliance is registered.
    Game::Instance().AvAEvent->AllianceRegistered = false;
    Game::Instance().m_User->AllianceRank = 3;
    // 600 + 3600 = 4200 s, inside the matchmaking that runs from 3600 to 5400 s.
    clock_.Advance(std::chrono::duration_cast<Clock::Ticks>(seconds(3600)));
    // The same tab is switched off and on instead of being built anew, so this also shows that
    // activation reads the event again.
    tab->Object().SetActive(true);
    Steps(1);
    // Two and not five: the cards of the first showing are replaced, not added to.
    EXPECT_EQ(tab->Cards().size(), 2u);
    EXPECT_FALSE(tab->_registerButton->Object().ActiveSelf());
}

// One object stands behind all four ports, so a test describes the player's whole march situation
// in one place and changes it between taps. HasActiveMarches is derived from the count, so the two
// answers cannot disagree.
struct AvADuelMarches final : ItemMarchesPort, CityWatchtowerPort, CityMarchesPort, MarchSlotsPort {
    std::size_t marches = 0;
    std::vector<WatchtowerMarch> incoming;
    std::int32_t received = 0;
    int sentHome = 0;
    std::size_t PlayerMarchesCount() const override { return marches; }
    bool HasActiveMarches() const override { return marches > 0; }
    std::vector<WatchtowerMarch> IncomingMarches() const override { return incoming; }
    std::int32_t ReceivedReinforcementsCount() const override { return received; }
    // Counts the request and finishes without waiting for anything. It leaves received as it was,
    // so a test that needs the troops gone has to set that itself.
    Task<> SendReinforcementsHome() override {
        ++sentHome;
        co_return;
    }
};

// The checks run in a fixed order, each with its own popup: own marches stop the player outright,
// an incoming attack asks for a confirmation, and reinforcements are then offered the way home. No
// branch here reaches the teleport.
TEST_F(UIAvADuelScreensTest, GoingToTheBattlefieldChecksMarchesIncomingAttacksAndReinforcementsFirst) {
    // Declared before the four scoped ports so that it outlives them.
    AvADuelMarches fake;
    testing::ScopedPort<ItemMarchesPort> items(fake);
    testing::ScopedPort<CityWatchtowerPort> watchtower(fake);
    testing::ScopedPort<CityMarchesPort> city(fake);
    testing::ScopedPort<MarchSlotsPort> slots(fake);
    // 600 + 5500 = 6100 s, which is 100 s into the battle of the first slot.
    clock_.Advance(std::chrono::duration_cast<Clock::Ticks>(seconds(5500)));
    ASSERT_EQ(Game::Instance().AvAEvent->CurrentStage(), AvAStages::Type::Battle);
    UIAvAEventTabContent* tab = UIAvAEventTabContent::Build(*SceneObject::Create("Views"));
    Steps(1);
    Button* go = tab->_battleFieldButton.Get();
    ASSERT_TRUE(go->Object().ActiveSelf()) << "ranked, in the battle";
    EXPECT_EQ(tab->_battleFieldButtonText->text, "AvaEventGoToBattlefield");
    // Looks up the current popup at each call. One popup's OK can open the next, so the pointer
    // has to be fetched again after every tap.
    const auto popup = [this]() -> UIWindowGeneralPopup* { return Current<UIWindowGeneralPopup>(); };

    // A gathering out: only the marches popup, with its OK alone.
    fake.marches = 1;
    go->onClick.Invoke();
    UIWindowGeneralPopup* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->header->text, "AvaTeleportMarchesErrorTitle");
    // Without a cancel button the popup is a plain notice: there is nothing to confirm, and OK
    // only closes it.
    EXPECT_FALSE(shown->cancelButton->Object().ActiveSelf());
    shown->okButton->onClick.Invoke();
    // The button would be locked while a request is under way, so its being usable shows that the
    // tap ended at the popup.
    EXPECT_TRUE(go->interactable) << "nothing asked";

    // An attack coming and a reinforcement received: asked about the attack, then the
    // reinforcements go home instead of the teleport.
    fake.marches = 0;
    WatchtowerMarch attack;
    attack.Type = March::Type::Attack;
    fake.incoming = {attack};
    fake.received = 1;
    Steps(10);
    go->onClick.Invoke();
    shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->header->text, "IncomingMarches");
    // No frame is stepped between this OK and the next lookup: the confirmation opens the
    // reinforcement question within the same call.
    shown->okButton->onClick.Invoke();
    shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->header->text, "AvaEventReinforcementsHomeConfirmationTitle");
    shown->okButton->onClick.Invoke();
    Steps(3);
    // Exactly one request, made only after the second OK; the steps before it give the task time
    // to run.
    EXPECT_EQ(fake.sentHome, 1);
    EXPECT_TRUE(go->interactable) << "the battlefield is not entered";
}

// Takes one modal through two openings, first for an unregistered alliance and then for a matched
// one, and lets the second run across the start of the battle.
TEST_F(UIAvADuelScreensTest, TheModalsStateAreaFollowsTheStageOnItsCountdown) {
    // Matchmaking for an alliance that did not register: the note says so and the countdown stops.
    clock_.Advance(std::chrono::duration_cast<Clock::Ticks>(seconds(3400)));
    // The reference is used to the end of the test, which works because nothing loads the events
    // again here.
    auto& event = *Game::Instance().AvAEvent;
    event.AllianceRegistered = false;
    SceneObject* parent = SceneObject::Create("Screens");
    // The parent is off while the modal is built, so the modal first becomes active below, with
    // the event already in the state under test.
    parent->SetActive(false);
    auto* modal = UIModalAvAEventDetails::Build(*parent)->GetComponent<UIModalAvAEventDetails>();
    parent->SetActive(true);
    Steps(2);
    ASSERT_TRUE(modal->_avaAnnouncedStatus->Object().ActiveSelf());
    EXPECT_FALSE(modal->_avaStatus->Object().ActiveSelf());
    EXPECT_EQ(modal->_avaAnnouncedStatus->_startsInTimer->text, "AvaEventNotRegistered");
    EXPECT_FALSE(modal->_avaAnnouncedStatus->_allianceRegisteredText->Object().ActiveSelf());
    // Nothing is left to count down for an alliance that stayed out, so the timer must not go on
    // and overwrite the note.
    EXPECT_FALSE(modal->TimerRunning());

    // A matched alliance in the preparation: the score board counts down, and when the battle
    // begins the event tab offers the battlefield without reopening.
    parent->SetActive(false);
    event.AllianceRegistered = true;
    event.AllianceMatched = true;
    // 4000 + 1900 = 5900 s, 100 s before the battle and still in the preparation.
    clock_.Advance(std::chrono::duration_cast<Clock::Ticks>(seconds(1900)));
    ASSERT_EQ(event.CurrentStage(), AvAStages::Type::Preparation);
    parent->SetActive(true);
    Steps(2);
    ASSERT_TRUE(modal->_avaStatus->Object().ActiveSelf());
    EXPECT_TRUE(modal->_rankings->Object().ActiveSelf());
    // rfind with position 0 tests for a prefix. The remaining time is left out of the comparison,
    // since it depends on the moment of the last tick.
    EXPECT_EQ(modal->_avaStatus->_endsInText->text.rfind("AvaEventStageTimerPreparation <b><color=red>", 0),
              0u)
        << modal->_avaStatus->_endsInText->text;
    UIAvAEventTabContent* tab = modal->_eventView.Get();
    EXPECT_FALSE(tab->_battleFieldButton->Object().ActiveSelf());
    // The battle is about 100 turns away, so the limit of 120 leaves room for a late tick and
    // still ends the loop if the button never appears.
    for (int i = 0; i < 120 && !tab->_battleFieldButton->Object().ActiveSelf(); ++i) {
        // Both times have to move: the clock decides the stage, while the one-second frame below
        // lets the countdown tick and notice the change.
        clock_.Advance(std::chrono::duration_cast<Clock::Ticks>(seconds(1)));
        Steps(1, 1.0);
    }
    EXPECT_EQ(event.CurrentStage(), AvAStages::Type::Battle);
    EXPECT_TRUE(tab->_battleFieldButton->Object().ActiveSelf());
    EXPECT_TRUE(modal->TimerRunning());
}

// Covers the three things that change a row: the member counts, the pushed slot and the player's
// rank.
TEST_F(UIAvADuelScreensTest, SlotRowsCountTheMembersAndFollowTheSlotPush) {
    SceneObject* parent = SceneObject::Create("Members");
    UIAvATimeSlotSelector* selector = UIAvATimeSlotSelector::Build(*parent, {900, 300}, {});
    Steps(1);
    ASSERT_EQ(selector->_availableSlots.size(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(selector->_availableSlots[i]->SlotIndex(), i);
    // The end of the range is computed, as a slot carries only its start: 01:40 plus the battle's
    // 1200 s is 02:00.
    EXPECT_EQ(selector->_availableSlots[0]->_dateAvailable->text, "UTC 29 Dec 01:40-02:00");
    EXPECT_TRUE(selector->_availableSlots[0]->_toggle->interactable) << "rank 4 in the registration";

    // Each pair is a slot index and its count. Slot 1 is absent and reads 0, not an empty text;
    // index 7 has no row and is ignored. The 20 is the entry's maxMembers.
    selector->SetAvailableInfo({{0, 5}, {2, 1}, {7, 3}});
    EXPECT_EQ(selector->_availableSlots[0]->_countInfo->text, "Available 5 / 20");
    EXPECT_EQ(selector->_availableSlots[1]->_countInfo->text, "Available 0 / 20");
    EXPECT_EQ(selector->_availableSlots[2]->_countInfo->text, "Available 1 / 20");

    // The pushed slot counts from 0, so 2 is the third row. The other two toggles have to be off,
    // as one slot is chosen for the alliance.
    GameManagerEvents::OnUpdateAvATimeSlot.Invoke(2);
    EXPECT_FALSE(selector->_availableSlots[0]->_toggle->isOn());
    EXPECT_FALSE(selector->_availableSlots[1]->_toggle->isOn());
    EXPECT_TRUE(selector->_availableSlots[2]->_toggle->isOn());

    // Rank 3 only sees the choice.
    Game::Instance().m_User->AllianceRank = 3;
    // True asks for usable toggles, but rank 3 is below allianceMinRank 4 and the rank has the
    // last word.
    selector->SetTogglesStatus(true);
    EXPECT_FALSE(selector->_availableSlots[1]->_toggle->interactable);
}

// The chooser picks its title when it is activated: a question during the registration, the
// settled slot once the battle is on.
TEST_F(UIAvADuelScreensTest, ThePlayersChooserTitlesItselfByStage) {
    SceneObject* parent = SceneObject::Create("Details");
    UIAvAUserAvailabilitySelector* chooser = UIAvAUserAvailabilitySelector::Build(*parent, {900, 300}, {});
    Steps(1);
    ASSERT_EQ(chooser->_availableSlots.size(), 3u);
    EXPECT_EQ(chooser->_title->text, "AvAChoosePreferredTimeslot");
    EXPECT_FALSE(chooser->_selectedDate->ActiveSelf());

    chooser->Object().SetActive(false);
    // Moved while the chooser is off, to 6100 s, so that the new stage is met by the next
    // activation.
    clock_.Advance(std::chrono::duration_cast<Clock::Ticks>(seconds(5500)));
    ASSERT_EQ(Game::Instance().AvAEvent->CurrentStage(), AvAStages::Type::Battle);
    chooser->Object().SetActive(true);
    EXPECT_EQ(chooser->_title->text, "AvAYourBattleTimeslot");
    ASSERT_TRUE(chooser->_selectedDate->ActiveSelf());
    EXPECT_EQ(chooser->_selectedDate->GetComponent<Text>()->text, "UTC 29 Dec 01:40-02:00");
    EXPECT_EQ(chooser->_availableSlots.size(), 3u) << "the rows are made once";
}

// The prize has items for everyone and winnerItems for the victors. A claim without the win can
// only hand out the first part, so the prize has to stay open for the second.
TEST_F(UIAvADuelScreensTest, AClaimWithoutTheWinLeavesThePrizePartlyClaimedUntilTheBattleEnds) {
    ava::AvAEventKind* kind = ava::CurrentAvAKind();
    ASSERT_NE(kind, nullptr);
    ASSERT_TRUE(kind->UserPrizes);
    // Kept by reference: the row changes this same prize, and the checks below read the result
    // from it.
    GameEventPrize& prize = kind->UserPrizes->Rewards.at(0);
    prize.Claimed = Claim::Available;
    SceneObject* object = SceneObject::Create("Prize");
    // The row is put together by hand with just the claim button and its text; these are the parts
    // the test looks at.
    auto* row = object->AddComponent<UIComponentAvAPrize>();
    auto* button = SceneObject::Create("Claim", object)->AddComponent<Button>();
    row->_claimButton = Weak<Button>(button);
    row->_claimButtonText = Weak<Text>(SceneObject::Create("Text", &button->Object())->AddComponent<Text>());
    row->Set(prize, ava_rules::AvARewardType::User);
    EXPECT_TRUE(button->interactable);

    // Stands for an accepted claim answer, so no request is sent. HasEventPass is not set yet,
    // which makes the result partial.
    row->AfterClaim(true);
    Steps(40);
    EXPECT_EQ(prize.Claimed, Claim::PartiallyClaimed);
    EXPECT_TRUE(prize.IsPartiallyClaimed);
    EXPECT_TRUE(button->Object().ActiveSelf());
    // Shown but locked: the player sees that something is still to come and cannot claim the same
    // part twice.
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(row->_claimButtonText->text, "EventClaimButton");

    // The battle's win: the row offers the claim again.
    kind->HasEventPass = true;
    // The flag has to be set before this event, because the row answers within the call and no
    // frame is stepped before the check.
    GameManagerEvents::OnAvABattleEnd.Invoke();
    EXPECT_TRUE(button->interactable);

    // A refused claim makes it available again.
    row->AfterClaim(false);
    Steps(40);
    EXPECT_EQ(prize.Claimed, Claim::Available);
    EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace bluegray
