/*
 * Checks a registry that holds one service per type, through static calls that all tests in the
 * process share. A plain struct and a scene component are registered by pointer, then looked up,
 * removed or destroyed, and the shared log is captured to see which steps report an error. The two
 * kinds differ in one respect: a destroyed component is noticed by the registry and its entry then
 * counts as absent.
 */
#include "foundation/engine/service_locator.hpp"

#include "log_capture.hpp"
#include "platform/loop/engine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bluegray::testing {

struct Screen {
    int id;
};
struct Window : Component {};

namespace {

class ServiceLocatorTest : public ::testing::Test {
  protected:
    // The registry is cleared on both sides of a test, so nothing registered here is seen by the
    // next one. The destructor body runs before `engine_` is destroyed, so the last clearing
    // happens while the engine still exists.
    ServiceLocatorTest() { ServiceLocator::Clear(); }
    ~ServiceLocatorTest() override { ServiceLocator::Clear(); }
    Engine engine_;
};

TEST_F(ServiceLocatorTest, ASecondRegistrationIsLoggedAndReplacesTheFirst) {
    Screen first{1};
    Screen second{2};
    LogCapture capture;
    ServiceLocator::Register(&first);
    ServiceLocator::Register(&second);
    // The error does not stop the registration: the lookup below returns the address of the second
    // object.
    EXPECT_THAT(capture.Messages(spdlog::level::err),
                ::testing::ElementsAre(
                    "A service of that name (bluegray::testing::Screen)  has already been registered!"));
    EXPECT_EQ(ServiceLocator::Get<Screen>(), &second);
}

TEST_F(ServiceLocatorTest, AMissingTypeThrowsAnErrorNamingIt) {
    Screen screen{1};
    ServiceLocator::Register(&screen);
    ServiceLocator::Unregister<Screen>();
    ServiceLocator::Unregister<Window>();  // never registered: nothing happens
    EXPECT_FALSE(ServiceLocator::Has<Screen>());
    try {
        ServiceLocator::Get<Screen>();
        FAIL() << "no error";
    } catch (const ServiceLocator::ServiceNotFoundException& e) {
        EXPECT_THAT(e.what(), ::testing::StartsWith("Service (bluegray::testing::Screen) not found.\n"));
    }
}

TEST_F(ServiceLocatorTest, AComponentDestroyedWithoutUnregisteringCountsAsAbsent) {
    Window* window = SceneObject::Create("Window - Store")->AddComponent<Window>();
    ServiceLocator::Register(window);
    EXPECT_EQ(ServiceLocator::Get<Window>(), window);
    // Only the object is destroyed and nothing is unregistered, so the entry is still there when
    // `Has` and `Get` are asked.
    DestroyImmediate(&window->Object());
    EXPECT_FALSE(ServiceLocator::Has<Window>());
    EXPECT_THROW(ServiceLocator::Get<Window>(), ServiceLocator::ServiceNotFoundException);
    LogCapture capture;
    Window* reopened = SceneObject::Create("Window - Store")->AddComponent<Window>();
    ServiceLocator::Register(reopened);  // replaces the stale entry without an error
    EXPECT_TRUE(capture.Messages(spdlog::level::err).empty());
    EXPECT_EQ(ServiceLocator::Get<Window>(), reopened);
}

TEST_F(ServiceLocatorTest, DebugListsEveryServiceAndTheirCount) {
    Screen screen{1};
    ServiceLocator::Register(&screen);
    ServiceLocator::Register(SceneObject::Create("Window - Mail")->AddComponent<Window>());
    // The capture begins after the registrations, because the check below takes messages of all
    // levels and expects the listing to be the only one, written as a single message with line
    // breaks.
    LogCapture capture;
    ServiceLocator::Debug();
    EXPECT_THAT(
        capture.Messages(),
        ::testing::ElementsAre("Debug Services List:\n"
                               "* bluegray::testing::Screen = bluegray::testing::Screen\n"
                               "* bluegray::testing::Window = Window - Mail (bluegray::testing::Window)\n"
                               "Total: 2 services registered."));
    ServiceLocator::Clear();
    EXPECT_FALSE(ServiceLocator::Has<Screen>());
}

}  // namespace
}  // namespace bluegray::testing
