// The barracks window in a main scene, driven as a player would: its rows of troop cells, the
// training panel's amount, costs, price and buttons for fixture troops and resources, the locked
// troop's question, and the requests its buttons send.
#include "military/ui/ui_window_barracks.hpp"

#include <gtest/gtest.h>

#include "items/ports/items_windows.hpp"
#include "military/military_fixture.hpp"
#include "military/military_module.hpp"
#include "military/troops/troop_catalogue.hpp"
#include "military/troops/troop_requests.hpp"
#include "military/ui/barracks_training.hpp"
#include "military/ui/ui_barracks_details_popup.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/bonuses.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_component_timer_progress.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::military {
namespace {

// Malformed text makes the parse throw, so a mistake in a fixture's JSON fails the test at once
// rather than leaving it to run on half a table.
JsonNode Json(const std::string& text) {
    return boost::json::parse(text);
}

// The resources window as the resource rows open it: the resource and quantity it was set to.
struct RecordingResourcesWindow : BaseScreen, UIWindowResourcesSetup {
    // Static, so the record outlives the screen that made it and can be read without a pointer to
    // that screen. It also outlives a test, so a test has to clear it before counting.
    static inline std::vector<std::pair<std::int32_t, std::uint32_t>> opened;
    void SetWindowForResources(std::int32_t resource, std::uint32_t quantity) override {
        opened.emplace_back(resource, quantity);
    }
    // Required by the setup interface; item requests are dropped, so they would not show up in the
    // record.
    void SetWindowForItems(ItemCategoryTypeNames, std::uint32_t) override {}
};

// The window reads its troops, resources, gold and bonuses from process-wide state, so the fixture
// fills that state before a window opens. A test that needs other values changes them before the
// step that reads them, mostly before Open().
class BarracksWindowTest : public testing::MilitaryTest {
  protected:
    // Publishes eight troops, types 1 to 4 in tiers 1 and 2, with identical costs: 100 food, 50
    // wood and 3 seconds each. Sharing one cost lets the tests work out amounts by hand whichever
    // cell they tap.
    BarracksWindowTest() {
        Install<MilitaryModule>();
        // Prices time at one gold a second, which makes an instant training's cost equal to its
        // seconds: 40 troops x 3 s = 120.
        city.goldPerSecond = true;
        std::string troops = "[";
        for (int tier = 1; tier <= 2; ++tier) {
            for (int type = 1; type <= 4; ++type) {
                // The text starts as the single character "[", so a length above 1 means an entry
                // is already there and a comma must come first.
                if (troops.size() > 1) troops += ",";
                troops += R"({"type":)" + std::to_string(type) + R"(,"tier":)" + std::to_string(tier) +
                          R"(,"upkeep":4,"trainRequirements":{"resources":{"food":100,"wood":50},"time":3}})";
            }
        }
        TroopCatalogue::LoadDataFromConfig(Json(R"({"troops":)" + troops + "]}"));
        Game& game = Game::Instance();
        game.MaxTroopsTierLevel = 2;
        game.m_TrainCapacity = 1000;
        game.m_GoldAmount = 10000;
        // Resource type 4 is food and type 2 is wood. Wood is the tighter limit for every fixture
        // troop: 2,000 / 50 = 40 against 25,000 / 100 = 250.
        SetResource(4, 25000);
        SetResource(2, 2000);
        // This flag is static; left true by an earlier test, it would turn a tap on the train
        // button into the speed-up question instead of a request.
        GameManager::isTrainingTroopsInProgress = false;
    }
    // The catalogue and the Game object outlive the fixture, so the table, the capacity and the
    // gold are cleared for whichever test runs next.
    ~BarracksWindowTest() override {
        TroopCatalogue::Publish({});
        Game::Instance().m_TrainCapacity = 0;
        Game::Instance().m_GoldAmount = 0;
    }

