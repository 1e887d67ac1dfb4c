// The screen tour: in the running game against the local server, at 1080 x 1920, every screen the
// program registers is opened where the program shows it and what the screen shows then passes the
// layout check; so does each state it opens into by a tap: each of its tabs (the toggles of a
// group that keeps one on) and the states its tour stop names (pages, expanded panels). A screen
// that shows only with the player's data or inside another screen opens through its tour stop
// (integration/tour/tour_stops.hpp); every other one by its name, through the screen manager. The names come
// from the registry of screen builders, so a screen registered later is toured without a change
// here. The tour runs one case per owner of screens (the interface, each module), side by side,
// the alliance's and the chat's once more in the world where the player is a member, the store's in the world
// of its recharge event and the mail's in the world where a welcome-back letter waits. Each case also finds
// the keys the interface asked for whose text came from the server's table alone: with the built-in terms
// alone (no table reached, none kept) they would be blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/ports.hpp"
#include "game/domain_modules.hpp"
#include "game/game_root.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/ports/trail_port.hpp"
#include "platform/display/offscreen_renderer.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/interface_terms.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_hosts.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::integration {
namespace {

// One case of the tour: the owner whose screens it tours ("interface" for the interface's own
// screens and the placeholders, else a module's name), in the fixture world or, for the alliance's
// member states, in the world where the player is a member.
struct TourCase {
    std::string owner;
    bool allianceMember = false;
    // The store window once more, in the world whose event is the store's recharge event, where
    // the player is also on the conversion path's first step and offered the day's resource trove.
    bool storeEvent = false;
    // The mail's screens once more, in the world where the player comes back to a welcome-back letter.
    bool welcomeBack = false;
    std::string Name() const {
        return allianceMember ? owner + "_member"
               : storeEvent   ? owner + "_event"
               : welcomeBack  ? owner + "_welcome_back"
                              : owner;
    }
};

void PrintTo(const TourCase& tourCase, std::ostream* out) {
    *out << tourCase.Name();
}

std::vector<TourCase> TourCases() {
    std::vector<TourCase> cases = {{"interface"}, {"accounts"}};
    for (const auto& module : DomainModules()) cases.push_back({std::string(module->Name())});
    cases.push_back({"alliance", true});
    cases.push_back({"chat", true});
    cases.push_back({"store", false, true});
    cases.push_back({"mail", false, false, true});
    return cases;
}

class ScreenTourTest : public LoadedGameTest, public ::testing::WithParamInterface<TourCase> {
  protected:
    ScreenTourTest() : LoadedGameTest(Root::Started, &Adjust) {
        // The login reads the world's files when it is pumped for, after this.
        if (GetParam().allianceMember) member_.emplace("initGame-alliance.json", "initGame-alliance.json");
        if (GetParam().welcomeBack) letter_.emplace("scenarios/welcome-back.json", "welcome-back.json");
        if (GetParam().storeEvent) {
            storeEvent_.emplace("scenarios/store-recharge-event.json", "events.json");
            storePath_.emplace("scenarios/store-conversion-first.json", "conversion-path.json");
            storeTrove_.emplace("scenarios/store-trove.json", "trove-offers.json");
            storeOffers_.emplace("scenarios/store-tour-subscription.json", "store-offers.json");
        }
        Screen::SetSize(1080, 1920);
        // The server's term table, from this run's server.
        UseServerTerms();
        // No figures walk the city: a commander's tap area wanders over the tiles and under the
        // interface as it walks, which no layout is meant to prevent (the figures' own taps are
        // played in the city animations' test).
        Settings::Instance().SetString("cityAnimationsEnabled", "False");
        // Every key the interface asks for on the way, for the check of its built-in texts.
        Localization::Instance().SetLookupObserver([this](std::string_view key) {
            if (!asked_.contains(key)) asked_.emplace(key);
        });
    }

    ~ScreenTourTest() override {
        Localization::Instance().SetLookupObserver(nullptr);
        std::error_code ignored;
        std::filesystem::remove(FlagsFile(), ignored);
    }

