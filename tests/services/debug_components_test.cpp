// The developer's scene components: the triple tap's timing, the automatic tapper's choice of
// where to look (nothing under the loading overlay, only the modals while one is open), the
// debug-build switches, and the value dump's text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "services/debug/debug_components.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

class DebugComponentsTest : public testing::ServicesTest {
  protected:
    // The debug flag is shared by the whole process, and the last round of the debug-only test
    // leaves it on.
    ~DebugComponentsTest() override { DeviceInfo::Instance().SetDebugBuild(false); }
};

TEST_F(DebugComponentsTest, ThreeTapsEachWithinTheTapSpeedInvokeTheActionOnce) {
    struct Case {
        std::vector<int> tapsMs;
        int invoked;
    };
    // Gaps of 300 ms count and a gap of 400 ms breaks the series, so the limit lies between them.
    // Six quick taps give two calls, not four: after the third tap the counting starts afresh
    // instead of sliding along by one tap.
    const Case cases[] = {{{0, 300, 600}, 1}, {{0, 300, 700}, 0}, {{0, 100, 200, 300, 400, 500}, 2}};
    for (const Case& c : cases) {
        SceneObject* object = SceneObject::Create("Triple Tap");
        auto* triple = object->AddComponent<TripleClickAction>();
        int invoked = 0;
        triple->action = [&invoked] { ++invoked; };
        // One frame without a finger lets the new component start before the first tap at 0 ms.
        Steps(1, 0.01);
        // Frames of 10 ms; a tap puts the finger down for one frame.
        for (int ms = 0; ms <= 1500; ms += 10) {
            bool tap = false;
            // Taps are matched by equality, so a time in the table has to be a multiple of 10 and
            // at most 1500, or the tap never happens.
            for (const int at : c.tapsMs) tap = tap || at == ms;
            if (tap) {
                Input::Device().SetFinger(0, {10, 10});
            } else {
                Input::Device().LiftFinger(0);
            }
            Steps(1, 0.01);
        }
        EXPECT_EQ(invoked, c.invoked) << c.tapsMs.size() << " taps ending at " << c.tapsMs.back() << " ms";
        // The action holds a reference to this round's counter, and the component would also react
        // to the next round's taps, so the object has to go before the round ends.
        DestroyImmediate(object);
    }
}

TEST_F(DebugComponentsTest, TheTapperLooksNowhereUnderTheLoadingOverlayAndOnlyInAnOpenModal) {
    // Makes an object that can be found through its collider but has no handler for a click. The
    // last check of the test depends on that.
    auto button = [](const char* name, SceneObject* parent) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->AddComponent<WidgetCollider>();
        return object;
    };
    SceneObject* main = SceneObject::Create("Main UI");
    SceneObject* city = SceneObject::Create("City View");
    SceneObject* modals = SceneObject::Create("Modals");
    SceneObject* loading = SceneObject::Create("Loading");
    SceneObject* menu = button("Menu", main);
    SceneObject* hidden = button("Hidden", main);
    hidden->SetActive(false);
    // Active itself, but below an inactive parent: it must be left out too, so an object's own
    // flag is not enough.
    button("Under Hidden", hidden);
    SceneObject* tile = button("Tile", city);
    SceneObject* modal = button("Modal", modals);
    modal->SetActive(false);
    loading->SetActive(false);

    SceneObject* host = SceneObject::Create("Auto Clicker");
    // The host stays inactive and the test calls Candidates and Search directly, so each result
    // belongs to a call seen here.
    host->SetActive(false);
    auto* clicker = host->AddComponent<AutoClicker>();
    clicker->MainUI = main;
    clicker->CityView = city;
    clicker->Modals = modals;
    clicker->LoadingOverlay = loading;

    // The order counts as well: what lies under the main UI comes before what lies under the city
    // view.
    EXPECT_EQ(clicker->Candidates(), (std::vector<SceneObject*>{menu, tile})) << "inactive ones are skipped";
    modal->SetActive(true);
    // The menu and the tile are still active, yet one active modal is enough to shut them out.
    EXPECT_EQ(clicker->Candidates(), std::vector<SceneObject*>{modal});
    loading->SetActive(true);
    clicker->Search();
    EXPECT_EQ(clicker->LastObjectClicked.Get(), nullptr) << "nothing while loading";
    loading->SetActive(false);
    // With the overlay gone the modal can be found again, but it carries only a collider, so no
    // object is recorded as clicked.
    clicker->Search();
    EXPECT_EQ(clicker->LastObjectClicked.Get(), nullptr) << "nothing there answers a click";
}

TEST_F(DebugComponentsTest, DebugOnlyObjectsShowInDebugBuildsAlone) {
    for (const bool debug : {false, true}) {
        // Set before the objects are made, because the components act on the flag by the end of
        // the one frame stepped below.
        DeviceInfo::Instance().SetDebugBuild(debug);
        SceneObject* only = SceneObject::Create("Debug Only");
        only->AddComponent<DebugOnly>();
        SceneObject* production = SceneObject::Create("Not In Production");
        production->AddComponent<DisableIfProductionBuild>();
        Steps(1);
        EXPECT_EQ(only->ActiveSelf(), debug);
        EXPECT_EQ(production->ActiveSelf(), debug);
    }
}

TEST(DumperTest, ValuesDumpWithTheirTypeLabelsIndentAndDepth) {
    using Debug::DumpList;
    using Debug::DumpValue;
    EXPECT_EQ(Debug::Dumper::Dump(DumpValue{}), "Null");
    EXPECT_EQ(Debug::Dumper::Dump(DumpValue{"Int32", std::int64_t{5}}), "(Int32) 5");
    EXPECT_EQ(Debug::Dumper::Dump(DumpValue{"String", std::string("a")}), "(String) \"a\"");
    // The second argument switches the type label off and leaves the bare value.
    EXPECT_EQ(Debug::Dumper::Dump(DumpValue{"Int32", std::int64_t{5}}, false), "5");
    const DumpValue list{"List<Int32>", DumpList{{"Int32", std::int64_t{1}}, {"Int32", std::int64_t{2}}}};
    // Inside a list the items lose their own labels, each line ends in a carriage return and a
    // line feed, and the last item keeps its comma. The indent is four spaces unless the second
    // argument of the longer call says otherwise.
    EXPECT_EQ(Debug::Dumper::Dump(list), "List<Int32> [\r\n    1,\r\n    2,\r\n]");
    EXPECT_EQ(Debug::Dumper::Dump(list, 2, true, 0), "List<Int32> [\r\n  1,\r\n  2,\r\n]");
    const DumpValue nested{"List<List<Int32>>", DumpList{list}, false};
    // Depth 0 still opens the outermost list, as the line for the flat list shows. Only the list
    // inside it is cut down to its label and an ellipsis.
    EXPECT_EQ(Debug::Dumper::Dump(nested, 4, true, 0), "List<List<Int32>> [\r\n    List<Int32> ...,\r\n]");
}

}  // namespace
}  // namespace bluegray::services
