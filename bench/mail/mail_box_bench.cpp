// The mail box at the sizes a long session meets it.
// - The flat listing of 5,000 loaded threads and 200 system messages: the rows built with the system
//   messages appended first beside the literal form (threads, then system messages, then a stable
//   sort that puts system messages first). Both must give the same rows.
// - Map positions in 10,000 message bodies: the hand scanner beside std::regex with the same two
//   patterns; both must find the same texts. And one 64 KB body with a tilde that never closes,
//   for the scanner alone: this library's std::regex recurses per character there and overflows
//   the stack (which is why the client scans by hand).
// - 1,000 battle reports read from their entries: the reports beside a plain walk of the same
//   entries' side objects (the reading's floor). The reports must all be built.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../stopwatch.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/ui/mail_box_rules.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

using bench::SecondsSince;
using bench::SteadyClock;

// Clears both tables first, so the sizes hold whatever the game contained. Threads 1 to 5000 and
// system messages 1 to 200 reuse the same ids, which works because each kind has its own table.
void FillMailBox(Game& game) {
    game.MailThreads.Clear();
    game.MailThreadSystemMessages.Clear();
    for (std::uint32_t i = 1; i <= 5000; ++i)
        game.MailThreads.Set(i, std::make_shared<MailThread>(JsonObject{{"threadId", i}}));
    for (std::uint32_t i = 1; i <= 200; ++i)
        game.MailThreadSystemMessages.Set(i,
                                          std::make_shared<MailThreadSystemMessage>(JsonObject{{"id", i}}));
}

mail_box::Rows SortedListing(const Game& game) {
    mail_box::Rows rows;
    for (const auto& [id, thread] : game.MailThreads) rows.push_back(thread);
    for (const auto& [id, message] : game.MailThreadSystemMessages) rows.push_back(message);
    // Comparing the flags with > puts true before false, and equal flags compare as false, as a
    // sort's ordering must. Stability does the rest: threads 1 to 5000 followed by messages 1 to
    // 200 become messages 1 to 200 followed by threads 1 to 5000, each kind still in table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->IsSystemMessage > b->IsSystemMessage; });
    return rows;
}

// Both forms run in every iteration under their own stopwatch. The benchmark's own time covers the
// two together plus the comparison, so the counters are the figures to read.
void BM_DefaultListing(benchmark::State& state) {
    Game game;
    FillMailBox(game);
    double appended = 0, sorted = 0;
    for (auto _ : state) {
        auto start = SteadyClock::now();
        const mail_box::Rows rows = mail_box::DefaultListing(game);
        appended += SecondsSince(start);
        start = SteadyClock::now();
        const mail_box::Rows literal = SortedListing(game);
        sorted += SecondsSince(start);
        if (rows != literal) {
            state.SkipWithError("the two listings differ");
            return;
        }
    }
    // The totals are in seconds over all iterations; times 1e3 and divided by n they become
    // milliseconds per iteration.
    const double n = static_cast<double>(state.iterations());
    state.counters["appended_ms"] = appended * 1e3 / n;
    state.counters["stable_sort_ms"] = sorted * 1e3 / n;
}
BENCHMARK(BM_DefaultListing)->Unit(benchmark::kMillisecond)->Iterations(20);

// Gives the position text of a body, or nothing. A pasted position, marked by "~#", is looked for
// first and decides the result alone: if its pattern finds no closing tilde, the typed form is not
// tried.
std::optional<std::string> RegexCoordinates(const std::string& body) {
    // The group takes any character but ')', tildes included, and is greedy, so it runs to the
    // last tilde it can reach: "~#1:2:3~ or ~" gives "#1:2:3~ or ". The scanner is held to the
    // same texts, so changing a pattern here changes what it is checked against.
    static const std::regex pasted("~([^)]*)~");
    static const std::regex typed("#[^ ]*");
    std::smatch match;
    if (body.find("~#") != std::string::npos) {
        if (std::regex_search(body, match, pasted)) return match[1].str();
        return std::nullopt;
    }
    const auto first = body.find(':');
    // A typed position needs a '#' and at least two colons, counted over the whole body. When the
    // first colon is also the last there is just one, so "Only #12:2 here" gives nothing, while
    // "Rally on #12:1:77 now" goes on to the pattern and gives "#12:1:77".
    if (body.find('#') == std::string::npos || first == std::string::npos || first == body.rfind(':'))
        return std::nullopt;
    // Takes the text from the first '#' up to the next space or the end of the body, with the '#'
    // itself included.
    if (std::regex_search(body, match, typed)) return match[0].str();
    return std::nullopt;
}

