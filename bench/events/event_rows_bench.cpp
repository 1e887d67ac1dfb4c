// The event list's and the rows' hot paths, each beside the form it is measured against:
// - one "onRefreshEvents" list of 60 events with 30 milestone prizes and 20 leaderboard bands each,
//   read by the events' tolerant readers beside a reader that trusts the types (at() and as_*());
// - the seen array pruned after 1,000 lists on the settings store (SQLite), written only when an
//   entry was freed beside written every time;
// - the MightyGeneral rows' bubbles (10 parents of 5 stages each, 60 rows) after each of 1,000 points
//   pushes, each row scanning the list beside one pass that sums the stages by ParentEventId;
// - 100 row countdowns over 3,600 ticks, the text built with an ostringstream beside fmt::format_to
//   into a reused buffer (and the rows' own appended string).
// Each pair is checked to give the same result once before timing.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include "../temp_settings.hpp"
#include "events/loading/event_loading.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/event_listing_rules.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "model/state/game.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

// Times competing ways of doing the same work on the same fixtures. The reader and countdown
// benchmarks each hold their own loop, while the seen-array and bubble pairs share a template that
// takes the form under test as a callable. A disagreement aborts the process: readers, bubbles and
// countdown texts are compared ahead of a timing loop, the seen array by its end state after one.
// The seen-array forms work through the event list of Game::Instance(), which the driver refills
// for every list and empties at the end; the other fixtures are local to their benchmark.
constexpr int kEvents = 60;
constexpr int kMilestones = 30;
constexpr int kBands = 20;

// Three items with ids "100" to "102" and amounts counting up from `seed`: seed 4 gives 4, 5 and
// 6, so neighbouring prizes differ in content but not in size.
JsonArray Items(int seed) {
    JsonArray items;
    for (int i = 0; i < 3; ++i)
        items.push_back(JsonObject{{"id", std::to_string(100 + i)}, {"amount", seed + i}});
    return items;
}

JsonArray EventList() {
    JsonArray events;
    for (int e = 0; e < kEvents; ++e) {
        JsonObject prizes, claimed, top;
        for (int m = 0; m < kMilestones; ++m) {
            const std::string key = std::to_string(m + 1);
            prizes[key] = JsonObject{{"pointsNeeded", (m + 1) * 100}, {"items", Items(m)}};
            // Milestones "1", "4", "7" and so on get 1, which makes 10 of the 30 claimable; the
            // others are present with 0 rather than absent.
            claimed[key] = m % 3 == 0 ? 1 : 0;
        }
        // Band keys are inclusive rank ranges: band 0 gives "1-10", band 1 "11-20" and band 19
        // "191-200".
        for (int band = 0; band < kBands; ++band)
            top[std::to_string(band * 10 + 1) + "-" + std::to_string(band * 10 + 10)] = Items(band);
        events.push_back(JsonObject{{"id", e + 1},
                                    {"scope", "solo"},
                                    {"type", "gatherResources"},
                                    {"startAt", "2026-01-01T00:00:00.000Z"},
                                    {"finishAt", "2030-01-01T00:00:00.000Z"},
                                    {"claimBy", "2030-01-02T00:00:00.000Z"},
                                    {"points", 1200},
                                    {"prizes", prizes},
                                    {"claimablePrizes", claimed},
                                    {"prizesTop100", top}});
    }
    return events;
}

// What the typed reader keeps of an event: its id, its milestones and its bands.
struct TypedEvent {
    std::int64_t id = 0;
    std::string type;
    std::vector<std::pair<std::int64_t, JsonArray>> milestones;
    std::vector<std::pair<std::string, JsonArray>> bands;
};

// Relies on the exact shape EventList() builds: at() throws on an absent key, and as_int64() takes
// a signed integer node without converting from another kind. A fixture number built from an
// unsigned type would therefore fail here.
std::vector<TypedEvent> ReadTyped(const JsonArray& events) {
    std::vector<TypedEvent> read;
    read.reserve(events.size());
    for (const JsonNode& node : events) {
        const JsonObject& entry = node.as_object();
        TypedEvent event;
        event.id = entry.at("id").as_int64();
        event.type = std::string(entry.at("type").as_string());
        // The item arrays are copied out of the const tree, so the result owns its data and the
        // copying is part of the measured cost.
        for (const auto& [key, prize] : entry.at("prizes").as_object())
            event.milestones.emplace_back(prize.as_object().at("pointsNeeded").as_int64(),
                                          prize.as_object().at("items").as_array());
        for (const auto& [key, band] : entry.at("prizesTop100").as_object())
            event.bands.emplace_back(std::string(key), band.as_array());
        read.push_back(std::move(event));
    }
    return read;
}

std::vector<std::shared_ptr<UserGameEvent>> ReadTolerant(const JsonArray& events) {
    std::vector<std::shared_ptr<UserGameEvent>> read;
    read.reserve(events.size());
    for (const JsonNode& entry : events) read.push_back(std::make_shared<UserGameEvent>(entry));
    return read;
}

// Also holds the comparison for the reader pair; the typed benchmark has none of its own. The JSON
// tree is built once outside the loop and only read inside it.
void BM_EventListTolerantReads(benchmark::State& state) {
    const JsonArray events = EventList();
    const auto typed = ReadTyped(events);
    const auto tolerant = ReadTolerant(events);
    // Both readers add one entry per node in list order, so index i names the same event in each.
    // Only the sizes are compared, 30 milestones and 20 bands per event, not the values.
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i].milestones.size() != tolerant[i]->Details.Rewards.size()) std::abort();
        if (typed[i].bands.size() != tolerant[i]->Details.TopPrizes().size()) std::abort();
    }
    // The returned vector is a temporary that dies within the iteration, so freeing the events is
    // timed along with reading them.
    for (auto _ : state) benchmark::DoNotOptimize(ReadTolerant(events));
}
BENCHMARK(BM_EventListTolerantReads)->Unit(benchmark::kMillisecond);

void BM_EventListTypedReads(benchmark::State& state) {
    const JsonArray events = EventList();
    for (auto _ : state) benchmark::DoNotOptimize(ReadTyped(events));
}
BENCHMARK(BM_EventListTypedReads)->Unit(benchmark::kMillisecond);

// ---- the seen array

using bench::TempSettings;

// Must stay a multiple of 100: the mark added at list 901 is freed by list 1000, and the check
// after the loop needs the last list to be one that drops event 1.
constexpr int kLists = 1000;

// List n holds the events 1..30, and every 100th list drops event 1 (which a seen mark names).
void ListEvents(int n) {
    Game& game = Game::Instance();
    // Replaces the process-wide list, which both pruning forms read. Rebuilding it is timed too,
    // equally for both.
    game.m_GameEvents.clear();
    for (int id = n % 100 == 0 ? 2 : 1; id <= 30; ++id) {
        auto event = std::make_shared<GameEvent>();
        event->Id = event->ParentEventId = id;
        game.m_GameEvents.push_back(std::move(event));
    }
}

// Baseline prune: looks up each seen id among the listed events and overwrites an unlisted one
// with -1, the mark of a free slot. The array keeps its length, and slots already at -1 are
// skipped.
void AlwaysWritten(Settings& settings) {
    std::vector<int> seen = Utils::GetPrefsIntArray(settings, Constants::EVENTS_SEEN_ARRAY);
    for (int& id : seen) {
        if (id == -1) continue;
        bool listed = false;
        for (const auto& event : Game::Instance().m_GameEvents) listed = listed || event->Id == id;
        if (!listed) id = -1;
    }
    // Runs even when nothing was freed: of the 1,000 lists in an iteration, only the 10 that drop
    // event 1 change the array.
    Utils::SetPrefsIntArray(settings, Constants::EVENTS_SEEN_ARRAY, seen);
}

// `prune` is called with the settings once per list, after the list is in place. One temporary
// store serves all iterations, so creating it is not timed, and each iteration must leave event 1
// unmarked for the next.
template <typename Prune>
void SeenArrayOverLists(benchmark::State& state, Prune prune) {
    TempSettings settings;
    for (auto _ : state) {
        for (int n = 1; n <= kLists; ++n) {
            // Marks event 1 as seen at lists 1, 101, ... 901, so each drop at 100, 200, ... 1000
            // finds one entry to free. This write is timed in both forms.
            if (n % 100 == 1) Utils::AddToPrefsIntArray(settings.Get(), Constants::EVENTS_SEEN_ARRAY, 1);
            ListEvents(n);
            prune(settings.Get());
        }
    }
    if (Utils::PrefsIntArrayHasValue(settings.Get(), Constants::EVENTS_SEEN_ARRAY, 1)) std::abort();
    Game::Instance().m_GameEvents.clear();
}

void BM_SeenArrayWrittenOnChange(benchmark::State& state) {
    SeenArrayOverLists(state, [](Settings& s) { GameEventLoading::CheckEventSeenStatus(s); });
}
BENCHMARK(BM_SeenArrayWrittenOnChange)->Unit(benchmark::kMillisecond);

void BM_SeenArrayAlwaysWritten(benchmark::State& state) {
    SeenArrayOverLists(state, &AlwaysWritten);
}
BENCHMARK(BM_SeenArrayAlwaysWritten)->Unit(benchmark::kMillisecond);

// ---- the MightyGeneral bubbles

struct Claimable final : GameEvent {
    // The one value the pushes change; State() is fixed at Active, so an event's state cannot
    // alter a bubble between pushes.
    std::int32_t Count = 0;
    EventState State() const override { return EventState::Active; }
    std::int32_t GetClaimableRewardsCount() const override { return Count; }
};

constexpr int kParents = 10;
constexpr int kStages = 5;
constexpr int kPushes = 1000;

// The order matters to the callers' indices: parents sit at 0, 6, ... 54, each followed by its
// five stages, and the extra events fill 60 to 69. Every element is a Claimable, which the
// static_casts in BubblesOverPushes depend on.
std::vector<std::shared_ptr<GameEvent>> MightyGenerals() {
    std::vector<std::shared_ptr<GameEvent>> events;
    for (int p = 0; p < kParents; ++p) {
        // Steps of 10 keep the ids apart: parent 1010 has stages 1011 to 1015, and the extra
        // events use 1 to 10. More than nine stages would run into the next parent's id.
        const int parentId = 1000 + p * 10;
        auto parent = std::make_shared<Claimable>();
        parent->Id = parent->ParentEventId = parentId;
        parent->Type = "mightyGeneral";
        events.push_back(parent);
        for (int s = 1; s <= kStages; ++s) {
            auto stage = std::make_shared<Claimable>();
            stage->Id = parentId + s;
            stage->ParentEventId = parentId;
            stage->Type = "train";
            events.push_back(stage);
        }
    }
    // Ten more top-level events fill the list to 70 rows.
    for (int i = 0; i < 10; ++i) {
        auto other = std::make_shared<Claimable>();
        other->Id = other->ParentEventId = 1 + i;
        events.push_back(other);
    }
    return events;
}

// Asks for the bubble of each parent separately, passing the whole list every time; a row with no
// bubble value adds 0.
std::int64_t ScanBubbles(const std::vector<std::shared_ptr<GameEvent>>& events) {
    std::int64_t total = 0;
    for (const auto& event : events) {
        if (event->Type != "mightyGeneral") continue;
        total +=
            event_listing::BubbleCount(*event, EventListingType::MightyGeneral, events, 1, true).value_or(0);
    }
    return total;
}

// Two passes whatever the number of parents: the first sums the counts by parent id, the second
// looks up each MightyGeneral row.
std::int64_t IndexedBubbles(const std::vector<std::shared_ptr<GameEvent>>& events) {
    std::unordered_map<std::int32_t, std::int32_t> byParent;
    // An event that is its own parent is top-level, so a parent's own count stays out of its
    // bubble.
    for (const auto& event : events)
        if (event->ParentEventId != event->Id)
            byParent[event->ParentEventId] += event->GetClaimableRewardsCount();
    std::int64_t total = 0;
    for (const auto& event : events) {
        if (event->Type != "mightyGeneral") continue;
        // find() rather than operator[], so a parent without stages adds nothing and leaves no new
        // entry in the map.
        if (const auto it = byParent.find(event->Id); it != byParent.end()) total += it->second;
    }
    return total;
}

