/*
 * Checks camera projection, ray casts, circle overlaps and falling bodies against small scenes
 * that each test builds for itself. Objects are placed through their WidgetTransform, given a
 * collider, camera or body, and then queried directly. The camera numbers rest on the fixture's
 * 1000 by 500 screen, and the physics numbers on box centres, sizes and parent scale. Layer masks
 * carry one bit per layer and decide which boxes a query or a falling body can meet.
 */
#include <algorithm>

#include "platform/loop/engine.hpp"
#include "platform/physics/overlap.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/screen.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

// Compares each component with a tolerance, because projecting there and back in float arithmetic
// does not give exact values.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// The screen size is shared state, so the destructor sets 1080 by 1920 again for whatever test
// runs next in the process.
class CameraTest : public ::testing::Test {
  protected:
    CameraTest() { Screen::SetSize(1000, 500); }
    ~CameraTest() override { Screen::SetSize(1080, 1920); }
    // The returned pointer is borrowed: the component belongs to its scene object, and no test
    // deletes it.
    Camera* MakeCamera(Vector3 at) {
        SceneObject* object = SceneObject::Create("Camera");
        WidgetTransform::Of(*object).localPosition = at;
        return object->AddComponent<Camera>();
    }
    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so it exists for the whole of a test.
    Engine engine_;
};

TEST_F(CameraTest, OrthographicScreenPointsMapToTheViewAroundThePosition) {
    Camera* camera = MakeCamera({10, 20, -5});
    camera->orthographic = true;
    camera->orthographicSize = 2;  // 4 high, 8 wide on a 2:1 screen
    // The view reaches 2 up and down and 4 to each side of the camera. Pixel (0, 0) is therefore
    // 10 - 4 = 6 and 20 - 2 = 18, and the screen z is a distance from the camera: -5 + 1 = -4.
    const struct {
        Vector3 screen;
        Vector3 world;
    } cases[] = {
        {{500, 250, 0}, {10, 20, -5}},
        {{0, 0, 1}, {6, 18, -4}},
        {{1000, 500, 0}, {14, 22, -5}},
        {{750, 375, 3}, {12, 21, -2}},
    };
    for (const auto& c : cases) {
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    }
    // An orthographic ray points straight ahead whatever the pixel; only its origin moves, and it
    // starts on the near plane instead of at the camera.
    const Ray ray = camera->ScreenPointToRay({0, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.origin, {6, 18, -5 + camera->nearClipPlane});
}

TEST_F(CameraTest, PerspectiveViewWidensWithDistance) {
    Camera* camera = MakeCamera({0, 0, 0});
    camera->fieldOfView = 90;  // half height = distance
    // With a half height equal to the distance, depth 2 gives 2 up and, on the 2:1 screen, 4
    // across. The screen centre stays on the axis at any depth.
    ExpectNear(camera->ScreenToWorldPoint({1000, 500, 2}), {4, 2, 2});
    ExpectNear(camera->ScreenToWorldPoint({500, 250, 7}), {0, 0, 7});
    const Ray ray = camera->ScreenPointToRay({1000, 250});
    // The pixel is on the right edge at mid height, where the view spreads 2 sideways for each 1
    // forward. Comparing the ratio works whether or not the direction has unit length.
    EXPECT_NEAR(ray.direction.x, ray.direction.z * 2, 1e-4f);
}

TEST_F(CameraTest, MainIsTheTaggedCamera) {
    Camera* other = MakeCamera({});
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* tagged = MakeCamera({});
    tagged->Object().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // Disabling the component is enough to drop the camera from both main and allCameras, although
    // its object stays active and tagged.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST_F(CameraTest, RaysHitTheNearestColliderOnTheMaskedLayers) {
    auto box = [](const char* name, Vector3 at, int layer) {
        SceneObject* object = SceneObject::Create(name);
        object->SetLayer(layer);
        WidgetTransform::Of(*object).localPosition = at;
        return object->AddComponent<BoxCollider>();
    };
    BoxCollider* far = box("Far", {0, 0, 10}, 0);
    BoxCollider* near = box("Near", {0, 0, 5}, 3);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    // The distance runs to the front face, not the centre: the box at z 5 begins half a unit
    // earlier, at 4.5.
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_EQ(Physics::Raycast(ray, 100, 1 << 0)->collider, far) << "layer 3 is not in the mask";
    // The nearest face is at 4.5, so a reach of 4 falls just short of it.
    EXPECT_FALSE(Physics::Raycast(ray, 4)) << "beyond the distance";
    near->Object().SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, far);
    EXPECT_FALSE(Physics::Raycast({{3, 0, 0}, {0, 0, 1}})) << "beside the boxes";
}