    // Replaces the player's resource of this type. The amount is 64 bits wide because one test
    // owns more than 2^32 food, and production is zero so that nothing accrues on top of the given
    // amount.
    void SetResource(int type, std::uint64_t amount) {
        Game::Instance().setResource(std::make_shared<Resource>(Json(
            R"({"type":)" + std::to_string(type) + R"(,"amount":)" + std::to_string(amount) +
            R"(,"updated_at":"2026-12-27T12:00:00.000Z","production":0,"productionBonus":0,"capacityBonus":0,"capacity":0})")));
    }

    // Loads the window and keeps it for Cell(). The result is null when the load has not completed
    // within the four steps, so callers assert on it before using it. Calling it again replaces
    // the remembered window.
    UIWindowBarracks* Open() {
        ScreenManager* screens = ServiceLocator::Get<ScreenManager>();
        Task<UIWindowBarracks*> task =
            screens->LoadAndShowScreen<UIWindowBarracks>(UIWindowBarracks::kScreenName, false);
        Steps(4);
        window_ = task.IsCompleted() ? task.Result() : nullptr;
        return window_;
    }
    UIBarracksBottomPopup* Panel(UIWindowBarracks* window) { return window->_bottomPopup.Get(); }
    // Finds a cell by its place in the scene: the row counts from 0 and the type from 1, so
    // Cell(1, 3) is tier 2, type 3. Needs a successful Open() first.
    SceneObject& Cell(int row, int type) {
        const std::string path =
            "Rows/Content/Cell " + std::to_string(row) + "/Troop " + std::to_string(type);
        SceneObject* found = window_ ? window_->Object().Find(path) : nullptr;
        // Throwing names the missing path in the test's failure; returning a reference leaves no
        // way to report an absent cell to the caller.
        if (found == nullptr) throw std::logic_error("no barracks cell at " + path);
        return *found;
    }
    // A button that no longer exists counts as not interactable, so a false result alone does not
    // prove that the button is there.
    bool Interactable(const Weak<Button>& button) { return button.Get() && button->interactable; }

    UIWindowBarracks* window_ = nullptr;
};

// Walks one training from the tap to the request: the opening amount, one step over what the wood
// allows, the step back, then the send. The later checks depend on the amount left by the earlier
// taps.
TEST_F(BarracksWindowTest, ATappedTroopOpensThePanelWithItsAmountCostsAndButtons) {
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Cell(1, 3).GetComponent<UIBarracksTroopItem>()->_troopName->text, "CavalryTroopsTier2");
    EXPECT_TRUE(Cell(1, 3).GetComponent<UIBarracksTroopItem>()->_lockedStatus->ActiveSelf())
        << "tier 2 needs research";
    EXPECT_FALSE(Cell(0, 3).GetComponent<UIBarracksTroopItem>()->_lockedStatus->ActiveSelf());

    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 1)));
    UIBarracksBottomPopup* panel = Panel(window);
    ASSERT_TRUE(panel->Object().ActiveSelf());
    // 1000 capacity; 25,000 food / 100 = 250 and 2,000 wood / 50 = 40: the initial amount is 40.
    EXPECT_FLOAT_EQ(panel->_slider->maxValue, 1000);
    EXPECT_FLOAT_EQ(panel->_slider->value(), 40);
    // Needed over owned: 40 x 100 = 4,000 food. The owned side is shortened to 25k while the 2,000
    // wood on the next row is written out.
    EXPECT_EQ(panel->_uiResourceHelpersList[4]->_resourceLabel->text, "4,000/25k");
    EXPECT_EQ(panel->_uiResourceHelpersList[2]->_resourceLabel->text, "2,000/2,000");
    EXPECT_FALSE(panel->_uiResourceHelpersList[1]->Object().ActiveSelf()) << "no stone needed";
    // 40 troops x 3 s = 120 s, at one gold a second.
    EXPECT_EQ(panel->_instantTrainCost->text, "120");
    EXPECT_TRUE(Interactable(panel->_trainButton));
    EXPECT_TRUE(Interactable(panel->_instantTrainButton));
    EXPECT_EQ(panel->_weakAgainst->text, "TroopsWeakPoints: <color=#FF9A9A>RangedTroops</color>");
    // The upkeep is per troop, shown as a loss: it reads -4 although the slider stands at 40.
    EXPECT_EQ(panel->_upkeep->text, "-4");

    // One more troop than the wood allows: training is off, and so is instant training.
    ASSERT_TRUE(PlayerInput::Tap(panel->_plus->Object()));
    // The slider may pass the affordable amount, since its maximum comes from the capacity; it is
    // the buttons that stop the player. Here 41 x 50 = 2,050 wood against 2,000.
    EXPECT_FLOAT_EQ(panel->_slider->value(), 41);
    EXPECT_FALSE(Interactable(panel->_trainButton));
    EXPECT_FALSE(Interactable(panel->_instantTrainButton));
    EXPECT_EQ(panel->_uiResourceHelpersList[2]->_resourceLabel->text, "2,050/2,000");
    // Back to 40, which turns the train button on again and is the amount the request below must
    // carry.
    ASSERT_TRUE(PlayerInput::Tap(panel->_minus->Object()));

    ASSERT_TRUE(PlayerInput::Tap(panel->_trainButton->Object()));
    Steps(1);
    const auto sent = Sent(TroopRequests::StartTrainRoute);
    ASSERT_EQ(sent.size(), 1u);
    // The comparison is on the serialized text, so the order of the keys is checked along with
    // their values.
    EXPECT_EQ(boost::json::serialize(sent[0].body), R"({"tier":1,"type":1,"amount":40})");
    EXPECT_FALSE(panel->Object().ActiveSelf());
}

