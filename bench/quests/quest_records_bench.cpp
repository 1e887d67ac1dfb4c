// The quest records at the sizes the game meets them.
// - Reading the town-quest lists of a quests message (200 quests with 3 reward items each, 100
//   messages, as a long session receives them): each reward item is a fresh copy from the item
//   catalogue (the kept form, so a quest's item never changes with the catalogue) beside a baseline
//   that points at the catalogue's shared definitions. Both must read the same rewards.
// - The short descriptions of 400 quests read on each of 60 frames: built on every call (the kept
//   form, so a language change shows at once) beside a cache keyed by the localisation's language
//   generation. Both must give the same texts, checked once before timing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "../stopwatch.hpp"
#include "foundation/engine/ports.hpp"
#include "items/model/items_handler.hpp"
#include "model/items/item.hpp"
#include "model/ports/quest_items_port.hpp"
#include "model/state/quest_records.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "quests/texts/city_quest_translations.hpp"

namespace bluegray {
namespace {

using bench::SecondsSince;
using bench::SteadyClock;

// One message carries 200 quests with 3 items each, so 600 rewards; a timed read takes 100
// messages, 60,000 rewards in all.
constexpr int kQuests = 200;
constexpr int kMessages = 100;

// Item ids run from 1 to 600 as string keys. Each id divisible by 3 is a lordXp item, 200 of the
// 600, which is the category both catalogues below test for when they fill the last field of a
// reward.
std::string Catalogue() {
    std::string doc = "{";
    for (int i = 1; i <= 600; ++i) {
        // The comma goes before each entry but the first, because a trailing comma would make the
        // text fail to parse.
        if (i > 1) doc += ',';
        doc += '"' + std::to_string(i) + "\":" +
               (i % 3 == 0 ? R"({"category":"lordXp","amount":500})"
                           : R"({"category":"speedUp","seconds":3600,"type":"research","rarity":2})");
    }
    return doc + "}";
}

JsonNode QuestsMessage() {
    JsonArray build;
    for (int q = 0; q < kQuests; ++q) {
        JsonArray items;
        // The ids use each catalogue entry exactly once: quest 0 gets 2, 3 and 4, and quest 199
        // gets 599, 600 and, by the wrap, 1. Three neighbouring ids hold one multiple of 3, so
        // each quest has exactly one lordXp item, the one at k = 2.
        for (int k = 1; k <= 3; ++k)
            items.push_back(JsonObject{{"id", (q * 3 + k) % 600 + 1}, {"amount", k}});
        build.push_back(
            JsonObject{{"id", q + 1},
                       {"category", "build"},
                       {"requirement", JsonObject{{"type", "build"}, {"what", "5"}, {"level", 1 + q % 9}}},
                       {"rewards", JsonObject{{"power", 10 * q}, {"items", items}}}});
    }
    // ReadMessages walks this same path, questsLists and then build, so a key renamed here has to
    // be renamed there too.
    return JsonObject{{"questsLists", JsonObject{{"build", build}}}};
}

// The reward items as fresh copies from the catalogue (what the game provides).
struct CopyingCatalogue : QuestItemsPort {
    std::optional<QuestRewardItem> RewardItem(std::int32_t id, std::int32_t amount) const override {
        std::shared_ptr<Item> item = ItemsHandler::Instance().GetItem(id);
        if (!item) return std::nullopt;
        // The amount is written on this quest's own copy, before Quantity() is read from it, so
        // the catalogue entry keeps its own value.
        item->Amount = amount;
        return QuestRewardItem{item,
                               item->GetIconSpriteName(),
                               item->GetTitle(),
                               0,
                               amount,
                               item->Quantity(),
                               item->ServerCategory() == "lordXp"};
    }
    // True without a check, because the benchmark fills ItemsHandler before it provides either
    // port.
    bool CatalogueLoaded() const override { return true; }
};

// The baseline: the catalogue's shared definition, no copy.
struct SharingCatalogue : QuestItemsPort {
    std::optional<QuestRewardItem> RewardItem(std::int32_t id, std::int32_t amount) const override {
        // This item belongs to the catalogue, so its Amount is left alone: writing it here would
        // change the definition for each quest that uses the id. The requested amount travels only
        // in the returned reward.
        const std::shared_ptr<Item>& item = ItemsHandler::Instance().GetItemConfig(id);
        if (!item) return std::nullopt;
        return QuestRewardItem{item,
                               item->GetIconSpriteName(),
                               item->GetTitle(),
                               0,
                               amount,
                               item->Quantity(),
                               item->ServerCategory() == "lordXp"};
    }
    bool CatalogueLoaded() const override { return true; }
};

// Builds the quests of each message anew and sums their experience, which gives the check a value
// to compare and the timed calls a result that depends on the quests. The vector lives inside the
// loop, so one message's quests are released before the next is read, and that release is part of
// the time.
std::int64_t ReadMessages(const JsonNode& message, int messages) {
    std::int64_t xp = 0;
    const JsonArray& build = message.at("questsLists").at("build").as_array();
    for (int m = 0; m < messages; ++m) {
        std::vector<std::shared_ptr<CityQuest>> quests;
        quests.reserve(build.size());
        for (const JsonNode& node : build)
            quests.push_back(std::make_shared<CityQuest>(node, CityQuest::Category::Build));
        for (const auto& quest : quests) xp += quest->GetXPValueFromItems();
    }
    return xp;
}

// Each iteration times the sharing read and then the copying one, with one port provided at a
// time. Only the copying time is handed to the library as the iteration's time; the sharing time
// appears in the counters alone.
void BM_QuestListsWithCatalogueCopies(benchmark::State& state) {
    ItemsHandler::Instance().ItemDetails(boost::json::parse(Catalogue()));
    CityQuestTranslations.Set(&MakeTranslation);
    const JsonNode message = QuestsMessage();
    CopyingCatalogue copying;
    SharingCatalogue sharing;
    Ports::Provide<QuestItemsPort>(sharing);
    const std::int64_t expected = ReadMessages(message, 1);
    Ports::Withdraw<QuestItemsPort>(sharing);
    Ports::Provide<QuestItemsPort>(copying);
    // A sum of 0 is refused as well: two reads that both found no experience would agree without
    // having compared anything.
    if (ReadMessages(message, 1) != expected || expected == 0) state.SkipWithError("the two reads differ");
    Ports::Withdraw<QuestItemsPort>(copying);

    double copyTotal = 0, shareTotal = 0;
    for (auto _ : state) {
        // Providing and withdrawing a port stay outside the timed span, here and for the copying
        // read.
        Ports::Provide<QuestItemsPort>(sharing);
        auto start = SteadyClock::now();
        benchmark::DoNotOptimize(ReadMessages(message, kMessages));
        shareTotal += SecondsSince(start);
        Ports::Withdraw<QuestItemsPort>(sharing);

        Ports::Provide<QuestItemsPort>(copying);
        start = SteadyClock::now();
        benchmark::DoNotOptimize(ReadMessages(message, kMessages));
        const double copyTime = SecondsSince(start);
        copyTotal += copyTime;
        Ports::Withdraw<QuestItemsPort>(copying);
        state.SetIterationTime(copyTime);
    }
    CityQuestTranslations.Set({});
    const double n = static_cast<double>(state.iterations());
    // The totals are seconds over all iterations, so 1e3 / n turns them into milliseconds per
    // iteration: 0.5 s over 5 iterations gives 100.
    state.counters["shared_ms"] = shareTotal * 1e3 / n;
    state.counters["copies_ms"] = copyTotal * 1e3 / n;
    state.counters["ratio"] = copyTotal / shareTotal;
}
BENCHMARK(BM_QuestListsWithCatalogueCopies)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr int kDescriptions = 400;
constexpr int kFrames = 60;

// The baseline cache: the texts of the quests, rebuilt when the language generation moves.
struct DescriptionCache {
    // Starts at the largest 64-bit value, which differs from the counter's first value 0, so the
    // first Get fills the texts.
    std::uint64_t generation = ~std::uint64_t{0};
    std::vector<std::string> texts;
    // A miss rebuilds the texts of all quests, not just the one asked for. The generation is the
    // only key, so callers pass the same list each time, with i below its size. The returned
    // reference holds until the next rebuild.
    const std::string& Get(const std::vector<std::shared_ptr<CityQuest>>& quests, std::size_t i,
                           std::uint64_t current) {
        if (current != generation) {
            texts.clear();
            for (const auto& quest : quests) texts.push_back(quest->GetShortDescription());
            generation = current;
        }
        return texts[i];
    }
};

void BM_ShortDescriptionsPerCall(benchmark::State& state) {
    Localization& localization = Localization::Instance();
    localization.SetTerm("UpgradeSpecificQuestShortDescription", "English",
                         "Upgrade the {BUILDING} to level {LEVEL}");
    localization.SetTerm("TrainTroopsQuestShortDescription", "English", "Train {AMOUNT} troops");
    // The language generation: moved by every re-localisation.
    std::uint64_t generation = 0;
    // The listener refers to the local counter, so it has to be removed before this function
    // returns.
    const int listener = localization.AddLocalizeListener([&generation] { ++generation; });
    CityQuestTranslations.Set(&MakeTranslation);
    std::vector<std::shared_ptr<CityQuest>> quests;
    for (int i = 0; i < kDescriptions; ++i) {
        // Even i gives a build quest with a level from 2 to 20, odd i a train quest for 10, 30 and
        // so on up to 3990, so the two kinds alternate, 200 of each.
        const JsonNode node =
            i % 2 == 0
                ? JsonNode(JsonObject{{"category", "build"},
                                      {"requirement", JsonObject{{"what", "1"}, {"level", 2 + i % 20}}}})
                : JsonNode(
                      JsonObject{{"category", "train"},
                                 {"requirement",
                                  JsonObject{{"type", "train"}, {"what", "troops"}, {"howMany", i * 10}}}});
        quests.push_back(std::make_shared<CityQuest>(node, CityQuest::Category::None));
    }
    DescriptionCache cache;
    // The round at i = 0 fills the cache. It stays filled for the timed loop, which therefore
    // measures plain look-ups as long as the generation does not move.
    for (std::size_t i = 0; i < quests.size(); ++i) {
        if (cache.Get(quests, i, generation) != quests[i]->GetShortDescription())
            state.SkipWithError("the texts differ");
    }

    double perCall = 0, cached = 0;
    for (auto _ : state) {
        auto start = SteadyClock::now();
        // 60 frames of 400 quests make 24,000 look-ups, set against as many calls that build the
        // text in the second half.
        for (int frame = 0; frame < kFrames; ++frame) {
            for (std::size_t i = 0; i < quests.size(); ++i)
                benchmark::DoNotOptimize(cache.Get(quests, i, generation));
        }
        cached += SecondsSince(start);
        start = SteadyClock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            for (const auto& quest : quests) benchmark::DoNotOptimize(quest->GetShortDescription());
        }
        const double time = SecondsSince(start);
        perCall += time;
        state.SetIterationTime(time);
    }
    localization.RemoveLocalizeListener(listener);
    CityQuestTranslations.Set({});
    const double n = static_cast<double>(state.iterations());
    state.counters["cache_ms"] = cached * 1e3 / n;
    state.counters["per_call_ms"] = perCall * 1e3 / n;
    state.counters["ratio"] = perCall / cached;
}
BENCHMARK(BM_ShortDescriptionsPerCall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace bluegray
