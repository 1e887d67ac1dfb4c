// The prison camp window in a main scene, driven as a player would: the default selection over the
// liberation capacity, the passes it needs and their colours, the liberation bodies, the pass pack
// offered when passes are short, the queue-full toast while a liberation runs, the status counts, and
// the liberate buttons' texts readable in every look.
#include "military/ui/ui_window_prison_camp.hpp"

#include <string>
#include <vector>

#include "city/model/game_buildings.hpp"
#include "foundation/format/duration_format.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/items_windows.hpp"
#include "military/military_fixture.hpp"
#include "military/troop_windows_fixture.hpp"
#include "military/troops/troop_requests.hpp"
#include "model/config/queue_timer.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::military {
namespace {

// The items' specific inventory as the camp opens it: what it was filled for.
struct RecordingSpecificInventory : Component, UIWindowSpecificInventorySetup {
    // Static because the scene creates the component and the test keeps no pointer to it. The list
    // outlives a test, so it must be cleared before use.
    static inline std::vector<std::string> offers;
    // A null item is written as "none" instead of being dereferenced; 12 needed of item 24 reads
    // "12 of 24".
    void SetAsSpecialItems(std::uint32_t itemsNeeded, std::shared_ptr<Item> item) override {
        offers.push_back(std::to_string(itemsNeeded) + " of " + (item ? item->Id() : std::string("none")));
    }
    void SetAsVipItems(const std::string& vipItemType) override { offers.push_back("VIP " + vipItemType); }
};

// Puts a level 2 camp, its requirements and the four pass items into the shared game state, then
// listens to the two count events. A test sets prisoners, passes and any running timer first and
// calls OpenCamp afterwards, since the default selection is checked straight after opening.
class PrisonCampWindowTest : public testing::TroopWindowsTest {
  protected:
    PrisonCampWindowTest() {
        // A level 2 camp: 500 liberated at a time, in 600 seconds.
        Game::constructionMaxLevel = 30;
        // Building type 3 is the camp placed below, and its level picks the entry: level 2 gives
        // capacity 500 and 600 seconds, where level 1 would give 100 and 60.
        BuildRequirementsData build(testing::Json(
            R"({"3":{"levels":{"1":{"resurrectCapacity":100,"reviveTime":60},"2":{"resurrectCapacity":500,"reviveTime":600}}}})"));
        Game::Instance().m_Requirements =
            std::make_shared<Requirements>(std::move(build), bluegray::ResearchRequirementsData());
        auto camp = std::make_shared<Building>(3, 4);
        camp->Level(2);
        GameBuildings::Of().AddBuilding(camp);
        // Items 23 and 19 are the single passes that OwnPasses hands out; 24 and 20 are their
        // packs of ten. The pack test expects 24 to be offered when item 23 runs short.
        items.ItemDetails(testing::Json(R"({"19":{"category":"instantLiberationPass","amount":1},
            "20":{"category":"instantLiberationPassPack","amount":10},"23":{"category":"liberationPass","amount":1},
            "24":{"category":"liberationPassPack","amount":10}})"));
        items.StoreItems(testing::Json(R"({"20":300,"24":100})"));
        // Each handler appends, so the vectors show how often a count was reported as well as its
        // value.
        counts.push_back(GameManagerEvents::OnUpdatePrisonCampTroops.Subscribe(
            [this](std::uint32_t n) { prisoners.push_back(n); }));
        counts.push_back(GameManagerEvents::OnUpdatePrisonCampCapacity.Subscribe(
            [this](std::uint32_t n) { selected.push_back(n); }));
    }
    // The item handler and constructionMaxLevel are shared by the whole process, so what the
    // constructor put there is emptied again; otherwise the next test would start with these items
    // and passes.
    ~PrisonCampWindowTest() override {
        Game::constructionMaxLevel = 0;
        items.ResetPlayerData();
        items.StoreItems(testing::Json("{}"));
        items.ItemDetails(testing::Json("{}"));
    }
    // The liberation passes come first, then the instant ones: OwnPasses(800, 100) becomes
    // {"23":800,"19":100}.
    void OwnPasses(int liberation, int instant) {
        items.PlayerItems(testing::Json(R"({"23":)" + std::to_string(liberation) + R"(,"19":)" +
                                        std::to_string(instant) + "}"));
    }
    // Returns null if the window did not open, so tests assert on the result before they touch
    // window_.
    UIWindowPrisonCamp* OpenCamp() {
        window_ = Open<UIWindowPrisonCamp>(UIWindowPrisonCamp::kScreenName);
        Steps(2);  // the status and cost routines
        return window_;
    }
    // One number per row in the window's own order, with 0 for a row left unselected. Needs a
    // window opened by OpenCamp.
    std::vector<std::uint32_t> Counts() {
        std::vector<std::uint32_t> result;
        for (const auto& entry : window_->TroopsToLiberate) result.push_back(entry.count);
        return result;
    }