// Four kinds of body in turn, 2,500 of each: a pasted position, a typed one, one with a single
// colon, and plain text. Half of them thus give a text and half give none, so both outcomes are
// timed and compared.
std::vector<std::string> Bodies() {
    std::vector<std::string> bodies;
    for (int i = 0; i < 10000; ++i) {
        switch (i % 4) {
            case 0:
                bodies.push_back("Meet at ~#12:" + std::to_string(i) + ":520~ before dusk, bring wagons");
                break;
            case 1:
                bodies.push_back("Rally on #12:" + std::to_string(i) + ":77 now");
                break;
            case 2:
                bodies.push_back("Only #12:" + std::to_string(i) + " here");
                break;
            default:
                bodies.push_back("Hold the ford until the relief column arrives from the north.");
        }
    }
    return bodies;
}

void BM_PositionScanner(benchmark::State& state) {
    const std::vector<std::string> bodies = Bodies();
    // Has the "~#" that selects the pasted form but no second tilde, so the search must go through
    // all 65,536 filler characters before it can answer that there is none.
    const std::string unclosed = "~#" + std::string(64 * 1024, 'x');
    double scanner = 0, regex = 0, large = 0;
    for (auto _ : state) {
        std::vector<std::optional<std::string>> found, expected;
        auto start = SteadyClock::now();
        for (const std::string& body : bodies) found.push_back(mail_box::CoordinatesText(body));
        scanner += SecondsSince(start);
        start = SteadyClock::now();
        for (const std::string& body : bodies) expected.push_back(RegexCoordinates(body));
        regex += SecondsSince(start);
        start = SteadyClock::now();
        const bool none = !mail_box::CoordinatesText(unclosed).has_value();
        large += SecondsSince(start);
        // Compares the results body by body, missing ones included, so a text found by one side
        // alone counts as a difference.
        if (found != expected || !none) {
            state.SkipWithError("the scanner and the pattern differ");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["scanner_ms"] = scanner * 1e3 / n;
    state.counters["regex_ms"] = regex * 1e3 / n;
    state.counters["scanner_64kb_ms"] = large * 1e3 / n;
}
BENCHMARK(BM_PositionScanner)->Unit(benchmark::kMillisecond)->Iterations(3);

// Both sides are the same object, with five members of 500 troops each to match the initial 2,500.
// Only threadId differs between entries, so each report costs about the same to read.
JsonNode BattleEntry(int i) {
    JsonArray members;
    for (int m = 0; m < 5; ++m)
        members.push_back(
            JsonObject{{"player", JsonObject{{"id", 100 + m}, {"name", "Member"}}}, {"troopsCount", 500}});
    const JsonObject side{{"name", "Side"},
                          {"initialTroopsAmount", 2500},
                          {"troopsKilledAmount", 300},
                          {"troopsInjuredAmount", 200},
                          {"powerLost", 1200},
                          {"members", members},
                          {"bonuses", JsonObject{{"13", 0.1}, {"14", 0.2}}}};
    return JsonObject{{"threadId", i},
                      {"itemType", "Report"},
                      {"type", "attack"},
                      {"details", JsonObject{{"winner", "attacker"},
                                             {"targetType", "Player"},
                                             {"battleAt", JsonObject{{"x", 10}, {"y", 20}}},
                                             {"attacker", side},
                                             {"defender", side}}}};
}

void BM_BattleReports(benchmark::State& state) {
    std::vector<JsonNode> entries;
    for (int i = 0; i < 1000; ++i) entries.push_back(BattleEntry(i));
    double reports = 0, walk = 0;
    for (auto _ : state) {
        std::size_t built = 0;
        auto start = SteadyClock::now();
        // Every report is a temporary, so its destruction is timed along with its construction. It
        // counts as built when it has attacker members; the defender's are not looked at.
        for (const JsonNode& entry : entries) built += ReportBattle(entry).AttackerMembers.size() > 0 ? 1 : 0;
        reports += SecondsSince(start);
        start = SteadyClock::now();
        std::size_t keys = 0;
        // Looks up both sides of each entry and adds up their keys, 7 a side and so 14,000 for the
        // 1,000 entries. It reads no values, which makes it a lower bound for the reports rather
        // than a rival way to build them.
        for (const JsonNode& entry : entries)
            for (const char* side : {"attacker", "defender"})
                keys += entry.at("details").at(side).as_object().size();
        walk += SecondsSince(start);
        // Uses the sum, so the compiler cannot drop the walk as work without a result.
        benchmark::DoNotOptimize(keys);
        if (built != entries.size()) {
            state.SkipWithError("a report was not built");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["reports_ms"] = reports * 1e3 / n;
    state.counters["walk_ms"] = walk * 1e3 / n;
}
// The fixed count replaces the library's own choice of how often to repeat, so the averages rest
// on three iterations.
BENCHMARK(BM_BattleReports)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bluegray
