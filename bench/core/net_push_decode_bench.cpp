// Push decoding, from a whole binary package to its route and JSON tree (freed again, as each push
// is once handled), beside a bare boost::json::parse of the same bodies (freed too). The pushes are
// shaped like the game's: resource, gold and power refreshes, player records, marches, chat lines and
// a few large lists, half of them with a compressed route. Reports the ratio (decode time / bare
// parse time, lower is better) and the heap allocations per push of both.
#include "core/net/message_protocol.hpp"
#include "core/net/package_protocol.hpp"

#include "allocation_counter.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace bluegray {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Push {
    std::string route;
    std::string body;
};

std::string N(std::uint32_t i) {
    return std::to_string(i);
}

std::string Resources(std::uint32_t i) {
    std::string out = "{";
    for (int type = 1; type <= 5; ++type) {
        if (type > 1) out += ',';
        out +=
            '"' + N(type) + R"(":{"type":)" + N(type) + R"(,"amount":)" + N(5000 + i % 997) +
            R"(,"updated_at":"2024-06-01 10:00:00","production":900,"productionBonus":0,"capacity":20000,"capacityBonus":0})";
    }
    return out + "}";
}

std::string User(std::uint32_t i) {
    return R"({"user":{"id":)" + N(100000 + i) + R"(,"name":"Player)" + N(i) +
           R"(","side":1,"level":23,"vipLevel":4,"vipPoints":12850,"power":)" + N(250000 + i) +
           R"(,"allianceId":77,"allianceRole":2,"avatar":"portrait_07","frame":"frame_gold","kingdomId":12,)"
           R"("x":311,"y":472,"kills":5012,"shield":"2024-06-02 08:00:00","language":"en","country":"US",)"
           R"("flags":{"tutorial":true,"rated":false,"linked":true},"teleports":3,"energy":48,"maxEnergy":60}})";
}

std::string March(std::uint32_t i) {
    std::string troops = "[";
    for (int t = 0; t < 6; ++t) {
        if (t > 0) troops += ',';
        troops += R"({"type":)" + N(t % 4 + 1) + R"(,"tier":)" + N(t / 4 + 1) + R"(,"amount":)" +
                  N(1200 + i % 300) + "}";
    }
    troops += "]";
    return R"({"march":{"id":")" + N(i) +
           R"(a7f","userId":100231,"type":2,"state":1,"from":{"x":311,"y":472},)"
           R"("to":{"x":318,"y":466},"startTime":"2024-06-01 10:00:00","endTime":"2024-06-01 10:04:12",)"
           R"("commanderId":5,"troops":)" +
           troops + R"(,"speedBonus":15,"load":0}})";
}

std::string Chat(std::uint32_t i) {
    return R"({"channel":"alliance_77","message":{"id":)" + N(i) +
           R"(,"userId":100231,"name":"Player231",)"
           R"("text":"Rally at the fort in ten minutes, bring siege troops and healers please","time":"2024-06-01 10:00:00",)"
           R"("avatar":"portrait_07","frame":"frame_gold","vip":4,"role":2}})";
}

std::string Ranking(std::uint32_t i) {
    std::string list = "[";
    for (int r = 0; r < 50; ++r) {
        if (r > 0) list += ',';
        list += R"({"rank":)" + N(r + 1) + R"(,"userId":)" + N(100000 + r) + R"(,"name":"Player)" + N(r) +
                R"(","score":)" + N(900000 - r * 1000 + i % 7) + R"(,"alliance":"TAG"})";
    }
    return R"({"event":31,"rankings":)" + list + "]}";
}

// About 1,000 pushes in the proportions a busy session sees.
std::vector<Push> Pushes() {
    std::mt19937 rng(11);
    std::vector<Push> pushes;
    for (std::uint32_t i = 0; i < 1000; ++i) {
        const int pick = std::uniform_int_distribution<int>(0, 99)(rng);
        if (pick < 30) {
            pushes.push_back({"onRefreshResources", Resources(i)});
        } else if (pick < 55) {
            pushes.push_back({"onRefreshGold", R"({"gold":{"amount":)" + N(760 + i) + "}}"});
        } else if (pick < 70) {
            pushes.push_back({"onRefreshPower", R"({"power":)" + N(1250 + i) + "}"});
        } else if (pick < 80) {
            pushes.push_back({"onRefreshUser", User(i)});
        } else if (pick < 90) {
            pushes.push_back({"onMarchUpdate", March(i)});
        } else if (pick < 98) {
            pushes.push_back({"onChatMessage", Chat(i)});
        } else {
            pushes.push_back({"onEventRankings", Ranking(i)});
        }
    }
    return pushes;
}

