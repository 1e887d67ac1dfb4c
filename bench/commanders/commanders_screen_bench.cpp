// The commanders screen's work per commander push, on 100 commanders: 200 CommanderRefreshed events,
// each rebuilding the 100-button picker's order and recounting the menu badge from the commanders'
// answers; and the collection's linear GetCommander beside an id-to-index map, looking up every id
// once. Both lookups find the same commanders, checked before timing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>

#include <unistd.h>

#include "commanders/commanders_answers.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_picker_order.hpp"
#include "core/game/game_manager_events.hpp"
#include "platform/json/json.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

// Each benchmark builds a Shared, which fills the one CommandersHandler with ids 1 to 100, times
// its own work on that list and lets the destructor empty it again. The event benchmark works
// through a CommanderRefreshed subscription; the two lookup benchmarks read the handler directly.
// The handler, the settings and the data folder belong to the whole process, so two Shared objects
// must not be alive at once.
constexpr int kCommanders = 100;
constexpr int kEvents = 200;

// 100 commanders, every third owned at a level of its own, with unspent points on every fifth.
class Shared {
  public:
    Shared() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bluegray-bench-XXXXXX").string();
        // mkdtemp writes the folder's real name over the trailing X's, so the path is taken from
        // the pattern only after the call.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        SetDataFolder(folder_);
        Settings::ResetInstance();
        JsonObject all;
        for (int id = 1; id <= kCommanders; ++id) {
            all[std::to_string(id)] = JsonObject{{"maxLevel", 10}, {"rarity", 1 + id % 4}};
        }
        CommandersHandler::Instance().LoadCommanders(JsonRef(JsonNode(all)));
        for (const auto& commander : CommandersHandler::Instance().commanders) {
            const auto id = static_cast<std::int32_t>(commander->CommanderID);
            // Ids 3, 6, ... 99 pass, 33 in all. Their levels are 1, 4 or 7 (id 15 gets 1 + 15 % 9
            // = 7), and only the multiples of 15 get the 2 points.
            if (id % 3 != 0) continue;
            commander->SetCommanderPlayerData(
                JsonObject{{"level", 1 + id % 9}, {"sp", id % 5 == 0 ? 2 : 0}, {"status", "resting"}});
        }
    }
    ~Shared() {
        CommandersHandler::Instance().ClearCommanders();
        Settings::ResetInstance();
        SetDataFolder({});
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

  private:
    std::filesystem::path folder_;
};

// The badge's count as the bottom menu makes it from the answers.
int BadgeCount(const CommandersAnswers& answers) {
    int count = 0;
    // No answer counts as an empty list. value_or returns the list by value, which keeps it alive
    // for the whole loop.
    for (const auto& commander :
         answers.CommanderBadges().value_or(std::vector<HudCommandersPort::CommanderBadge>{})) {
        if (commander.IsSummonable ||
            (commander.IsUnlocked &&
             (commander.AvailableSkillPoints > 0 || commander.CanUpgradeAnyTalent || !commander.IsSeen)))
            ++count;
    }
    return count;
}

void BM_CommanderRefreshedEvents(benchmark::State& state) {
    Shared shared;
    CommandersAnswers answers;
    std::size_t buttons = 0;
    int badge = 0;
    // The handler ignores the id and redoes both results in full. It holds references to the
    // locals above, so it is declared after them and destroyed before them.
    const auto picker = GameManagerEvents::CommanderRefreshed.Subscribe([&](std::uint32_t) {
        buttons = commander_picker::PickerOrder(CommandersHandler::Instance().commanders, false).size();
        badge = BadgeCount(answers);
    });
    for (auto _ : state) {
        for (int event = 0; event < kEvents; ++event)
            GameManagerEvents::CommanderRefreshed.Invoke(static_cast<std::uint32_t>(event % kCommanders + 1));
        benchmark::DoNotOptimize(buttons);
        benchmark::DoNotOptimize(badge);
    }
    // buttons stays 0 if the handler never ran, so this catches a lost subscription too.
    if (buttons != kCommanders) state.SkipWithError("the picker does not hold every commander");
}
BENCHMARK(BM_CommanderRefreshedEvents)->Unit(benchmark::kMillisecond);

void BM_GetCommanderLinear(benchmark::State& state) {
    Shared shared;
    const CommandersHandler& handler = CommandersHandler::Instance();
    // One iteration is 100 lookups, as in the map's benchmark, so the two times compare directly.
    for (auto _ : state) {
        for (std::uint32_t id = 1; id <= kCommanders; ++id)
            benchmark::DoNotOptimize(handler.GetCommander(id));
    }
}
BENCHMARK(BM_GetCommanderLinear);

void BM_GetCommanderByIndexMap(benchmark::State& state) {
    Shared shared;
    const CommandersHandler& handler = CommandersHandler::Instance();
    // Built outside the timed loop, so only lookups are measured. It stores positions, which hold
    // only while the commanders list is unchanged.
    std::unordered_map<std::uint32_t, std::size_t> index;
    for (std::size_t i = 0; i < handler.commanders.size(); ++i)
        index.emplace(handler.commanders[i]->CommanderID, i);
    for (std::uint32_t id = 1; id <= kCommanders; ++id) {
        if (handler.commanders[index.at(id)] != handler.GetCommander(id)) {
            state.SkipWithError("the map finds another commander than the list");
            return;
        }
    }
    for (auto _ : state) {
        for (std::uint32_t id = 1; id <= kCommanders; ++id) {
            const auto found = index.find(id);
            benchmark::DoNotOptimize(found == index.end() ? nullptr
                                                          : handler.commanders[found->second].get());
        }
    }
}
BENCHMARK(BM_GetCommanderByIndexMap);

}  // namespace
}  // namespace bluegray
