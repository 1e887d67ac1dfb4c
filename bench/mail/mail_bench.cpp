// The mail model at the sizes a long session meets it.
// - Keeping 5,000 loaded threads newest first while 1,000 pushed messages each move one thread to
//   the top: the game's stable re-sort of the whole table after each push beside a sorted index
//   (update time descending, thread id) with an id hash, which moves only the changed thread. Both
//   must end in the same order (the threads have distinct times, so the tie rule plays no part).
// - The paging ids (the threads sharing the oldest thread's time) after each push: a scan of the
//   table beside the index's range of that time.
// - 2,000 gathering returns over 30 days regrouped by day after each of 100 pushed returns: the
//   game's one pass beside the literal form that gathers each entry's day anew from the whole list.
//   Both must give the same days with the same entries.
// - 100,000 server stamps "yyyy-MM-ddTHH:mm:ss.fffZ": the mail's fixed-width scanner beside the
//   foundation's general pattern reader (this compiler's library has no std::chrono::parse). Both
//   must read the same instants.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "../stopwatch.hpp"
#include "foundation/format/date_format.hpp"
#include "mail/game_mail.hpp"
#include "mail/model/mail_date.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray {
namespace {

using bench::SecondsSince;
using bench::SteadyClock;

constexpr int kThreads = 5000;
constexpr int kPushes = 1000;

Clock::TimePoint At(std::int64_t seconds) {
    return Clock::TimePoint(
        std::chrono::duration_cast<Clock::Ticks>(std::chrono::seconds(1714000000 + seconds)));
}

void Fill(Game& game) {
    game.MailThreads.Clear();
    for (int i = 0; i < kThreads; ++i) {
        auto thread = std::make_shared<MailThread>(JsonObject{{"threadId", i + 1}});
        thread->UpdatedAt = At(i * 10);
        // The id is read before the pointer is moved into the call's by-value argument.
        const std::uint32_t id = thread->ThreadId;
        game.MailThreads.Set(id, std::move(thread));
    }
    mail::GameMail::SortMailThreads(game);
}

// Push p moves a thread (spread over the table) to a time after every other.
std::uint32_t Pushed(int p) {
    return static_cast<std::uint32_t>((p * 2654435761u) % kThreads + 1);
}

// The sorted index: (update time, descending; thread id) with the threads by id.
struct ThreadIndex {
    using Key = std::tuple<std::int64_t, std::uint32_t>;  // (-ticks, id)
    std::set<Key> order;
    std::unordered_map<std::uint32_t, std::shared_ptr<MailThread>> byId;
    static Key KeyOf(const MailThread& thread) {
        return {-thread.UpdatedAt.time_since_epoch().count(), thread.ThreadId};
    }
    void Add(std::shared_ptr<MailThread> thread) {
        order.insert(KeyOf(*thread));
        const std::uint32_t id = thread->ThreadId;
        byId.emplace(id, std::move(thread));
    }
    void Move(std::uint32_t id, Clock::TimePoint at) {
        MailThread& thread = *byId.at(id);
        order.erase(KeyOf(thread));
        thread.UpdatedAt = at;
        order.insert(KeyOf(thread));
    }
    std::vector<std::uint32_t> LastIds() const {
        std::vector<std::uint32_t> ids;
        if (order.empty()) return ids;
        const std::int64_t last = std::get<0>(*order.rbegin());
        for (auto it = order.lower_bound({last, 0}); it != order.end(); ++it) ids.push_back(std::get<1>(*it));
        return ids;
    }
};

void BM_ThreadOrderAfterPushes(benchmark::State& state) {
    Game game;
    double sortTotal = 0, indexTotal = 0, scanTotal = 0, rangeTotal = 0;
    for (auto _ : state) {
        Fill(game);
        ThreadIndex index;
        for (const auto& [id, thread] : game.MailThreads) {
            auto copy = std::make_shared<MailThread>(*thread);
            index.Add(copy);
        }
        std::size_t ids = 0;
        auto start = SteadyClock::now();
        for (int p = 0; p < kPushes; ++p) {
            (*game.MailThreads.Find(Pushed(p)))->UpdatedAt = At(kThreads * 10 + p);
            mail::GameMail::SortMailThreads(game);
        }
        sortTotal += SecondsSince(start);
        start = SteadyClock::now();
        for (int p = 0; p < kPushes; ++p) index.Move(Pushed(p), At(kThreads * 10 + p));
        indexTotal += SecondsSince(start);
        start = SteadyClock::now();
        for (int p = 0; p < kPushes; ++p) ids += mail::GameMail::GetLastUpdatedThreadIds(game).size();
        scanTotal += SecondsSince(start);
        start = SteadyClock::now();
        for (int p = 0; p < kPushes; ++p) ids += index.LastIds().size();
        rangeTotal += SecondsSince(start);
        benchmark::DoNotOptimize(ids);

        std::size_t at = 0;
        for (const auto& key : index.order) {
            if (game.MailThreads.Entries()[at++].first != std::get<1>(key)) {
                state.SkipWithError("the two orders differ");
                return;
            }
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["resort_ms"] = sortTotal * 1e3 / n;
    state.counters["index_ms"] = indexTotal * 1e3 / n;
    state.counters["scan_ids_ms"] = scanTotal * 1e3 / n;
    state.counters["range_ids_ms"] = rangeTotal * 1e3 / n;
}
BENCHMARK(BM_ThreadOrderAfterPushes)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kReports = 2000;
constexpr int kReportPushes = 100;

JsonNode Report(int i) {
    // Spread over 30 days, an entry every 21.6 minutes.
    return JsonObject{{"id", i + 1},
                      {"timestamp", mail_date::FormatStamp(At(static_cast<std::int64_t>(i) * 1296))}};
}

// The literal form: each entry's day gathered anew from the whole list.
MailThreadGroup::DayTable GroupLiterally(const std::vector<std::shared_ptr<ReportGroup>>& reports) {
    MailThreadGroup::DayTable table;
    for (const auto& report : reports) {
        const std::string day = report->TimestampDayMonthYearString.value_or(std::string());
        std::vector<std::shared_ptr<ReportGroup>> same;
        for (const auto& other : reports) {
            if (other->TimestampDayMonthYearString.value_or(std::string()) == day) same.push_back(other);
        }
        table.Set(day, std::make_shared<ThreadGroupByDate>(report->Timestamp, std::move(same)));
    }
    return table;
}

bool SameDays(const MailThreadGroup::DayTable& a, const MailThreadGroup::DayTable& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& [dayA, groupA] = a.Entries()[i];
        const auto& [dayB, groupB] = b.Entries()[i];
        if (dayA != dayB || groupA->Timestamp != groupB->Timestamp ||
            groupA->ReportsByDate != groupB->ReportsByDate)
            return false;
    }
    return true;
}

void BM_GroupReportsByDay(benchmark::State& state) {
    Localization::Instance().SetLanguageAndCode("English", "en");
    JsonArray first;
    for (int i = 0; i < kReports; ++i) first.push_back(Report(i));
    double onePass = 0, literal = 0;
    for (auto _ : state) {
        MailThreadGroup group(JsonObject{{"threadId", 1}, {"itemId", "Gather"}, {"details", first}});
        for (int p = 0; p < kReportPushes; ++p) {
            JsonArray pushed;
            pushed.push_back(Report(kReports + p));
            const JsonNode one(std::move(pushed));
            auto start = SteadyClock::now();
            group.SetGroupReportsList(&one);
            onePass += SecondsSince(start);
            start = SteadyClock::now();
            const MailThreadGroup::DayTable days = GroupLiterally(group.Reports);
            literal += SecondsSince(start);
            if (p == 0 && !SameDays(days, *group.ReportsByDate)) {
                state.SkipWithError("the two groupings differ");
                return;
            }
        }
        if (group.ReportsByDate->size() < 30) state.SkipWithError("fewer days than the entries span");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["one_pass_ms"] = onePass * 1e3 / n;
    state.counters["literal_ms"] = literal * 1e3 / n;
}
BENCHMARK(BM_GroupReportsByDay)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kStamps = 100000;

void BM_ServerStamps(benchmark::State& state) {
    std::vector<std::string> stamps;
    stamps.reserve(kStamps);
    for (int i = 0; i < kStamps; ++i)
        stamps.push_back(mail_date::FormatStamp(At(i * 7) + std::chrono::milliseconds(i % 1000)));
    double fixed = 0, general = 0;
    for (auto _ : state) {
        std::int64_t sumFixed = 0, sumGeneral = 0;
        auto start = SteadyClock::now();
        for (const std::string& stamp : stamps)
            sumFixed += mail_date::ParseStamp(stamp)->time_since_epoch().count();
        fixed += SecondsSince(start);
        start = SteadyClock::now();
        for (const std::string& stamp : stamps)
            sumGeneral +=
                Utils::ParseExactUtc(stamp, "yyyy-MM-dd'T'HH:mm:ss.fff'Z'")->time_since_epoch().count();
        general += SecondsSince(start);
        if (sumFixed != sumGeneral) {
            state.SkipWithError("the two readers differ");
            return;
        }
        benchmark::DoNotOptimize(sumFixed);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fixed_ms"] = fixed * 1e3 / n;
    state.counters["general_ms"] = general * 1e3 / n;
}
BENCHMARK(BM_ServerStamps)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace bluegray