TEST_F(CameraTest, A2DRayMeetsABoxInItsPlaneWithTheFractionOfTheDistance) {
    SceneObject* object = SceneObject::Create("Sprite");
    WidgetTransform::Of(*object).localPosition = {2, 0, 25};
    auto* box = object->AddComponent<BoxCollider2D>();
    // Centred on (2, 0), the box covers x 1 to 3 and y -1 to 1, so the ray at (2.5, 0.5) passes
    // through it.
    box->size = {2, 2};
    const auto hit = Physics2D::GetRayIntersection({{2.5f, 0.5f, 0}, {0, 0, 1}}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
    // The plane at z 25 is a quarter of the way along a ray of length 100.
    EXPECT_FLOAT_EQ(hit->fraction, 0.25f);
    EXPECT_FALSE(Physics2D::GetRayIntersection({{5, 0, 0}, {0, 0, 1}}, 100));
    EXPECT_FALSE(Physics2D::GetRayIntersection({{2, 0, 0}, {0, 0, 1}}, 20)) << "the plane lies beyond";
}

TEST_F(CameraTest, ACircleTouchesTheNearestBoxWithinItsRadiusOnTheMaskedLayers) {
    auto box = [](const char* name, Vector3 at, int layer) {
        SceneObject* object = SceneObject::Create(name);
        WidgetTransform::Of(*object).localPosition = at;
        object->SetLayer(layer);
        auto* collider = object->AddComponent<BoxCollider2D>();
        collider->size = {2, 1};
        return collider;
    };
    // The wagon covers x -1 to 1 and y -0.5 to 0.5, the road y -1.7 to -0.7. Their different z
    // values play no part, as the circle is tested in x and y alone.
    BoxCollider2D* wagon = box("Wagon", {0, 0, 5}, 14);
    BoxCollider2D* road = box("Road", {0, -1.2f, 0}, 0);
    struct Case {
        Vector2 point;
        float radius;
        int mask;
        BoxCollider2D* expected;
    };
    // A mask of -1 has every bit set and so admits all layers. The last case asks for layer 3,
    // where no box lies, and finds nothing even inside the wagon.
    const Case cases[] = {
        {{0.2f, 0.1f}, 0.4f, -1, wagon},                  // inside the box: distance 0, nearer than the road
        {{1.3f, 0}, 0.4f, 1 << 14, wagon},                // 0.3 beyond its right edge
        {{1.5f, 0}, 0.4f, 1 << 14, nullptr},              // 0.5 beyond it
        {{1.0f + 0.3f, 0.5f + 0.3f}, 0.4f, -1, nullptr},  // off the corner by 0.42
        {{0, -0.6f}, 0.4f, 1 << 0, road},                 // the wagon's layer masked out
        {{0, 0}, 0.4f, 1 << 3, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverlapCircle(c.point, c.radius, c.mask), c.expected) << c.point.x << "," << c.point.y;
    wagon->Object().SetActive(false);
    // The road cannot step in here: its top is 0.8 below the point, twice the radius.
    EXPECT_EQ(OverlapCircle({0.2f, 0.1f}, 0.4f), nullptr) << "an inactive box does not count";
}

// A picture dropped over the ground: it falls, stops with its bottom on the ground's top and says
// what it rests on; what it starts inside, what lies beside it and the masked-out layers do not
// stop it.
TEST_F(CameraTest, AFallingBodyStopsOnTheFirstBoxUnderItOnItsMaskedLayers) {
    auto box = [](const char* name, SceneObject* parent, Vector3 at, Vector2 size, int layer) {
        SceneObject* object = SceneObject::Create(name, parent);
        // The position is local, so a box under the strip has its offset and its size doubled,
        // while one without a parent keeps its world values.
        WidgetTransform::Of(*object).localPosition = at;
        object->SetLayer(layer);
        auto* collider = object->AddComponent<BoxCollider2D>();
        collider->size = size;
        return collider;
    };
    // The ground under a strip scaled by 2, its top at world y -5; a wagon's box half-way down on
    // another layer; a box the body starts inside; one beside its fall.
    SceneObject* strip = SceneObject::Create("Strip");
    WidgetTransform::Of(*strip).localScale = {2, 2, 2};
    // Local y -3 becomes world -6 and the height of 1 becomes 2, which puts the top at -5.
    BoxCollider2D* ground = box("Ground", strip, {0, -3, 0}, {16, 1}, Layers::Default);
    box("Wagon", nullptr, {0, -2, 0}, {3, 1}, 14);
    // This box spans y 1.5 to 2.5, wholly within the body's starting 1 to 3. Counting it as ground
    // would stop the fall before it began.
    box("Inside", nullptr, {0, 2, 0}, {1, 1}, Layers::Default);
    box("Beside", nullptr, {5, -1, 0}, {1, 1}, Layers::Default);

    SceneObject* picture = SceneObject::Create("Picture", strip);
    WidgetTransform::Of(*picture).localPosition = {0, 1, 0};  // world y 2, its box 1..3
    picture->AddComponent<BoxCollider2D>()->size = {1, 1};
    auto* body = picture->AddComponent<Rigidbody2D>();
    body->collisionMask = Layers::Mask({Layers::Default});
    body->Step(0.02f);
    EXPECT_EQ(WidgetTransform::WorldPosition(*picture).y, 2) << "static until made dynamic";

    body->bodyType = Rigidbody2D::BodyType::Dynamic;
    float lowest = 2;
    // The step limit makes a body that never lands fail the assertion below instead of looping
    // forever. The lowest height is noted after each step, so a dip into the ground that was
    // corrected later would still show.
    for (int frame = 0; frame < 200 && body->RestingOn() == nullptr; ++frame) {
        body->Step(0.02f);
        lowest = std::min(lowest, WidgetTransform::WorldPosition(*picture).y);
    }
    ASSERT_EQ(body->RestingOn(), ground);
    // The picture's box is 2 high in the world, so its centre rests 1 above the ground's top: -5 +
    // 1 = -4.
    EXPECT_NEAR(WidgetTransform::WorldPosition(*picture).y, -4, 1e-4f) << "its bottom on the ground's top";
    EXPECT_GE(lowest, -4 - 1e-4f) << "never through it";
    EXPECT_EQ(body->velocity.y, 0);
    // Resting, it stays put frame after frame.
    for (int frame = 0; frame < 50; ++frame) body->Step(0.02f);
    EXPECT_NEAR(WidgetTransform::WorldPosition(*picture).y, -4, 1e-4f);
    EXPECT_EQ(body->RestingOn(), ground);

    // With the ground's layer masked out it falls on through.
    body->collisionMask = 1 << 3;
    // Twenty steps cover 0.4 seconds. A resting body has to notice the new mask, start falling
    // from -4 and forget the ground it stood on.
    for (int frame = 0; frame < 20; ++frame) body->Step(0.02f);
    EXPECT_LT(WidgetTransform::WorldPosition(*picture).y, -4.5f);
    EXPECT_EQ(body->RestingOn(), nullptr);
}

}  // namespace
}  // namespace bluegray
