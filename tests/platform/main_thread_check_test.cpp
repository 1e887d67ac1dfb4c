// The thread contract's check: the thread that made the engine holds it, and so does any thread
// while there is no engine; a checked entry point called from another thread aborts with its name.
#include "platform/loop/main_thread_check.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "platform/loop/engine.hpp"

namespace bluegray {
namespace {

bool HoldsOnAnotherThread() {
    bool holds = false;
    std::thread([&holds] { holds = main_thread::Holds(); }).join();
    return holds;
}

TEST(MainThreadCheckTest, TheEnginesThreadHoldsItAndWithoutAnEngineEveryThreadDoes) {
    EXPECT_TRUE(main_thread::Holds());
    EXPECT_TRUE(HoldsOnAnotherThread()) << "no engine: nothing to hold to";
    Engine engine;
    EXPECT_TRUE(main_thread::Holds());
    EXPECT_FALSE(HoldsOnAnotherThread());
}

#ifndef NDEBUG
TEST(MainThreadCheckDeathTest, ACheckedCallOffTheMainThreadAbortsNamingItsEntryPoint) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Engine engine;
            std::thread([] { BLUEGRAY_MAIN_THREAD_ONLY("Ports::Get"); }).join();
        },
        "Ports::Get called on thread .*, which is not the main thread");
}
#endif

}  // namespace
}  // namespace bluegray