// 1000 x (1 + 10 / 100) = 1100 troops; 2,000 wood at 50 a troop still limits the amount to 40.
TEST_F(BarracksWindowTest, TheTrainCapacityBonusRaisesTheSliderMaximum) {
    // Bonus 64 holds a percentage. It is published before the window opens so that the panel
    // computes its maximum with it.
    Bonuses::Publish(std::make_shared<Bonuses>(Json(R"({"64": 10})")));
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 1)));
    UIBarracksBottomPopup* panel = Panel(window);
    EXPECT_FLOAT_EQ(panel->_slider->maxValue, 1100);
    EXPECT_FLOAT_EQ(panel->_slider->value(), 40);
    // The published bonuses are shared by the whole process and would raise the capacity in later
    // tests.
    Bonuses::Publish(nullptr);
}

// 40 troops of 3 seconds at one gold a second cost 120 gold: with 10,000 gold that trains at once;
// with 130 gold (120 is not below 90 % of it) the player confirms first and the panel stays.
TEST_F(BarracksWindowTest, TheInstantTrainButtonTrainsAtOnceOrAfterConfirmation) {
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 1)));
    UIBarracksBottomPopup* panel = Panel(window);
    ASSERT_EQ(panel->_instantTrainCost->text, "120");
    ASSERT_TRUE(PlayerInput::Tap(panel->_instantTrainButton->Object()));
    Steps(1);
    // Not const, because the same variable is read again after the second training. The record
    // accumulates: the first request stays at index 0 and the confirmed one arrives at index 1.
    auto sent = Sent(TroopRequests::InstantTrainRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::serialize(sent[0].body), R"({"tier":1,"type":1,"amount":40,"goldCost":120})");
    EXPECT_FALSE(panel->Object().ActiveSelf());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"InstantTrain | TrainCompleted"});

    // Set before the troop is tapped again, so the panel opens with the smaller purse. 130 still
    // covers the price of 120, hence the button stays on, but 90 % of 130 is 117 and 120 is not
    // below that.
    Game::Instance().m_GoldAmount = 130;
    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 1)));
    ASSERT_TRUE(Interactable(panel->_instantTrainButton));
    ASSERT_TRUE(PlayerInput::Tap(panel->_instantTrainButton->Object()));
    Steps(2);
    EXPECT_EQ(Sent(TroopRequests::InstantTrainRoute).size(), 1u) << "nothing before the confirmation";
    // The cast gives null both when no screen is current and when another kind of screen is, so
    // the assertion below covers the two cases.
    auto* popup = dynamic_cast<UIWindowGeneralPopup*>(ServiceLocator::Get<ScreenManager>()->Current.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->header->text, "Notice");
    EXPECT_EQ(popup->content->text, "GoldSpendConfirmationPopupText");
    Steps(30);  // the popup's opening animation
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    Steps(1);
    sent = Sent(TroopRequests::InstantTrainRoute);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(boost::json::serialize(sent[1].body), R"({"tier":1,"type":1,"amount":40,"goldCost":120})");
    EXPECT_TRUE(panel->Object().ActiveSelf()) << "the panel stays after a confirmed instant training";
}