    // The store's case has the remote flag of the resource trove on (the root is made before this
    // fixture's own members, so the flags lie beside the server's state).
    static std::filesystem::path FlagsFile() {
        return std::filesystem::path(DevServer::StateDir()) / "tour_remote_flags.json";
    }
    static void Adjust(GameRootOptions& options) {
        if (!GetParam().storeEvent) return;
        const std::string flags = FlagsFile().string();
        std::ofstream(flags) << R"({"resourceTrove": true})";
        options.remoteConfig = [flags] { return std::make_unique<LocalRemoteConfig>(flags); };
    }

    // The registered screens of this case's owner, in name order.
    static std::vector<std::string> OwnedNames() {
        const std::string owner = GetParam().owner == "interface" ? std::string() : GetParam().owner;
        std::vector<std::string> names;
        for (const std::string& name : ScreenBuilders::Instance().Names()) {
            if (ScreenBuilders::Instance().Owner(name) == owner) names.push_back(name);
        }
        return names;
    }

    // Every screen, window and modal closed, as the tour leaves the main scene between stops.
    bool CloseEverything() {
        // The trail scene over the city goes first: the city's interface is off under it.
        if (Ports::Get<TrailPort>().IsTrailLoaded()) {
            Ports::Get<TrailPort>().ExitTrail(false);
            if (!Pump([] {
                    return !Ports::Get<TrailPort>().IsTrailLoaded() && MainInterface::Current() != nullptr;
                }))
                return false;
        }
        UIWindow::CloseAll();
        if (UIModal* modals = UIModal::Instance()) modals->HideAll();
        Screens()->HideAll();
        return Pump([] {
            const ScreenManager* screens = Screens();
            return screens->Current.Get() == nullptr && !screens->IsChangePending();
        });
    }

    // Steps the game for `seconds` of its time, so that tweens, delayed shows and loads end.
    void Settle(double seconds) {
        int frames = static_cast<int>(seconds / 0.02);
        Pump([&frames] { return --frames <= 0; });
    }

    // Opens one registered screen where the program shows it; the reason when it cannot.
    std::string Open(const std::string& name) {
        const auto& stops = tour::All();
        if (const auto found = stops.find(name); found != stops.end() && found->second.stop.open) {
            const tour::Stop& stop = found->second.stop;
            if (!stop.open()) return "the fixture world holds nothing to show it with";
            // A stop may switch to the map and wait for the server's zones before it taps: on a
            // loaded machine that alone has taken over five seconds, and the stop's own waits last
            // up to twenty.
            const std::function<bool()> shown =
                stop.shown ? stop.shown : std::function<bool()>([name] { return tour::CurrentIs(name); });
            if (!Pump(shown, std::chrono::seconds(30))) return "it did not show";
            return {};
        }
        if (const ScreenHosts::Host* host = ScreenHosts::Instance().Find(name))
            return "it shows inside \"" + host->container +
                   "\", and the tour has no stop that opens it there";
        ScreenManager* screens = Screens();
        BaseScreen* shown = nullptr;
        if (screens->HasScreen(name)) {
            shown = screens->ShowScreen(name, true);
        } else {
            Task<BaseScreen*> load = screens->LoadAndShowScreen<BaseScreen>(name, true);
            if (!Pump([&] { return load.IsCompleted(); }, std::chrono::seconds(5)))
                return "its load did not end";
            if (load.IsFaulted()) return "its load failed";
            shown = load.Result();
        }
        if (shown == nullptr) return "it is no screen of the screen manager and no stop shows it";
        const Weak<BaseScreen> screen(shown);
        if (!Pump([&] {
                const BaseScreen* current = Screens()->Current.Get();
                return screen && current == screen.Get() && !current->IsTransitioning() &&
                       !Screens()->IsChangePending();
            }))
            return "it did not become the current screen";
        return {};
    }

    // The layout problems of what shows now, as lines under `stop`.
    std::vector<std::string> Problems(const std::string& stop) {
        std::vector<std::string> lines;
        for (const LayoutProblem& problem : LayoutCheck::Run())
            lines.push_back("[" + stop + "] " + problem.Line());
        // BLUEGRAY_TOUR_SHOTS names a folder that keeps a picture of every stop, to look at.
        if (const char* folder = std::getenv("BLUEGRAY_TOUR_SHOTS")) {
            std::string error;
            std::string file = stop;
            for (char& c : file)
                if (c == '/') c = '-';
            if (!display::SaveScreenshot(std::string(folder) + "/" + file + ".png", error))
                std::cout << "[tour] no picture of " << stop << ": " << error << "\n";
        }
        return lines;
    }
    void Check(const std::string& stop) {
        for (std::string& line : Problems(stop)) failures.push_back(std::move(line));
        ++checked;
    }
    // A state's check, or, while `pending` names a fault being mended, its problems printed apart:
    // expected to fail until the fix lands, then the check is switched on.
    void Report(const std::string& stop, const std::string& pending) {
        if (pending.empty()) return Check(stop);
        const std::vector<std::string> problems = Problems(stop);
        std::cout << "[tour] pending (" << pending << "): [" << stop << "] "
                  << (problems.empty() ? std::string("passes now; switch its check on")
                                       : std::to_string(problems.size()) + " problems")
                  << "\n";
        for (const std::string& line : problems) std::cout << "[tour]   " << line << "\n";
    }

    // The tabs under `root`: the toggles of a group that keeps one on, shown and interactable, that
    // are off now.
    static std::vector<Weak<Toggle>> Tabs(const SceneObject& root) {
        std::vector<Weak<Toggle>> tabs;
        for (Toggle* toggle : root.GetComponentsInChildren<Toggle>()) {
            const ToggleGroup* group = toggle->group.Get();
            if (group == nullptr || group->allowSwitchOff || toggle->isOn()) continue;
            if (!toggle->Object().ActiveInHierarchy() || !toggle->IsInteractable()) continue;
            tabs.emplace_back(toggle);
        }
        return tabs;
    }

    // Each tab under `root` in turn, as a player taps through them; of the current screen when
    // `root` is none (and only while that screen stays current).
    void CheckTabs(const std::string& name, const SceneObject* root = nullptr) {
        const Weak<BaseScreen> screen(Screens()->Current.Get());
        if (root == nullptr && !screen) return;
        const Weak<SceneObject> under(root != nullptr ? const_cast<SceneObject*>(root)
                                                      : &screen.Get()->Object());
        const bool ofTheScreen = root == nullptr;
        for (const Weak<Toggle>& tab : Tabs(*under.Get())) {
            Toggle* toggle = tab.Get();
            if (toggle == nullptr || !under ||
                (ofTheScreen && (!screen || Screens()->Current.Get() != screen.Get())))
                break;
            const std::string path = toggle->Object().Path();
            const std::string stop = name + " / tab " + path.substr(path.rfind('/') + 1);
            if (!toggle->Object().ActiveInHierarchy() || toggle->isOn()) continue;
            if (!PlayerInput::TapIfReached(toggle->Object())) {
                failures.push_back("[" + stop + "] the tab takes no tap where it shows (" + path + ")");
                continue;
            }
            Settle(0.6);
            Check(stop);
        }
    }

    // The states the screen's stop names, each entered from the screen as it first shows.
    void CheckNamedStates(const std::string& name) {
        const auto& stops = tour::All();
        const auto found = stops.find(name);
        if (found == stops.end()) return;
        for (const tour::SubState& state : found->second.states) {
            const std::string stop = name + " / " + state.name;
            if (state.when && !state.when()) {
                std::cout << "[tour] not in this world: [" << stop << "]\n";
                continue;
            }
            if (!CloseEverything() || !Open(name).empty()) {
                failures.push_back("[" + stop + "] its screen did not open again");
                continue;
            }
            Settle(0.6);
            if (!state.enter || !state.enter()) {
                failures.push_back("[" + stop + "] it could not be entered");
                continue;
            }
            if (state.ready && !Pump(state.ready, std::chrono::seconds(10))) {
                failures.push_back("[" + stop + "] it did not show");
                continue;
            }
            Settle(0.6);
            Report(stop, state.pending);
            if (state.pending.empty()) CheckTabs(stop);
        }
    }

    // The keys asked for whose text the server's table holds and the built-in terms lack, a line
    // each: a game with no term table from the server (none reached, none kept from an earlier
    // start) would show them blank where this tour shows a text. A key neither has is shown the
    // same either way, and an empty label it leaves is the layout check's to find.
    std::vector<std::string> WithoutBuiltInText() const {
        std::set<std::string_view, std::less<>> builtIn;
        for (const InterfaceTerms::Term& term : InterfaceTerms::BuiltIn()) builtIn.insert(term.key);
        std::vector<std::string> lines;
        for (const std::string& key : asked_) {
            if (builtIn.contains(key) || Localization::Instance().Get(key, false).empty()) continue;
            lines.push_back("[terms] \"" + key + "\" has a text in the server's table and no built-in one");
        }
        return lines;
    }

    std::vector<std::string> failures;
    int checked = 0;
    std::set<std::string, std::less<>> asked_;
    std::optional<ScopedFixtureFile> member_, letter_;
    std::optional<ScopedFixtureFile> storeEvent_, storePath_, storeTrove_, storeOffers_;
};

TEST_P(ScreenTourTest, EachScreenAndItsStatesPassTheLayoutCheckWhereTheProgramShowsThem) {
    ASSERT_TRUE(Loaded());
    // The server's terms are in (the built-in ones hold every key the interface shows, so no key
    // tells whether the table has come).
    ASSERT_TRUE(Pump([this] { return TermsIn(); }));
    // The tiles' names show for 3.1 s after the city appears, then fade out over 0.6 s: the check
    // waits until a fade that began before the terms arrived has ended, whenever they arrived.
    Settle(4.0);
    if (GetParam().owner == "interface") {
        Check("main scene");
        for (const tour::SubState& state : tour::MainSceneStates()) {
            const std::string stop = "main scene / " + state.name;
            if (!state.enter()) {
                failures.push_back("[" + stop + "] it could not be entered");
            } else if (state.ready && !Pump(state.ready, std::chrono::seconds(10))) {
                failures.push_back("[" + stop + "] it did not show");
            } else {
                Settle(0.6);
                Report(stop, state.pending);
                if (const MainUIView* hud = MainUIView::Find(); hud != nullptr && state.pending.empty())
                    CheckTabs(stop, &hud->Object());
            }
        }
    }

    std::vector<std::string> names = OwnedNames();
    // The recharge event's world adds the store window's event tab only.
    if (GetParam().storeEvent)
        std::erase_if(names, [](const std::string& name) { return name != "Window - Store"; });
    int toured = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(CloseEverything()) << "before " << name;
        const std::string problem = Open(name);
        if (!problem.empty()) {
            failures.push_back("[" + name + "] not shown: " + problem);
            continue;
        }
        Settle(0.6);
        Check(name);
        CheckTabs(name);
        CheckNamedStates(name);
        ++toured;
    }
    for (std::string& line : WithoutBuiltInText()) failures.push_back(std::move(line));
    std::cout << "[tour] " << GetParam().Name() << ": " << toured << " of " << names.size()
              << " screens shown, " << checked << " states checked, " << failures.size() << " problems\n";
    std::string all;
    for (const std::string& line : failures) all += line + "\n";
    EXPECT_TRUE(failures.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(Owners, ScreenTourTest, ::testing::ValuesIn(TourCases()),
                         [](const ::testing::TestParamInfo<TourCase>& info) { return info.param.Name(); });

// Every stop of the tour is for a screen the program registers: a stop left behind by a renamed or
// removed screen would tour nothing.
TEST(ScreenTourStopsTest, EveryStopIsForARegisteredScreen) {
    Engine engine;
    GameRoot root(engine, GameRootOptions{});
    for (const auto& [name, stops] : tour::All()) EXPECT_TRUE(ScreenBuilders::Instance().Has(name)) << name;
}

}  // namespace
}  // namespace bluegray::integration