    ItemsHandler& items = ItemsHandler::Instance();
    std::vector<Subscription> counts;
    std::vector<std::uint32_t> prisoners, selected;
    UIWindowPrisonCamp* window_ = nullptr;
};

TEST_F(PrisonCampWindowTest, NoPrisonersLeavesEveryActionOffAndReportsZero) {
    ASSERT_NE(OpenCamp(), nullptr);
    EXPECT_TRUE(window_->_visibleTroopList.empty());
    EXPECT_TRUE(window_->_noTroopsLabel->ActiveSelf());
    EXPECT_EQ(window_->_liberateTimeText->text, Utils::FormatTime(0.0));
    // The select-max button stays visible but cannot be pressed, which is why being shown and
    // being interactable are checked apart.
    EXPECT_TRUE(Shown(window_->_selectMaxButton));
    EXPECT_FALSE(Interactable(window_->_selectMaxButton));
    EXPECT_FALSE(window_->_liberateButton->interactable);
    EXPECT_FALSE(Interactable(window_->_instantLiberateButton));
    // Comparing whole vectors demands exactly one report of 0: neither silence nor a repeat
    // passes.
    EXPECT_EQ(prisoners, std::vector<std::uint32_t>{0});
    EXPECT_EQ(selected, std::vector<std::uint32_t>{0});
}

TEST_F(PrisonCampWindowTest, TheDefaultSelectionFillsTheCapacityAndCountsItsPasses) {
    // 300 tier 1 infantry (1 pass each) and 400 tier 2 infantry (2 passes each), capacity 500.
    Game::Instance().UserImprisonedTroops = Troops(R"({"1":{"1":300},"2":{"1":400}})");
    OwnPasses(800, 100);
    ASSERT_NE(OpenCamp(), nullptr);
    // Rows are filled in order until the capacity is used up: all 300 of the first, then 500 - 300
    // = 200 of the 400 in the second.
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{300, 200}));
    // 300 troops at 1 pass and 200 at 2 passes: 300 + 400 = 700.
    EXPECT_EQ(window_->_liberateItemsNeeded, 700u);
    // The colour tells whether the passes owned cover the need: 800 liberation passes do, while
    // 100 instant passes fall short of the same 700 and give the other colour.
    EXPECT_EQ(window_->_liberateButtonText->text, "<color=#F4ECC3>700</color>");
    EXPECT_EQ(window_->_instantLiberateButtonText->text, "<color=#FF8A8A>700</color>");
    EXPECT_EQ(window_->_liberateItemsCount->text, "800");
    EXPECT_EQ(window_->_instantLiberateItemsCount->text, "100");
    EXPECT_EQ(window_->_liberateTimeText->text, Utils::FormatTimeShort(600.0f));
    EXPECT_TRUE(Shown(window_->_clearAllButton));
    // This 700 counts all prisoners, 300 + 400, and matches the number of passes only by
    // coincidence.
    EXPECT_EQ(prisoners, std::vector<std::uint32_t>{700});
    // Only the last report is checked here, so the selection may be announced more than once while
    // the window opens.
    EXPECT_EQ(selected.back(), 500u);

    ASSERT_TRUE(PlayerInput::Tap(window_->_liberateButton->Object()));
    Steps(1);
    // The troops travel as a JSON text inside the JSON body, hence the escaped quotes. The outer
    // key is the tier and the inner one the troop type.
    EXPECT_EQ(SentBody(TroopRequests::StartLiberateRoute),
              R"({"troops":"{\"1\":{\"1\":300},\"2\":{\"1\":200}}","instant":false})");

    // One selected troop needs the same liberation time as five hundred.
    ASSERT_TRUE(PlayerInput::Tap(window_->_clearAllButton->Object()));
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{0, 0}));
    EXPECT_EQ(window_->_liberateTimeText->text, Utils::FormatTime(0.0));
    EXPECT_TRUE(Shown(window_->_selectMaxButton));
    // The first row is tier 1, so one selected troop needs one pass, while the time goes straight
    // from zero to the camp's full 600 seconds.
    window_->_visibleTroopList[0]->_slider->SetValue(1);
    EXPECT_EQ(window_->_liberateTimeText->text, Utils::FormatTimeShort(600.0f));
    EXPECT_EQ(window_->_liberateItemsNeeded, 1u);
}