// A resource row opens the resources window (in place of the barracks) with what is short, or
// with the whole need when nothing is: 41 troops need 2,050 wood of the 2,000 owned; 40 troops
// need 4,000 food of the 25,000 owned.
TEST_F(BarracksWindowTest, AResourceRowOpensTheResourcesWindowWithTheShortfall) {
    ScreenBuilders::Instance().Register("Window - Resources", [](SceneObject& parent) {
        SceneObject* root = SceneObject::Create("Window - Resources", &parent);
        root->AddComponent<RecordingResourcesWindow>();
        return root;
    });
    // Entries from an earlier run in the same process would upset the count of two at the end.
    RecordingResourcesWindow::opened.clear();
    const struct {
        bool oneMore;
        std::int32_t resource;
        std::uint32_t quantity;
    } cases[] = {{true, 2, 50}, {false, 4, 4000}};
    // The barracks is opened afresh for each case because the resources window has taken its place
    // by the end of the previous one.
    for (const auto& c : cases) {
        UIWindowBarracks* window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(PlayerInput::Tap(Cell(0, 1)));
        UIBarracksBottomPopup* panel = Panel(window);
        if (c.oneMore) {
            ASSERT_TRUE(PlayerInput::Tap(panel->_plus->Object()));
        }
        // The helper list is indexed by resource type, so the case's resource number picks the row
        // directly: 2 for wood, 4 for food.
        ASSERT_TRUE(
            PlayerInput::Tap(panel->_uiResourceHelpersList[static_cast<std::size_t>(c.resource)]->Object()));
        Steps(4);
        ASSERT_FALSE(RecordingResourcesWindow::opened.empty()) << c.resource;
        EXPECT_EQ(RecordingResourcesWindow::opened.back(), std::make_pair(c.resource, c.quantity));
        EXPECT_EQ(ServiceLocator::Get<ScreenManager>()->Current->Object().Name(), "Window - Resources");
    }
    // One entry per case: a tap that opened the window twice would satisfy the checks inside the
    // loop but not this one.
    EXPECT_EQ(RecordingResourcesWindow::opened.size(), 2u);
}

// While the panel is up the city behind takes no touches; it takes them again once it closes.
TEST_F(BarracksWindowTest, ThePanelBlocksTheCityBehindWhileItIsUp) {
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    SceneObject* blocker = EventLayerHandler::Instance()->widgetFullWindowBlocker.Get();
    ASSERT_NE(blocker, nullptr);
    // Switched off by hand first, so that finding it on after the tap can be put down to the panel
    // opening.
    blocker->SetActive(false);
    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 1)));
    EXPECT_TRUE(blocker->ActiveSelf());
    // Starting a training is what closes the panel here, and closing it has to release the blocker
    // as well.
    ASSERT_TRUE(PlayerInput::Tap(Panel(window)->_trainButton->Object()));
    EXPECT_FALSE(Panel(window)->Object().ActiveSelf());
    EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(BarracksWindowTest, AShortResourceStartsAtOneWithTrainingOff) {
    // 30 food pays for no troop at 100 each (30 / 100 = 0), although the wood alone would allow
    // 40.
    SetResource(4, 30);
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 2)));
    UIBarracksBottomPopup* panel = Panel(window);
    // The amount has a floor of one even when nothing is affordable; the disabled button is what
    // keeps that one troop from being trained.
    EXPECT_FLOAT_EQ(panel->_slider->value(), 1);
    EXPECT_FALSE(Interactable(panel->_trainButton));
}

