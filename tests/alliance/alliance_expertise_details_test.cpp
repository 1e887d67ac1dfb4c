// The alliance expertise details: the refusals of a disabled activate button in their order, the
// countdown text, and the modal reached from the research window's expertise tab with its parts by
// the expertise's state, its cost rows, the resource choice that enables the activation, and the
// activation sent after the confirmation.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "alliance/alliance_module.hpp"
#include "alliance/research/alliance_research_requests.hpp"
#include "alliance/research/ui/alliance_research_view_rules.hpp"
#include "alliance/research/ui/ui_modal_alliance_expertise_details.hpp"
#include "alliance/research/ui/ui_modal_alliance_research_details.hpp"
#include "alliance/research/ui/ui_window_alliance_research.hpp"
#include "alliance_research_fixture.hpp"
#include "alliance_scene_fixture.hpp"
#include "city/ports/city_stats_port.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scoped_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

using alliance_research::UIExpertiseInProgress;
using alliance_research::UIModalAllianceExpertiseDetails;
using alliance_research::UIWindowAllianceResearch;

// Checks the expertise in two ways: plain rule functions called with values, and the details modal
// driven by taps in a built scene. The scene tests first write rank, points, storage and
// activation time into the shared Game state and the research records, then open the modal or call
// its Set again so that it works from the new values. Steps runs before a test reads anything that
// ticks, pops up or is sent. Results are read back from the widgets, the toasts and the recorded
// requests.
class ExpertiseRulesTest : public ::testing::Test, protected testing::AllianceResearchWorld {};

// Compares the whole list of titles for each case, so an extra refusal fails as surely as a wrong
// order. At rank 3 the short storage and the open choice stay unmentioned; from rank 4 on they are
// both listed, storage before choice.
TEST_F(ExpertiseRulesTest, TheActivateRefusalsComeRankFirstThenResourcesThenTheChoice) {
    struct Case {
        const char* what;
        std::int32_t rank;
        // mustSelect says whether this expertise asks for a resource at all. When it is false, a
        // selected value of 0 is no refusal, as the last case shows.
        bool enough, mustSelect;
        // 0 means that no resource is chosen yet.
        std::int32_t selected;
        std::vector<std::string> titles;
    };
    for (const Case& c : {
             Case{"rank 3 short of everything sees only the rank", 3, false, true, 0, {"Warning"}},
             Case{"short storage and no resource chosen",
                  4,
                  false,
                  true,
                  0,
                  {"NotEnoughResources", "ExpertiseSelectResourceErrorTitle"}},
             Case{"short storage, resource chosen", 5, false, true, 3, {"NotEnoughResources"}},
             Case{"no resource chosen", 4, true, true, 0, {"ExpertiseSelectResourceErrorTitle"}},
             Case{"nothing missing", 4, true, false, 0, {}},
         }) {
        // Only the titles are gathered here; the text that goes with the rank refusal is checked
        // after the loop.
        std::vector<std::string> titles;
        for (const auto& [title, text] :
             alliance_research::ExpertiseActivateRefusals(c.rank, c.enough, c.mustSelect, c.selected))
            titles.push_back(title);
        EXPECT_EQ(titles, c.titles) << c.what;
    }
    // Rank 2 with nothing else missing must yield at least one refusal, because front() needs a
    // list that is not empty.
    EXPECT_EQ(alliance_research::ExpertiseActivateRefusals(2, true, false, 0).front().second,
              "Rank 4 required to activate expertise")
        << "the term's English fallback";
}

