// The module tutorial engine on a fixture tutorial of eleven modules in the composed main scene:
// the sequence, resuming from the stored keys, step ids, the start and step conditions, the
// overlay's mask, hand, bubble and blocked-tap flash, the validate actions (each completes once,
// and again after a reset) with the lift that keeps an earlier step's leftovers, the skip and the
// finishes, and the cameras' masks restored.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include <string>
#include <vector>

#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/pinch_zoom.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "map/ports/map_targets_port.hpp"
#include "map/ports/map_view_port.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/map_cache_resource.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/layers.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "support/scoped_port.hpp"
#include "tutorial/modules/start_conditions.hpp"
#include "tutorial/modules/tutorial_actions.hpp"
#include "tutorial/modules/tutorial_manager.hpp"
#include "tutorial/modules/validate_actions.hpp"
#include "tutorial/modules/widget_validate_actions.hpp"
#include "tutorial_fixture.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"
#include "ui/widgets/ui_image_animator.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::testing {
namespace {

using tutorial::MainTutorial;
using tutorial::MaskShape;
using tutorial::OnboardingRequests;
using tutorial::PassedStepCondition;
using tutorial::SetCanvasExtensionsToggleValidateAction;
using tutorial::SetCanvasUIButtonValidateAction;
using tutorial::TutorialABTest;
using tutorial::TutorialAction;
using tutorial::TutorialLiftedObject;
using tutorial::TutorialManager;
using tutorial::TutorialManagerGame;
using tutorial::TutorialModule;
using tutorial::TutorialStep;
using tutorial::TutorialStepCondition;
using tutorial::WaitToValidateAction;

// A step condition whose answer the test holds in its hand. The engine asks TestCondition while
// the step plays, so flipping holds between frames changes what the next question gets, without
// touching the step itself.
struct FlagCondition : TutorialStepCondition {
    bool holds = false;
    bool TestCondition() override { return holds; }
};

// A validate action that counts its arming and never fires by itself.
struct CountingAction : tutorial::TutorialAction {
    // Counts arming rather than storing a flag, so a step that arms its action twice shows up as 2
    // and fails the comparison with 1.
    int executed = 0;
    // True tells the step that there is something to wait for. The plain show, hide and alpha
    // actions tested further down answer false here, which is what keeps them from being validate
    // actions.
    bool HasTarget() const override { return true; }
    void Execute() override { ++executed; }
};

// Starts its module at a fixed step whatever step was recorded. With the fixture's two-step
// modules, 0 and 1 are real steps and 2 is already past the end.
struct FixedStart : tutorial::TutorialCondition {
    int result = 0;
    int TestStartCondition(int) override { return result; }
};

// Builds a small tutorial by hand: the manager with its overlay, the main tutorial under it, one
// event camera, eleven modules and two canvas targets. A test then attaches actions or conditions
// to single steps, starts main and moves time on with Steps. The raw pointers below refer to
// components that live on scene objects; the fixture deletes none of them, so a test that destroys
// such an object must not use its pointer afterwards.
class TutorialEngineTest : public TutorialTest {
  protected:
    TutorialEngineTest() {
        SceneObject* object = SceneObject::Create(TutorialManager::kObjectName);
        manager = object->AddComponent<TutorialManagerGame>();
        // Has to come after the manager exists and before a test body runs: the fixture sets none
        // of the overlay's references itself, and the tests go straight through maskHandler,
        // chatBubbleManager, handIndicatorRef and uiIneractiblesParentRef.
        tutorial::BuildTutorialOverlay(*manager);
        main = SceneObject::Create("Main Tutorial", object)->AddComponent<MainTutorial>();
        manager->tutorial = Weak<tutorial::TutorialHandler>(main);
        // Tests that call main->PlayTutorial() directly go round manager->PlayMainTutorial(), so
        // the active handler is set by hand to the same tutorial.
        manager->ActiveTutorial = manager->tutorial;
        camera = SceneObject::Create("City Camera")->AddComponent<WidgetCameraInput>();
        // Two layers, neither of them the tutorial's, so that a mask narrowed to TutorialLayer
        // during play differs from the mask that must come back afterwards.
        camera->eventReceiverMask = Layers::Mask({Layers::CityView, Layers::MainUI});
        manager->eventCameras = {Weak<WidgetCameraInput>(camera)};
        // Eleven modules of two steps each; module m's steps wait for nothing until a test arms them.
        for (int m = 0; m < 11; ++m) {
            auto* module = SceneObject::Create("Module " + std::to_string(m), &main->Object())
                               ->AddComponent<TutorialModule>();
            // Two steps in each module keep the expected ids easy to work out: step s of module m
            // has the id 2 * m + s + 1, so module 4's second step is 8 + 1 + 1 = 10.
            for (int s = 0; s < 2; ++s) {
                auto* step = SceneObject::Create("Step " + std::to_string(s), &module->Object())
                                 ->AddComponent<TutorialStep>();
                step->StepIndex = s;
                module->steps.emplace_back(step);
            }
            // A module's place in this list is its number in the sequences, so the order of
            // creation matters. Modules 8 to 10 are built too, although the sequence played here
            // stops at 7, because other sequences name them and step ids count over the whole
            // list.
            main->tutorialModules.emplace_back(module);
        }
        // The targets: a button and a toggle on a panel of an interface canvas.
        SceneObject* canvas = SceneObject::Create("Targets");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->FitScreen({1080, 1920});
        canvas->AddComponent<GraphicRaycaster>();
        // As large as the canvas and centred on it, so a child's position is its distance from the
        // middle of the screen at (540, 960). The mask positions expected later are worked out
        // from this.
        panel = views::MakeRect("Panel", canvas, {1080, 1920}, {0, 0});
        target = &views::MakeButton("Target", panel, {200, 80}, {100, -300}, std::string("Go"))->Object();
        toggle = views::MakeToggle("Switch", panel, {120, 60}, {-200, -500}, std::string("On"));
        Steps(1);
    }

    // Both lookups are unchecked: module must be 0 to 10 and step 0 or 1.
    TutorialStep& StepOf(int module, int step) {
        return *main->Module(module)->steps[static_cast<std::size_t>(step)].Get();
    }
    // Puts an action of type A on the step's own object and makes it the step's validate action.
    // Nothing is armed yet in the engine's sense; that happens when the step plays. The step holds
    // the action weakly, since the scene object owns it. A second call for the same step redirects
    // the step to the new action and leaves the former component on the object.
    template <typename A>
    A& Arm(int module, int step) {
        auto* action = StepOf(module, step).Object().AddComponent<A>();
        StepOf(module, step).validateAction = Weak<TutorialAction>(action);
        return *action;
    }
    // The bodies sent to the onboarding route so far, in order. Reports of blocked taps go to the
    // same route, so a test that taps the overlay finds them in this list as well.
    std::vector<std::string> Reports() { return Bodies(OnboardingRequests::OnboardingRoute); }
    // The expected text comes from the same StepBody the game uses. Comparisons therefore check
    // which step was reported, in which state and in what order, and would not notice a change in
    // the shape of the JSON.
    static std::string StepReport(int id, const char* state, bool skip = false) {
        return boost::json::serialize(
            OnboardingRequests::StepBody(id, TutorialABTest::NewTutorial, skip, state, false));
    }
    // The full overlay picture that catches taps beside the target. Tapping it counts as a blocked
    // tap, or as a continue when the step's bubble offers one.
    SceneObject& Overlay() { return *manager->maskHandler->overlayImageRef.Get(); }

    TutorialManagerGame* manager = nullptr;
    MainTutorial* main = nullptr;
    WidgetCameraInput* camera = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* target = nullptr;
    Toggle* toggle = nullptr;
};

// The two switches act on separate places: dsk puts module 10 where 3 stood, and book puts 8 and 9
// where 6 and 7 stood. The length stays at eight modules in the four combinations. With dsk the
// sequence is not in rising order, so the next module has to be looked up by place and not by
// adding one.
TEST_F(TutorialEngineTest, TheSequenceFollowsTheProductAndTheChapterBook) {
    struct Case {
        bool dsk, book;
        std::vector<int> sequence;
    };
    for (const Case& c :
         {Case{false, false, {0, 1, 2, 3, 4, 5, 6, 7}}, Case{true, false, {0, 1, 2, 10, 4, 5, 6, 7}},
          Case{false, true, {0, 1, 2, 3, 4, 5, 8, 9}}, Case{true, true, {0, 1, 2, 10, 4, 5, 8, 9}}})
        EXPECT_EQ(MainTutorial::BuildTutorialSequence(c.dsk, c.book), c.sequence) << c.dsk << c.book;
}

// The stored keys name what was last completed, not what comes next. With module 2 stored, play
// goes on with the module after 2 in the sequence, here 3. The stored step 1 reaches that module's
// start condition as 2, where slot 2 holds the module's step 0, so play starts at 0 + 1 = 1.
// Without a condition the module starts at 0, and a stored module that the sequence lacks starts
// everything over.
TEST_F(TutorialEngineTest, ATutorialResumesFromItsStoredKeys) {
    struct Case {
        const char* name;
        int module, step;  // -1: no key
        int startResult;   // -1: the module has no start condition
        int playsModule, playsStep;
    };
    const Case cases[] = {
        {"no settings", -1, -1, -1, 0, 0},
        {"module 2 step 1, through a condition", 2, 1, 1, 3, 1},
        {"module 2 step 1, no condition", 2, 1, -1, 3, 0},
        {"a module the sequence does not hold", 8, -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        Settings& settings = Settings::Instance();
        // Rows share one main tutorial and one settings store, so a key or an active flag left by
        // the row before would otherwise decide where this one resumes.
        main->DeleteTutorialPrefKeys();
        main->TutorialActive = false;
        if (c.module >= 0) settings.SetInt(MainTutorial::kModuleKey, c.module);
        if (c.step >= 0) settings.SetInt(MainTutorial::kStepKey, c.step);
        TutorialModule* module = main->Module(c.playsModule);
        // Two rows play module 3. Without this reset the row that expects no condition would still
        // find the one linked by the row before it, and would start at step 1 instead of 0.
        module->moduleCondition = nullptr;
        if (c.startResult >= 0) {
            auto* condition = module->Object().AddComponent<PassedStepCondition>();
            // The recorded step 2 (the stored step plus 1) has passed step 0: resume at step 1.
            condition->passedSteps = {Weak<TutorialStep>(), Weak<TutorialStep>(), module->steps[0]};
            module->moduleCondition = Weak<tutorial::TutorialCondition>(condition);
        }
        main->PlayTutorial();
        EXPECT_EQ(main->CurrentModuleIndex, c.playsModule) << c.name;
        EXPECT_EQ(module->CurrentStepIndex, c.playsStep) << c.name;
        // The safe finish writes no finished key, which is what allows the next row to play the
        // same tutorial again.
        main->FinishTutorial(true);
    }
}

// An id is the number of steps in the modules with a lower number, plus the step's place counted
// from one. For module 10 the ten modules below give 10 * 2 = 20, including 8 and 9, which this
// sequence passes over; its own step adds nothing because the module is not being played in this
// sequence.
TEST_F(TutorialEngineTest, StepIdsCountFromOneAndCountSkippedModules) {
    EXPECT_EQ(main->GetCurrentStepId(), 1);
    main->CurrentModuleIndex = 4;
    main->Module(4)->CurrentStepIndex = 1;
    // Modules 0 to 3 hold two steps each: 8 before, then the second step of module 4.
    EXPECT_EQ(main->GetCurrentStepId(), 10);
    main->CurrentModuleIndex = 10;  // not in this sequence: only the modules below count
    EXPECT_EQ(main->GetCurrentStepId(), 20);
}

// The recorded step is a slot in passedSteps, and the search goes down from there to the nearest
// filled slot; the start is that step's StepIndex plus 1. Recorded 5 falls to slot 3, whose
// StepIndex is 6, and gives 7. Recorded 2 falls to slot 0 and gives 4 + 1 = 5. Recorded 99 lies
// beyond the list and is taken as its last slot, giving 9 + 1 = 10.
TEST_F(TutorialEngineTest, PassedStepConditionFindsTheLastPassedStepAtOrBelowTheRecordedOne) {
    auto* condition = main->Object().AddComponent<PassedStepCondition>();
    std::vector<Weak<TutorialStep>> passed(8);
    // The indices differ from the slots they are put in, so a condition that returned the slot
    // instead of the step's own index would fail.
    StepOf(0, 0).StepIndex = 4;
    StepOf(0, 1).StepIndex = 6;
    StepOf(1, 0).StepIndex = 9;
    passed[0] = Weak<TutorialStep>(&StepOf(0, 0));
    passed[3] = Weak<TutorialStep>(&StepOf(0, 1));
    passed[7] = Weak<TutorialStep>(&StepOf(1, 0));
    condition->passedSteps = passed;
    struct Case {
        int current, start;
    };
    for (const Case c : {Case{5, 7}, Case{7, 10}, Case{0, 5}, Case{2, 5}, Case{99, 10}})
        EXPECT_EQ(condition->TestStartCondition(c.current), c.start) << c.current;
    // With slot 0 empty a recorded 0 has nothing at or below it, and the module starts from its
    // beginning.
    condition->passedSteps[0] = Weak<TutorialStep>();
    EXPECT_EQ(condition->TestStartCondition(0), 0);
}

// False has two causes here: no tile is tapped, or the tapped tile is still a Monster. True needs
// a tapped tile of another type, shown for Empty, Food and Fort, so an absent target must not be
// treated like an empty tile.
TEST_F(TutorialEngineTest, AMonsterIsAvailableWhenTheTappedTileHoldsNone) {
    struct TappedTile : MapTargetsPort {
        std::optional<Target> tile;
        std::optional<Target> ActiveTarget() const override { return tile; }
    } map;
    // Declared after the fake on purpose: locals go in reverse order, so the port is withdrawn
    // before the object behind it disappears. The condition reads the same fake throughout, which
    // lets the loop change the tile between rows.
    testing::ScopedPort<MapTargetsPort> port{map};
    using Type = MapCacheResource::ResourceType;
    struct Case {
        std::optional<Type> tapped;
        bool available;
    };
    const Case cases[] = {{std::nullopt, false},
                          {Type::Monster, false},
                          {Type::Empty, true},
                          {Type::Food, true},
                          {Type::Fort, true}};
    tutorial::MonsterAvailableCondition condition;
    for (const Case& c : cases) {
        // Emptied first, so that the row without a type really has no target, and the others start
        // from a fresh one that carries nothing over from the row before.
        map.tile.reset();
        if (c.tapped) {
            map.tile.emplace();
            map.tile->resourceType = static_cast<std::int32_t>(*c.tapped);
        }
        EXPECT_EQ(condition.TestCondition(), c.available) << (c.tapped ? static_cast<int>(*c.tapped) : -1);
    }
}

TEST_F(TutorialEngineTest, TermKeysTakeTheAdvisersSideSuffix) {
    struct Case {
        bool flag;
        PlayerSide side;
        const char* suffix;
    };
    TutorialStep& step = StepOf(0, 0);
    // A player without a side is given the north's texts, and with the flag off the suffix stays
    // empty whatever the side.
    for (const Case c : {Case{true, PlayerSide::South, "_South"}, Case{true, PlayerSide::North, "_North"},
                         Case{true, PlayerSide::None, "_North"}, Case{false, PlayerSide::South, ""}}) {
        step.stepAppearance.AddAdvisorSideSuffix = c.flag;
        manager->Side = c.side;
        EXPECT_EQ(step.SideSuffix(), c.suffix);
    }
    step.stepAppearance.AddAdvisorSideSuffix = true;
    step.stepAppearance.showChatBubble = true;
    step.stepAppearance.chatBubbleInfoKey = "GoTerm";
    manager->Init(PlayerSide::South);
    step.PlayStep([](int) {});
    Steps(2);
    // The brackets enclose key and suffix together, so the suffix was joined on before the term
    // was looked up. Joining it afterwards would give [GoTerm]_South.
    EXPECT_EQ(step.stepAppearance.ChatBubbleInfo, "[GoTerm_South]");
    EXPECT_EQ(manager->chatBubbleManager->infoText->text, "[GoTerm_South]");
}

// A missing height, or one of 0, takes the width, so 200 by 0 becomes a 200 by 200 square, while
// 200 by 60 is kept. The hand goes to the mask's place plus the last argument: (300, 400) with
// (10, -20) gives (310, 380). Without a position the mask sits at (0, 0) and no hand is shown, as
// it would have nothing to point at.
TEST_F(TutorialEngineTest, TheMaskTakesItsShapeSizeAndPlaceAndTheHandFollowsAGivenPosition) {
    struct Case {
        MaskShape shape;
        std::optional<Vector2> at;
        std::optional<float> width, height;
        Vector2 size, place;
        bool hand;
    };
    const Case cases[] = {
        {MaskShape::Circle, Vector2{300, 400}, 120.0f, std::nullopt, {120, 120}, {300, 400}, true},
        {MaskShape::Rectangle, Vector2{300, 400}, 200.0f, 0.0f, {200, 200}, {300, 400}, true},
        {MaskShape::Rectangle, Vector2{300, 400}, 200.0f, 60.0f, {200, 60}, {300, 400}, true},
        {MaskShape::Circle, std::nullopt, 100.0f, std::nullopt, {100, 100}, {0, 0}, false},
    };
    manager->Init(PlayerSide::North);
    for (const Case& c : cases) {
        // The hand shown for one row would still be there in the next. Hidden first, its state
        // afterwards is the work of this row's SetMask, which the last row needs to prove that no
        // hand appears.
        manager->HideHandIndicator();
        manager->SetMask(c.shape, c.at, std::nullopt, c.width, c.height, Vector2{10, -20});
        const RectTransform* mask = manager->maskHandler->maskImage->rectTransform();
        EXPECT_EQ(mask->sizeDelta, c.size);
        EXPECT_EQ(mask->anchoredPosition, c.place);
        EXPECT_TRUE(mask->Object().ActiveSelf());
        EXPECT_EQ(manager->handIndicatorRef->ActiveSelf(), c.hand);
        if (c.hand) {
            EXPECT_EQ(manager->_targetPosition, (Vector3{c.place.x + 10, c.place.y - 20, 0}));
        }
    }
}

// Time in one pass adds up as follows: 0.1 s into the glide the hand is still, 1.2 s more takes it
// past its arrival at one second, and 40 frames of 0.02 s watch it for 0.8 s. That makes 2.1 s.
// The 3.1 s at the end bring the total to about 5.2 s, just inside the next glide, where the
// second pass must find the hand still again.
TEST_F(TutorialEngineTest, TheHandGlidesStillAndPlaysItsPressFramesFromItsArrivalOnEachPass) {
    manager->Init(PlayerSide::North);
    manager->SetHandIndicator(Vector3{300, 400, 0});
    UIImageAnimator& frames = *manager->imageAnimator.Get();
    const Image& picture = *manager->handIndicatorImage.Get();
    for (int pass = 0; pass < 2; ++pass) {
        Steps(2, 0.05);
        EXPECT_FALSE(frames.CanPlay) << "pass " << pass << ": still while it glides";
        EXPECT_EQ(picture.spriteName, "tutorial_hand");
        Steps(12, 0.1);  // past the glide's second
        EXPECT_TRUE(frames.CanPlay) << "pass " << pass;
        // A set, because the number of frames and the order in which the two pictures come up do
        // not matter; both have to be seen within the 0.8 s and no third one may be.
        std::set<std::string> shown;
        for (int i = 0; i < 40; ++i) {
            Steps(1, 0.02);
            shown.insert(picture.spriteName);
        }
        EXPECT_EQ(shown, (std::set<std::string>{"tutorial_hand", "tutorial_hand_press"})) << "pass " << pass;
        EXPECT_EQ(manager->handIndicatorRef->GetComponent<RectTransform>()->anchoredPosition,
                  (Vector2{300, 400}));
        // The next glide starts five seconds after the last.
        Steps(static_cast<int>((TutorialManager::kHandRepeat - 2.0) / 0.1) + 1, 0.1);
    }
}

TEST_F(TutorialEngineTest, ABlockedTapFlashesTheOverlayAndEachIsReported) {
    // A fixed wait of 60 seconds keeps the step open for the whole test. Had the step completed
    // meanwhile, the taps would no longer be reported against step 1.
    Arm<WaitToValidateAction>(0, 0).useFixedTime = true;
    StepOf(0, 0).validateAction->Object().GetComponent<WaitToValidateAction>()->waitSeconds = 60;
    main->PlayTutorial();
    Steps(2, 0.05);
    ASSERT_TRUE(PlayerInput::Tap(Overlay()));
    ASSERT_TRUE(PlayerInput::Tap(Overlay()));
    // A frame of no length lets the taps take effect without moving the clock, so the times below
    // count from the start of the flash: 6 * 0.05 = 0.3 s to its top, then 17 * 0.05 = 0.85 s
    // more, 1.15 s in all, to its end.
    Steps(1, 0.0);
    Steps(6, 0.05);  // 0.3 s into the flash: at its top
    EXPECT_NEAR(manager->maskHandler->FlashAlpha(), 0.8f, 0.03f);
    Steps(17, 0.05);  // past 1.1 s: faded out
    EXPECT_NEAR(manager->maskHandler->FlashAlpha(), 0.0f, 0.01f);
    const auto blockers = Bodies(OnboardingRequests::OnboardingRoute);
    const std::string blocker =
        boost::json::serialize(OnboardingRequests::BlockerBody(1001, 1, TutorialABTest::NewTutorial));
    // Two taps give two reports although the second came before the first one's flash had run. The
    // reports must not depend on whether a new flash starts.
    EXPECT_EQ(std::count(blockers.begin(), blockers.end(), blocker), 2);
}

// The step has no validate action, so the tap on the overlay is its only way on. The continue
// button in its appearance is what turns that tap from a blocked one into a completion, which is
// why the flash must stay at 0.
TEST_F(TutorialEngineTest, AContinueTapOnTheOverlayCompletesABubbleStepWithoutAFlash) {
    TutorialStep& step = StepOf(0, 0);
    step.stepAppearance.showChatBubble = true;
    step.stepAppearance.showContinueButton = true;
    main->PlayTutorial();
    Steps(2);
    EXPECT_TRUE(manager->chatBubbleManager->continueText->Object().ActiveSelf());
    ASSERT_TRUE(PlayerInput::Tap(Overlay()));
    Steps(2);
    EXPECT_EQ(main->Module(0)->CurrentStepIndex, 1);
    EXPECT_EQ(manager->maskHandler->FlashAlpha(), 0.0f);
    // The key holds the index of the step just completed, counted from zero, while the reports
    // count from one: the stored 0 and the stop of id 1 are the same step.
    EXPECT_EQ(Settings::Instance().GetInt(MainTutorial::kStepKey), 0);
    EXPECT_EQ(Reports(), (std::vector<std::string>{StepReport(1, "start"), StepReport(1, "stop"),
                                                   StepReport(2, "start")}));
}

// The lift moves the target out of its panel and under the overlay's own parent, then undoes
// everything when the step completes: parent, layer, position and pivot. The second round plays
// the same step again, so something left on the button, or an action that could complete just once
// in its life, would show there.
TEST_F(TutorialEngineTest, APressedCanvasTargetCompletesItsStepOnceAndReturnsAsItWas) {
    auto& action = Arm<SetCanvasUIButtonValidateAction>(0, 0);
    action.targetObject = Weak<SceneObject>(target);
    StepOf(0, 0).stepAppearance.maskShape = MaskShape::Rectangle;
    auto* rect = target->GetComponent<RectTransform>();
    // With the pivot in the top left corner the button's position is no longer its centre, so a
    // mask placed at the bare position would be visibly off.
    rect->pivot = {0, 1};
    const Vector2 anchored = rect->anchoredPosition;
    // Taken before the lift. A new parent could change where the button is drawn even with the
    // same anchored position, and the player must not see it jump.
    const Vector3 world = rect->position();
    target->SetLayer(Layers::MainUI);
    target->SetSiblingIndex(0);
    for (int round = 0; round < 2; ++round) {
        main->TutorialActive = false;
        main->DeleteTutorialPrefKeys();
        main->PlayTutorial();
        Steps(9);  // past the lift (0.5 s) and the mask (0.7 s)
        EXPECT_EQ(target->Parent(), manager->uiIneractiblesParentRef.Get()) << round;
        EXPECT_EQ(target->Layer(), Layers::TutorialLayer) << round;
        EXPECT_EQ(rect->position(), world) << "lifted where it was drawn";
        EXPECT_EQ(manager->maskHandler->maskImage->rectTransform()->sizeDelta, (Vector2{200, 80}));
        // The panel's middle is (540, 960), so the button's top left corner lies at (540 + 100,
        // 960 - 300) = (640, 660). Its centre is half a width to the right and half a height down:
        // (640 + 100, 660 - 40) = (740, 620).
        EXPECT_EQ(manager->maskHandler->maskImage->rectTransform()->anchoredPosition, (Vector2{740, 620}));
        ASSERT_TRUE(PlayerInput::Tap(*target)) << round;
        // The result is left unchecked, since it does not matter whether this tap still lands.
        // What counts is that the module stands at step 1 afterwards and has not moved on a second
        // time.
        PlayerInput::Tap(*target);  // a second press completes nothing more
        Steps(2);
        EXPECT_EQ(main->Module(0)->CurrentStepIndex, 1) << round;
        EXPECT_EQ(target->Parent(), panel);
        EXPECT_EQ(target->Layer(), Layers::MainUI);
        EXPECT_EQ(rect->anchoredPosition, anchored);
        EXPECT_EQ(rect->pivot, (Vector2{0, 1}));
        EXPECT_EQ(target->GetComponent<tutorial::ChangeLayerOnEnableHelper>(), nullptr);
        // A listener that stayed on the button would fire together with the one added in the next
        // round, and it would answer presses after the tutorial has gone.
        EXPECT_EQ(target->GetComponent<Button>()->onClick.RuntimeCount(), 0u);
        main->FinishTutorial(true);
    }
}

// Each lift first clears the overlay's parent of what is still there. An object with a
// TutorialLiftedObject goes back to the parent saved in it; one without that record has no known
// home and is destroyed. Objects put under this parent by other code therefore do not outlive the
// next lift.
TEST_F(TutorialEngineTest, TheLiftReturnsAnEarlierStepsLeftoversToTheirParent) {
    SceneObject* leftover =
        views::MakeRect("Leftover", manager->uiIneractiblesParentRef.Get(), {50, 50}, {0, 0});
    leftover->AddComponent<TutorialLiftedObject>()->savedParent = Weak<SceneObject>(panel);
    // Held weakly because the object is expected to die during the test; Get() then gives null,
    // where a raw pointer would dangle. The leftover survives, so a plain pointer is enough for
    // it.
    const Weak<SceneObject> stray(
        views::MakeRect("Stray", manager->uiIneractiblesParentRef.Get(), {50, 50}, {0, 0}));
    auto& action = Arm<SetCanvasUIButtonValidateAction>(0, 0);
    action.targetObject = Weak<SceneObject>(target);
    main->PlayTutorial();
    Steps(2);
    EXPECT_EQ(leftover->Parent(), panel);
    EXPECT_EQ(stray.Get(), nullptr) << "what no step lifted is destroyed";
}

TEST_F(TutorialEngineTest, AToggleCompletesItsStepOnlyWhenSwitchedOnAndReturnsToItsPlace) {
    // Put to off first, so that switching it on below is a real change.
    toggle->SetIsOn(false);
    auto& action = Arm<SetCanvasExtensionsToggleValidateAction>(0, 0);
    action.targetObject = Weak<SceneObject>(&toggle->Object());
    // The place among its siblings is remembered as well as the parent. Being put back as the
    // panel's last child would change the order in which the panel draws and lays out its
    // children.
    const std::size_t place = toggle->Object().SiblingIndex();
    main->PlayTutorial();
    Steps(9);
    toggle->SetIsOn(true);
    // Both switches come before the next frame. The completion must come from the event of
    // switching on; an engine that read the toggle's state in the frame would find it off and go
    // on waiting.
    toggle->SetIsOn(false);
    Steps(1);
    EXPECT_EQ(main->Module(0)->CurrentStepIndex, 1) << "the switch on completed it, the switch off nothing";
    EXPECT_EQ(toggle->Object().Parent(), panel);
    EXPECT_EQ(toggle->Object().SiblingIndex(), place);
}

// Without useFixedTime and a waitSeconds of its own the action takes the manager's default delay,
// which here runs out within three frames. The test that plays the whole tutorial relies on this
// to let its steps complete by themselves.
TEST_F(TutorialEngineTest, AWaitWithTheManagersDefaultCompletesInTheNextFrames) {
    Arm<WaitToValidateAction>(0, 0);
    main->PlayTutorial();
    Steps(3);
    EXPECT_EQ(main->Module(0)->CurrentStepIndex, 1);
}

TEST_F(TutorialEngineTest, AStepConditionCompletesAtThePollAndContinuesAtItsStep) {
    auto* condition = StepOf(0, 0).Object().AddComponent<FlagCondition>();
    condition->holds = true;
    // Where the tutorial goes on is the condition's choice and need not be the following step. An
    // index beyond the module's last step ends the module.
    condition->ContinueWithStepIndex = 5;
    StepOf(0, 0).stepCondition = Weak<TutorialStepCondition>(condition);
    main->PlayTutorial();
    Steps(2);
    // Step 5 is past module 0's two steps: the module completes and module 1 starts.
    EXPECT_EQ(main->CurrentModuleIndex, 1);
    EXPECT_EQ(Settings::Instance().GetInt(MainTutorial::kModuleKey), 0);
    // Played again, the flag no longer holds: the step waits.
    condition->holds = false;
    main->FinishTutorial(true);
    main->DeleteTutorialPrefKeys();
    main->PlayTutorial();
    Steps(15);
    EXPECT_EQ(main->CurrentModuleIndex, 0);
    // The first run left this flag true. If it were not cleared when the step is played again, the
    // old answer would complete the step although the condition no longer holds.
    EXPECT_FALSE(StepOf(0, 0)._isConditionTrue);
}

// The condition is true before the step has begun, which tempts the engine to complete it at once.
// The order must still be arm, report the start, then complete; otherwise a stop would be reported
// for a step that was never started, or the start would name the following step. With no
// ContinueWithStepIndex set, play goes on at the next step.
TEST_F(TutorialEngineTest, AConditionThatHoldsAtTheStartCompletesTheStepOnlyOnceItIsArmedAndReported) {
    auto* condition = StepOf(0, 0).Object().AddComponent<FlagCondition>();
    condition->holds = true;
    StepOf(0, 0).stepCondition = Weak<TutorialStepCondition>(condition);
    auto& action = Arm<CountingAction>(0, 0);
    main->PlayTutorial();
    Steps(3);
    EXPECT_EQ(action.executed, 1) << "the validate action is armed before the condition completes the step";
    EXPECT_EQ(main->Module(0)->CurrentStepIndex, 1);
    const std::vector<std::string> reports = Reports();
    // The first step's start comes before its stop, and names the first step.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[0], StepReport(1, "start"));
    EXPECT_EQ(reports[1], StepReport(1, "stop"));
}

TEST_F(TutorialEngineTest, TheStartConditionsReadTheBuildingsTroopsAndViewOfThePlayer) {
    struct Buildings : CityBuildingsPort {
        std::int32_t level = 0;
        // Answers for building type 6 and gives 0 for others, so a condition that asked about the
        // wrong type would see no building.
        std::int32_t GetBuildingLevel(std::int32_t type) const override { return type == 6 ? level : 0; }
    } buildings;
    testing::ScopedPort<CityBuildingsPort> port{buildings};
    Game& game = Game::Instance();
    // Buildings, troops and the two GameManager flags are shared by the whole program, so the
    // flags are copied when the lambda is made and everything is put back by the call at the end.
    // That call is an ordinary last line: an ASSERT added in between would return early and leave
    // the changed state to the tests that follow.
    const auto restore = [&game, inCity = GameManager::inCityView,
                          training = GameManager::isTrainingTroopsInProgressFlag] {
        game.BuildingTimers().clear();
        game.UserTroopsJson.reset();
        GameManager::inCityView = inCity;
        GameManager::isTrainingTroopsInProgressFlag = training;
    };
    // Their indices are 0 and 1. The conditions below resume after the step they name, so a start
    // of 1 means after first and 2 means after second.
    const Weak<TutorialStep> first = main->Module(0)->steps[0];
    const Weak<TutorialStep> second = main->Module(0)->steps[1];

    // A farm that stands resumes after its step, one under construction after its free step.
    tutorial::BuildingConstructedCondition built;
    built.buildingType = 6;
    built.isFinishedStep = second;
    built.idFreeStep = first;
    struct BuildCase {
        std::int32_t level;
        bool constructing;
        int start;
    };
    // The standing building is looked at before the timer. Level 1 with a running timer is an
    // upgrade and counts as built, start 1 + 1 = 2; level 0 with a timer is a first construction,
    // start 0 + 1 = 1; level 0 without one starts the module from 0.
    for (const BuildCase& c :
         {BuildCase{0, false, 0}, BuildCase{0, true, 1}, BuildCase{1, true, 2}, BuildCase{2, false, 2}}) {
        buildings.level = c.level;
        game.BuildingTimers().clear();
        if (c.constructing) {
            auto timer = std::make_shared<UpgradeBuildingTimer>(std::uint8_t{1});
            timer->m_TypeId = 6;
            game.BuildingTimers()[1] = timer;
        }
        EXPECT_EQ(built.TestStartCondition(0), c.start) << c.level << " " << c.constructing;
    }
    game.BuildingTimers().clear();
    // The same question asked while a step plays, with a yes or no for an answer: level 1 is
    // enough.
    tutorial::BuildingStepCondition farm;
    farm.buildingType = 6;
    buildings.level = 0;
    EXPECT_FALSE(farm.TestCondition());
    buildings.level = 1;
    EXPECT_TRUE(farm.TestCondition());

    // Troops: tier and type keys of the troops record; a record of another shape counts none.
    tutorial::TroopsTrainedCondition trained;
    trained.troopTier = 1;
    trained.troopType = 2;
    trained.troopsNeeded = 10;
    trained.isFinishedStep = second;
    trained.isTrainingStep = first;
    tutorial::TroopsStepCondition enough;
    enough.troopTier = 1;
    enough.troopType = 2;
    enough.troopsNeeded = 10;
    struct TroopCase {
        const char* troops;
        bool training;
        int start;
        bool holds;
    };
    // Reaching the number is enough: 10 of 10 holds, 9 does not. With 9 and training under way the
    // module resumes after the training step. The right number under another tier or type counts
    // for nothing, and an array or a text in place of the number is read as no troops instead of
    // failing.
    for (const TroopCase& c :
         {TroopCase{R"({"1":{"2":10}})", false, 2, true}, TroopCase{R"({"1":{"2":9}})", true, 1, false},
          TroopCase{R"({"1":{"1":50}})", false, 0, false}, TroopCase{R"({"2":{"2":50}})", false, 0, false},
          TroopCase{R"([1,2])", false, 0, false}, TroopCase{R"({"1":{"2":"many"}})", false, 0, false}}) {
        game.UserTroopsJson = std::make_shared<JsonNode>(boost::json::parse(c.troops));
        GameManager::isTrainingTroopsInProgressFlag = c.training;
        EXPECT_EQ(trained.TestStartCondition(0), c.start) << c.troops;
        EXPECT_EQ(enough.TestCondition(), c.holds) << c.troops;
    }

    // The view: the city's condition resumes after its step in the city, the map's on the map
    // starts at 0.
    struct ViewCase {
        tutorial::GameView view;
        bool inCity;
        int start;
    };
    tutorial::ScreenCondition screen;
    screen.lastCompletedStep = first;
    // In these rows the start follows inCity: 0 + 1 = 1 in the city and 0 outside it, with either
    // activeView. The recorded step 3 that is passed in has no influence on the result.
    for (const ViewCase& c :
         {ViewCase{tutorial::GameView::City, true, 1}, ViewCase{tutorial::GameView::City, false, 0},
          ViewCase{tutorial::GameView::Kingdom, false, 0}, ViewCase{tutorial::GameView::Kingdom, true, 1}}) {
        screen.activeView = c.view;
        GameManager::inCityView = c.inCity;
        EXPECT_EQ(screen.TestStartCondition(3), c.start) << static_cast<int>(c.view) << " " << c.inCity;
    }
    restore();
}

// The module has the steps 0 and 1, so a start of 2 leaves nothing to play. The next module is
// taken within the PlayTutorial call itself, without waiting for a frame.
TEST_F(TutorialEngineTest, AModuleWhoseStartIsPastItsStepsIsSkipped) {
    auto* start = main->Module(0)->Object().AddComponent<FixedStart>();
    start->result = 2;
    main->Module(0)->moduleCondition = Weak<tutorial::TutorialCondition>(start);
    main->PlayTutorial();
    EXPECT_EQ(main->CurrentModuleIndex, 1);
}

TEST_F(TutorialEngineTest, SkipAndFinishesKeepTheirKeysAndRestoreTheCameras) {
    // Read before the tutorial starts, as play narrows the mask to the tutorial's layer. Both ways
    // of ending must bring this value back, or the game behind the overlay would stay deaf to
    // taps.
    const int masks = camera->eventReceiverMask;
    main->PlayTutorial();
    Steps(2);
    EXPECT_EQ(camera->eventReceiverMask, Layers::Mask({Layers::TutorialLayer}));
    EXPECT_TRUE(manager->tutorialCanvasRef->ActiveSelf());

    // Safe mode: no key, the onboarding flag stays.
    main->FinishTutorial(true);
    EXPECT_EQ(camera->eventReceiverMask, masks);
    EXPECT_FALSE(Settings::Instance().HasKey(MainTutorial::kFinishedKey));
    EXPECT_TRUE(GameManager::isOnboardingActive);

    // Playable again because the safe finish left no finished key. The skip below does write the
    // keys, and the same call then has no effect.
    main->PlayTutorial();
    Steps(2);
    main->SkipTutorial();
    EXPECT_EQ(camera->eventReceiverMask, masks);
    EXPECT_FALSE(manager->tutorialCanvasRef->ActiveSelf());
    EXPECT_TRUE(Settings::Instance().HasKey(MainTutorial::kFinishedKey));
    EXPECT_TRUE(Settings::Instance().HasKey("onboardingCompleted"));
    EXPECT_FALSE(GameManager::isOnboardingActive);
    // Counted after the skip's own report, so the two calls below are shown to send nothing:
    // neither a second stop nor a new start.
    const std::size_t sent = Reports().size();
    EXPECT_EQ(Reports().back(), StepReport(1, "stop", true));
    main->SkipTutorial();  // completed: nothing more
    main->PlayTutorial();
    Steps(2);
    EXPECT_EQ(Reports().size(), sent);
    EXPECT_FALSE(main->TutorialActive);
}

// The main tutorial's own finished key is missing here. The onboarding key by itself must stop the
// tutorial before the overlay is shown, which is checked straight after the call.
TEST_F(TutorialEngineTest, OnboardingCompletedAloneCompletesTheTutorial) {
    Settings::Instance().SetInt("onboardingCompleted", 1);
    main->PlayTutorial();
    EXPECT_FALSE(main->TutorialActive);
    EXPECT_FALSE(manager->tutorialCanvasRef->ActiveSelf());
}

TEST_F(TutorialEngineTest, ThePlayedMainTutorialRunsToItsFinishThroughItsSequence) {
    // All 22 steps get an action that completes by itself, including those of modules 8 to 10. If
    // the sequence wrongly led into one of these, it would run on and add its reports instead of
    // getting stuck, and the comparison would show it.
    for (int m = 0; m < 11; ++m)
        for (int s = 0; s < 2; ++s) Arm<WaitToValidateAction>(m, s);
    manager->PlayMainTutorial();
    Steps(60);
    EXPECT_FALSE(main->TutorialActive);
    EXPECT_TRUE(Settings::Instance().HasKey(MainTutorial::kFinishedKey));
    // The sequence's eight modules (0 to 7), two steps each, each step started and stopped.
    std::vector<std::string> expected;
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
        expected.push_back(StepReport(id, "start"));
        expected.push_back(StepReport(id, "stop"));
    }
    // The whole list is compared: 16 steps with two reports each, 32 in all. A step played twice,
    // left out or stopped after the next one's start would fail here.
    EXPECT_EQ(Reports(), expected);
}

// The offset is half the widget's size times the scale: 100 / 2 * 0.01 = 0.5 across and 40 / 2 *
// 0.01 = 0.2 up or down. It points from the pivot to the centre, so a pivot at the top gives a
// negative y and one at the right a negative x.
TEST_F(TutorialEngineTest, TheOffsetFromAWidgetsPivotToItsCentreFollowsThePivot) {
    using tutorial::WidgetPivot;
    struct Case {
        WidgetPivot pivot;
        Vector3 offset;
    };
    const Case cases[] = {{WidgetPivot::TopLeft, {0.5f, -0.2f, 0}},
                          {WidgetPivot::Top, {0, -0.2f, 0}},
                          {WidgetPivot::TopRight, {-0.5f, -0.2f, 0}},
                          {WidgetPivot::Left, {0.5f, 0, 0}},
                          {WidgetPivot::Center, {0, 0, 0}},
                          {WidgetPivot::Right, {-0.5f, 0, 0}},
                          {WidgetPivot::BottomLeft, {0.5f, 0.2f, 0}},
                          {WidgetPivot::Bottom, {0, 0.2f, 0}},
                          {WidgetPivot::BottomRight, {-0.5f, 0.2f, 0}}};
    for (const Case& c : cases) {
        const Vector3 offset = tutorial::GetOffset(c.pivot, 100, 40, 0.01f);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-5f);
        EXPECT_NEAR(offset.y, c.offset.y, 1e-5f);
    }
}