TEST_F(BarracksWindowTest, CostsAbove32BitsNeverWrapIntoAnAffordableAmount) {
    // 2148 troops at 2,000,000 food cost 4,296,000,000, above 2^32: with 2^32 + 50 owned the amount
    // is short (in 32 bits the cost would read 1,032,704 and look affordable).
    TroopCatalogue::LoadDataFromConfig(Json(R"({"troops":[{"type":1,"tier":1,"trainRequirements":{"resources":
        {"food":2000000},"time":1}},{"type":2,"tier":1},{"type":3,"tier":1},{"type":4,"tier":1}]})"));
    // The replacement table has a single tier, so the highest tier must come down to match it.
    Game::Instance().MaxTroopsTierLevel = 1;
    // The fixture's capacity of 1,000 would cap the slider before it could reach 2,148, the first
    // amount whose cost passes 2^32.
    Game::Instance().m_TrainCapacity = 5000;
    SetResource(4, 4294967346ull);
    // The calculation is driven directly, with no window: Setup takes the troop and picks the
    // initial amount, and Compute derives the costs and the button state from the current slider
    // value.
    BarracksTraining training;
    training.Setup(TroopCatalogue::Find(1, 1));
    // 4,294,967,346 / 2,000,000 = 2,147.48, rounded down to 2,147 troops, whose cost of
    // 4,294,000,000 still fits what is owned.
    EXPECT_FLOAT_EQ(training.SliderValue(), 2147.0f);
    BarracksTraining::State state = training.Compute();
    EXPECT_EQ(state.needed[4], 4294000000ull);
    EXPECT_TRUE(state.trainEnabled);
    training.SetSliderValue(2148.0f);
    // The state is a result for one slider value, so it has to be computed again after the slider
    // moves.
    state = training.Compute();
    EXPECT_EQ(state.needed[4], 4296000000ull);
    EXPECT_FALSE(state.resourcesSufficient);
    EXPECT_FALSE(state.trainEnabled);
}

TEST_F(BarracksWindowTest, InstantTrainingAsksFirstFromItsLimits) {
    // Two limits apply: the price must be under 5,000 and under 90 % of the gold, with the
    // fraction dropped. 112 gold gives 100.8, cut to 100, and a price of 100 is not below it; 113
    // gives 101.7, cut to 101, and passes. At 0 and 0 the strict comparison fails, so it asks.
    const struct {
        std::uint32_t price, gold;
        bool atOnce;
    } cases[] = {{4999, 10000, true}, {5000, 100000, false}, {100, 110, false},
                 {100, 112, false},   {100, 113, true},      {0, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(BarracksTraining::InstantRunsWithoutConfirmation(c.price, c.gold), c.atOnce)
            << c.price << " " << c.gold;
    }
}

TEST_F(BarracksWindowTest, ALockedTroopExplainsTheResearchAndWithoutAUniversityTheToastSaysSo) {
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Cell(1, 3)));
    // A locked troop leads to the question in place of the training panel.
    EXPECT_FALSE(Panel(window)->Object().ActiveSelf());
    Steps(2);
    auto* popup = dynamic_cast<UIWindowGeneralPopup*>(ServiceLocator::Get<ScreenManager>()->Current.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->header->text, "CantTrainTroops");
    EXPECT_EQ(popup->content->text, "TroopsNeedResearch");
    Steps(30);  // the popup's opening animation
    // Accepting sends the player towards the university. The fixture places none, so the outcome
    // is a toast instead of another window.
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"NoBuldingTitle | NoBuldingDescription"});
}

