// The items' openers (items/ports/items_windows.hpp): each opens its window by name over the current
// screen and sets it up the way the opener says.
#include "items/ports/items_windows.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/items/item.hpp"
#include "ui/canvas_ui_test_scene.hpp"

namespace bluegray {
namespace {

// One log for all windows, created on first use. It is returned by reference so that the windows
// append to it and the tests clear it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A window that takes the items' set-ups and writes each call down.
class RecordingWindow final : public BaseScreen,
                              public UIWindowInventorySetup,
                              public UIWindowResourcesSetup,
                              public UIWindowBlackMarketSetup {
  public:
    // The windows are created by the registered builders, out of the test's reach, so the item to
    // recognise is handed over through this static.
    static inline std::shared_ptr<Item> labelled;
    // Each line starts with the window's name at the time of the call. The expected lines have no
    // "(Clone)", although the screens are built with it, so the plain name must be in place before
    // any set-up runs.
    void Record(const std::string& call) { Calls().push_back(Object().Name() + ": " + call); }
    // The cast lets one helper print plain integers and enumeration values alike, which is why
    // window types and categories appear as numbers in the expected calls.
    static std::string N(auto value) { return std::to_string(static_cast<std::int64_t>(value)); }

    void SetStartWindow(WindowType window) override { Record("SetStartWindow(" + N(window) + ")"); }
    void ScrollToItem(std::shared_ptr<Item> item, WindowType window) override {
        // Compares pointers, not contents: a copy of the item would be logged as "?" and fail the
        // case.
        Record("ScrollToItem(" + std::string(item == labelled ? "item" : "?") + ", " + N(window) + ")");
    }
    void SetWindowForResources(std::int32_t resource, std::uint32_t quantity) override {
        Record("SetWindowForResources(" + N(resource) + ", " + N(quantity) + ")");
    }
    void SetWindowForItems(ItemCategoryTypeNames category, std::uint32_t quantity) override {
        Record("SetWindowForItems(" + N(category) + ", " + N(quantity) + ")");
    }
    void Set() override { Record("Set()"); }
};

class ItemsWindowsTest : public testing::CanvasUiTest {
  protected:
    ItemsWindowsTest() {
        AddScreen("Modal - Welcome Back");
        StartManager();
        for (const char* name : {items_screens::Inventory, items_screens::Resources,
                                 items_screens::BlackMarket, items_screens::Boosters}) {
            // The name is captured by value because the builder runs long after this loop has
            // moved on.
            ScreenBuilders::Instance().Register(name, [name](SceneObject& parent) {
                return &testing::BuildScreen<RecordingWindow>(parent, std::string(name) + "(Clone)")
                            ->Object();
            });
        }
        // Members are initialised before the constructor's body runs, so the item already exists
        // here.
        RecordingWindow::labelled = item;
        Calls().clear();
    }
    ~ItemsWindowsTest() override {
        // Without this the static would keep the item alive after the fixture is gone.
        RecordingWindow::labelled = nullptr;
        Calls().clear();
    }

    std::shared_ptr<Item> item = std::make_shared<Item>();
};

// Runs a table of openers from the same starting screen and compares both the window that opens
// and the exact list of set-up calls.
TEST_F(ItemsWindowsTest, EveryOpenerOpensItsWindowOverTheCurrentScreenAndSetsItUp) {
    struct Case {
        const char* what;
        std::function<void()> open;
        std::string screen;
        std::vector<std::string> calls;
    };
    const std::string inventory = "Window - Inventory: ";
    const std::string resources = "Window - Resources: ";
    // An empty list means that no set-up call may arrive, as for the boosters and for the
    // inventory without a view. The two resource openers differ by the type of their first
    // argument alone: a plain 3 asks for a resource, a category for items.
    const std::vector<Case> cases = {
        {"boosters", [] { items_windows::OpenWindowBoosters(0); }, "Window - Boosters", {}},
        {"inventory: no view",
         [] { items_windows::OpenInventoryWindow(InventoryWindowType::None); },
         "Window - Inventory",
         {}},
        {"inventory: gold shop",
         [] { items_windows::OpenInventoryWindow(InventoryWindowType::GoldShop); },
         "Window - Inventory",
         {inventory + "SetStartWindow(2)"}},
        {"inventory: item",
         [this] { items_windows::OpenInventoryWindow(item, InventoryWindowType::MyItems); },
         "Window - Inventory",
         {inventory + "ScrollToItem(item, 1)"}},
        {"resources",
         [] { items_windows::OpenResourcesWindow(3, 500u); },
         "Window - Resources",
         {resources + "SetWindowForResources(3, 500)"}},
        {"resource items",
         [] { items_windows::OpenResourcesWindow(static_cast<ItemCategoryTypeNames>(4), 20u); },
         "Window - Resources",
         {resources + "SetWindowForItems(4, 20)"}},
        {"black market",
         [] { items_windows::OpenBlackMarketWindow(); },
         "Window - Black Market Items",
         {"Window - Black Market Items: Set()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the welcome screen alone, so a window left by the previous case
        // cannot pass for the one opened now.
        manager_->HideAll();
        Tick(3);
        manager_->Show("Modal - Welcome Back");
        Tick(3);
        ASSERT_EQ(CurrentName(), "Modal - Welcome Back");
        // Cleared right before the opener runs, so that only its own calls are compared.
        Calls().clear();
        c.open();
        // The window is not expected at once: frames and ticks pass before the screen and the
        // calls are read.
        Frames(2, 0.02);
        Tick(3);
        EXPECT_EQ(CurrentName(), c.screen);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_NE(Names().find("Modal - Welcome Back"), std::string::npos) << "kept below: " << Names();
    }
}

}  // namespace
}  // namespace bluegray