// The flag picks the heading (false for the active time, true for the cooldown) and the second
// line is the end minus now, here 90 seconds. An end one second in the past gives an empty string,
// without even the heading.
TEST_F(ExpertiseRulesTest, TheCountdownNamesItsStateAndEndsEmpty) {
    // All three calls share this fixed moment, so the time left is exactly 90 seconds and does not
    // depend on how fast the test runs.
    const Clock::TimePoint now = testing::TenOClock();
    EXPECT_EQ(alliance_research::ExpertiseCountdownText(now + std::chrono::seconds(90), false, now),
              "ExpertiseActiveTimer\n" + Utils::FormatTime(90.0));
    EXPECT_EQ(alliance_research::ExpertiseCountdownText(now + std::chrono::seconds(90), true, now),
              "ExpertiseCooldown\n" + Utils::FormatTime(90.0));
    EXPECT_EQ(alliance_research::ExpertiseCountdownText(now - std::chrono::seconds(1), false, now), "");
}

class ExpertiseDetailsTest : public testing::AllianceSceneTest, protected testing::AllianceResearchWorld {
  protected:
    // Gives every scene test the same start: a member's scene, no alliance resources, and
    // expertises 50 and 52 at level 1. The tests add their own points before the tap.
    ExpertiseDetailsTest() {
        BuildAsMember();
        Game& game = Game::Instance();
        // Game is a singleton, so amounts left by another test would otherwise decide whether the
        // cost rows count as covered.
        game.AllianceResearchCurrentResources.clear();
        auto& donated = *game.AllianceResearchDonated;
        donated.DonateChances = AllianceResearchDonated::Chance(
            Json(R"({"amount": 3000, "updatedAt": "2026-12-29T10:00:00.000Z"})"));
        // Level 1 matters because the state table below treats level 0 as locked, and a locked
        // expertise shows requirements instead of its cost.
        Research(50).Player.CurrentExpertiseLevel = 1;
        Research(52).Player.CurrentExpertiseLevel = 1;
    }
    // Empties the amounts again, so what a test put into storage does not reach the next one.
    ~ExpertiseDetailsTest() override { Game::Instance().AllianceResearchCurrentResources.clear(); }

    // The expertise details of `name`, by taps on the research window's expertise tab and its node.
    UIModalAllianceExpertiseDetails* TapExpertise(const char* name) {
        screen_opener::Open(UIWindowAllianceResearch::kScreenName, false);
        UIWindowAllianceResearch* window = Current<UIWindowAllianceResearch>();
        // Every failed step returns null instead of asserting, so the calling test can stop with
        // the name of the current screen in its message.
        if (window == nullptr) return nullptr;
        // The tab is switched on before the node is looked up, because the node has to be active
        // in the hierarchy to count as reachable.
        window->_expertiseTab.Get()->SetIsOn(true);
        SceneObject* node = window->_expertiseTree.Get()->Find(name);
        // A node that exists but is hidden is refused too; otherwise a test could press something
        // the player has no way to tap.
        if (node == nullptr || !node->ActiveInHierarchy()) return nullptr;
        node->GetComponent<Button>()->onClick.Invoke();
        return Current<UIModalAllianceExpertiseDetails>();
    }
    // Reads the object's own active flag, not that of its parents, and treats a null object as not
    // shown.
    static bool Shown(const SceneObject* object) { return object != nullptr && object->ActiveSelf(); }
    // The same question for a part held weakly: an empty reference counts as not shown, otherwise
    // the flag of the part's scene object decides.
    template <typename T>
    static bool Shown(const Weak<T>& part) {
        return part.Get() != nullptr && part.Get()->Object().ActiveSelf();
    }
    // Returns a placeholder text for a missing holder or an index past the last row, so a failed
    // expectation prints something readable instead of reading out of range.
    static std::string RowText(const alliance_research::UIComponentAllianceResearchRequirements& rows,
                               std::size_t index) {
        const SceneObject* holder = rows._rowsHolder.Get();
        if (holder == nullptr || index >= holder->Children().size()) return "(no row)";
        // Each child of the holder is expected to carry the values row component, as the result is
        // used without a check.
        return holder->Children()[index]->GetComponent<UIComponentDynamicValuesRow>()->_itemName.Get()->text;
    }
};

