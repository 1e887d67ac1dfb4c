// The birds and trains on the test clock: flight sides and direction names, the chance of a flock,
// a large bird's speed and frames, a flock crossing and leaving, the station train's loop, its
// pictures by side, and the pause of the loop with its component.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "city/agents/bird_animation.hpp"
#include "city/agents/train_animation.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/text/collection_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray {
namespace {

// Builds its scenes under one root and drives them by simulated seconds. Birds are tested on a
// layer made by Birds(), and the train on a line that its test wires up itself.
class BirdsAndTrainsTest : public ::testing::Test {
  protected:
    BirdsAndTrainsTest() {
        ZOLT_Utils::SharedRandom().seed(38);
        root = SceneObject::Create("City");
        root->AddComponent<RectTransform>();
    }
    ~BirdsAndTrainsTest() override {
        // The scene goes first, while the engine member still exists. The tween runner and the
        // Game object outlive the fixture, so leftover tweens and the test's user are dropped as
        // well.
        DestroyImmediate(root);
        TweenRunner::Instance().Clear();
        Game::Instance().m_User = nullptr;
    }
    void Seconds(double seconds, double dt = 0.1) {
        // The small margin absorbs rounding. Ten additions of 0.1 give slightly less than 1, so
        // without it Seconds(1) would run an eleventh frame. A length that is no multiple of dt is
        // rounded up to a whole frame.
        for (double t = 0; t < seconds - 1e-9; t += dt) engine.Step(dt);
    }
    static float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

    // A birds' layer of 1000 by 600 with a bird of 50 by 50.
    BirdAnimation* Birds() {
        SceneObject* templates = SceneObject::Create("Templates", root);
        // The bird to be copied stays under an inactive parent, so it does not fly itself.
        templates->SetActive(false);
        SceneObject* bird = SceneObject::Create("Bird", templates);
        bird->AddComponent<RectTransform>()->sizeDelta = {50, 50};
        auto* image = bird->AddComponent<Image>();
        auto* animator = bird->AddComponent<UIImageAnimator>();
        animator->image = image;
        auto* flier = bird->AddComponent<UIBird>();
        flier->_rectTransform = bird->GetComponent<RectTransform>();
        flier->_animator = animator;
        SceneObject* layer = SceneObject::Create("Birds", root);
        // The layer is activated after its bird and background are set, because its start reads
        // their sizes. The short frame that follows runs this start, and the enlarged width and
        // height are ready when Birds() returns.
        layer->SetActive(false);
        layer->AddComponent<RectTransform>()->sizeDelta = {1000, 600};
        auto* birds = layer->AddComponent<BirdAnimation>();
        birds->_bird = bird;
        birds->_background = layer->GetComponent<RectTransform>();
        layer->SetActive(true);
        engine.Step(0.01);  // start
        return birds;
    }