TEST_F(PrisonCampWindowTest, TooFewPassesOfferThePackInsteadOfAsking) {
    // The items' window stands in here: it records how it was set up.
    const auto placed = Screens()->Screens().find("Specific Inventory");
    // Stops the test if the screen is not registered, because the iterator is dereferenced on the
    // next line.
    ASSERT_NE(placed, Screens()->Screens().end());
    placed->second->Object().AddComponent<RecordingSpecificInventory>();
    RecordingSpecificInventory::offers.clear();
    Game::Instance().UserImprisonedTroops = Troops(R"({"1":{"1":12}})");
    // 12 tier 1 prisoners need 12 passes and 10 are owned, so the need is short by 2.
    OwnPasses(10, 0);
    ASSERT_NE(OpenCamp(), nullptr);
    EXPECT_EQ(window_->_liberateButtonText->text, "<color=#FF8A8A>12</color>");
    ASSERT_TRUE(PlayerInput::Tap(window_->_liberateButton->Object()));
    UIWindowGeneralPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->header->text, "NotEnoughLiberationPassErrorTitle");
    Steps(30);
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    Steps(2);
    // Accepting the popup leads to the pack offer and sends no liberation request. The offer
    // carries the full need of 12, not the 2 that are missing.
    EXPECT_TRUE(Sent(TroopRequests::StartLiberateRoute).empty());
    EXPECT_EQ(RecordingSpecificInventory::offers, std::vector<std::string>{"12 of 24"});
    EXPECT_EQ(Screens()->Current->Object().Name(), "Specific Inventory");
}

// OwnPasses is not called, so after clearing the selection 0 passes are needed and 0 owned. The
// comparison must accept equality, and rows with a count of 0 are left out of the body, which
// gives an empty troops object.
TEST_F(PrisonCampWindowTest, NoPassOwnedAndNoneNeededStillLiberates) {
    Game::Instance().UserImprisonedTroops = Troops(R"({"1":{"1":5}})");
    ASSERT_NE(OpenCamp(), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(window_->_clearAllButton->Object()));
    EXPECT_TRUE(window_->_canLiberate);
    EXPECT_TRUE(window_->_liberateButton->interactable) << "rows remain, every count 0";
    ASSERT_TRUE(PlayerInput::Tap(window_->_liberateButton->Object()));
    Steps(1);
    EXPECT_EQ(SentBody(TroopRequests::StartLiberateRoute), R"({"troops":"{}","instant":false})");
}

TEST_F(PrisonCampWindowTest, ARunningLiberationMakesTheQueueFullButInstantStillWorks) {
    Game::Instance().UserImprisonedTroops = Troops(R"({"1":{"1":5}})");
    // Set before the window opens, so that the opening itself has to find the running liberation.
    // With 5 of 20 seconds left, the slider stands at (20 - 5) / 20 = 0.75.
    Game::Instance().LiberateTroopsTimer =
        std::make_shared<LiberateTroopsTimer>(testing::Json(R"({"time_left":5,"real_time":20})"));
    OwnPasses(100, 100);
    ASSERT_NE(OpenCamp(), nullptr);
    EXPECT_EQ(window_->_liberateButton->State(), ScaleButton::ButtonState::Disabled);
    EXPECT_TRUE(window_->_prisonCampTimerHelper->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(window_->_prisonCampTimerHelper->_slider->value(), 0.75f);
    // The button is in its Disabled state but still takes the tap; that is how the player gets the
    // toast explaining the full queue. Making it ignore input would lose the message.
    ASSERT_TRUE(PlayerInput::Tap(window_->_liberateButton->Object()));
    EXPECT_TRUE(Sent(TroopRequests::StartLiberateRoute).empty());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"PrisonCampLiberationQueueFullNotificationTitle | "
                                                 "PrisonCampLiberationQueueFullNotificationText"});
    // The instant route does not wait for the queue: 5 passes are needed, 100 instant ones are
    // owned, and the body differs by its instant flag.
    ASSERT_TRUE(PlayerInput::Tap(window_->_instantLiberateButton->Object()));
    Steps(1);
    EXPECT_EQ(SentBody(TroopRequests::StartLiberateRoute),
              R"({"troops":"{\"1\":{\"1\":5}}","instant":true})");
}