TEST_F(BarracksWindowTest, ACellsTrainingCheckFollowsTheTierRuleAndLeavesATroopOutsideTheTable) {
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    auto* cell = Cell(1, 3).GetComponent<UIBarracksTroopItem>();
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->CanTrain()) << "tier 2 without its research";
    // Type 3 in tier 7, a tier the two-tier catalogue does not hold, so the check has no entry to
    // judge by.
    const Troop outside(3, 7, 0, 0, 0, 0, 0, 0, 0, 0);
    cell->CheckCanTrainSelectedTroop(outside);
    EXPECT_FALSE(cell->CanTrain()) << "unchanged";
    const Troop first(3, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    cell->CheckCanTrainSelectedTroop(first);
    EXPECT_TRUE(cell->CanTrain());
    // The same unknown troop is checked a second time, now starting from true. Together with the
    // first check, which started from false, this shows that the old answer is kept rather than
    // reset to either value.
    cell->CheckCanTrainSelectedTroop(outside);
    EXPECT_TRUE(cell->CanTrain()) << "unchanged again";
    const auto second = TroopCatalogue::OfTier(2);
    ASSERT_FALSE(second.empty());
    // A tier's list counts from 0 in type order, so index 2 is type 3, the troop this cell was
    // built for.
    cell->CheckCanTrainSelectedTroop(*second[2]);
    EXPECT_FALSE(cell->CanTrain()) << "tier 2 needs its research";

    // An upgrade's cell shows the troop without its lock.
    const auto shown = TroopCatalogue::OfTier(1)[0];
    cell->SetupUpgrade(shown);
    EXPECT_EQ(cell->AttachedTroop(), shown);
    EXPECT_EQ(cell->_troopImage->spriteName, "troop_tier_1_1");
}

TEST_F(BarracksWindowTest, InTheProductWithADetailsScreenATappedTroopTrainsThere) {
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    // Switches the active game for this test and puts the old one back on leaving the scope, which
    // also covers an assertion that returns early. The members initialize in declaration order:
    // settings must come first because before reads through it, and both are ready when the
    // constructor body changes the value.
    struct Product {
        GameSwitcherSettings& settings = GameSwitcherSettings::Instance();
        ZOLT::GameSwitcher::Game before = settings.ActiveGame;
        Product() { settings.ActiveGame = ZOLT::GameSwitcher::Game::Duskhaven; }
        ~Product() { settings.ActiveGame = before; }
    } product;
    ASSERT_TRUE(GameSwitcherSettings::IsDsk());
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 1)));
    Steps(8);  // the screen loads on a later frame
    EXPECT_FALSE(Panel(window)->Object().ActiveSelf()) << "not the bottom panel";
    auto* details =
        dynamic_cast<UIBarracksDetailsPopup*>(ServiceLocator::Get<ScreenManager>()->Current.Get());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->Object().Name(), UIBarracksDetailsPopup::kScreenName);
    ASSERT_NE(details->AttachedTroop(), nullptr);
    EXPECT_EQ(details->AttachedTroop()->Tier, 1u);
    EXPECT_EQ(details->_troopRank->spriteName, "icon_unit_rank1");
    EXPECT_EQ(details->_typeIcon->spriteName, "icon_infantry");
    EXPECT_EQ(details->_upkeepText->text, "-4");
    const auto icons = details->_weakAgainstContainer->Children();
    ASSERT_FALSE(icons.empty());
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(icons.front()->GetComponent<UITroopStatsIcon>()->troopIcon->spriteName.rfind("icon_", 0), 0u);
    // The big picture waits for its art behind the loading circle, then shows.
    Steps(5);
    EXPECT_EQ(details->_troopBigImage->color.a, 1);
    EXPECT_EQ(details->_troopBigImage->Object().Find("Loading Circle"), nullptr);

    // The same panel trains; the screen goes.
    UIBarracksBottomPopup* panel = details->_panel.Get();
    ASSERT_TRUE(panel->Object().ActiveInHierarchy());
    // The panel inside this screen follows the same rule as the bottom one: the wood limits the
    // initial amount to 40.
    EXPECT_FLOAT_EQ(panel->_slider->value(), 40);
    ASSERT_TRUE(PlayerInput::Tap(panel->_trainButton->Object()));
    Steps(3);
    ASSERT_EQ(Sent(TroopRequests::StartTrainRoute).size(), 1u);
    // Checks the whole chain of parents, so it holds whether the screen itself or an ancestor was
    // switched off.
    EXPECT_FALSE(details->Object().ActiveInHierarchy());
}