// What the modal shows by the expertise's state: locked, charging, ready (surplus points included),
// active, cooling down.
TEST_F(ExpertiseDetailsTest, ThePartsFollowTheExpertisesState) {
    // One row of the state table: the player's values first, then the parts expected to be visible
    // for them.
    struct Case {
        const char* what;
        std::int32_t level, points;
        std::int64_t activatedSecondsAgo;  // 0: never
        bool requirements, donate, cost, selector, countdown;
    };
    // The modal is opened once and kept for all cases, so Set has to hide the parts of the
    // previous state as well as show those of the next.
    UIModalAllianceExpertiseDetails* modal = TapExpertise("GatheringSpeedExpertise");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    // Fifty points are the full charge: 30 still offers the donation, 50 offers cost and selector,
    // and 60 behaves like 50. Activated 600 seconds ago the expertise is active, 3700 seconds ago
    // it is cooling down, and in both cases the donation stays visible next to the countdown.
    for (const Case& c : {Case{"locked", 0, 0, 0, true, false, false, false, false},
                          Case{"charging", 1, 30, 0, false, true, false, false, false},
                          Case{"ready", 1, 50, 0, false, false, true, true, false},
                          Case{"ready with surplus points", 1, 60, 0, false, false, true, true, false},
                          Case{"active", 1, 0, 600, false, true, false, false, true},
                          Case{"cooling down and charging", 1, 30, 3700, false, true, false, false, true}}) {
        AllianceResearch& r = Research(50);
        r.Player.CurrentExpertiseLevel = c.level;
        r.Player.CurrentExpertiseResearchPoints = c.points;
        // The minimum date stands for an expertise that was never activated; the other cases count
        // back from the fixed ten o'clock.
        r.Player.ExpertiseActivatedAt =
            c.activatedSecondsAgo == 0 ? kMinDateTime
                                       : testing::TenOClock() - std::chrono::seconds(c.activatedSecondsAgo);
        // Passing the modal the research it already shows makes it lay out its parts again from
        // the changed player values.
        modal->Set(modal->Shown());
        Steps(11);  // a running countdown takes its new end at its next tick
        EXPECT_EQ(Shown(modal->_requirementsArea), c.requirements) << c.what;
        EXPECT_EQ(Shown(modal->_expertiseDonate), c.donate) << c.what;
        EXPECT_EQ(Shown(modal->_resourcesArea), c.cost) << c.what;
        // Get() hands over a plain pointer, which selects the scene object overload of Shown. The
        // activate area is expected to come and go with the cost rows.
        EXPECT_EQ(Shown(modal->_activateArea.Get()), c.cost) << c.what;
        EXPECT_EQ(Shown(modal->_resourceSelector), c.selector) << c.what;
        EXPECT_EQ(Shown(modal->_expertiseInProgress), c.countdown) << c.what;
        if (c.countdown) {
            const std::string text = modal->_expertiseInProgress.Get()->_endsInText.Get()->text;
            // rfind with start position 0 can match only at the very beginning, so this is a
            // prefix test. The time after the heading is left out of the comparison; 3600 seconds
            // is where the table's active case and its cooldown case are told apart.
            EXPECT_EQ(text.rfind(
                          c.activatedSecondsAgo > 3600 ? "ExpertiseCooldown\n" : "ExpertiseActiveTimer\n", 0),
                      0u)
                << c.what << ": " << text;
        }
        if (c.requirements) {
            EXPECT_EQ(modal->_requirementsArea.Get()->RowCount(), 1u) << c.what;
        }
    }
}

