// The achievement progress pushes at the size of a full account: 4 categories of 100 achievements,
// one push per category whose 20 entries each complete an achievement. The kept handler re-sorts
// the category's list after every completed entry, as the rule is written; the baseline sorts once
// per push, after its last entry. The announcements run after the push either way, so listeners
// see the same order; both must leave the same lists, checked once before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "model/state/achievement_records.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "quests/achievements/achievement_pushes.hpp"

namespace bluegray {
namespace {

using AchievementBenchClock = std::chrono::steady_clock;
using Category = AchievementCategoryData::Category;

constexpr int kAchievementsPerCategory = 100;
constexpr int kCompletedPerPush = 20;
constexpr Category kBenchCategories[] = {Category::Warfare, Category::Coalition, Category::Administration,
                                         Category::Community};

JsonNode AchievementBenchDocument() {
    JsonObject document;
    const char* keys[] = {"warfareAchievements", "coalitionAchievements", "administrationAchievements",
                          "communityAchievements"};
    for (const char* key : keys) {
        JsonArray list;
        for (int id = 1; id <= kAchievementsPerCategory; ++id) {
            list.push_back(JsonObject{
                {"id", id},
                {"status", id % 10 == 0 ? "collected" : "active"},
                {"requirement", JsonObject{{"type", "kill"}, {"what", "troops"}, {"howMany", 10}}}});
        }
        document[key] = JsonObject{{"achievements", list}};
    }
    return document;
}

// Twenty entries that complete achievements spread over the list (none of them collected).
JsonNode AchievementBenchPush() {
    JsonObject body;
    for (int i = 0; i < kCompletedPerPush; ++i)
        body[std::to_string(1 + i * 4)] = JsonObject{{"progress", 10}};
    return body;
}

// The baseline: the same entries applied, the list sorted once at the end.
void ApplyWithOneSort(Category category, const JsonNode& body) {
    AchievementCategoryData* held = Game::Instance().m_AchievementsData->FindCategory(category);
    bool completed = false;
    for (const auto& entry : body.as_object()) {
        const std::int32_t id = std::stoi(std::string(entry.key()));
        const auto progress =
            static_cast<std::uint32_t>(entry.value().at("progress").to_number<std::int64_t>());
        for (const auto& a : held->CategoryAchievementsList) {
            if (a->Id != id) continue;
            a->UpdateProgress(progress);
            if (quests::AchievementPushes::ReachesTarget(*a, progress) && !a->IsCollected()) {
                a->UpdateStatus(Achievement::Status::Completed);
                completed = true;
            }
            break;
        }
    }
    if (completed) held->OrderAchievementsList(false);
}

std::vector<std::int32_t> AchievementBenchOrder() {
    std::vector<std::int32_t> order;
    for (const auto& category : Game::Instance().m_AchievementsData->AchievementCategoriesData)
        for (const auto& a : category->CategoryAchievementsList)
            order.push_back(a->Id * 10 + static_cast<int>(a->m_Status));
    return order;
}

template <typename Apply>
double AchievementBenchRun(const JsonNode& document, const JsonNode& push, Engine& engine, Apply apply) {
    Game::Instance().m_AchievementsData = quests::AchievementOperations::ReadAchievements(document);
    const auto from = AchievementBenchClock::now();
    for (const Category category : kBenchCategories) apply(category, push);
    const double seconds = std::chrono::duration<double>(AchievementBenchClock::now() - from).count();
    engine.Step(0.0);  // the queued announcements run (and are dropped: nobody listens)
    return seconds;
}

void BM_AchievementPushesSortPerEntry(benchmark::State& state) {
    Engine engine;
    const JsonNode document = AchievementBenchDocument();
    const JsonNode push = AchievementBenchPush();
    const auto kept = [](Category c, const JsonNode& body) {
        quests::AchievementPushes::OnUpdatedAchievement(c, body);
    };
    AchievementBenchRun(document, push, engine, kept);
    const auto keptOrder = AchievementBenchOrder();
    AchievementBenchRun(document, push, engine, &ApplyWithOneSort);
    if (keptOrder != AchievementBenchOrder()) state.SkipWithError("the two orders differ");
    double perEntry = 0;
    double perPush = 0;
    for (auto _ : state) {
        const double time = AchievementBenchRun(document, push, engine, kept);
        perEntry += time;
        perPush += AchievementBenchRun(document, push, engine, &ApplyWithOneSort);
        state.SetIterationTime(time);
    }
    Game::Instance().m_AchievementsData.reset();
    const double n = static_cast<double>(state.iterations());
    state.counters["per_push_ms"] = perPush * 1e3 / n;
    state.counters["per_entry_ms"] = perEntry * 1e3 / n;
    state.counters["ratio"] = perEntry / perPush;
}
BENCHMARK(BM_AchievementPushesSortPerEntry)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace bluegray