// The tutorial's active flag as the tutorial would hold it.
struct BarracksTutorial final : TutorialPort {
    // Observers subscribe to this property, so changing its value during a test reaches a window
    // that is already open.
    ReactiveProperty<bool> active{false};
    Subscription ObserveActive(std::function<void(bool)> onActive) override {
        return active.Subscribe(std::move(onActive));
    }
};

TEST_F(BarracksWindowTest, TheRowsDoNotScrollWhileTheTutorialRuns) {
    BarracksTutorial tutorial;
    // Set before the window opens, to cover a tutorial that is already running at that moment; the
    // changes further down cover one that ends and starts while the window is up.
    tutorial.active.SetValue(true);
    ::bluegray::testing::ScopedPort<TutorialPort> port{tutorial};
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    ScrollRect* rows = window->_scroller.Get();
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(rows->vertical);
    tutorial.active.SetValue(false);
    EXPECT_TRUE(rows->vertical);
    tutorial.active.SetValue(true);
    EXPECT_FALSE(rows->vertical);
}

TEST_F(BarracksWindowTest, TrainingWhileTrainingRunsAsksToSpeedUp) {
    GameManager::isTrainingTroopsInProgress = true;
    // The flag and the timer are set together, so the state is that of a training with 60 seconds
    // left.
    Game::Instance().m_TrainTimer =
        std::make_shared<TrainTroopsTimer>(Json(R"({"time_left":60,"type":1,"tier":1})"));
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 1)));
    ASSERT_TRUE(PlayerInput::Tap(Panel(window)->_trainButton->Object()));
    Steps(2);
    // The tap must end in the question alone; a request here would mean a second training sent
    // while the first is running.
    EXPECT_TRUE(Sent(TroopRequests::StartTrainRoute).empty());
    auto* popup = dynamic_cast<UIWindowGeneralPopup*>(ServiceLocator::Get<ScreenManager>()->Current.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->header->text, "TrainingInProgress");
    EXPECT_EQ(popup->okText->text, "SpeedUp");
    // Both values live outside the fixture, and its destructor touches neither of them.
    GameManager::isTrainingTroopsInProgress = false;
    Game::Instance().m_TrainTimer = nullptr;
}

TEST_F(BarracksWindowTest, ARunningTrainingShowsItsTimerBarCountingDown) {
    // The progress flag stays false from the constructor, so the timer alone is what brings the
    // bar up.
    Game::Instance().m_TrainTimer =
        std::make_shared<TrainTroopsTimer>(Json(R"({"time_left":60,"type":1,"tier":1})"));
    UIWindowBarracks* window = Open();
    ASSERT_NE(window, nullptr);
    UIComponentTimerProgress* bar = window->_timerProgress.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->Object().ActiveInHierarchy());
    const std::string before = bar->_sliderTimer->text;
    // The clock and the frame advance together by a second: the clock decides the time left, and
    // the step lets the bar redraw its text.
    for (int second = 0; second < 5; ++second) {
        clock.Advance(Seconds(1));
        Steps(1, 1.0);
    }
    EXPECT_EQ(before, "01:00");
    EXPECT_EQ(bar->_sliderTimer->text, "00:55");

    // With the five seconds above this makes 65, past the end of the 60-second training.
    for (int second = 0; second < 60; ++second) {
        clock.Advance(Seconds(1));
        Steps(1, 1.0);
    }
    EXPECT_FALSE(bar->Object().ActiveSelf()) << "the bar goes once the training is over";
    Game::Instance().m_TrainTimer = nullptr;
}

}  // namespace
}  // namespace bluegray::military