MessageProtocol::RouteDictionary Dict() {
    return {{"onRefreshResources", 1}, {"onRefreshGold", 2}, {"onRefreshPower", 3}, {"onRefreshUser", 4},
            {"onMarchUpdate", 5},      {"onChatMessage", 6}, {"onEventRankings", 7}};
}

MessageProtocol::RouteAbbreviations Abbrs() {
    MessageProtocol::RouteAbbreviations abbrs;
    for (const auto& [route, code] : Dict()) abbrs.emplace(code, route);
    return abbrs;
}

struct Workload {
    std::vector<Push> pushes = Pushes();
    std::vector<Bytes> packages;
    std::size_t bodyBytes = 0;
};

const Workload& GetWorkload() {
    static const Workload workload = [] {
        Workload w;
        const auto dict = Dict();
        for (std::size_t i = 0; i < w.pushes.size(); ++i) {
            const Push& push = w.pushes[i];
            Bytes message;
            if (i % 2 == 0) {
                const std::uint16_t code = dict.at(push.route);
                message = {0x07, static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
            } else {
                message = {0x06, static_cast<std::uint8_t>(push.route.size())};
                message.insert(message.end(), push.route.begin(), push.route.end());
            }
            message.insert(message.end(), push.body.begin(), push.body.end());
            w.packages.push_back(PackageProtocol::encode(PackageType::PKG_DATA, message));
            w.bodyBytes += push.body.size();
        }
        return w;
    }();
    return workload;
}

double BareParseSeconds(const Workload& w, int repetitions) {
    const auto start = SteadyClock::now();
    for (int r = 0; r < repetitions; ++r) {
        for (const Push& push : w.pushes) {
            JsonNode tree = boost::json::parse(push.body);
            benchmark::DoNotOptimize(tree);
        }
    }
    return std::chrono::duration<double>(SteadyClock::now() - start).count() / repetitions;
}

void BM_PushDecodeAgainstBareParse(benchmark::State& state) {
    const Workload& w = GetWorkload();
    MessageProtocol protocol(Dict(), Abbrs());
    const std::size_t allocationsBefore = bench::Allocations();
    const auto start = SteadyClock::now();
    for (auto _ : state) {
        for (const Bytes& whole : w.packages) {
            const Package package = PackageProtocol::decode(whole);
            auto message = protocol.decode(package.body);
            benchmark::DoNotOptimize(message);
        }
    }
    const double decodeSeconds = std::chrono::duration<double>(SteadyClock::now() - start).count() /
                                 static_cast<double>(state.iterations());
    const std::size_t allocations = bench::Allocations() - allocationsBefore;

    const std::size_t bareBefore = bench::Allocations();
    const double bareSeconds = BareParseSeconds(w, 1);
    const std::size_t bareAllocations = bench::Allocations() - bareBefore;
    // The bare parse again, timed over as many rounds as the decoder ran.
    const double bareTimed =
        BareParseSeconds(w, static_cast<int>(std::min<benchmark::IterationCount>(state.iterations(), 2000)));
    benchmark::DoNotOptimize(bareSeconds);

    const double pushes = static_cast<double>(w.packages.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * w.packages.size()));
    state.counters["decode_ns/push"] = decodeSeconds * 1e9 / pushes;
    state.counters["bare_parse_ns/push"] = bareTimed * 1e9 / pushes;
    state.counters["ratio"] = decodeSeconds / bareTimed;
    state.counters["allocs/push"] =
        static_cast<double>(allocations) / (pushes * static_cast<double>(state.iterations()));
    state.counters["bare_allocs/push"] = static_cast<double>(bareAllocations) / pushes;
    state.counters["body_bytes/push"] = static_cast<double>(w.bodyBytes) / pushes;
}
BENCHMARK(BM_PushDecodeAgainstBareParse)->Unit(benchmark::kMillisecond);

void BM_PushBareParse(benchmark::State& state) {
    const Workload& w = GetWorkload();
    for (auto _ : state) {
        for (const Push& push : w.pushes) {
            JsonNode tree = boost::json::parse(push.body);
            benchmark::DoNotOptimize(tree);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * w.pushes.size()));
}
BENCHMARK(BM_PushBareParse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray
