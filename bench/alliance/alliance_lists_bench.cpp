// The alliance lists' hot paths, each beside the form it is measured against:
// - 2,000 "onHelpRequest" pushes merged into 500 members' help requests: the merge as it runs (a
//   linear search for the entry of the same "userId" and "type") beside an index on that pair;
// - 200 gift pushes into 1,000 gifts: the gifts page rebuilt from the whole list after each push
//   (the stable re-sort, available first) beside inserting the pushed gift where it belongs.
// Each pair is checked to give the same result once before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alliance/gifts/alliance_gifts.hpp"
#include "alliance/help/alliance_help.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"

namespace bluegray {
namespace {

constexpr int kEntries = 500;
constexpr int kPushes = 2000;
constexpr int kGifts = 1000;
constexpr int kGiftPushes = 200;

JsonObject HelpEntry(int member, int received) {
    return JsonObject{{"userId", 10000 + member % kEntries},
                      {"type", member % 2 == 0 ? "upgrade" : "research"},
                      {"helps_received", received},
                      {"helps_requested", 5}};
}

JsonArray HelpList() {
    JsonArray list;
    for (int i = 0; i < kEntries; ++i) list.push_back(HelpEntry(i, 0));
    return list;
}

void HelpWorld() {
    Game& game = Game::Instance();
    if (!game.m_User) game.m_User = std::make_shared<User>();
    game.m_User->Id = 1;
}

// The merge with an index from (userId, type) to the entry, kept beside the list.
class IndexedHelpList {
  public:
    explicit IndexedHelpList(const JsonArray& list) {
        for (const JsonNode& entry : list) Add(entry);
    }
    void Merge(const JsonObject& pushed) {
        const auto key = Key(pushed);
        if (const auto found = index_.find(key); found != index_.end()) {
            entries_.erase(found->second);
            index_.erase(found);
        }
        if (pushed.at("helps_received") != pushed.at("helps_requested")) Add(pushed);
    }
    std::size_t Size() const { return entries_.size(); }

  private:
    using Entries = std::vector<JsonNode>;
    static std::pair<std::uint64_t, std::string> Key(const JsonNode& entry) {
        return {alliance_help::EntryUserId(entry), std::string(entry.at("type").as_string())};
    }
    void Add(const JsonNode& entry) {
        entries_.push_back(entry);
        index_[Key(entry)] = std::prev(entries_.end());
    }
    // A list keeps the iterators valid: the index points into it.
    std::list<JsonNode> entries_;
    std::map<std::pair<std::uint64_t, std::string>, std::list<JsonNode>::iterator> index_;
};

bool AllianceListsAgree();

void BM_HelpMergeLinear(benchmark::State& state) {
    static const bool agree = AllianceListsAgree();
    if (!agree) {
        state.SkipWithError("the alliance lists' two forms disagree");
        return;
    }
    HelpWorld();
    for (auto _ : state) {
        Game::Instance().SetAllianceHelpsRequested(HelpList());
        for (int i = 0; i < kPushes; ++i) alliance_help::OnHelpRequest(HelpEntry(i, 1 + i % 5));
        benchmark::DoNotOptimize(Game::Instance().HelpRequests());
    }
}
BENCHMARK(BM_HelpMergeLinear)->Unit(benchmark::kMillisecond);

void BM_HelpMergeIndexed(benchmark::State& state) {
    for (auto _ : state) {
        IndexedHelpList list(HelpList());
        for (int i = 0; i < kPushes; ++i) list.Merge(HelpEntry(i, 1 + i % 5));
        benchmark::DoNotOptimize(list.Size());
    }
}
BENCHMARK(BM_HelpMergeIndexed)->Unit(benchmark::kMillisecond);

std::vector<std::shared_ptr<AllianceGift>> Gifts() {
    std::vector<std::shared_ptr<AllianceGift>> gifts;
    for (int i = 0; i < kGifts; ++i) {
        auto gift = std::make_shared<AllianceGift>();
        gift->ID = static_cast<std::uint32_t>(i);
        gift->IsAvailable = i % 3 != 0;
        gift->IsCollected = !gift->IsAvailable;
        gifts.push_back(gift);
    }
    return gifts;
}

std::shared_ptr<AllianceGift> PushedGift(int i) {
    auto gift = std::make_shared<AllianceGift>();
    gift->ID = static_cast<std::uint32_t>(kGifts + i);
    gift->IsAvailable = i % 2 == 0;
    return gift;
}

void BM_GiftsResortAfterEachPush(benchmark::State& state) {
    for (auto _ : state) {
        auto gifts = Gifts();
        std::vector<std::shared_ptr<AllianceGift>> shown;
        for (int i = 0; i < kGiftPushes; ++i) {
            gifts.push_back(PushedGift(i));
            shown = alliance_gifts::PageOrder(gifts);
        }
        benchmark::DoNotOptimize(shown.size());
    }
}
BENCHMARK(BM_GiftsResortAfterEachPush)->Unit(benchmark::kMillisecond);

// The shown list kept in order: an available gift goes after the last available one, any other
// at the end; both keep the list order within their group, as the stable sort does.
void InsertInPageOrder(std::vector<std::shared_ptr<AllianceGift>>& shown,
                       std::shared_ptr<AllianceGift> gift) {
    if (!gift->IsAvailable) return shown.push_back(std::move(gift));
    const auto firstUsed =
        std::partition_point(shown.begin(), shown.end(), [](const auto& g) { return g->IsAvailable; });
    shown.insert(firstUsed, std::move(gift));
}

void BM_GiftsInsertEachPush(benchmark::State& state) {
    for (auto _ : state) {
        auto shown = alliance_gifts::PageOrder(Gifts());
        for (int i = 0; i < kGiftPushes; ++i) InsertInPageOrder(shown, PushedGift(i));
        benchmark::DoNotOptimize(shown.size());
    }
}
BENCHMARK(BM_GiftsInsertEachPush)->Unit(benchmark::kMillisecond);

// The two forms agree before they are timed.
bool AllianceListsAgree() {
    HelpWorld();
    Game::Instance().SetAllianceHelpsRequested(HelpList());
    IndexedHelpList indexed(HelpList());
    for (int i = 0; i < kPushes; ++i) {
        alliance_help::OnHelpRequest(HelpEntry(i, 1 + i % 5));
        indexed.Merge(HelpEntry(i, 1 + i % 5));
    }
    if (indexed.Size() != Game::Instance().GetAllianceHelpRequests().size()) return false;
    auto gifts = Gifts();
    auto shown = alliance_gifts::PageOrder(gifts);
    for (int i = 0; i < kGiftPushes; ++i) {
        auto gift = PushedGift(i);
        gifts.push_back(gift);
        InsertInPageOrder(shown, gift);
    }
    return shown == alliance_gifts::PageOrder(gifts);
}

}  // namespace
}  // namespace bluegray
