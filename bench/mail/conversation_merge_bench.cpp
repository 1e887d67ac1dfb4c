// A page of older messages arriving in a long conversation: 50 messages merged into one of 500.
// - The game's merge (GameMail::SetMailThreadMessageHistory's per-message UpdateConversation: a
//   message already held under its id is dropped, each new one is appended and the whole list is
//   re-sorted by time, stably) beside one merge of the page (the held ids in a hash set, the page
//   sorted once, then merged with the held messages in a single pass, held ones first on equal
//   times). Both build the page's messages from their entries and must end in the same order.
// - The page repeats 5 messages the conversation holds already (a page that overlaps the loaded
//   ones), which both must leave out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "../stopwatch.hpp"
#include "mail/model/mail_conversation.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
namespace {

using bench::SecondsSince;
using bench::SteadyClock;
using Message = std::shared_ptr<MailConversationMessage>;

constexpr int kHeld = 500;
constexpr int kPage = 50;
constexpr int kOverlap = 5;

// Message i of the conversation's history, i minutes after its start; the oldest is 0.
JsonNode MessageEntry(int i) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "2024-04-%02dT%02d:%02d:00.000Z", 1 + i / 1440, i / 60 % 24, i % 60);
    return JsonObject{{"id", 10000 + i},
                      {"threadId", 7},
                      {"timestamp", stamp},
                      {"read", true},
                      {"body", "Hold the ford until the relief column arrives, message " + std::to_string(i)},
                      {"sender", JsonObject{{"id", 2000 + i % 3}, {"name", "Ranger"}, {"side", 2}}}};
}

// The conversation with its newest 500 messages (history 50 .. 549).
MailThreadConversation Held() {
    JsonArray messages;
    for (int i = kPage; i < kPage + kHeld; ++i) messages.push_back(MessageEntry(i));
    return MailThreadConversation(JsonObject{{"threadId", 7}, {"id", 507}, {"messages", messages}});
}

// The page: the 50 older messages (0 .. 49), newest first as the server lists them, and 5 the
// conversation holds already.
JsonArray Page() {
    JsonArray page;
    for (int i = kPage + kOverlap - 1; i >= kPage; --i) page.push_back(MessageEntry(i));
    for (int i = kPage - 1; i >= 0; --i) page.push_back(MessageEntry(i));
    return page;
}

std::vector<std::uint32_t> IdsOf(const std::vector<Message>& messages) {
    std::vector<std::uint32_t> ids;
    ids.reserve(messages.size());
    for (const Message& message : messages) ids.push_back(message->Id);
    return ids;
}

// One merge of the page into the held messages (sorted by time).
std::vector<Message> MergedOnce(const std::vector<Message>& held, const JsonArray& page) {
    std::unordered_set<std::uint32_t> ids;
    ids.reserve(held.size() + page.size());
    for (const Message& message : held) ids.insert(message->Id);
    std::vector<Message> fresh;
    fresh.reserve(page.size());
    for (const JsonNode& element : page) {
        auto message = std::make_shared<MailConversationMessage>(element, nullptr);
        if (message->Id != 0 && !ids.insert(message->Id).second) continue;
        fresh.push_back(std::move(message));
    }
    const auto byTime = [](const Message& a, const Message& b) { return a->Timestamp < b->Timestamp; };
    std::stable_sort(fresh.begin(), fresh.end(), byTime);
    std::vector<Message> merged;
    merged.reserve(held.size() + fresh.size());
    std::merge(held.begin(), held.end(), fresh.begin(), fresh.end(), std::back_inserter(merged), byTime);
    return merged;
}

void BM_ConversationPageMerge(benchmark::State& state) {
    const MailThreadConversation original = Held();
    const JsonArray page = Page();
    double game = 0, once = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MailThreadConversation conversation = original;
        state.ResumeTiming();
        auto start = SteadyClock::now();
        for (const JsonNode& element : page)
            conversation.UpdateConversation(std::make_shared<MailConversationMessage>(element, nullptr));
        game += SecondsSince(start);
        start = SteadyClock::now();
        const std::vector<Message> merged = MergedOnce(original.Messages, page);
        once += SecondsSince(start);
        if (conversation.Messages.size() != static_cast<std::size_t>(kHeld + kPage) ||
            IdsOf(conversation.Messages) != IdsOf(merged)) {
            state.SkipWithError("the two merges differ");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_merge_us"] = game * 1e6 / n;
    state.counters["single_merge_us"] = once * 1e6 / n;
}
BENCHMARK(BM_ConversationPageMerge)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace bluegray