// The cost rows compare the alliance storage and points; short, the disabled button tells why in
// order; the choice of a resource and enough storage enable it, and its confirmation sends it.
TEST_F(ExpertiseDetailsTest, AChargedExpertiseActivatesWithTheChosenResourceAfterTheConfirmation) {
    // Fifty points make the expertise ready, without which there would be neither cost rows nor an
    // activate area to test.
    Research(50).Player.CurrentExpertiseResearchPoints = 50;
    // The storage is set before the tap so that the modal opens short: 100 under key "4" is too
    // little, while the 20 alliance points turn out to suffice further down.
    Game::Instance().AllianceResearchCurrentResources = {{"4", 100}, {"alliancePoints", 20}};
    UIModalAllianceExpertiseDetails* modal = TapExpertise("GatheringSpeedExpertise");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    const auto& cost = *modal->_resourcesArea.Get();
    ASSERT_EQ(cost.RowCount(), 2u) << "food and the alliance points";
    EXPECT_NE(RowText(cost, 0).find("100"), std::string::npos) << RowText(cost, 0);
    EXPECT_FALSE(cost.HasEnoughResources());
    ScaleButton* activate = modal->_activateButton.Get();
    EXPECT_EQ(activate->State(), ScaleButton::ButtonState::Disabled);
    // The click handler runs on a disabled button too; there it shows the refusals as toasts. Both
    // apply here, in the order the rules test fixes.
    activate->onClick.Invoke();
    Steps(1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{
                            "NotEnoughResources | DonateNotEnoughResources",
                            "ExpertiseSelectResourceErrorTitle | ExpertiseSelectResourceErrorText"}));

    // Only key "4" is raised, from 100 to 300. That this settles HasEnoughResources shows that the
    // food was the missing part and the points were covered all along.
    Game::Instance().AllianceResearchCurrentResources["4"] = 300;
    modal->Set(modal->Shown());
    EXPECT_TRUE(modal->_resourcesArea.Get()->HasEnoughResources());
    // Enough storage alone does not enable the button, since this expertise also needs a chosen
    // resource.
    EXPECT_EQ(activate->State(), ScaleButton::ButtonState::Disabled) << "no resource chosen yet";
    // Choosing iron yields resource 3 and enables the button at once, without another call of Set.
    // The food toggle must be off afterwards, as one resource is chosen at a time.
    modal->_resourceSelector.Get()->_ironToggle.Get()->SetIsOn(true);
    EXPECT_EQ(modal->SelectedResource(), 3);
    EXPECT_NE(activate->State(), ScaleButton::ButtonState::Disabled);
    EXPECT_TRUE(modal->_resourceSelector.Get()->_ironToggle.Get()->isOn());
    EXPECT_FALSE(modal->_resourceSelector.Get()->_foodToggle.Get()->isOn());

    // The same click that gave toasts before now opens the confirmation, because no refusal is
    // left.
    activate->onClick.Invoke();
    auto* popup = Current<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << CurrentScreen();
    EXPECT_EQ(popup->header->text, "ExpertiseActivatePopupTitle");
    // Nothing may be sent while the popup is still open; only its OK button releases the request.
    EXPECT_TRUE(Sent(alliance_research::AllianceResearchRequests::ActivateExpertiseRoute).empty());
    popup->okButton->Press();
    Steps(2);
    const auto sent = Sent(alliance_research::AllianceResearchRequests::ActivateExpertiseRoute);
    ASSERT_EQ(sent.size(), 1u);
    // The body carries the research number 50 and the chosen resource 3, compared as text, so
    // names and order of the fields count as well.
    EXPECT_EQ(boost::json::serialize(sent.back().body), R"({"type":50,"resourceId":3})");
}

// Storage is empty and no resource is chosen, so all three refusals would apply; the single toast
// proves that the rank hides the others in the modal too.
TEST_F(ExpertiseDetailsTest, AnOfficerBelowRankFourSeesOnlyTheRankRefusal) {
    Research(50).Player.CurrentExpertiseResearchPoints = 50;
    // The rank is lowered before the tap, so the modal is laid out for rank 3 from the start,
    // which also leaves out the recommend button.
    Game::Instance().m_User->AllianceRank = 3;
    UIModalAllianceExpertiseDetails* modal = TapExpertise("GatheringSpeedExpertise");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    EXPECT_FALSE(Shown(modal->_recommendButton));
    modal->_activateButton.Get()->onClick.Invoke();
    Steps(1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Warning | Rank 4 required to activate expertise"}));
}

// The shield names no bonus: only its duration row; its activation asks no alliance points.
TEST_F(ExpertiseDetailsTest, TheShieldShowsOnlyItsDurationAndCostsNoAlliancePoints) {
    Research(52).Player.CurrentExpertiseResearchPoints = 10;
    UIModalAllianceExpertiseDetails* modal = TapExpertise("AllianceShieldExpertise");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    const auto& benefits = *modal->_expertiseBenefits.Get();
    EXPECT_FALSE(Shown(benefits._bonus));
    EXPECT_TRUE(Shown(benefits._duration));
    // The duration is 1800 seconds, run through the same formatter as the modal's text so that the
    // test does not depend on the time format.
    EXPECT_EQ(benefits._duration.Get()->_greenText.Get()->text, Utils::FormatTime(1800.0));
    EXPECT_EQ(modal->_resourcesArea.Get()->RowCount(), 1u) << "stone only";
    // For expertise 50 cost rows and selector appear together; here the cost is shown and the
    // selector is not, so the two must be decided separately.
    EXPECT_FALSE(Shown(modal->_resourceSelector)) << "the shield needs no resource";
}

TEST_F(ExpertiseDetailsTest, APassedCountdownEmptiesItsTextAndStops) {
    // An activation 600 seconds ago puts the expertise in its active time, so the countdown is
    // already ticking when the modal opens.
    Research(50).Player.ExpertiseActivatedAt = testing::TenOClock() - std::chrono::seconds(600);
    UIModalAllianceExpertiseDetails* modal = TapExpertise("GatheringSpeedExpertise");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    UIExpertiseInProgress* countdown = modal->_expertiseInProgress.Get();
    ASSERT_TRUE(countdown->IsTicking());
    // Moves the end one second into the past while the countdown runs. The change shows at the
    // next tick, hence the eleven steps before the text is read.
    countdown->SetTime(testing::TenOClock() - std::chrono::seconds(1), false);
    Steps(11);
    EXPECT_EQ(countdown->_endsInText.Get()->text, "");
    // The countdown must stop itself once the end has passed, not merely show an empty text.
    EXPECT_FALSE(countdown->IsTicking());
}

// Takes the place of the statistics port and notes each call as one line of text, so a single
// comparison covers the research number, both flags and the order of the calls. The string
// argument is ignored.
struct RecordingStats : CityStatsPort {
    std::vector<std::string> shown;
    void ShowAllianceResearchStats(const AllianceResearch& research, bool isExpertise, const std::string&,
                                   bool forced) override {
        shown.push_back(fmt::format("{} expertise={} forced={}", static_cast<int>(research.Config.Type),
                                    isExpertise, forced));
    }
};

// The expertise's info shows its statistics (not forced); the research details' info those of the
// research (forced).
TEST_F(ExpertiseDetailsTest, TheInfoButtonsShowTheStatistics) {
    // Declared before the scoped port that refers to it, so it is destroyed after it.
    RecordingStats stats;
    testing::ScopedPort<CityStatsPort> statsCalls{stats};
    UIModalAllianceExpertiseDetails* modal = TapExpertise("GatheringSpeedExpertise");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    modal->_infoButton.Get()->onClick.Invoke();
    // Opens the other modal for the same research, so both lines carry the number 50 and differ
    // only in the two flags.
    alliance_research::UIModalAllianceResearchDetails::Open(modal->Shown());
    auto* details = Current<alliance_research::UIModalAllianceResearchDetails>();
    ASSERT_NE(details, nullptr) << CurrentScreen();
    details->_researchInfoButton.Get()->onClick.Invoke();
    EXPECT_EQ(stats.shown,
              (std::vector<std::string>{"50 expertise=true forced=false", "50 expertise=false forced=true"}));
}

}  // namespace
}  // namespace bluegray