    Engine engine;
    SceneObject* root = nullptr;
};

TEST_F(BirdsAndTrainsTest, TheDirectionNameOfAFlight) {
    // The names do not follow eight equal sectors. (0.9, 0.44) points about 26 degrees above east,
    // beyond the 22.5 degrees of an even split, and is still "E". A flight of no length has an
    // empty name.
    const std::pair<Vector2, const char*> cases[] = {
        {{0.6f, 0.8f}, "NE"},  {{0.9f, 0.44f}, "E"}, {{-0.3f, -0.95f}, "S"},
        {{-0.8f, 0.6f}, "NW"}, {{0, 0}, ""},
    };
    for (const auto& [step, name] : cases) {
        EXPECT_EQ(BirdAnimation::GetDirectionString({10, 10}, Vector2{10, 10} + step * 100), name)
            << step.x << "," << step.y;
    }
}

TEST_F(BirdsAndTrainsTest, AFlightStartsAndEndsOnTwoDifferentSidesOfTheEnlargedArea) {
    BirdAnimation* birds = Birds();
    // The area is 100 larger than the layer in both directions, twice the bird's size of 50. A
    // bird centred on the side at x = 550 reaches in to 525 and is still outside the layer, which
    // ends at 500.
    EXPECT_FLOAT_EQ(birds->_backgroundWidth, 1100);
    EXPECT_FLOAT_EQ(birds->_backgroundHeight, 700);
    const auto side = [](Vector2 p) {
        // Exact comparison works because 350 and 550 are represented exactly. A corner point
        // counts as north or south, since y is tested first.
        if (p.y == 350) return 'N';
        if (p.y == -350) return 'S';
        if (p.x == -550) return 'W';
        if (p.x == 550) return 'E';
        return '?';
    };
    for (int i = 0; i < 200; ++i) {
        const auto [start, end] = birds->GeneratePoints();
        ASSERT_NE(side(start), '?');
        ASSERT_NE(side(end), '?');
        EXPECT_NE(side(start), side(end)) << start.x << "," << start.y << " to " << end.x << "," << end.y;
    }
}

TEST_F(BirdsAndTrainsTest, TheChanceOfAFlockFallsAfterFlocksRisesAfterALargeBirdAndStaysWithinBounds) {
    BirdAnimation* birds = Birds();
    for (int i = 0; i < 500; ++i) {
        const float before = birds->_crowPossibility;
        const std::string bird = birds->GetRandomBird();
        const bool small = bird == "crow" || bird == "pidgeon";
        // The chance is limited to 0 and 1 after the change: 0.05 followed by a small bird gives
        // 0, and 0.9 followed by a large one gives 1. The kind of bird is told by its name, so the
        // spelling has to match the code's.
        EXPECT_NEAR(birds->_crowPossibility, std::clamp(before + (small ? -0.1f : 0.3f), 0.0f, 1.0f), 1e-5f)
            << bird;
        EXPECT_GE(birds->_crowPossibility, 0);
        EXPECT_LE(birds->_crowPossibility, 1);
    }
}

TEST_F(BirdsAndTrainsTest, AFlockHasFourToEightBirdsBothCounted) {
    BirdAnimation* birds = Birds();
    birds->_shouldGenerate = 0;
    std::set<std::size_t> sizes;
    for (int i = 0; i < 200; ++i) {
        // Picking a bird changes the chance, so it is set back to 1 each round; otherwise large
        // birds would soon turn up among the flocks.
        birds->_crowPossibility = 1;
        birds->Generate();
        sizes.insert(birds->Object().Children().size());
        for (SceneObject* bird : birds->Object().Children()) DestroyImmediate(bird);
    }
    // Comparing the whole set checks both that no other size occurs and that the limits 4 and 8
    // are reached. The fixed seed keeps the 200 draws the same in each run.
    EXPECT_EQ(sizes, (std::set<std::size_t>{4, 5, 6, 7, 8}));
}

TEST_F(BirdsAndTrainsTest, ALargeBirdsFramesPerPicture) {
    // The last argument decides whether the factor 1.5 is applied: 150 / 40 = 3.75 rounds to 4,
    // which gives 6 with the factor and 4 without.
    EXPECT_EQ(UIBird::FramesPerPicture(50, 3, 40, false), 6) << "round(150 / 40) = 4, times 1.5";
    EXPECT_EQ(UIBird::FramesPerPicture(50, 3, 40, true), 4);
    EXPECT_EQ(UIBird::FramesPerPicture(50, 3, 60, true), 2) << "2.5 rounds to even";
}

TEST_F(BirdsAndTrainsTest, BirdsCrossTheCityAndGoAtTheEndOfTheirFlight) {
    BirdAnimation* birds = Birds();
    birds->_shouldGenerate = 0;   // only the birds made here
    birds->_crowPossibility = 1;  // a flock
    birds->Generate();
    const auto flock = birds->Object().Children();
    ASSERT_GE(flock.size(), 4u);
    ASSERT_LE(flock.size(), 8u);
    for (SceneObject* bird : flock) {
        const UIBird* flier = bird->GetComponent<UIBird>();
        EXPECT_GE(flier->_speed, 44);
        EXPECT_LE(flier->_speed, 56);
        EXPECT_TRUE(flier->_animator->CanPlay);
        EXPECT_FALSE(flier->_animator->sprites.empty()) << "flapping or gliding pictures";
    }
    // The longest path (a diagonal of 1100 by 700 plus the flock's spread) at the lowest speed.
    Seconds(40);
    // The diagonal is about 1304 units, or some 30 s at the lowest speed of 44. In 40 s such a
    // bird covers 1760 units, which leaves room for the spread of the flock.
    EXPECT_TRUE(birds->Object().Children().empty());

    birds->_crowPossibility = 0;  // a large bird
    birds->Generate();
    ASSERT_EQ(birds->Object().Children().size(), 1u);
    const UIBird* eagle = birds->Object().Children()[0]->GetComponent<UIBird>();
    EXPECT_NE(eagle->_name.find("eagle"), std::string::npos);
    // A large bird flies at 0.8 of the drawn speed, so at most 44.8; the small term allows for
    // float rounding.
    EXPECT_LE(eagle->_speed, 0.8f * 56 + 1e-3f);
    // Disabling the layer ends every flight.
    birds->Object().SetActive(false);
    engine.Step(0.1);
    EXPECT_TRUE(birds->Object().Children().empty());
}

// Follows one pass on a clock that starts with the train's own waiting time T. The train is coming
// in at T + 5, stands at T + 11, has stopped steaming by T + 16, is leaving at T + 25.5 and is
// almost gone at T + 34.8. These checkpoints are sums of the Seconds calls, so changing one of
// them shifts the later ones.
TEST_F(BirdsAndTrainsTest, TheStationTrainComesStandsAndLeavesInItsLoop) {
    auto user = std::make_shared<User>();
    user->PlayerSide = PlayerSide::South;
    Game::Instance().m_User = user;
    SceneObject* line = SceneObject::Create("Railway", root);
    // The line stays inactive until the points, animators and effects are wired, because the
    // train's loop begins with its activation.
    line->SetActive(false);
    line->AddComponent<RectTransform>();
    const auto point = [line](const char* name, Vector2 at) {
        auto* rect = SceneObject::Create(name, line)->AddComponent<RectTransform>();
        rect->anchoredPosition = at;
        return Weak<RectTransform>(rect);
    };
    SceneObject* object = SceneObject::Create("Train", line);
    object->AddComponent<RectTransform>();
    auto* train = object->AddComponent<TrainAnimation>();
    train->startPoint = point("Start", {1000, 0});
    train->stationPoint = point("Station", {0, 0});
    train->endPoint = point("End", {-1000, 0});
    const auto animator = [object](const char* name) {
        SceneObject* part = SceneObject::Create(name, object);
        part->AddComponent<RectTransform>();
        auto* a = part->AddComponent<UIImageAnimator>();
        a->image = part->AddComponent<Image>();
        return Weak<UIImageAnimator>(a);
    };
    train->trainAnimator = animator("Body");
    train->wheelsAnimator = animator("Wheels");
    // A picture of their own lets the test see that a change of side replaces the body's pictures
    // and leaves the wheels alone.
    train->wheelsAnimator->sprites = {"wheel"};
    const auto effect = [line](const char* name) {
        SceneObject* part = SceneObject::Create(name, line);
        part->AddComponent<RectTransform>();
        auto* system = part->AddComponent<ParticleSystem>();
        // Without this an effect could play by itself, and isPlaying would not show what the train
        // switched on.
        system->main.playOnAwake = false;
        return Weak<ParticleSystem>(system);
    };
    train->locomotiveSmoke = effect("Smoke");
    train->steam1 = effect("Steam 1");
    train->steam2 = effect("Steam 2");
    train->otherTrainSteam = effect("Other Steam");
    // The two points differ in both coordinates, so the position of the other train's steam
    // reveals which side was applied: (7, 8) for the South.
    train->stationarySteamPointUnion = {5, 6, 0};
    train->stationarySteamPointConfederate = {7, 8, 0};
    line->SetActive(true);
    engine.Step(0.01);

    auto* rect = object->GetComponent<RectTransform>();
    // The wait is drawn when the train starts, so it is read after the first frame and used for
    // the timing below. Until it is over the train stays at its start point without smoke.
    const float t = train->WaitBeforeArrival();
    ASSERT_GE(t, 10);
    ASSERT_LE(t, 20);
    EXPECT_EQ(rect->anchoredPosition, (Vector2{1000, 0}));
    EXPECT_FLOAT_EQ(train->GetLocomotiveSmokeCurve(), 0);

    // The side's pictures arrive with the next player refresh.
    GameManager::OnRefreshUser.Invoke();
    // The body has 12 pictures, numbered with four digits from 0000 to 0011.
    ASSERT_EQ(train->trainAnimator->sprites.size(), 12u);
    EXPECT_EQ(train->trainAnimator->sprites[0], "train-conf0000");
    EXPECT_EQ(train->trainAnimator->sprites[11], "train-conf0011");
    EXPECT_EQ(train->otherTrainSteam->Object().GetComponent<RectTransform>()->anchoredPosition,
              (Vector2{7, 8}));
    // Game holds the same user object, so the new side is visible at once, but the pictures change
    // with the event.
    user->PlayerSide = PlayerSide::North;
    GameManager::OnRefreshPlayerSide.Invoke();
    EXPECT_EQ(train->trainAnimator->sprites[3], "train-union0003");
    EXPECT_EQ(train->wheelsAnimator->sprites, std::vector<std::string>{"wheel"}) << "the wheels keep theirs";

    Seconds(t + 5);
    EXPECT_LT(rect->anchoredPosition.x, 1000) << "coming in";
    EXPECT_GT(rect->anchoredPosition.x, 0);
    Seconds(6);  // T + 11: standing, steaming, the body stopped at 6 frames a picture
    EXPECT_EQ(rect->anchoredPosition, (Vector2{0, 0}));
    EXPECT_TRUE(train->steam1->isPlaying());
    EXPECT_EQ(train->trainAnimator->spriteDuration, 6);
    EXPECT_FALSE(train->trainAnimator->CanPlay);
    EXPECT_NEAR(train->GetLocomotiveSmokeCurve(), 0.2f, 1e-4f);
    Seconds(5);  // T + 16
    EXPECT_FALSE(train->steam1->isPlaying());

    // A disabled train waits where it is; enabled again it goes on.
    object->SetActive(false);
    // Thirty seconds would be enough to finish the pass if the train's clock went on. It stops
    // instead, so these seconds are not part of the T times.
    Seconds(30);
    EXPECT_EQ(rect->anchoredPosition, (Vector2{0, 0}));
    object->SetActive(true);
    Seconds(9.5);  // T + 25.5: leaving
    EXPECT_LT(rect->anchoredPosition.x, 0);
    // The value counts frames per picture, so a falling number means faster animation.
    EXPECT_LT(train->trainAnimator->spriteDuration, 8) << "speeding up from 8 towards 2";
    EXPECT_GT(train->trainAnimator->spriteDuration, 2);
    Seconds(9.3);  // T + 34.8: almost gone
    EXPECT_LT(rect->anchoredPosition.x, -900);
    // This brings the clock to 2T + 36.3: the first pass is over, the same wait T has passed
    // again, and the train is between the start and the station.
    Seconds(t + 1.5);  // the next pass comes in from the start
    EXPECT_GT(rect->anchoredPosition.x, 0);
    EXPECT_LT(rect->anchoredPosition.x, 1000);
}

}  // namespace
}  // namespace bluegray