// The need is 4,294,967,295 × 2 = 8,589,934,590. Cut to 32 bits it would be 4,294,967,294, or -2
// if read as signed, and -2 would compare as affordable with any number of passes.
TEST_F(PrisonCampWindowTest, PassesAbove32BitsNeverWrapIntoAnAffordableNumber) {
    // Capacity 2^32 - 1 of troops needing 2 passes each would need 8,589,934,590 passes.
    BuildRequirementsData build(
        testing::Json(R"({"3":{"levels":{"2":{"resurrectCapacity":4294967295,"reviveTime":60}}}})"));
    // Replaces the requirements set by the fixture. Level 2 alone is listed because the camp built
    // there has that level.
    Game::Instance().m_Requirements =
        std::make_shared<Requirements>(std::move(build), bluegray::ResearchRequirementsData());
    Game::Instance().UserImprisonedTroops = Troops(R"({"2":{"1":2000000000,"2":2000000000,"3":2000000000}})");
    OwnPasses(2147483647, 0);
    ASSERT_NE(OpenCamp(), nullptr);
    // The first two rows take 4,000,000,000 together, and the third gets the remaining 294,967,295
    // of its 2,000,000,000.
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{2000000000u, 2000000000u, 294967295u}));
    EXPECT_EQ(window_->_liberateItemsNeeded, 8589934590ull);
    EXPECT_FALSE(window_->_canLiberate);
}

// The liberate buttons' captions and pass counts stay readable on the buttons in every look: passes
// enough, too few, and the queue full.
struct LiberateLook {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits, as GoogleTest requires.
    const char* name;
    // Given as both the liberation and the instant passes; the need is 5 in each look.
    int passes;
    bool queueFull;
    ScaleButton::ButtonState state;
    // The expected button text with its colour tag, so a wrong colour fails as well as a wrong
    // number.
    const char* count;
};

// Reuses the camp fixture and adds the parameter, so each look runs against a camp set up anew.
class PrisonCampLooksTest : public PrisonCampWindowTest,
                            public ::testing::WithParamInterface<LiberateLook> {};

TEST_P(PrisonCampLooksTest, TheLiberateButtonsTextsAreReadable) {
    const LiberateLook& look = GetParam();
    Game::Instance().UserImprisonedTroops = Troops(R"({"1":{"1":5}})");
    if (look.queueFull)
        Game::Instance().LiberateTroopsTimer =
            std::make_shared<LiberateTroopsTimer>(testing::Json(R"({"time_left":5,"real_time":20})"));
    OwnPasses(look.passes, look.passes);
    ASSERT_NE(OpenCamp(), nullptr);
    EXPECT_EQ(window_->_liberateButton->State(), look.state);
    EXPECT_EQ(window_->_liberateButtonText->text, look.count);
    std::vector<std::string> unreadable;
    // The check covers the whole layout; contrast problems on paths containing "Liberate" are kept
    // and other findings are ignored. Collecting their lines makes a failure print every
    // unreadable text instead of a bare count.
    for (const LayoutProblem& problem : LayoutCheck::Run()) {
        if (problem.rule == LayoutProblem::Rule::Contrast &&
            problem.path.find("Liberate") != std::string::npos)
            unreadable.push_back(problem.Line());
    }
    EXPECT_EQ(unreadable, std::vector<std::string>{});
}

// TooFew stays Enabled because tapping it is what leads to the pack offer. QueueFull keeps the
// colour for enough passes, since 100 cover the 5 and only the state changes.
INSTANTIATE_TEST_SUITE_P(
    Looks, PrisonCampLooksTest,
    ::testing::Values(
        LiberateLook{"Enough", 100, false, ScaleButton::ButtonState::Enabled, "<color=#F4ECC3>5</color>"},
        LiberateLook{"TooFew", 1, false, ScaleButton::ButtonState::Enabled, "<color=#FF8A8A>5</color>"},
        LiberateLook{"QueueFull", 100, true, ScaleButton::ButtonState::Disabled, "<color=#F4ECC3>5</color>"}),
    [](const ::testing::TestParamInfo<LiberateLook>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bluegray::military