// Widget targets are not moved to another parent like canvas ones; they change their layer, which
// is the one the event cameras still listen to during the tutorial. The two steps cover both kinds
// of button, and the second round shows that an action can be armed again after its press.
TEST_F(TutorialEngineTest, WidgetTargetsMoveToTheTutorialLayerAndCompleteOncePerArming) {
    SceneObject* kitButton = SceneObject::Create("Kit Button");
    kitButton->AddComponent<Widget>()->SetDimensions(160, 60);
    auto* press = kitButton->AddComponent<WidgetButton>();
    // The child is there to show that the change of layer reaches down from the target and is
    // undone there too; a label left behind would not be drawn with its button.
    SceneObject* label = SceneObject::Create("Label", kitButton);
    kitButton->SetLayer(Layers::MainUI);
    label->SetLayer(Layers::MainUI);
    SceneObject* modalTarget = SceneObject::Create("Modal Button");
    modalTarget->AddComponent<Widget>();
    auto* modal = modalTarget->AddComponent<UIModalButton>();
    modalTarget->SetLayer(Layers::MainUI);

    auto& plain = Arm<tutorial::SetWidgetButtonValidateAction>(0, 0);
    plain.targetElement = Weak<SceneObject>(kitButton);
    auto& opener = Arm<tutorial::SetUIModalValidateAction>(0, 1);
    opener.targetObject = Weak<SceneObject>(modalTarget);
    for (int round = 0; round < 2; ++round) {
        main->TutorialActive = false;
        main->DeleteTutorialPrefKeys();
        main->PlayTutorial();
        Steps(3);
        EXPECT_EQ(label->Layer(), Layers::TutorialLayer) << round;
        // Exactly one callback also in the second round: the one from the first round was removed
        // when its step completed.
        ASSERT_EQ(press->onClick.size(), 1u) << round;
        SendWidgetClick(*kitButton);
        // The second click comes before the next frame. It must not complete the following step,
        // whose own target has not been pressed.
        SendWidgetClick(*kitButton);
        Steps(2);
        EXPECT_EQ(main->Module(0)->CurrentStepIndex, 1) << round;
        EXPECT_EQ(label->Layer(), Layers::MainUI);
        EXPECT_TRUE(press->onClick.empty());
        EXPECT_EQ(modalTarget->Layer(), Layers::TutorialLayer) << round;
        EXPECT_EQ(modal->onClick.size(), 1u) << "armed once, hooked once";
        RunWidgetCallbacks(modal->onClick);
        Steps(2);
        EXPECT_EQ(main->CurrentModuleIndex, 1) << round;
        EXPECT_EQ(modalTarget->Layer(), Layers::MainUI);
        EXPECT_TRUE(modal->onClick.empty());
        main->FinishTutorial(true);
    }
}

TEST_F(TutorialEngineTest, TileAndQueueTimerTargetsCutTheMaskAroundTheirShownWidget) {
    // No position is given to these widgets, so it is mainly their sizes that tell them apart.
    // Each size is used once, and a mask cut around the wrong widget gives the wrong width or
    // height.
    const auto kitObject = [](const char* name, SceneObject* parent, int w, int h) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->AddComponent<Widget>()->SetDimensions(w, h);
        object->SetLayer(Layers::MainUI);
        return object;
    };
    // Uses the manager's own conversion for the expected place. The rows therefore check which
    // widget the action picks, not whether the conversion is right.
    const auto canvasCentre = [this](const SceneObject& object) {
        const Vector2 centre = object.GetComponent<Widget>()->WorldBounds().center();
        return manager->WidgetToCanvasCameraUIPosition(Vector3{centre.x, centre.y, 0});
    };
    SceneObject* tile = kitObject("Tile", nullptr, 100, 100);
    tile->AddComponent<WidgetButton>();
    SceneObject* drawn = kitObject("Positioning", tile, 200, 120);
    SceneObject* timer = kitObject("Queue Timer", nullptr, 400, 80);
    SceneObject* speedUp = kitObject("Free Speedup", timer, 150, 50);
    auto* speedUpPress = speedUp->AddComponent<WidgetButton>();
    SceneObject* video = kitObject("Free Video", timer, 180, 60);

    auto& onTile = Arm<tutorial::SetWidgetTileValidateAction>(0, 0);
    onTile.targetElement = Weak<SceneObject>(tile);
    auto& onTimer = Arm<tutorial::SetUIQueueTimerValidateAction>(0, 1);
    onTimer.targetElement = Weak<SceneObject>(timer);
    onTimer.freeSpeedupButtonWidget = Weak<SceneObject>(speedUp);
    onTimer.freeVideoAdButtonWidget = Weak<SceneObject>(video);

    struct Case {
        const TutorialAction* action;
        SceneObject* around;
        bool positioningSet, speedUpShown;
    };
    // A tile's positioning target, when set, is used in place of the tile: 200 by 120 instead of
    // 100 by 100. The queue timer takes its free speed-up button while that is shown and falls
    // back to the video button when it is hidden, and does not use its own 400 by 80.
    const Case cases[] = {
        {&onTile, tile, false, true},
        {&onTile, drawn, true, true},
        {&onTimer, speedUp, false, true},
        {&onTimer, video, false, false},
    };
    for (const Case& c : cases) {
        onTile.positioningTarget = c.positioningSet ? Weak<SceneObject>(drawn) : Weak<SceneObject>();
        speedUp->SetActive(c.speedUpShown);
        const Widget& widget = *c.around->GetComponent<Widget>();
        EXPECT_EQ(c.action->MaskPosition(), canvasCentre(*c.around)) << c.around->Name();
        EXPECT_EQ(c.action->MaskWidth(), widget.WorldBounds().width) << c.around->Name();
        EXPECT_EQ(c.action->MaskHeight(), widget.WorldBounds().height) << c.around->Name();
    }

    // The tile is hooked and moved as a button; the queue timer's buttons are neither, and a press
    // on its speed-up leaves the step waiting.
    speedUp->SetActive(true);
    main->PlayTutorial();
    Steps(3);
    EXPECT_EQ(tile->Layer(), Layers::TutorialLayer);
    SendWidgetClick(*tile);
    Steps(2);
    EXPECT_EQ(main->Module(0)->CurrentStepIndex, 1);
    EXPECT_EQ(tile->Layer(), Layers::MainUI);
    Steps(3);
    EXPECT_EQ(timer->Layer(), Layers::MainUI);
    EXPECT_EQ(speedUp->Layer(), Layers::MainUI);
    EXPECT_TRUE(speedUpPress->onClick.empty());
    SendWidgetClick(*speedUp);
    Steps(2);
    EXPECT_EQ(main->Module(0)->CurrentStepIndex, 1) << "the press completes nothing";
    // The layer is noted when the step is armed even though this action moves nothing, so what is
    // put back at the end is the layer the timer already has.
    EXPECT_EQ(onTimer.defaultLayer, Layers::MainUI);
    main->FinishTutorial(true);
}

TEST_F(TutorialEngineTest, PlainActionsShowHideAndSwitchTouchesOfTheirObjects) {
    using State = tutorial::SetObjectsStatusAction::State;
    SceneObject* shown = SceneObject::Create("Shown");
    SceneObject* pictured = views::MakeRect("Pictured", panel, {10, 10}, {0, 0});
    Image* picture = pictured->AddComponent<Image>();
    SceneObject* grouped = views::MakeRect("Grouped", panel, {10, 10}, {0, 0});
    auto* group = grouped->AddComponent<CanvasGroup>();
    // An object with an image and a canvas group takes both switches.
    SceneObject* both = views::MakeRect("Both", panel, {10, 10}, {0, 0});
    Image* bothPicture = both->AddComponent<Image>();
    auto* bothGroup = both->AddComponent<CanvasGroup>();
    SceneObject* kit = SceneObject::Create("Kit");
    auto* rect = kit->AddComponent<Widget>();
    auto* status = shown->AddComponent<tutorial::SetObjectsStatusAction>();
    // The empty reference stands for an object that has gone: the action has to pass over it and
    // still deal with the others.
    status->refObjects = {Weak<SceneObject>(shown), Weak<SceneObject>()};
    auto* touches = shown->AddComponent<tutorial::HandleSceneObjectRaycast>();
    touches->refObjects = {Weak<SceneObject>(pictured), Weak<SceneObject>(grouped), Weak<SceneObject>(both),
                           Weak<SceneObject>(kit)};
    auto* alpha = shown->AddComponent<tutorial::SetWidgetObjectsAlphaAction>();
    alpha->refObjects = {Weak<SceneObject>(kit)};
    for (const State state : {State::SetInactive, State::SetActive}) {
        const bool on = state == State::SetActive;
        status->state = state;
        touches->state = state;
        alpha->value = on ? 1.0f : 0.25f;
        touches->Execute();
        alpha->Execute();
        // Runs last because it switches off the object that carries all three actions. In the
        // second pass the other two are executed while that object is still inactive, and they
        // must work all the same.
        status->Execute();
        EXPECT_EQ(shown->ActiveSelf(), on);
        EXPECT_EQ(picture->raycastTarget, on);
        EXPECT_EQ(group->interactable, on);
        EXPECT_EQ(bothPicture->raycastTarget, on);
        EXPECT_EQ(bothGroup->interactable, on);
        EXPECT_FLOAT_EQ(rect->alpha, alpha->value);
        EXPECT_FALSE(status->HasTarget() || touches->HasTarget() || alpha->HasTarget())
            << "never a validate action";
    }
}

// The target does not exist when the step starts, so the search runs before the start and goes on
// from frame to frame. Once the parent path and the item below it are found, the object is handed
// to the step's validate action, which is armed at that moment. From then on the step behaves like
// one whose target was set beforehand, with lift, press and return.
TEST_F(TutorialEngineTest, ARunTimeTargetIsFoundWhileItsStepPlaysAndArmsTheStep) {
    auto& press = Arm<SetCanvasUIButtonValidateAction>(0, 0);
    TutorialStep& step = StepOf(0, 0);
    auto* find = step.Object().AddComponent<tutorial::SetDynamicValidateAction>();
    find->tutorialStep = Weak<TutorialStep>(&step);
    // The window is looked up from the scene's root and the item relative to it, so both names
    // must match the objects created below: the canvas Targets holds the window, and the window
    // holds Body with Go in it.
    find->refParentPath = "Targets/Late Window";
    find->itemName = "Body/Go";
    step.ExecuteBeforeStart.emplace_back(find);
    main->PlayTutorial();
    Steps(10);
    EXPECT_FALSE(press.Armed()) << "nothing to find yet";
    SceneObject* window = views::MakeRect("Late Window", panel->Parent(), {400, 400}, {0, 0});
    SceneObject* body = views::MakeRect("Body", window, {400, 400}, {0, 0});
    SceneObject* go = &views::MakeButton("Go", body, {200, 80}, {0, 0}, std::string("Go"))->Object();
    Steps(3);
    EXPECT_EQ(find->item.Get(), go);
    EXPECT_TRUE(press.Armed());
    Steps(10);  // lifted above the overlay
    EXPECT_EQ(go->Parent(), manager->uiIneractiblesParentRef.Get());
    ASSERT_TRUE(PlayerInput::Tap(*go));
    Steps(2);
    EXPECT_EQ(main->Module(0)->CurrentStepIndex, 1);
    EXPECT_EQ(go->Parent(), body);

    // A search whose step has ended stops: a target that comes later arms nothing.
    main->FinishTutorial(true);
    main->DeleteTutorialPrefKeys();
    // The old window must go before the tutorial is played again. Otherwise the search would find
    // its target at once and there would be nothing left to stop.
    Destroy(window);
    main->PlayTutorial();
    Steps(2);
    main->FinishTutorial(true);
    SceneObject* again = views::MakeRect("Late Window", panel->Parent(), {400, 400}, {0, 0});
    views::MakeButton("Go", views::MakeRect("Body", again, {400, 400}, {0, 0}), {200, 80}, {0, 0},
                      std::string("Go"));
    Steps(5);
    EXPECT_FALSE(press.Armed());
}

TEST_F(TutorialEngineTest, CityActionsHoldTheScrollAndZoomAndZoomTheCameraOverTheirTime) {
    SceneObject* city = SceneObject::Create("City");
    auto* scroll = views::MakeRect("Scroll", city, {100, 100}, {0, 0})->AddComponent<ScrollRect>();
    SceneObject* cameraObject = SceneObject::Create("Camera", city);
    // Hides the fixture's member of the same name for the rest of this test: here camera is the
    // one that renders the city, not the one that receives the events.
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    auto* zoom = cameraObject->AddComponent<UIPinchToZoom>();
    manager->cityScrollViewRef = "City/Scroll";
    manager->cityCameraRef = "City/Camera";
    auto* scrollAction = city->AddComponent<tutorial::SetScrollViewStateAction>();
    auto* zoomAction = city->AddComponent<tutorial::SetPinchZoomStateAction>();
    using State = tutorial::SetObjectsStatusAction::State;
    // Off first and then on, so the loop ends with both enabled and the kingdom check below can
    // tell that nothing was switched off.
    for (const bool on : {false, true}) {
        scrollAction->state = on ? State::SetActive : State::SetInactive;
        zoomAction->isActive = on;
        scrollAction->Execute();
        zoomAction->Execute();
        EXPECT_EQ(scroll->Enabled(), on);
        EXPECT_EQ(zoom->Enabled(), on);
    }
    // The kingdom's view is not the city's: nothing changes.
    scrollAction->gameView = tutorial::GoToViewAction::GameView::Kingdom;
    scrollAction->state = State::SetInactive;
    scrollAction->Execute();
    EXPECT_TRUE(scroll->Enabled());

    auto* size = city->AddComponent<tutorial::SetWidgetCameraSizeAction>();
    size->cameraSize = 1.5f;
    size->animationTime = 0;
    size->Execute();
    Steps(3);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1) << "no time, no zoom";
    // The zoom from 1 to 1.5 is spread over 0.3 s: after 0.1 s the size lies in between, and after
    // 0.4 s it must be exactly 1.5, without having run past it.
    size->animationTime = 0.3f;
    size->Execute();
    Steps(1, 0.1);
    EXPECT_GT(camera->orthographicSize, 1.0f);
    EXPECT_LT(camera->orthographicSize, 1.5f);
    Steps(3, 0.1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.5f);
}

// What counts is that a key is present, so even a stored 0 marks the onboarding as completed. The
// main tutorial's finished key is not among the keys looked at, which is why a skip has to write
// both.
TEST_F(TutorialEngineTest, AnyOnboardingsKeyMarksTheOnboardingCompleted) {
    const struct {
        const char* key;  // none: no key stored
        bool completed;
    } cases[] = {
        {nullptr, false},
        {"onboardingCompleted", true},
        {"onboardingTrainCompleted", true},
        {"onboardingResearchCompleted", true},
        {"onboardingNoNameCompleted", false},
        {MainTutorial::kFinishedKey, false},
    };
    for (const auto& c : cases) {
        // Wipes the whole store, as a key from the row before would make the following rows come
        // out as completed.
        Settings::Instance().DeleteAll();
        if (c.key != nullptr) Settings::Instance().SetInt(c.key, 0);  // its value is not read
        EXPECT_EQ(tutorial::TutorialManagerGame::IsOnboardCompleted(), c.completed)
            << (c.key != nullptr ? c.key : "none");
    }
}

TEST_F(TutorialEngineTest, TheHiddenSkipGestureIsOffInThisProductAndOutsideTheMainScene) {
    manager->tripleClickEnabled = true;
    manager->CheckTripleClick();
    EXPECT_FALSE(manager->tripleClickEnabled) << "only the second sibling product has it";
    // No start-up controller in the main scene: the tutorial plays on.
    main->PlayTutorial();
    Steps(2);
    ASSERT_TRUE(main->TutorialActive);
    // Called directly, past the switch that was just turned off, so that the handler's own guard
    // is tested: without a start-up controller it must neither end the tutorial nor write its key.
    manager->OnTripleClick();
    EXPECT_TRUE(main->TutorialActive);
    EXPECT_FALSE(Settings::Instance().HasKey(MainTutorial::kFinishedKey));
}

TEST_F(TutorialEngineTest, TheMenuCamerasViewIsMeasuredFromTheScreensMiddleInOverlayUnits) {
    // Without a menu camera a position is taken as the overlay's own.
    const Vector2 own = manager->WidgetToCanvasUIPosition(Vector3{120, -40, 0});
    const Vector2 overlay = manager->WidgetToCanvasCameraUIPosition(Vector3{120, -40, 0});
    EXPECT_FLOAT_EQ(own.x, overlay.x);
    EXPECT_FLOAT_EQ(own.y, overlay.y);
    SceneObject* menu = SceneObject::Create("Menu Camera");
    auto* camera = menu->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    // The camera is given by its object's name and is looked up when a position is converted, so
    // setting it after the calls above is enough to change their result.
    manager->menuCameraRef = "Menu Camera";
    // What the camera looks at lies in the screen's middle; a point right of it and above it, to
    // the right and above.
    const Vector2 middle = manager->WidgetToCanvasUIPosition(camera->position());
    EXPECT_NEAR(middle.x, 0, 1e-3);
    EXPECT_NEAR(middle.y, 0, 1e-3);
    // Just the signs are checked. The exact distance depends on the camera's size and the
    // overlay's scale, which this test leaves open.
    const Vector2 aside = manager->WidgetToCanvasUIPosition(camera->position() + Vector3{0.5f, 0.25f, 0});
    EXPECT_GT(aside.x, 0);
    EXPECT_GT(aside.y, 0);
    Destroy(menu);
}

