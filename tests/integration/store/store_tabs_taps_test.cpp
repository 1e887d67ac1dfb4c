// The store's tab row played by taps against the local server: the selected tab's caption takes
// the palette's selected colour and shows its arrow, the others keep the default colour; tapping a
// tab or a sub-tab moves both, the gradient behind the sections takes the shown section's two
// colours, and the server hears each section shown by its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/text/interface_utils.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/ui/window/store_gradient.hpp"
#include "store/ui/window/ui_component_store_tab_button.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

class StoreTabsTapsTest : public StoreTapsTest {
  protected:
    StoreTabsTapsTest() { StartGame(); }

    bool Opened() {
        return Pump([] { return TapTowardsTheStore(); });
    }
    static Color Default() { return Utils::GetProjectColorByKey(UIComponentStoreTabButton::kTextColorKey); }
    static Color Selected() {
        return Utils::GetProjectColorByKey(UIComponentStoreTabButton::kSelectedTextColorKey);
    }
    // Every shown main tab's caption and arrow follow its toggle, and `tab` is the one on.
    static bool TabsShowSelected(StoreTab tab) {
        for (const auto& [t, display] : Store()->_storeTabs) {
            const UIComponentStoreTabButton* button = display.Button.Get();
            if (button == nullptr || !button->Object().ActiveInHierarchy()) continue;
            const bool on = t == tab;
            if (button->GetToggle()->isOn() != on) return false;
            if (!(button->Label()->color == (on ? Selected() : Default()))) return false;
            if (button->_arrow->ActiveSelf() != on) return false;
        }
        return true;
    }
    static const UIWindowStore::SectionList* List(StoreTab tab, const std::string& name) {
        for (const UIWindowStore::SectionList& list : Store()->_sections.at(tab))
            if (list.name == name) return &list;
        return nullptr;
    }
    // The sub-tab `name` of `tab` is selected (caption, its section shown), its siblings are not,
    // and the gradient holds its section's colours.
    static bool SubTabShown(StoreTab tab, const std::string& name) {
        for (const UIWindowStore::SectionList& list : Store()->_sections.at(tab)) {
            const UIComponentStoreTabButton* button = list.subTabButton.Get();
            if (button == nullptr || !button->Object().ActiveInHierarchy()) continue;
            const bool on = list.name == name;
            if (!(button->Label()->color == (on ? Selected() : Default()))) return false;
            if (list.object->ActiveSelf() != on) return false;
        }
        return GradientOf(tab, name);
    }
    // The sections the "store" metric named, in the order the server heard them.
    std::vector<std::string> LoggedSections() const {
        std::vector<std::string> sections;
        for (const JsonNode& body : dev.Requests("city.trackingHandler.store")) {
            const JsonNode* tab = body.is_object() ? body.as_object().if_contains("tab") : nullptr;
            if (tab != nullptr && tab->is_string()) sections.emplace_back(tab->as_string());
        }
        return sections;
    }
    // The metric named `sections` one after the other (after whatever came before).
    bool Logged(const std::vector<std::string>& sections) const {
        const std::vector<std::string> logged = LoggedSections();
        return std::search(logged.begin(), logged.end(), sections.begin(), sections.end()) != logged.end();
    }
    static bool GradientOf(StoreTab tab, const std::string& name) {
        const UIWindowStore::SectionList* list = List(tab, name);
        const StoreGradient* gradient = Store()->Gradient();
        return list != nullptr && gradient != nullptr && gradient->Colors() == list->backgroundGradient;
    }
};

TEST_F(StoreTabsTapsTest, TabsAndSubTabsShowTheSelectedOneInTheirColoursAndTheSectionsGradient) {
    ASSERT_TRUE(StoreLoaded());
    // The build's palette gives the captions two colours of their own.
    EXPECT_FALSE(Default() == Color::White());
    EXPECT_FALSE(Selected() == Color::White());
    EXPECT_FALSE(Default() == Selected());

    ASSERT_TRUE(Opened());
    const StoreTab first = Store()->CurrentTab;
    ASSERT_TRUE(Pump([&] { return TabsShowSelected(first); })) << static_cast<int>(first);
    const std::array<Color, 2> firstGradient = Store()->Gradient()->Colors();
    EXPECT_FALSE(firstGradient[0] == Color::White());
    EXPECT_FALSE(firstGradient[0] == firstGradient[1]) << "the gradient runs between two colours";
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Another tab by tap: the selection, the captions' colours and the arrow move to it; its
    // first sub-tab is selected and its section's colours lie behind it.
    const std::string tabs = Store()->Object().Path() + "/Tabs/";
    ASSERT_TRUE(Pump([&] {
        if (Store()->CurrentTab != StoreTab::ResourcesGoldPacks)
            PlayerInput::TapIfReached(tabs + "Tab - Resources & Gold Packs");
        return Store()->CurrentTab == StoreTab::ResourcesGoldPacks;
    }));
    EXPECT_TRUE(Pump([] { return TabsShowSelected(StoreTab::ResourcesGoldPacks); }));
    EXPECT_TRUE(Pump([] { return SubTabShown(StoreTab::ResourcesGoldPacks, "Gold Packs"); }));
    // The tab's section is logged, then its first sub-section, each by its section name.
    EXPECT_TRUE(Pump([this] {
        return Logged({"Resources & Gold Packs", "Gold Packs"});
    })) << boost::json::serialize(dev.Requests("city.trackingHandler.store"));
    EXPECT_FALSE(Store()->Gradient()->Colors() == firstGradient);
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // A sub-tab by tap: its caption takes the selected colour, the gold packs' the default one.
    const std::string subTabs = Store()->Object().Path() + "/Sub Tabs/";
    ASSERT_TRUE(Pump([&] {
        PlayerInput::TapIfReached(subTabs + "Sub Tab - Resources");
        return SubTabShown(StoreTab::ResourcesGoldPacks, "Resources");
    }));
    EXPECT_TRUE(Pump([this] { return Logged({"Gold Packs", "Resources"}); }));
    EXPECT_TRUE(TabsShowSelected(StoreTab::ResourcesGoldPacks));

    // Back to the first tab by tap.
    ASSERT_TRUE(Pump([&] {
        if (Store()->CurrentTab != first)
            PlayerInput::TapIfReached(tabs + Store()->_storeTabs.at(first).TabButton->Object().Name());
        return Store()->CurrentTab == first && TabsShowSelected(first);
    }));
    // The first tab's section: the auto-renewing subscriptions' name when it is theirs.
    if (first == StoreTab::Subscriptions) {
        EXPECT_TRUE(Pump([this] { return Logged({"Resources", "Auto Renewable Subscriptions"}); }));
    }
    EXPECT_TRUE(Store()->Gradient()->Colors() == firstGradient);
}

}  // namespace
}  // namespace bluegray::integration