template <typename Bubbles>
void BubblesOverPushes(benchmark::State& state, Bubbles bubbles) {
    const auto events = MightyGenerals();
    // Gives indices 1, 4, 7, 10 and 13 the counts 0 to 4, all of them stages. The first three
    // parents then sum to 1, 5 and 4, so the comparison below is made on a total of 10 rather than
    // on zeros.
    for (int i = 0; i < 5; ++i)
        static_cast<Claimable&>(*events[static_cast<std::size_t>(i * 3 + 1)]).Count = i;
    if (ScanBubbles(events) != IndexedBubbles(events)) std::abort();
    for (auto _ : state) {
        std::int64_t total = 0;
        for (int push = 0; push < kPushes; ++push) {
            // Walks indices 1 to 59, which includes the parents at 6, 12, ... 54; a count set on
            // one of those leaves the indexed total as it was. Counts are not reset, so a later
            // iteration starts from those the previous one left.
            auto& stage = static_cast<Claimable&>(*events[static_cast<std::size_t>(1 + push % 59)]);
            stage.Count = push % 4;
            total += bubbles(events);
        }
        benchmark::DoNotOptimize(total);
    }
}

void BM_MightyGeneralBubblesScan(benchmark::State& state) {
    BubblesOverPushes(state, &ScanBubbles);
}
BENCHMARK(BM_MightyGeneralBubblesScan)->Unit(benchmark::kMillisecond);

void BM_MightyGeneralBubblesIndexed(benchmark::State& state) {
    BubblesOverPushes(state, &IndexedBubbles);
}
BENCHMARK(BM_MightyGeneralBubblesIndexed)->Unit(benchmark::kMillisecond);

// ---- the countdowns

constexpr int kRows = 100;
// With 100 rows this makes 360,000 texts per iteration.
constexpr int kTicks = 3600;

// Constructs a new stream for each text, which is the cost under comparison; the time itself comes
// from Utils::FormatTime, as in the fmt form.
std::string StreamText(const std::string& label, double seconds) {
    std::ostringstream text;
    text << label << " <b>" << Utils::FormatTime(seconds) << "</b>";
    return text.str();
}

void BM_CountdownsOstringstream(benchmark::State& state) {
    const std::string label = "Ends in";
    if (StreamText(label, 4000) != event_listing::CountdownText(label, 4000)) std::abort();
    for (auto _ : state) {
        std::size_t length = 0;
        // The times run from 90,000 down to 86,302 seconds (90000 - 3599 - 99), so they pass
        // through one full day, 86,400. The other two countdown loops use the same range.
        for (int tick = 0; tick < kTicks; ++tick)
            for (int row = 0; row < kRows; ++row) length += StreamText(label, 90000.0 - tick - row).size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_CountdownsOstringstream)->Unit(benchmark::kMillisecond);

// The rows' own form (event_listing::CountdownText): the parts appended to one string.
void BM_CountdownsRowText(benchmark::State& state) {
    // CountdownText is the reference the other two countdown benchmarks compare themselves with,
    // so no check is needed here.
    const std::string label = "Ends in";
    for (auto _ : state) {
        std::size_t length = 0;
        for (int tick = 0; tick < kTicks; ++tick)
            for (int row = 0; row < kRows; ++row)
                length += event_listing::CountdownText(label, 90000.0 - tick - row).size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_CountdownsRowText)->Unit(benchmark::kMillisecond);

void BM_CountdownsFormatToReusedBuffer(benchmark::State& state) {
    const std::string label = "Ends in";
    // Lives outside the loop so that its storage is reused from text to text.
    fmt::memory_buffer buffer;
    // Formats one text at 4,000 seconds for the comparison, with the same pattern as the timed
    // call; a change to one pattern must be made to the other, or the check no longer covers what
    // is timed.
    fmt::format_to(std::back_inserter(buffer), "{} <b>{}</b>", label, Utils::FormatTime(4000.0));
    if (fmt::to_string(buffer) != event_listing::CountdownText(label, 4000)) std::abort();
    for (auto _ : state) {
        std::size_t length = 0;
        for (int tick = 0; tick < kTicks; ++tick) {
            for (int row = 0; row < kRows; ++row) {
                // clear() resets the size but keeps the capacity. Without it each text would be
                // appended to the earlier ones and `length` would add up the growing total.
                buffer.clear();
                fmt::format_to(std::back_inserter(buffer), "{} <b>{}</b>", label,
                               Utils::FormatTime(90000.0 - tick - row));
                length += buffer.size();
            }
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_CountdownsFormatToReusedBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray
