// The queue panel in a widget scene, with the game around it as a set of answers the tests set,
// a test clock that moves with the frames, and a settings store in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hud/queues/queue_display_builder.hpp"
#include "hud/queues/queue_display_sources.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets_test_scene.hpp"

namespace bluegray::testing {

// Tests write the fields and the panel reads them through the overrides, so a changed field counts
// from the next question on. What the panel does is kept as short words in calls, in the order it
// happened; metrics go to a list of their own.
struct FakeSources : QueueDisplaySources {
    std::int32_t builders = 1;
    std::int32_t researchQueues = 1;
    bool buildingsMax = false;
    bool researchMax = false;
    std::map<std::int32_t, std::int32_t> tiles;  // building type -> tile
    bool injured = false;
    bool imprisoned = false;
    bool inAlliance = false;
    bool city = true;
    bool map = false;
    bool tutorialCompleted = true;
    bool tutorialActive = false;
    bool ready = true;
    std::int32_t marchCapacity = 0;
    std::vector<QueueReinforcement> reinforcements;
    std::int32_t minutes = 5;
    bool ads = false;
    std::int32_t adMinimum = 0;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, JsonObject>> metrics;

    std::int32_t NrOfBuilders() const override { return builders; }
    bool BuildingsMaxLevelReached() const override { return buildingsMax; }
    // A type without an entry has no tile: with tiles {{3, 12}}, type 3 gives 12 and type 4 gives
    // nullopt.
    std::optional<std::int32_t> GetBuildingTileId(std::int32_t type) const override {
        const auto found = tiles.find(type);
        // The second branch names its optional type because nullopt and a plain integer have no
        // common type for the conditional.
        return found == tiles.end() ? std::nullopt : std::optional<std::int32_t>(found->second);
    }
    std::int32_t AvailableResearchesQueues() const override { return researchQueues; }
    bool ResearchesMaxLevelReached() const override { return researchMax; }
    bool HasInjuredTroops() const override { return injured; }
    bool HasImprisonedTroops() const override { return imprisoned; }
    bool IsInAlliance() const override { return inAlliance; }
    // Only the word is kept and the timer is dropped, so a test can tell that help was asked for
    // but not for which queue. The two speed-up calls below record in the same way.
    void RequestHelp(const std::shared_ptr<QueueTimer>&) override { calls.push_back("help"); }
    std::vector<QueueReinforcement> ReinforcementsSent() const override { return reinforcements; }
    std::int32_t ActiveMarchesCapacity() const override { return marchCapacity; }
    void OpenMarchMenu() override { calls.push_back("march menu"); }
    std::int32_t FreeSpeedUpMinutes() const override { return minutes; }
    void UseFreeSpeedUp(const std::shared_ptr<QueueTimer>&) override { calls.push_back("free"); }
    void OpenSpeedUpWindow(const std::shared_ptr<QueueTimer>&) override { calls.push_back("speed-ups"); }
    bool CanShowVideoAd() const override { return ads; }
    std::int32_t VideoAdsMinTimer() const override { return adMinimum; }
    bool IsGameTutorialActive() const override { return tutorialActive; }
    bool IsGameTutorialCompleted() const override { return tutorialCompleted; }
    bool IsCityViewActive() const override { return city; }
    bool IsMapViewActive() const override { return map; }
    bool IsDsk() const override { return false; }
    bool IsPlayerReady() const override { return ready; }
    bool GameLoaded() const override { return true; }
    bool HasPlayer() const override { return true; }
    // Name and parameters are copied into the list, so a test can read them after the panel's own
    // objects are gone.
    void LogMetric(const std::string& name, const JsonObject& parameters) override {
        metrics.emplace_back(name, parameters);
    }
    // ShowScreen and HideAllAndShow leave the same text, "show " and the name, so calls cannot
    // tell one from the other. The bool is not recorded.
    void ShowScreen(const std::string& name, bool) override { calls.push_back("show " + name); }
    void HideAllAndShow(const std::string& name) override { calls.push_back("show " + name); }
    // Only the title is recorded; a wrong message text would pass unnoticed here.
    void Toast(const std::string& title, const std::string&, const std::string&) override {
        calls.push_back("toast " + title);
    }
};

// Replaces process-wide state (data folder, settings, terms, the installed sources) for one test
// and puts it back in the destructor. The panel is not built by the constructor, so a test can set
// game_ first and then call Build or Open.
class QueueDisplayTest : public WidgetTest {
  protected:
    QueueDisplayTest() : clock_(UtcDateTime(2026, 12, 27, 12)) {
        // The run's seed and the test's name make up the folder name, so tests with different
        // names do not share settings.
        folder_ = std::filesystem::temp_directory_path() /
                  ("bluegray-queues-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before its destructor may have left under the same name.
        std::filesystem::remove_all(folder_);
        // The folder is chosen before the settings are reset; the destructor undoes the two in
        // reverse.
        SetDataFolder(folder_);
        Settings::ResetInstance();
        Localization& terms = Localization::Instance();
        terms.Clear();
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"BuildingResearchQueueCategory", "Building & Research"},
                 {"TroopsQueueCategory", "Troops"},
                 {"BuildingQueueCategory", "Builder"},
                 {"Building2ndQueueCategory", "Second builder"},
                 {"ResearchQueueCategory", "Research"},
                 {"Research2ndQueueCategory", "Second research"},
                 {"TroopsQueueDescription", "Training idle"},
                 {"MarchQueueDescription", "March slot {NUMBER}"},
                 {"Reinforcing", "Reinforcing"},
                 {"ProgressBarQueueIdle", "Zzz..."}}) {
            terms.SetTerm(key, "English", text);
        }
        terms.SetLanguage("English");
        // The installed pointer leads to a member of this fixture, so it must be taken back before
        // the fixture goes.
        QueueDisplaySources::Installed.Set(&game_);
    }
    ~QueueDisplayTest() override {
        // The panel goes first, while game_ is still installed and can answer whatever its
        // teardown asks. A test that never built one leaves the pointer null.
        if (panel_ != nullptr) DestroyImmediate(&panel_->Object());
        QueueDisplaySources::Installed.Set(nullptr);
        // The game and the tween runner outlive the fixture; timers or tweens left in them would
        // reach the next test.
        Game::Instance().TimersWithHelpAvailableRx.SetValue({});
        TweenRunner::Instance().Clear();
        Settings::ResetInstance();
        SetDataFolder({});
        std::filesystem::remove_all(folder_);
        Localization::Instance().Clear();
    }

    // The panel is remembered for Rows and the destructor, which destroys only the one built last.
    UIComponentNewQueueDisplay* Build() {
        panel_ = BuildQueueDisplay(*canvas_);
        return panel_;
    }
    // Expanded on the tab of the view shown, rebuilt and sorted, titles set.
    UIComponentNewQueueDisplay* Open() {
        Build()->ToggleOn();
        Frames(3);
        return panel_;
    }
    // Frames of 1/10 s of real time; the clock moves with them.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the step, so code run in a frame already sees that frame's
            // time. A million ticks of 100 ns are the 0.1 s given to the engine.
            clock_.Advance(Clock::Ticks(1'000'000));
            engine_.Step(0.1);
        }
    }
    void Seconds(int seconds) { Frames(seconds * 10); }

    // One line per row in the order shown: "[title] description / button type".
    std::vector<std::string> Rows() const {
        // Needs a built panel. The bracketed part appears only where the title object is active,
        // so a row without a heading starts with its description, as in "Training idle / "
        // followed by the metric.
        std::vector<std::string> rows;
        for (UIComponentNewQueueDisplayItem* row : panel_->RowsInOrder()) {
            std::string line;
            const SceneObject* title = row->_title.Get();
            if (title != nullptr && title->ActiveSelf()) line += "[" + row->_titleLabel.Get()->text + "] ";
            line += row->_description.Get()->text + " / " + row->ActionMetric();
            rows.push_back(line);
        }
        return rows;
    }

    template <typename T>
    static std::shared_ptr<T> Named(std::shared_ptr<T> timer, const std::string& description) {
        // Changes the timer passed in and hands the same pointer back with its own type, so it can
        // be named inside a larger expression.
        timer->Description(description);
        return timer;
    }
    static std::shared_ptr<UpgradeBuildingTimer> Building(int index, int left, int real) {
        // The index is narrowed to eight bits for the timer while the description uses the full
        // number: 256 would become index 0 but still read "upgrade 256". Keep it within 0 to 255.
        auto timer = std::make_shared<UpgradeBuildingTimer>(
            JsonNode(JsonObject{{"time_left", left}, {"real_time", real}}), static_cast<std::uint8_t>(index));
        timer->Description("upgrade " + std::to_string(index));
        return timer;
    }
    static std::shared_ptr<ResearchTimer> Research(int index, int left, int real) {
        // This constructor takes the times directly and no index, so Index is set afterwards.
        auto timer = std::make_shared<ResearchTimer>(left, real);
        timer->Index = index;
        timer->Description("research " + std::to_string(index));
        return timer;
    }
    static std::shared_ptr<TrainTroopsTimer> Training(int left, int real) {
        auto timer = std::make_shared<TrainTroopsTimer>(
            JsonNode(JsonObject{{"time_left", left}, {"real_time", real}}));
        // The text is fixed, so two training timers look alike in Rows; Named can tell them apart.
        timer->Description("training");
        return timer;
    }

    // Declared first, so it is made before the other members here and released after them.
    ScopedTestClock clock_;
    std::filesystem::path folder_;
    FakeSources game_;
    UIComponentNewQueueDisplay* panel_ = nullptr;
};

}  // namespace bluegray::testing