// The kingdom map as the tutorial's actions and the manager see it through the map's ports.
struct FakeKingdom : MapPort, HudMapPort, MapViewPort {
    float size = 1;
    bool panAndZoom = true;
    bool grid = false;
    int lookups = 0;
    // Optional, as the port can also say that there is no kingdom camera. The value here is the
    // one the manager has to find at the start and put back.
    std::optional<int> cullingMask = 0x0f;
    std::optional<GridVector> centred;
    MonsterTile monster;

    float KingdomCameraOrthographicSize() const override { return size; }
    // Writes the value that the getter reads, so a zoom that starts from the present size sees its
    // own progress from frame to frame.
    void SetKingdomCameraOrthographicSize(float value) override { size = value; }
    std::optional<int> KingdomCameraCullingMask() const override { return cullingMask; }
    void SetKingdomCameraCullingMask(int mask) override { cullingMask = mask; }
    void SetCameraControllerEnabled(bool enabled) override { panAndZoom = enabled; }
    // Keeps the last place asked for and moves nothing. Empty therefore means that nobody has
    // centred the map yet.
    void CenterGridPosition(float gridX, float gridY) override { centred = GridVector{gridX, gridY}; }
    // Does nothing by intent: an action that used this overload would leave centred empty and fail
    // the tests.
    void CenterGridPosition(std::int32_t, std::int32_t, std::int32_t) override {}
    bool IsGridLive() const override { return grid; }
    // Counts the requests without finding anything. The answer comes from monster, which the test
    // fills in when it wants the map to have found one.
    void FindClosestLowLevelMonster() override { ++lookups; }
    MonsterTile ClosestLowLevelMonster() const override { return monster; }
};

// One fake stands behind both ports, so what is set through one can be seen through the other. The
// loop ends with pan and zoom enabled, which is the state the main tutorial then has to take away
// and give back.
TEST_F(TutorialEngineTest, KingdomActionsHoldAndZoomTheMapAndTheManagerPutsItsCameraBack) {
    FakeKingdom kingdom;
    ScopedPort<MapPort> mapPort{kingdom};
    ScopedPort<HudMapPort> hudPort{kingdom};
    SceneObject* holder = SceneObject::Create("Kingdom Actions");
    auto* zoomAction = holder->AddComponent<tutorial::SetPinchZoomStateAction>();
    zoomAction->gameView = tutorial::GoToViewAction::GameView::Kingdom;
    for (const bool on : {false, true}) {
        zoomAction->isActive = on;
        zoomAction->Execute();
        EXPECT_EQ(kingdom.panAndZoom, on);
    }
    auto* size = holder->AddComponent<tutorial::SetWidgetCameraSizeAction>();
    size->gameView = tutorial::GoToViewAction::GameView::Kingdom;
    size->cameraSize = 2;
    size->animationTime = 0.3f;
    size->Execute();
    Steps(1, 0.1);
    EXPECT_GT(kingdom.size, 1.0f);
    EXPECT_LT(kingdom.size, 2.0f);
    Steps(3, 0.1);
    EXPECT_FLOAT_EQ(kingdom.size, 2);

    // The main tutorial holds the map's pan and zoom while it runs; a mask changed meanwhile goes
    // back to the one found at the start, and the pan and zoom returns once it is completed.
    main->PlayTutorial();
    Steps(2);
    manager->TutorialBlockPinchZoom();
    EXPECT_FALSE(kingdom.panAndZoom);
    kingdom.cullingMask = 0x01;
    main->SkipTutorial();
    Steps(2);
    EXPECT_EQ(kingdom.cullingMask, 0x0f);
    EXPECT_TRUE(kingdom.panAndZoom);
}

// The action passes its gates one after another: a live map grid before it asks for the nearest
// monster, then a tile that shows a monster, then level 1. Levels 0 and 2 must change neither the
// target nor the map. When the last gate opens, both happen: the step gets its target and the map
// is centred.
TEST_F(TutorialEngineTest, TheMonsterBecomesTheStepsTargetOnceTheMapShowsItAtLevelOne) {
    FakeKingdom kingdom;
    ScopedPort<MapPort> mapPort{kingdom};
    ScopedPort<HudMapPort> hudPort{kingdom};
    ScopedPort<MapViewPort> viewPort{kingdom};
    SceneObject* tile = SceneObject::Create("Monster Tile");
    SceneObject* collider = SceneObject::Create("Collider", tile);
    tile->AddComponent<UIModalButton>();
    Game::Instance().ClosestLowLevelMonsterPosition = GridVector{316, 492};

    auto& press = Arm<tutorial::SetUIModalValidateAction>(0, 0);
    TutorialStep& step = StepOf(0, 0);
    auto* find = step.Object().AddComponent<tutorial::SetWidgetCenterOnMonsterAction>();
    find->tutorialStep = Weak<TutorialStep>(&step);
    step.ExecuteBeforeStart.emplace_back(find);
    main->PlayTutorial();
    Steps(5, 0.1);
    EXPECT_EQ(kingdom.lookups, 0) << "no map grid yet";
    kingdom.grid = true;
    // Several short waits rather than one long one, so that each change to the fake gets at least
    // one look from the action before the next change.
    Steps(3, 0.1);
    EXPECT_GE(kingdom.lookups, 1);
    // Still terrain, then a monster of level 2: the action keeps waiting.
    kingdom.monster = MapViewPort::MonsterTile{tile, collider, tile->GetComponent<UIModalButton>(), 0,
                                               GridVector{316, 492}};
    Steps(3, 0.1);
    kingdom.monster.monsterLevel = 2;
    Steps(3, 0.1);
    EXPECT_EQ(press.targetObject.Get(), nullptr);
    EXPECT_FALSE(kingdom.centred.has_value());
    kingdom.monster.monsterLevel = 1;
    Steps(3, 0.1);
    // The target is the collider below the tile and not the tile that carries the button.
    EXPECT_EQ(press.targetObject.Get(), collider);
    ASSERT_TRUE(kingdom.centred.has_value());
    EXPECT_FLOAT_EQ(kingdom.centred->x, 316);
    EXPECT_FLOAT_EQ(kingdom.centred->y, 492);
    main->FinishTutorial(true);
}

// The game may replace the remembered monster by another one: the map is centred on the tile found,
// not on the remembered place.
TEST_F(TutorialEngineTest, TheMapIsCentredOnTheMonsterFoundNotOnTheRememberedPlace) {
    FakeKingdom kingdom;
    // Grid, monster and level are right from the start, so the action can finish on its first
    // looks and the test is left with the question of which position it uses.
    kingdom.grid = true;
    ScopedPort<MapPort> mapPort{kingdom};
    ScopedPort<HudMapPort> hudPort{kingdom};
    ScopedPort<MapViewPort> viewPort{kingdom};
    SceneObject* tile = SceneObject::Create("Monster Tile");
    SceneObject* collider = SceneObject::Create("Collider", tile);
    Game::Instance().ClosestLowLevelMonsterPosition = GridVector{316, 492};
    kingdom.monster =
        MapViewPort::MonsterTile{tile, collider, tile->AddComponent<UIModalButton>(), 1, GridVector{40, 55}};

    auto& press = Arm<tutorial::SetUIModalValidateAction>(0, 0);
    TutorialStep& step = StepOf(0, 0);
    auto* find = step.Object().AddComponent<tutorial::SetWidgetCenterOnMonsterAction>();
    find->tutorialStep = Weak<TutorialStep>(&step);
    step.ExecuteBeforeStart.emplace_back(find);
    main->PlayTutorial();
    Steps(4, 0.1);
    EXPECT_EQ(press.targetObject.Get(), collider);
    ASSERT_TRUE(kingdom.centred.has_value());
    // 40 and 55 come from the tile that was found. 316 and 492 here would mean that the remembered
    // position had been used, and the map would be centred away from the monster the player is
    // asked to tap.
    EXPECT_FLOAT_EQ(kingdom.centred->x, 40);
    EXPECT_FLOAT_EQ(kingdom.centred->y, 55);
    main->FinishTutorial(true);
}

}  // namespace
}  // namespace bluegray::testing
